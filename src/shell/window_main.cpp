// The entry point of zelto-window.so, which the program opens when the window
// is wanted: the Qt application with the program's own arguments.
#include <QApplication>
#include <clocale>
#include <string>

#include "engine/program_values.hpp"
#include "finance/settings.hpp"
#include "platform/identity.hpp"
#include "shell/calculator_window.hpp"
#include "shell/qt_services.hpp"

extern "C" __attribute__((visibility("default"))) int zelto_window_main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt takes the locale from the environment; numbers in fields, copied
    // texts, files and pictures are always written and read with a ".".
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Zelto");
    QApplication::setDesktopFileName(zelto::identity::AppId);

    // The switch letters are looked for in what is left after Qt took its own options.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    zelto::ProgramValues values;
    zelto::ApplySwitches(values, commandLine);
    zelto::QtServices services;
    zelto::ReadSettingsFromStandardPlaces(values, services);

    zelto::CalculatorWindow window(values, services);
    window.RestoreRemembered();
    window.show();
    return app.exec();
}
