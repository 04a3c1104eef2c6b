/*
 * Carries the window's settings from one run to the next. Restore loads them once and applies
 * zoom, list-file name, position and history keeping in turn; afterwards the change handlers and
 * Closing write single values back through Keep. The flag remembering_ gates those writes, and
 * stays off for the run when the file could not be read.
 */
#include "shell/window_memory.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "engine/program_values.hpp"
#include "engine/text.hpp"
#include "files/kept_text.hpp"
#include "history/kept_history.hpp"
#include "platform/services.hpp"
#include "platform/translatable.hpp"
#include "shell/history_window.hpp"
#include "shell/remembered.hpp"
#include "shell/window_zoom.hpp"

namespace zelto {

namespace {

constexpr const char* InputErrorCaption = ZELTO_TEXT("zelto", "zelto: file input error");
constexpr const char* OutputErrorCaption = ZELTO_TEXT("zelto", "zelto: file output error");

}  // namespace

void WindowMemory::Restore(QWidget& window, WindowZoom& zoom, HistoryKeeping& keeping, Services& services) {
    // Kept for Keep, which can run long after this call and shows its failure box through it.
    services_ = &services;
    const RememberedLoad load = remembered::Load();
    switch (load.status) {
        case RememberedLoad::Read: break;
        case RememberedLoad::SetAside:
            services.MessageBox(
                BoxOwner::MainWindow,
                Text(ZELTO_TEXT("zelto",
                                "The remembered settings\n%1\nare damaged or not Zelto's. They "
                                "have been set aside as\n%2\nand the defaults are taken."),
                     {RememberedPath().value_or(""), load.setAsideAs}),
                InputErrorCaption);
            break;
        case RememberedLoad::Failed:
            services.MessageBox(
                BoxOwner::MainWindow,
                Text(ZELTO_TEXT("zelto",
                                "The remembered settings cannot be read:\n%1\nThey are left as "
                                "they are; this run remembers nothing."),
                     {load.error}),
                InputErrorCaption);
            break;
    }
    const RememberedValues& values = load.values;
    // The zoom of the last run, before remembering starts: taking it back writes nothing.
    zoom.Set(remembered::ValueIn(values, remembered::ZoomKey, 100).toInt());
    // What cannot be read is not overwritten either.
    remembering_ = load.status != RememberedLoad::Failed;
    // No fallback is given, so a missing key yields an invalid QVariant and the present list-file
    // name stays. A stored empty name is still valid and is taken.
    const QVariant name = remembered::ValueIn(values, remembered::ListFileKey);
    const QByteArray bytes = name.toString().toLocal8Bit();
    const bool control = HoldsControlByte(std::string_view(bytes.constData(), bytes.size()));
    if (name.isValid() && control)
        services.MessageBox(
            BoxOwner::MainWindow,
            Text(ZELTO_TEXT("zelto",
                            "The list-file name remembered in\n%1\nholds a control character. It is not "
                            "taken; the list file is %2."),
                 {RememberedPath().value_or(""), values_.ListFileName}),
            InputErrorCaption);
    if (name.isValid() && !control) {
        // The limit counts bytes of the local encoding, not characters; the title is built from
        // the shortened name, so both agree.
        values_.ListFileName = bytes.left(static_cast<qsizetype>(MaxTextLength)).toStdString();
        window.setWindowTitle(
            QString("Zelto - [%1]").arg(QString::fromLocal8Bit(values_.ListFileName.c_str())));
    }
    // Text that gives no point is invalid here too, and the window is not moved. The test point
    // lies 20 pixels inside: a window kept at (-10, 0) is tested at (10, 20).
    const QVariant position = remembered::ValueIn(values, remembered::PositionKey);
    // A position off every screen (a monitor unplugged since) is not taken.
    if (position.isValid() && QGuiApplication::screenAt(position.toPoint() + QPoint(20, 20)))
        window.move(position.toPoint());
    // Read back from the window, whether or not it was moved, as the position Closing compares
    // with.
    restoredPosition_ = window.pos();

    // The callback holds this, so the object must outlive every call that keeping makes to it.
    keeping.OnKeepingChanged([this](bool keep) {
        if (remembering_) Keep(remembered::KeepHistoryKey, keep);
    });
    // History is kept unless the file says otherwise: a missing key gives true, and the stored
    // text "false" converts to false.
    keeping.Start(KeptHistoryPath(), remembered::ValueIn(values, remembered::KeepHistoryKey, true).toBool());
}

void WindowMemory::Keep(const char* key, const QVariant& value) {
    const Result kept = remembered::SetValue(key, value);
    // After the first failure later changes are still tried, but fail silently.
    if (kept || failureShown_ || !services_) return;
    // Once a run: a full disk would otherwise bring a box at every change.
    failureShown_ = true;
    services_->MessageBox(
        BoxOwner::FocusWindow,
        Text(ZELTO_TEXT("zelto", "The settings could not be remembered for the next start:\n%1"),
             {kept.Reason()}),
        OutputErrorCaption);
}

void WindowMemory::ListFileNameChanged() {
    if (remembering_) Keep(remembered::ListFileKey, QString::fromLocal8Bit(values_.ListFileName.c_str()));
}

void WindowMemory::ZoomChanged(int percent) {
    if (remembering_) Keep(remembered::ZoomKey, percent);
}

void WindowMemory::Closing(const QWidget& window) {
    // Only a position that moved is written: a start and an end write nothing else.
    if (remembering_ && window.pos() != restoredPosition_) Keep(remembered::PositionKey, window.pos());
}

}  // namespace zelto
