// The one writer of every file: a failure at any step leaves the old file
// byte for byte and no temporary file beside it; a link is written through.
#include "files/output_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "finance/finance_fixture.hpp"
#include "support/file_size_limit.hpp"
#include "support/text_printer.hpp"

namespace zelto::testing {
namespace {

namespace fs = std::filesystem;
using OutputFileTest = FinanceTest;

// Runs the write under a file-size limit; the program ignores SIGXFSZ, so the write fails with EFBIG.
Result WriteUnderLimit(rlim_t limit, const std::string& path, const std::string& bytes) {
    // The limit lasts until the function returns, so it covers the whole write and none of the
    // checks that the caller makes afterwards.
    const FileSizeLimit small(limit);
    return WriteFileAtomically(path, bytes);
}

TEST_F(OutputFileTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    // Permission bits do not stop root. The read-only folder and the read-only file then have an
    // empty reason, which turns them into cases that must succeed.
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        // Run only after the test's directory has been emptied, so cases can use the same names,
        // such as "old" and "link", without meeting each other's files.
        std::function<std::string()> make;  // makes the place; the target's path
        std::string reason;                 // empty: the write must succeed
        rlim_t limit = RLIM_INFINITY;
    } const cases[] = {
        {"a new file", [&] { return (dir / "new").string(); }, ""},
        {"an old file", [&] { return WriteFile("old", "old"); }, ""},
        {"a folder", [&] { return (fs::create_directory(dir / "folder"), dir / "folder").string(); },
         "not a regular file"},
        {"a FIFO", [&] { return (::mkfifo((dir / "fifo").c_str(), 0600), dir / "fifo").string(); },
         "not a regular file"},
        {"a link to a FIFO",
         [&] {
             ::mkfifo((dir / "fifo").c_str(), 0600);
             fs::create_symlink(dir / "fifo", dir / "link");
             return (dir / "link").string();
         },
         "not a regular file"},
        {"a link that leads nowhere",
         [&] { return (fs::create_symlink(dir / "none", dir / "link"), dir / "link").string(); },
         "not a regular file"},
        {"a missing folder", [&] { return (dir / "none" / "file").string(); }, "No such file or directory"},
        {"a file in a read-only folder",
         [&] {
             fs::create_directory(dir / "locked");
             const std::string path = (dir / "locked" / "old").string();
             std::ofstream(path) << "old";
             fs::permissions(dir / "locked", fs::perms(0500));
             return path;
         },
         root ? "" : "Permission denied"},
        {"a read-only file",
         [&] { return (fs::permissions(WriteFile("old", "old"), fs::perms(0444)), dir / "old").string(); },
         root ? "" : "Permission denied"},
        {"a full disk at once", [&] { return WriteFile("old", "old"); }, "File too large", 0},
        {"a full disk after 100 bytes", [&] { return WriteFile("old", "old"); }, "File too large", 100},
    };
    // With 1000 bytes to write, a limit of 0 fails at the first byte and a limit of 100 fails
    // after a part has already reached the disk.
    const std::string bytes(1000, 'n');
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directory(dir);
        const std::string path = c.make();
        const fs::path folder = fs::path(path).parent_path();
        // Taken after the place is made, so the old file, link or FIFO itself is part of the
        // expected listing. A folder that does not exist has nothing to list.
        const std::vector<std::string> before =
            fs::exists(folder) ? NamesIn(folder) : std::vector<std::string>{};
        // is_regular_file follows links and is false for a FIFO, so ReadBytes is never called on
        // one, where it could wait for a writer.
        const std::string old = fs::is_regular_file(path) ? ReadBytes(path) : "";
        const Result written = WriteUnderLimit(c.limit, path, bytes);
        // Removing a file needs write permission on its folder. Without this, remove_all at the
        // start of the next case would fail on the folder left at 0500.
        if (fs::exists(folder)) fs::permissions(folder, fs::perms(0700));
        if (c.reason.empty()) {
            EXPECT_TRUE(written) << c.what << ": " << written;
            EXPECT_EQ(ReadBytes(path), bytes) << c.what;
            // A success may add the target's name and nothing else. An old file is already in the
            // list and must not be added twice; a new one is appended, and the sort then restores
            // the order that NamesIn gives.
            std::vector<std::string> after = before;
            if (!fs::exists(path) ||
                std::find(after.begin(), after.end(), fs::path(path).filename()) == after.end())
                after.push_back(fs::path(path).filename().string());
            std::sort(after.begin(), after.end());
            EXPECT_EQ(NamesIn(folder), after) << c.what;
            continue;
        }
        EXPECT_FALSE(written) << c.what;
        // The whole reason is compared and not just a part of it, so the wording here is fixed for
        // callers that show it.
        EXPECT_EQ(written.Reason().English(), c.reason) << c.what;
        if (!fs::exists(folder)) continue;
        EXPECT_EQ(NamesIn(folder), before) << c.what;
        if (fs::is_regular_file(path)) {
            EXPECT_EQ(ReadBytes(path), old) << c.what;
        }
    }
}

TEST_F(OutputFileTest, ALinkIsWrittenThroughAndAReplacedFileKeepsItsMode) {
    const std::string real = WriteFile("real", "old");
    fs::permissions(real, fs::perms(0640));
    // The link's target is relative and counts from the folder the link stands in, not from the
    // directory the test runs in.
    fs::create_symlink("real", dir / "link");
    const Result linked = WriteFileAtomically((dir / "link").string(), "new");
    ASSERT_TRUE(linked) << linked;
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(ReadBytes(real), "new");
    // The replaced file keeps 0640, although the bytes come from a newly made temporary file that
    // would have a mode of its own.
    EXPECT_EQ(ModeOf(real), 0640);
    // A new file's mode is the umask's.
    const mode_t previous = ::umask(027);
    const Result written = WriteFileAtomically((dir / "fresh").string(), "x");
    ::umask(previous);
    ASSERT_TRUE(written) << written;
    // The umask of 027 takes its bits from the usual 0666, which leaves 0640.
    EXPECT_EQ(ModeOf(dir / "fresh"), 0640);
}

TEST_F(OutputFileTest, AFolderWriterStaysInItsFolderAndSaysWhichStepFailed) {
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    fs::create_symlink(WriteFile("elsewhere", "secret"), dir / "link");
    // Unlike WriteFileAtomically, the writer that is given an open folder does not follow a link
    // in it. It stops at the NotRegular step, and the outcome's kind says what was found there.
    const WriteOutcome link = WriteAtomically(folder, "link", "x", 0600, 0600);
    EXPECT_EQ(link.step, WriteOutcome::Step::NotRegular);
    EXPECT_TRUE(S_ISLNK(link.kind));
    EXPECT_EQ(ReadBytes(dir / "elsewhere"), "secret");
    const WriteOutcome written = WriteAtomically(folder, "kept", "bytes", 0600, 0600);
    EXPECT_TRUE(written.Done());
    EXPECT_EQ(ModeOf(dir / "kept"), 0600);
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // temporary name begins with "kept.". The name is still reported after a success, when the
    // file itself is gone.
    EXPECT_EQ(written.temporary.rfind("kept.", 0), 0u) << written.temporary;
    ::close(folder);
    EXPECT_EQ(NamesIn(dir), (std::vector<std::string>{"elsewhere", "kept", "link"}));
}

}  // namespace
}  // namespace zelto::testing
