#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/null_canvas.hpp"
#include "platform/picture_canvas.hpp"
#include "platform/services.hpp"

namespace zelto {

// Flushes out: the system's error number of the first write that failed
// (earlier, when a write before had failed already), 0 when all of it
// arrived. The batch mode's output and the help and version texts end so.
int FlushedWriteError(std::FILE* out, int earlier = 0);

// Services of the batch mode: message boxes are written to standard output
// and answered with OK, the clipboard lives in memory, pictures come from the
// maker (which must outlive the services); without one, no picture can be made.
class BatchServices : public Services {
public:
    BatchServices(std::FILE* out, PictureMaker* pictures);
    ~BatchServices() override;

    void MessageBox(BoxOwner owner, const Text& text, const Text& caption) override;
    void SetControlText(int id, const std::string& text) override {
        // The fields' texts change at nearly every key: kept in place.
        if (id >= FirstFieldId && id < FirstFieldId + 3)
            fields_[id - FirstFieldId] = text;
        else
            controls_[id] = text;
    }
    void SetCaption(const std::string&) override {}
    void SetClipboardText(const std::string& text) override;
    // The same, taking the bytes over: a clipboard file is held once.
    void TakeClipboardText(std::string&& text);
    // The clipboard's text as it is held, without a copy.
    const std::optional<std::string>& HeldClipboardText() const { return clipboardText_; }
    // What the clipboard holds, also for printing it at the end of the run.
    std::optional<std::string> ClipboardText() override { return clipboardText_; }
    std::unique_ptr<Canvas> CreatePicture(int width, int height) override;
    void SetClipboardPicture(std::unique_ptr<Canvas> picture) override;
    Canvas& BeginWindowDrawing() override { return window_; }
    void EndWindowDrawing() override {}
    void ShowHelpIndex() override {}
    void ShowHelpContext(int) override {}
    bool StartPaintProgram() override { return false; }
    void Beep() override {}
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& initial, int maxLength) override;

    // Writes a line of output; a failed write is remembered, not fatal, so
    // that the run ends as it would and then reports it.
    void Print(const std::string& line);
    // Prints the prefix and the text with its control characters escaped
    // (EscapeControls) and a line end, a piece at a time: the escaped text,
    // up to four times the text, is never held whole.
    void PrintEscaped(const std::string& prefix, std::string_view text);
    // Flushes the output; the system's error number of the first write that
    // failed, 0 when all of it was written.
    int FinishOutput();

    // The answer of the next input dialog; nothing means Cancel.
    void SetAnswer(std::optional<std::string> answer) { answer_.Set(std::move(answer)); }
    // The text the control shows, "0" when it was never set.
    std::string ControlText(int id) const;
    PictureCanvas* Picture() const { return clipboardPicture_.get(); }

private:
    PictureMaker* pictures_;
    std::FILE* out_;
    int writeError_ = 0;
    std::string fields_[3] = {"0", "0", "0"};
    std::map<int, std::string> controls_;
    std::optional<std::string> clipboardText_;
    std::unique_ptr<PictureCanvas> clipboardPicture_;
    HeldAnswer answer_;
    NullCanvas window_;
};

}  // namespace zelto
