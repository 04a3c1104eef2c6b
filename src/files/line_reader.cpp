#include "files/line_reader.hpp"

#include <array>
#include <cstring>

namespace zelto {

namespace {

constexpr std::size_t BlockSize = 1 << 16;
constexpr std::size_t None = static_cast<std::size_t>(-1);

// The bytes the scan stops at: line ends, the two markers and NUL, which is
// also the sentinel after the data in the block.
constexpr std::array<bool, 256> Stops = [] {
    std::array<bool, 256> stops{};
    for (unsigned char c : {'\n', '\r', '=', '*', '\0'}) stops[c] = true;
    return stops;
}();

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

LineReader::LineReader(InputFile& file) : file_(file), block_(BlockSize + 1, '\0') {}

// Moves block_[keepFrom, end_) to the front and reads on after it; false when
// the file had nothing more. A read error ends the file like its end does;
// the file tells it.
bool LineReader::Refill(std::size_t keepFrom) {
    const std::size_t kept = end_ - keepFrom;
    std::memmove(block_.data(), block_.data() + keepFrom, kept);
    pos_ = 0;
    end_ = kept;
    std::size_t got = 0;
    if (!atEnd_) {
        got = file_.Read(block_.data() + kept, BlockSize - kept);
        if (got == 0) atEnd_ = true;
    }
    end_ += got;
    read_ += got;
    block_[end_] = '\0';
    return got > 0;
}

// Skips what is left of a line that is too long, up to and with its line end.
bool LineReader::SkipRestOfLine(char* from) {
    std::size_t q = static_cast<std::size_t>(from - block_.data());
    for (;;) {
        while (q < end_ && !IsLineEnd(block_[q])) ++q;
        if (q < end_) {
            afterCarriageReturn_ = block_[q] == '\r';
            pos_ = q + 1;
            return true;
        }
        if (!Refill(end_)) return false;
        q = 0;
    }
}

bool LineReader::Next(Line& line) {
    if (afterCarriageReturn_) {
        afterCarriageReturn_ = false;
        if (pos_ == end_) Refill(pos_);
        if (pos_ < end_ && block_[pos_] == '\n') ++pos_;
    }
    // Offsets, not pointers: a refill moves the line to the front.
    std::size_t start = pos_, q = pos_;
    std::size_t equals = None, star = None, nul = None;
    for (;;) {
        const char* b = block_.data();
        while (!Stops[static_cast<unsigned char>(b[q])]) ++q;
        if (q == end_) {
            if (q - start > MaxLength) break;
            const std::size_t scanned = q - start;
            if (!Refill(start)) {
                if (scanned == 0) return false;
                q = end_;
                start = 0;
                break;
            }
            start = 0;
            q = scanned;
            continue;
        }
        const char c = b[q];
        if (IsLineEnd(c)) break;
        if (c == '\0') {
            if (nul == None) nul = q - start;
        } else if (nul == None) {
            if (c == '=' && equals == None) equals = q - start;
            if (c == '*' && star == None) star = q - start;
        }
        ++q;
    }

    char* text = block_.data() + start;
    line.tooLong = q - start > MaxLength;
    if (line.tooLong) {
        std::memcpy(longLine_, text, MaxLength);
        longLine_[MaxLength] = '\0';
        line.text = longLine_;
        line.end = longLine_ + std::strlen(longLine_);
        line.equals = line.star = nullptr;
        if (q == end_) {
            SkipRestOfLine(block_.data() + q);
        } else {
            afterCarriageReturn_ = block_[q] == '\r';
            pos_ = q + 1;
        }
        return true;
    }
    if (q < end_) {
        afterCarriageReturn_ = block_[q] == '\r';
        block_[q] = '\0';
        pos_ = q + 1;
    } else {
        pos_ = q;  // the file's last line, without a line end; block_[end_] is NUL
    }
    line.text = text;
    line.end = text + (nul != None ? nul : q - start);
    line.equals = equals != None ? text + equals : nullptr;
    line.star = star != None ? text + star : nullptr;
    return true;
}

}  // namespace zelto
