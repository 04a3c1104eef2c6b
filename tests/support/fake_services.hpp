#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.hpp"
#include "support/recording_canvas.hpp"

namespace zelto::testing {

// Services without a window: everything the calculator asks of the window
// system is recorded for the test to look at.
class FakeServices : public Services {
public:
    struct Box {
        BoxOwner owner;
        std::string text;
        std::string caption;
        // The same as they came, as patterns and their arguments.
        Text textSource;
        Text captionSource;
    };

    void MessageBox(BoxOwner owner, const Text& text, const Text& caption) override;
    void SetControlText(int id, const std::string& text) override { controls[id] = text; }
    void SetCaption(const std::string& c) override { caption = c; }
    void SetClipboardText(const std::string& text) override;
    std::optional<std::string> ClipboardText() override {
        ++clipboardReads;
        return clipboardText;
    }
    std::unique_ptr<Canvas> CreatePicture(int width, int height) override;
    void SetClipboardPicture(std::unique_ptr<Canvas> picture) override;
    Canvas& BeginWindowDrawing() override;
    void EndWindowDrawing() override { ++windowDrawings; }
    void ShowHelpIndex() override { help.push_back(-1); }
    void ShowHelpContext(int context) override { help.push_back(context); }
    bool StartPaintProgram() override {
        ++paintStarts;
        return paintProgramStarts;
    }
    void Beep() override { ++beeps; }
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& initial, int maxLength) override;
    void BeginWork(const Text& text) override {
        works.push_back(text.English());
        workSources.push_back(text);
        ++workDepth;
    }
    bool WorkGoesOn(double done) override {
        workDone.push_back(done);
        if (onWork) onWork();
        return cancelAfterChecks < 0 || static_cast<int>(workDone.size()) <= cancelAfterChecks;
    }
    void EndWork() override { --workDepth; }

    // What the calculator did.
    std::vector<Box> boxes;
    std::map<int, std::string> controls;
    std::string caption;
    std::optional<std::string> clipboardText;
    int clipboardReads = 0;
    // The last picture put on the clipboard; it replaces the text.
    std::unique_ptr<RecordingCanvas> clipboardPicture;
    std::vector<int> help;  // -1 for the index
    RecordingCanvas window{340, 250};
    int windowDrawings = 0;
    int paintStarts = 0;
    int beeps = 0;
    std::vector<std::string> asked;  // the initial texts of the input dialogs

    std::vector<std::string> works;  // the texts of the long work begun
    std::vector<Text> workSources;   // the same as patterns and arguments
    std::vector<double> workDone;    // each question whether it goes on
    int workDepth = 0;

    // How the window system answers.
    std::function<void()> onWork;  // runs at each question, in the middle of the work
    int cancelAfterChecks = -1;    // the user cancels long work after so many questions; -1 never
    bool paintProgramStarts = true;
    std::deque<std::optional<std::string>> answers;  // of the input dialog; empty: Cancel

    // The control text of field i (ids 400 to 402).
    std::string Field(int i) const;
    // Captions of the boxes shown, in order.
    std::vector<std::string> Captions() const;
};

}  // namespace zelto::testing
