// Build tool: writes the icon as PNG files for the icon theme,
// DIR/SIZExSIZE/apps/org.example.Zelto.png for each size given, or with
// --source as a C++ source of bitmaps that the window shows without drawing
// or decoding anything at start.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "shell/app_icon.hpp"

namespace {

bool WriteSource(const char* path, const std::vector<int>& sizes) {
    std::FILE* out = std::fopen(path, "w");
    if (!out) return false;
    std::fprintf(out,
                 "// Written by zelto_icon_render from RenderAppIcon: do not edit.\n"
                 "#include \"shell/app_icon.hpp\"\n\nnamespace zelto {\n\nnamespace {\n\n");
    for (int size : sizes) {
        const QImage image = zelto::RenderAppIcon(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        std::fprintf(out, "const std::uint32_t kIcon%d[] = {", size);
        for (int y = 0; y < size; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) std::fprintf(out, "%s0x%08x,", x % 8 ? " " : "\n    ", row[x]);
        }
        std::fprintf(out, "\n};\n\n");
    }
    std::fprintf(out, "const IconBitmap Bitmaps[] = {");
    for (int size : sizes) std::fprintf(out, "{%d, kIcon%d}, ", size, size);
    std::fprintf(
        out,
        "};\n\n}  // namespace\n\nstd::span<const IconBitmap> AppIconBitmaps() { return Bitmaps; }\n\n"
        "}  // namespace zelto\n");
    const bool ok = !std::ferror(out);
    return std::fclose(out) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    const bool source = argc > 1 && !std::strcmp(argv[1], "--source");
    const int first = source ? 3 : 2;
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s DIR SIZE...\n       %s --source FILE.cpp SIZE...\n", argv[0],
                     argv[0]);
        return 2;
    }
    // The icon needs no display; the offscreen platform keeps the tool headless.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<int> sizes;
    for (int i = first; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "bad size %s\n", argv[i]);
            return 2;
        }
        sizes.push_back(size);
    }
    if (source) {
        if (WriteSource(argv[2], sizes)) return 0;
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int size : sizes) {
        const QString dir = QString("%1/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(dir) || !zelto::RenderAppIcon(size).save(dir + "/org.example.Zelto.png", "PNG")) {
            std::fprintf(stderr, "cannot write the icon of size %d\n", size);
            return 1;
        }
    }
    return 0;
}
