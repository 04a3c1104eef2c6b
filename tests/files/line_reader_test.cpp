/*
 * Writes byte strings to a temporary file, reads them back through InputFile and LineReader, and
 * compares the lines with an expected list. ReadAll turns each line into a Got value, whose
 * comparison covers the text, the too-long flag and the places of the two markers at once. Many
 * cases share a padding that ends three bytes before the reader's 64 KiB block does, so that a few
 * more bytes decide what falls on the border.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "files/line_reader.hpp"

namespace zelto {
namespace {

struct Got {
    std::string text;  // up to the terminator
    bool tooLong;
    int equals, star;  // offsets in text, -1 for none
    bool operator==(const Got&) const = default;
};

// GoogleTest finds this function by its name and argument type when a comparison fails. Texts are
// cut after 40 characters, since the padded cases hold hundreds of long lines.
void PrintTo(const Got& g, std::ostream* os) {
    *os << "{" << ::testing::PrintToString(g.text.size() > 40 ? g.text.substr(0, 40) + "..." : g.text) << ", "
        << g.tooLong << ", " << g.equals << ", " << g.star << "}";
}

std::vector<Got> ReadAll(const std::string& bytes) {
    char path[] = "/tmp/zelto-lines-XXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
    InputFile file(path, bytes.size());
    // The name can go as soon as InputFile has the file open: the bytes stay readable through the
    // open descriptor, and no failed check can leave the file behind.
    unlink(path);
    EXPECT_TRUE(file.IsOpen()) << file.Cause();
    std::vector<Got> lines;
    LineReader reader(file);
    LineReader::Line line;
    while (reader.Next(line)) {
        // The reader ends each line with a NUL in place, so the text can also be used as a C
        // string.
        EXPECT_EQ(*line.end, '\0');
        lines.push_back({std::string(line.text, line.end), line.tooLong,
                         line.equals ? static_cast<int>(line.equals - line.text) : -1,
                         line.star ? static_cast<int>(line.star - line.text) : -1});
    }
    // Next returns false at the end and gives no reason, so a read error has to be asked for
    // separately.
    EXPECT_FALSE(file.ReadFailed()) << file.Cause();
    return lines;
}

Got L(std::string text, int equals = -1, int star = -1) { return {std::move(text), false, equals, star}; }

TEST(LineReaderTest, SplitsAtEveryLineEnd) {
    // The reader's block is 64 KiB: a line end, a CR LF or a long line can
    // stand across two of them.
    // Lines that fill the first block up to its last three bytes.
    std::string pad;
    std::vector<Got> padLines;
    while (pad.size() < 65536 - 3 - 100) {
        pad += std::string(99, 'a') + "\n";
        padLines.push_back(L(std::string(99, 'a')));
    }
    // The loop stops at 65500 bytes, so this line has 65536 - 3 - 65500 - 1 = 32 characters. With
    // its line end the padding is 65533 bytes: "bc\r" then fills the block exactly, and the LF
    // after it opens the next one.
    const std::string last(65536 - 3 - pad.size() - 1, 'b');
    pad += last + "\n";
    padLines.push_back(L(last));
    auto after = [&](std::vector<Got> lines) {
        lines.insert(lines.begin(), padLines.begin(), padLines.end());
        return lines;
    };
    struct Case {
        std::string name, bytes;
        std::vector<Got> lines;
    };
    // A line holds at most 254 characters. The 255th sets tooLong, the rest is dropped up to the
    // line end, and markers are then reported as absent even when they stand in the part that was
    // kept.
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"one empty line", "\n", {L("")}},
        {"CR LF is one line end", "\r\n", {L("")}},
        {"CR alone", "a\rb\r", {L("a"), L("b")}},
        {"LF CR are two", "a\n\rb", {L("a"), L(""), L("b")}},
        {"last line without a line end", "a\nb", {L("a"), L("b")}},
        {"markers before the first NUL", std::string("x=1*2\0=*\n", 9), {L("x=1*2", 1, 3)}},
        {"only the first marker of each", "a**b==\n", {L("a**b==", 4, 1)}},
        {"254 characters", std::string(254, 'x') + "\n", {L(std::string(254, 'x'))}},
        {"255 characters", std::string(255, 'x') + "\ny", {{std::string(254, 'x'), true, -1, -1}, L("y")}},
        {"a long line ended by CR LF",
         std::string(999, '=') + "\r\ny",
         {{std::string(254, '='), true, -1, -1}, L("y")}},
        {"a long line at the end", std::string(300, 'x'), {{std::string(254, 'x'), true, -1, -1}}},
        {"a long line of NULs", std::string(300, '\0') + "\n", {{"", true, -1, -1}}},
        {"a line end at a block's end", pad + "bc\nd", after({L("bc"), L("d")})},
        {"CR LF at a block's end", pad + "b\r\nc\n", after({L("b"), L("c")})},
        {"CR at a block's end, then LF", pad + "bc\r\nd", after({L("bc"), L("d")})},
        {"CR at the file's end", pad + "bc\r", after({L("bc")})},
        {"a long line across blocks", pad + "xy=z*" + std::string(65536, 'q') + "\n",
         after({{"xy=z*" + std::string(249, 'q'), true, -1, -1}})},
        {"a short line across blocks", pad + "1 2 * 3 = 4\n", after({L("1 2 * 3 = 4", 8, 4)})},
        {"a line of 1 MB across many blocks",
         std::string(1 << 20, 'z') + "\r\r",
         {{std::string(254, 'z'), true, -1, -1}, L("")}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(ReadAll(tc.bytes), tc.lines);
    }
}

}  // namespace
}  // namespace zelto
