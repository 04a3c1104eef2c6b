// Build tool: writes the icon as PNG files for the icon theme,
// DIR/SIZExSIZE/apps/org.example.Zelto.png for each size given.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "shell/app_icon.hpp"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DIR SIZE...\n", argv[0]);
        return 2;
    }
    // The icon needs no display; the offscreen platform keeps the tool headless.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "bad size %s\n", argv[i]);
            return 2;
        }
        const QString dir = QString("%1/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(dir) || !zelto::RenderAppIcon(size).save(dir + "/org.example.Zelto.png", "PNG")) {
            std::fprintf(stderr, "cannot write the icon of size %d\n", size);
            return 1;
        }
    }
    return 0;
}
