#pragma once

#include <optional>
#include <string>

#include "platform/services.hpp"
#include "web/page_words.hpp"
#include "web/web_canvas.hpp"

namespace zelto {

// The window-system services in the browser: the page's script shows the
// boxes as HTML dialogs, sets the fields, writes the clipboard through the
// browser's clipboard API and shows the help pages. What the calculator reads
// back at once (the clipboard's text, the list-file name) the page has fetched
// before it runs the command, since the browser answers those only later.
class WebServices final : public Services {
public:
    WebServices();

    void MessageBox(BoxOwner owner, const Text& text, const Text& caption) override;
    void CopiedPictureBox(const Text& told, const Text& copied, const Text& caption) override;
    void SetControlText(int id, const std::string& text) override;
    void SetCaption(const std::string& caption) override;
    void SetClipboardText(const std::string& text) override;
    std::optional<std::string> ClipboardText() override { return clipboard_; }
    std::unique_ptr<Canvas> CreatePicture(int width, int height) override;
    void SetClipboardPicture(std::unique_ptr<Canvas> picture) override;
    Canvas& BeginWindowDrawing() override { return window_; }
    void EndWindowDrawing() override {}
    void ShowHelpIndex() override;
    void ShowHelpContext(int context) override;
    // The page offers the clipboard's last picture as a download instead.
    bool StartPaintProgram() override;
    void Beep() override;
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& initial, int maxLength) override;

    // What the browser's clipboard held when the page asked, or nothing.
    void SetClipboardSnapshot(std::optional<std::string> text) { clipboard_ = std::move(text); }
    // The answer of the next input dialog (the list file the user picked).
    void SetAnswer(std::optional<std::string> answer) { answer_.Set(std::move(answer)); }
    // The window's canvas.
    Canvas& Window() { return window_; }

private:
    WebCanvas window_;
    std::optional<std::string> clipboard_;
    HeldAnswer answer_;
};

// The page's client area, in logical pixels.
inline constexpr int PageClientWidth = ClientWidth;
inline constexpr int PageClientHeight = ClientHeight;

}  // namespace zelto
