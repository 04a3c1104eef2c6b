#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

namespace zelto::testing {

// The one application object of a test program, made on first use so that
// listing the tests needs no display.
inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "zelto_shell_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Runs the event loop until the condition holds or a generous limit passes.
template <typename Condition>
bool WaitFor(Condition condition, int limitMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs) return false;
        QTest::qWait(10);
    }
    return true;
}

}  // namespace zelto::testing
