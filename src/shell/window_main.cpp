// The window's program, which the program replaces itself with when the
// window is wanted: the Qt application with the program's own arguments.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <clocale>
#include <csignal>
#include <memory>
#include <string>

#include "engine/program_values.hpp"
#include "finance/settings.hpp"
#include "platform/identity.hpp"
#include "shell/calculator_window.hpp"
#include "shell/qt_services.hpp"

namespace {

// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) close the
// window as Ctrl+Q does, so that what it keeps is written; the handler only
// says so through a pipe that the event loop watches.
int signalPipe[2] = {-1, -1};

void OnEndSignal(int) {
    const char byte = 1;
    const ssize_t written = ::write(signalPipe[1], &byte, 1);
    (void)written;  // a full pipe already holds the news
}

void CatchEndSignals() {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    CatchEndSignals();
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
    bool ending = false;
    std::unique_ptr<QSocketNotifier> endSignal;
    if (signalPipe[0] >= 0)
        endSignal = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    if (endSignal)
        QObject::connect(endSignal.get(), &QSocketNotifier::activated, [&] {
            char bytes[16];
            while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
            }
            if (ending) return;
            ending = true;
            // Also from a box's own loop during the start: every loop ends.
            QApplication::closeAllWindows();
            window.close();
            QCoreApplication::exit(0);
        });
    window.RestoreRemembered();
    if (ending) return 0;
    window.show();
    return app.exec();
}

#if defined(__GLIBCXX__)
// std::string's allocation step, made in the program itself: libstdc++'s own
// copy is the only function the start runs from a 64 KiB stretch of that
// library, which calling it mapped at every start (the library's other
// string functions are inline or lie with what Qt runs anyway). The same
// header's code; libstdc++ calls this copy too, as the program's.
template std::string::pointer std::string::_M_create(std::string::size_type&, std::string::size_type);
#endif
