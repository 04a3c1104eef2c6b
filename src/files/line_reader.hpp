#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/text.hpp"
#include "files/input_file.hpp"

namespace zelto {

// Splits a text file into lines for the list file and the settings file.
// CR, LF and CR LF each end a line, whatever the file's origin. A line holds
// at most MaxLength characters (a 255-byte text buffer); a longer one is
// given as its first MaxLength characters, marked as too long, and the rest
// of it is skipped. The file is read in large blocks and each byte is looked
// at once: the reader also notes where the first "=" and "*" stand.
class LineReader {
public:
    static constexpr std::size_t MaxLength = MaxTextLength;

    struct Line {
        // The line's text, ended by a NUL at its line end or at its own first
        // NUL byte, whichever comes first, as a C string of the line would be.
        // Writable until the next call.
        char* text = nullptr;
        char* end = nullptr;  // the terminating NUL of text
        // The first "=" and the first "*" within text, or null.
        char* equals = nullptr;
        char* star = nullptr;
        // More than MaxLength characters before the line end.
        bool tooLong = false;
    };

    explicit LineReader(InputFile& file);

    // The next line; false at the end of the file. A last line without a
    // line end is a line; an empty file has none.
    bool Next(Line& line);

    // Bytes of the file taken up to the end of the last line given.
    std::uint64_t Consumed() const { return read_ - (end_ - pos_); }

private:
    bool Refill(std::size_t keepFrom);
    bool SkipRestOfLine(char* from);

    InputFile& file_;
    std::vector<char> block_;  // one byte more than is read: a NUL after the data
    std::size_t pos_ = 0, end_ = 0;
    std::uint64_t read_ = 0;
    bool atEnd_ = false;
    bool afterCarriageReturn_ = false;  // a LF right after it belongs to that line end
    char longLine_[MaxLength + 1] = {};
};

}  // namespace zelto
