/*
 * Gives a calculator run without a window its surroundings: boxes become lines on an output
 * stream, while control texts and the clipboard stay in memory. The clipboard holds either a text
 * or a picture, so setting one drops the other. Failed writes don't stop the run; the first error
 * number is kept, and FinishOutput returns it after a last flush, so that call belongs after all
 * printing.
 */
#include "commands/batch_services.hpp"

#include <cerrno>
#include <cstdio>

#include "commands/batch_script.hpp"

namespace zelto {

BatchServices::BatchServices(std::FILE* out, PictureMaker* pictures) : pictures_(pictures), out_(out) {}

BatchServices::~BatchServices() = default;

void BatchServices::MessageBox(BoxOwner, const Text& text, const Text& caption) {
    Print(EscapeControls(caption.English()) + ": " + EscapeControls(text.English()) + "\n");
    // Each box is out before the next key runs, as it would be on the screen.
    if (std::fflush(out_) != 0 && writeError_ == 0) writeError_ = errno ? errno : EIO;
}

void BatchServices::Print(const std::string& line) {
    // Written as bytes: the text may hold NULs.
    if (std::fwrite(line.data(), 1, line.size(), out_) != line.size() && writeError_ == 0)
        writeError_ = errno ? errno : EIO;
}

void BatchServices::PrintEscaped(const std::string& prefix, std::string_view text) {
    Print(prefix);
    constexpr std::size_t Piece = 1 << 16;
    // EscapeControls treats each byte by itself, so a cut inside a UTF-8 sequence changes nothing.
    // A piece of 65536 bytes grows to at most 262144.
    for (std::size_t at = 0; at < text.size(); at += Piece) Print(EscapeControls(text.substr(at, Piece)));
    Print("\n");
}

// An earlier error wins, though the rest is still flushed. Otherwise errno is cleared first, so
// that a stale number isn't reported, and ferror catches a write that failed before this flush;
// EIO stands in where no number is known.
int FlushedWriteError(std::FILE* out, int earlier) {
    if (earlier != 0) {
        std::fflush(out);
        return earlier;
    }
    errno = 0;
    if (std::fflush(out) != 0) return errno ? errno : EIO;
    return std::ferror(out) ? EIO : 0;
}

int BatchServices::FinishOutput() {
    writeError_ = FlushedWriteError(out_, writeError_);
    return writeError_;
}

void BatchServices::SetClipboardText(const std::string& text) {
    clipboardText_ = text;
    clipboardPicture_.reset();
}

void BatchServices::TakeClipboardText(std::string&& text) {
    clipboardText_ = std::move(text);
    clipboardPicture_.reset();
}

std::unique_ptr<Canvas> BatchServices::CreatePicture(int width, int height) {
    if (!pictures_) return nullptr;
    auto canvas = pictures_->MakePicture(width, height);
    // A picture of another size counts as none, so callers get the size they asked for or null.
    if (!canvas || canvas->Width() != width || canvas->Height() != height) return nullptr;
    return canvas;
}

void BatchServices::SetClipboardPicture(std::unique_ptr<Canvas> picture) {
    if (!picture) return;
    clipboardText_.reset();
    // Every picture here was made by CreatePicture, so by the maker.
    clipboardPicture_.reset(static_cast<PictureCanvas*>(picture.release()));
}

std::optional<std::string> BatchServices::AskText(const std::string&, const std::string&, const std::string&,
                                                  int maxLength) {
    return answer_.Take(maxLength);
}

std::string BatchServices::ControlText(int id) const {
    if (id >= FirstFieldId && id < FirstFieldId + 3) return fields_[id - FirstFieldId];
    auto it = controls_.find(id);
    return it == controls_.end() ? "0" : it->second;
}

}  // namespace zelto
