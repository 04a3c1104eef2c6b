/*
 * Checks ReadWholeFile on real files, through the status, cause text and output string it hands
 * back. One test covers reads that succeed at exactly the bound; the other runs a table of
 * refusals, extended at run time with the fixture's unreadable files, through a single loop of
 * checks.
 */
#include "files/input_file.hpp"

#include <gtest/gtest.h>

#include <string>

#include "finance/finance_fixture.hpp"

namespace zelto::testing {
namespace {

using InputFileTest = FinanceTest;

TEST_F(InputFileTest, ReadsARegularFileWithinItsBound) {
    const std::string bytes = "5 10\n\0\xff" + std::string(100000, 'x');
    std::string out, cause;
    InputFile::Status status;
    ASSERT_TRUE(ReadWholeFile(WriteFile("f", bytes), bytes.size(), out, status, cause)) << cause;
    EXPECT_EQ(out, bytes);
    EXPECT_EQ(status, InputFile::Status::Open);
    // The bound is inclusive, so an empty file passes a bound of 0. As out still holds the
    // previous bytes, this also shows that a read replaces the string instead of appending to it.
    ASSERT_TRUE(ReadWholeFile(WriteFile("empty", ""), 0, out, status, cause)) << cause;
    EXPECT_EQ(out, "");
}

TEST_F(InputFileTest, RefusesWhatItCannotOrMustNotRead) {
    struct Case {
        std::string what, path;
        std::uint64_t bound;
        InputFile::Status status;
        std::string cause;
    };
    std::vector<Case> cases = {
        {"missing", (dir / "absent").string(), 100, InputFile::Status::Missing, "No such file or directory"},
        {"in a missing folder", (dir / "absent" / "f").string(), 100, InputFile::Status::Missing,
         "No such file or directory"},
        {"through a file", (WriteFile("plain", "") + "/f"), 100, InputFile::Status::Missing,
         "Not a directory"},
        {"larger than the bound", WriteFile("big", std::string(3 << 20, '1')), 2 << 20,
         InputFile::Status::TooLarge, "larger than 2 MiB"},
        {"one byte over", WriteFile("over", std::string(101, '1')), 100, InputFile::Status::TooLarge,
         "larger than 100 bytes"},
        // Shown as empty by its size, longer when read: it ends at the bound.
        {"grows past the bound", "/proc/self/status", 16, InputFile::Status::TooLarge,
         "larger than 16 bytes"},
    };
    for (const auto& file : UnreadableFiles()) {
        // Files are told apart by their label: a renamed "no permission" entry would be expected
        // as NotRegular.
        const auto status =
            file.what == "no permission" ? InputFile::Status::Unreadable : InputFile::Status::NotRegular;
        cases.push_back({file.what, file.path, 100, status, file.cause});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out = "old", cause;
        InputFile::Status status;
        EXPECT_FALSE(ReadWholeFile(c.path, c.bound, out, status, cause));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(cause, c.cause);
        // What out holds after a refusal is left open, but not its size: a bound of 16 allows at
        // most 16 bytes, even where the file grows while being read.
        EXPECT_LE(out.size(), c.bound);
    }
}

}  // namespace
}  // namespace zelto::testing
