#include "shell/window_memory.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "engine/program_values.hpp"
#include "engine/text.hpp"
#include "history/kept_history.hpp"
#include "shell/history_window.hpp"
#include "shell/remembered.hpp"
#include "shell/window_zoom.hpp"

namespace zelto {

void WindowMemory::Restore(QWidget& window, WindowZoom& zoom, HistoryKeeping& keeping) {
    // The zoom of the last run, before remembering starts: taking it back writes nothing.
    zoom.Set(remembered::Value(remembered::ZoomKey, 100).toInt());
    remembering_ = true;
    const QVariant name = remembered::Value(remembered::ListFileKey);
    if (name.isValid()) {
        const QByteArray bytes = name.toString().toLocal8Bit();
        values_.ListFileName = bytes.left(static_cast<qsizetype>(MaxTextLength)).toStdString();
        window.setWindowTitle(
            QString("Zelto - [%1]").arg(QString::fromLocal8Bit(values_.ListFileName.c_str())));
    }
    const QVariant position = remembered::Value(remembered::PositionKey);
    // A position off every screen (a monitor unplugged since) is not taken.
    if (position.isValid() && QGuiApplication::screenAt(position.toPoint() + QPoint(20, 20)))
        window.move(position.toPoint());

    keeping.OnKeepingChanged([](bool keep) { remembered::SetValue(remembered::KeepHistoryKey, keep); });
    keeping.Start(KeptHistoryPath(), remembered::Value(remembered::KeepHistoryKey, true).toBool());
}

void WindowMemory::ListFileNameChanged() {
    if (remembering_)
        remembered::SetValue(remembered::ListFileKey, QString::fromLocal8Bit(values_.ListFileName.c_str()));
}

void WindowMemory::ZoomChanged(int percent) {
    if (remembering_) remembered::SetValue(remembered::ZoomKey, percent);
}

void WindowMemory::Closing(const QWidget& window) {
    if (remembering_) remembered::SetValue(remembered::PositionKey, window.pos());
}

}  // namespace zelto
