// Build tool: writes the icon as PNG files for the icon theme,
// DIR/SIZExSIZE/apps/org.example.Zelto.png for each size given, or with
// --source as a C++ source of bitmaps that the window shows without drawing
// or decoding anything at start.
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "files/output_file.hpp"
#include "shell/app_icon.hpp"

namespace {

// The bitmaps as C++ source text.
std::string SourceOf(const std::vector<int>& sizes) {
    std::string out =
        "// Written by zelto_icon_render from RenderAppIcon: do not edit.\n"
        "#include \"shell/app_icon.hpp\"\n\nnamespace zelto {\n\nnamespace {\n\n";
    char word[32];
    for (int size : sizes) {
        const QImage image = zelto::RenderAppIcon(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        out += "const std::uint32_t kIcon" + std::to_string(size) + "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                std::snprintf(word, sizeof word, "%s0x%08x,", x % 8 ? " " : "\n    ", row[x]);
                out += word;
            }
        }
        out += "\n};\n\n";
    }
    out += "const IconBitmap Bitmaps[] = {";
    for (int size : sizes) out += "{" + std::to_string(size) + ", kIcon" + std::to_string(size) + "}, ";
    out +=
        "};\n\n}  // namespace\n\nstd::span<const IconBitmap> AppIconBitmaps() { return Bitmaps; }\n\n"
        "}  // namespace zelto\n";
    return out;
}

// The icon as PNG bytes, made in memory and written as every file is.
zelto::Result WritePng(const std::string& path, int size) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!zelto::RenderAppIcon(size).save(&buffer, "PNG"))
        return zelto::Result::Failure(std::string("cannot encode the PNG"));
    return zelto::WriteFileAtomically(
        path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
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
        const zelto::Result written = zelto::WriteFileAtomically(argv[2], SourceOf(sizes));
        if (written) return 0;
        std::fprintf(stderr, "cannot write %s: %s\n", argv[2], written.Reason().English().c_str());
        return 1;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int size : sizes) {
        const QString dir = QString("%1/%2x%2/apps").arg(root).arg(size);
        const std::string file = (dir + "/org.example.Zelto.png").toLocal8Bit().toStdString();
        const zelto::Result written = QDir().mkpath(dir)
                                          ? WritePng(file, size)
                                          : zelto::Result::Failure(std::string("cannot make its folder"));
        if (!written) {
            std::fprintf(stderr, "cannot write the icon of size %d: %s\n", size,
                         written.Reason().English().c_str());
            return 1;
        }
    }
    return 0;
}
