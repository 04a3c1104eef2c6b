// Saves the desktop window as it stands after start-up, for the page's tests
// to hold the page's first frame against: desktop_surface OUT.png [LETTERS].
#include <QApplication>
#include <QImage>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <string>

#include "engine/program_values.hpp"
#include "finance/settings.hpp"
#include "shell/calculator_window.hpp"
#include "shell/qt_services.hpp"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [LETTERS]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    std::setlocale(LC_NUMERIC, "C");
    zelto::ProgramValues values;
    zelto::ApplySwitches(values, argc > 2 ? argv[2] : "");
    zelto::QtServices services;
    zelto::CalculatorWindow window(values, services);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QTest::qWait(50);
    return window.grab().toImage().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
