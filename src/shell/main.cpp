#include <QApplication>
#include <clocale>
#include <string>

#include "batch/batch.hpp"
#include "engine/program_values.hpp"
#include "finance/settings.hpp"
#include "platform/identity.hpp"
#include "shell/calculator_window.hpp"
#include "shell/qt_services.hpp"

int main(int argc, char** argv) {
    // The batch mode and --help need no display, so they run before Qt starts.
    if (zelto::IsBatchInvocation(argc, argv)) return zelto::RunBatch(argc, argv);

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
