#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/text.hpp"

namespace zelto {

class Canvas;

// The control ids of the three fields: field i is FirstFieldId + i.
inline constexpr int FirstFieldId = 400;
inline constexpr int FieldCount = 3;

// Longest clipboard text a front end hands to the calculator, in characters:
// it refuses anything of 255 characters or more, so a longer cut changes nothing.
inline constexpr int MaxClipboardChars = 4096;

// Which window owns a message box: the calculator's main window, or the window
// that has the input focus at that moment.
enum class BoxOwner { MainWindow, FocusWindow };

// Everything the calculator needs of the window system. The Qt window
// implements it for the desktop; the batch mode and the tests implement it
// without a display.
class Services {
public:
    virtual ~Services() = default;

    // Modal box with an OK button only. The texts come as patterns and their
    // arguments: a front end that translates shows them in its language.
    virtual void MessageBox(BoxOwner owner, const Text& text, const Text& caption) = 0;
    // The box after a picture went to the clipboard: what it tells besides,
    // then its claim that the picture was copied. A front end whose
    // clipboard answers later (the page) makes the claim only once the copy
    // was taken.
    virtual void CopiedPictureBox(const Text& told, const Text& copied, const Text& caption) {
        MessageBox(BoxOwner::MainWindow, told + copied, caption);
    }
    // Text of the control with that id (a field, FirstFieldId + i, or a button: its code).
    virtual void SetControlText(int id, const std::string& text) = 0;
    virtual void SetCaption(const std::string& caption) = 0;

    // Replaces the clipboard's content by the text.
    virtual void SetClipboardText(const std::string& text) = 0;
    // The clipboard's text, or nothing when it offers none. Bytes as they are.
    virtual std::optional<std::string> ClipboardText() = 0;
    // A white picture of that size to draw into; null when it cannot be made.
    virtual std::unique_ptr<Canvas> CreatePicture(int width, int height) = 0;
    // Replaces the clipboard's content by the picture (one made by CreatePicture).
    virtual void SetClipboardPicture(std::unique_ptr<Canvas> picture) = 0;

    // Drawing on the window's client area, between these two calls.
    virtual Canvas& BeginWindowDrawing() = 0;
    virtual void EndWindowDrawing() = 0;

    virtual void ShowHelpIndex() = 0;
    virtual void ShowHelpContext(int context) = 0;
    // Starts the paint program without a shell; false when none could be started.
    virtual bool StartPaintProgram() = 0;
    virtual void Beep() = 0;
    // One-line input dialog with OK and Cancel; nothing after Cancel.
    virtual std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                               const std::string& initial, int maxLength) = 0;

    // Work that can take long (a long list file): BeginWork before it,
    // WorkGoesOn every few milliseconds with the part done (0 to 1), EndWork
    // after it. The desktop shows a progress dialog with a Cancel button once
    // the work has taken about 300 ms, and keeps the window painted; from
    // then on WorkGoesOn is false once the user has cancelled, and the work
    // must then leave everything as it was before it began. Without a display
    // there is no dialog and the work always goes on.
    virtual void BeginWork(const Text& text) { (void)text; }
    virtual bool WorkGoesOn(double done) {
        (void)done;
        return true;
    }
    virtual void EndWork() {}
};

// The answer that a front end without a dialog gives the next one-line input
// dialog, set beforehand (a script's {522=NAME}, the list file the page's
// user picked): taken once, no longer than the dialog's field takes;
// nothing means Cancel.
class HeldAnswer {
public:
    void Set(std::optional<std::string> answer) { answer_ = std::move(answer); }
    std::optional<std::string> Take(int maxLength) {
        std::optional<std::string> answer = std::move(answer_);
        answer_.reset();
        if (answer && maxLength >= 0 && answer->size() > static_cast<std::size_t>(maxLength))
            answer->resize(static_cast<std::size_t>(maxLength));
        return answer;
    }

private:
    std::optional<std::string> answer_;
};

}  // namespace zelto
