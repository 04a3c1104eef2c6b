#pragma once

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace zelto::testing {

// A widget's tooltip as the pointer resting on it brings it: Qt asks the
// widget, which may make its text only then.
inline QString AskedToolTip(QWidget* widget) {
    QHelpEvent ask(QEvent::ToolTip, QPoint(1, 1), widget->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(widget, &ask);
    QToolTip::hideText();
    return widget->toolTip();
}

}  // namespace zelto::testing
