#include "shell/window_keys.hpp"

#include <QKeyEvent>
#include <optional>

#include "commands/keypad.hpp"

namespace zelto {

WindowKey WindowKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event.key();
    const bool menuKey = key == Qt::Key_Menu || (key == Qt::Key_F10 && !held) ||
                         (key == Qt::Key_Space && held == Qt::AltModifier);
    if (menuKey) return {WindowKey::OpenMenu};
    if (held == Qt::ControlModifier) {
        switch (key) {
            case Qt::Key_C: return {WindowKey::Copy};
            case Qt::Key_V: return {WindowKey::Paste};
            case Qt::Key_Q: return {WindowKey::Quit};
            case Qt::Key_W: return {WindowKey::Close};
            default: break;
        }
    }
    // Other shortcuts with Ctrl or Alt (the buttons' mnemonics, Alt+F4) stay the system's.
    if (held) return {};
    std::optional<KeyCode> command;
    // The keypad's decimal key is the decimal point on every layout, also
    // where it types a comma, which would be the angle key.
    const bool keypadDecimal =
        (event.modifiers() & Qt::KeypadModifier) && (key == Qt::Key_Comma || key == Qt::Key_Period);
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: command = AcceleratorCommand(VirtualKey::Enter); break;
        case Qt::Key_Backspace: command = AcceleratorCommand(VirtualKey::Backspace); break;
        case Qt::Key_F1: command = AcceleratorCommand(VirtualKey::F1); break;
        case Qt::Key_Escape: command = AcceleratorCommand('C'); break;
        default: {
            if (keypadDecimal) {
                command = AcceleratorCommand('.');
                break;
            }
            const QString text = event.text();
            if (text.size() == 1 && text[0].unicode() > ' ' && text[0].unicode() < 127)
                command = AcceleratorCommand(static_cast<char>(text[0].unicode()));
        }
    }
    if (!command) return {};
    return {WindowKey::Command, *command};
}

}  // namespace zelto
