/*
 * Keeps what the calculator sends to the window system in public members, and answers its
 * questions from values the test has set. Setting the clipboard text drops the picture, and the
 * other way round.
 */
#include "support/fake_services.hpp"

namespace zelto::testing {

void FakeServices::MessageBox(BoxOwner owner, const Text& text, const Text& c) {
    boxes.push_back(Box{owner, text.English(), c.English(), text, c});
}

void FakeServices::SetClipboardText(const std::string& text) {
    clipboardText = text;
    clipboardPicture.reset();
}

std::unique_ptr<Canvas> FakeServices::CreatePicture(int width, int height) {
    return std::make_unique<RecordingCanvas>(width, height);
}

void FakeServices::SetClipboardPicture(std::unique_ptr<Canvas> picture) {
    clipboardText.reset();
    // The cast is unchecked, so the picture must be a RecordingCanvas, as those from CreatePicture
    // are.
    clipboardPicture.reset(static_cast<RecordingCanvas*>(picture.release()));
}

Canvas& FakeServices::BeginWindowDrawing() { return window; }

std::optional<std::string> FakeServices::AskText(const std::string&, const std::string&,
                                                 const std::string& initial, int) {
    asked.push_back(initial);
    // With no answer queued the dialog counts as cancelled, just as with a queued nullopt.
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

std::string FakeServices::Field(int i) const {
    auto it = controls.find(FirstFieldId + i);
    // A control never written reads as "0", not as an empty text.
    return it == controls.end() ? "0" : it->second;
}

std::vector<std::string> FakeServices::Captions() const {
    std::vector<std::string> out;
    for (const auto& b : boxes) out.push_back(b.caption);
    return out;
}

}  // namespace zelto::testing
