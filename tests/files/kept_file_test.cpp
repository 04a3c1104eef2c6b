// The folders the program keeps its files in: made private without following
// links, someone else's folder left alone, writes that leave no temporary
// file, and a lock that cannot hold a writer for ever.
#include "files/kept_file.hpp"
#include "files/kept_text.hpp"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "finance/finance_fixture.hpp"
#include "support/file_size_limit.hpp"
#include "support/text_printer.hpp"

namespace zelto::testing {
namespace {

namespace fs = std::filesystem;
using KeptFileTest = FinanceTest;

// One value of the variable goes to both functions. An absolute path such as /x is taken as it
// stands; a relative, empty or unset one is passed over for the home folder, so "relcfg" gives
// /home/u/.config and /home/u/.local/state. A home that is itself relative or unset leaves no
// place at all, which is nullopt and not an empty path.
TEST(KeptFilePlaces, FollowTheXdgRules) {
    struct Case {
        const char *variable, *home;
        std::optional<std::string> config, state;
    } const cases[] = {
        {"/x", "/home/u", "/x", "/x"},
        {"relcfg", "/home/u", "/home/u/.config", "/home/u/.local/state"},
        {"", "/home/u", "/home/u/.config", "/home/u/.local/state"},
        {nullptr, "/home/u", "/home/u/.config", "/home/u/.local/state"},
        {"./x", "u", std::nullopt, std::nullopt},
        {nullptr, nullptr, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The variable may be null here, and a std::string must not be built from a null pointer,
        // so the label needs its own word for that case.
        const std::string what = c.variable ? c.variable : "(unset)";
        EXPECT_EQ(ConfigHome(c.variable, c.home), c.config) << what;
        EXPECT_EQ(StateHome(c.variable, c.home), c.state) << what;
    }
}

TEST_F(KeptFileTest, AMissingFolderAndItsParentsAreMadePrivate) {
    // Three levels are missing below the test's directory. Under a umask of 022 a folder made with
    // the usual 0777 would come out as 0755, so 0700 on both "zelto" and its parent "base" shows
    // that the modes are chosen by the code and not left to the umask.
    const fs::path folder = dir / "new" / "base" / "zelto";
    ::umask(022);
    KeptFolder kept(folder.string(), KeptFolder::Create::IfMissing);
    ASSERT_TRUE(kept.IsOpen()) << kept.Error();
    EXPECT_EQ(ModeOf(folder), 0700);
    EXPECT_EQ(ModeOf(dir / "new" / "base"), 0700);
    const Result written = kept.Write("f", "bytes");
    ASSERT_TRUE(written) << written;
    EXPECT_EQ(ModeOf(folder / "f"), 0600);
    // The listing holds every name in the folder, so a temporary file left by the write would show
    // up as a second entry.
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"f"});
    // Not made when only looked at.
    KeptFolder absent((dir / "absent" / "zelto").string(), KeptFolder::Create::Never);
    EXPECT_TRUE(absent.Missing());
    EXPECT_FALSE(fs::exists(dir / "absent"));
}

// Each case offers a path that exists but must not be used. Both ways of opening have to refuse it
// with a reason, report it as present and not as missing, and leave its mode and content alone.
TEST_F(KeptFileTest, AFolderThatIsNotOursIsLeftAsItIs) {
    const fs::path target = dir / "target";
    fs::create_directory(target);
    fs::permissions(target, fs::perms(0755));
    fs::create_directory_symlink(target, dir / "link");
    fs::create_directory(dir / "readonly");
    fs::permissions(dir / "readonly", fs::perms(0500));
    WriteFile("file", "x");
    struct Case {
        const char* name;
        std::string error;
        fs::path untouched;
        // A mode of -2 means that no mode is compared. ModeOf gives -1 for a file that is not
        // there, so -2 cannot be confused with one of its answers.
        int mode;
    } const cases[] = {
        {"link", "is a symbolic link", target, 0755},
        {"readonly", "is not writable", dir / "readonly", 0500},
        {"file", "is not a folder", dir / "file", -2},
    };
    for (const Case& c : cases) {
        for (auto create : {KeptFolder::Create::IfMissing, KeptFolder::Create::Never}) {
            KeptFolder kept((dir / c.name).string(), create);
            EXPECT_FALSE(kept.IsOpen()) << c.name;
            EXPECT_FALSE(kept.Missing()) << c.name;
            EXPECT_NE(kept.Error().English().find(c.error), std::string::npos)
                << c.name << ": " << kept.Error();
            // A folder that did not open must also refuse writes, so a caller that skips IsOpen
            // still gets a failed Result.
            EXPECT_FALSE(kept.Write("f", "x")) << c.name;
        }
        if (c.mode != -2) {
            EXPECT_EQ(ModeOf(c.untouched), c.mode) << c.name;
        }
    }
    // The link's target stays empty: neither the opening nor the refused write went through the
    // link.
    EXPECT_TRUE(fs::is_empty(target));
    EXPECT_TRUE(fs::is_empty(dir / "readonly"));
    fs::permissions(dir / "readonly", fs::perms(0700));
}

TEST_F(KeptFileTest, AnotherUsersFolderIsLeftAsItIs) {
    // Changing a folder's owner needs root's rights, so without them the case cannot be set up and
    // is skipped.
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder away";
    fs::create_directory(dir / "theirs");
    fs::permissions(dir / "theirs", fs::perms(0755));
    ASSERT_EQ(::chown((dir / "theirs").c_str(), 65534, 65534), 0);
    KeptFolder kept((dir / "theirs").string(), KeptFolder::Create::IfMissing);
    EXPECT_FALSE(kept.IsOpen());
    EXPECT_NE(kept.Error().English().find("belongs to another user"), std::string::npos) << kept.Error();
    // Root could have changed this mode without an error. That it is still 0755 shows that the
    // owner is checked before the folder is made private.
    EXPECT_EQ(ModeOf(dir / "theirs"), 0755);
}

TEST_F(KeptFileTest, AnOwnFolderOthersCanLookIntoIsMadePrivate) {
    fs::create_directory(dir / "zelto");
    fs::permissions(dir / "zelto", fs::perms(0755));
    // Create::Never only forbids making a folder. One that exists and is our own is still
    // tightened, here from 0755 to 0700.
    KeptFolder kept((dir / "zelto").string(), KeptFolder::Create::Never);
    ASSERT_TRUE(kept.IsOpen()) << kept.Error();
    EXPECT_EQ(ModeOf(dir / "zelto"), 0700);
}

TEST_F(KeptFileTest, FilesInItAreReadWithoutFollowingLinks) {
    KeptFolder kept(dir.string(), KeptFolder::Create::Never);
    ASSERT_TRUE(kept.IsOpen()) << kept.Error();
    // WriteFile returns the path of the file it made, so "link" points at a readable regular file.
    // Only the refusal to follow links can make this read fail.
    fs::create_symlink(WriteFile("real", "secret"), dir / "link");
    ::mkfifo((dir / "fifo").c_str(), 0600);
    struct Case {
        const char* name;
        InputFile::Status status;
        std::string cause;
    } const cases[] = {
        {"real", InputFile::Status::Open, ""},
        {"link", InputFile::Status::NotRegular, "not a regular file (a symbolic link)"},
        {"fifo", InputFile::Status::NotRegular, "not a regular file (a FIFO)"},
        {"absent", InputFile::Status::Missing, "No such file or directory"},
    };
    for (const Case& c : cases) {
        std::string out;
        Text cause;
        // The status starts without a value, so ReadWhole has to set it on success and on each
        // kind of failure. Nothing writes to the FIFO, so an open that waits for a writer would
        // hang the test here.
        InputFile::Status status;
        EXPECT_EQ(kept.ReadWhole(c.name, 100, out, status, cause), c.status == InputFile::Status::Open)
            << c.name;
        EXPECT_EQ(status, c.status) << c.name;
        // A successful read leaves the cause empty; a failed one names the kind of file it met or
        // the system's error.
        EXPECT_EQ(cause.English(), c.cause) << c.name;
    }
}

TEST_F(KeptFileTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    KeptFolder kept(dir.string(), KeptFolder::Create::Never);
    ASSERT_TRUE(kept.IsOpen()) << kept.Error();
    Result written = kept.Write("f", "old");
    ASSERT_TRUE(written) << written;
    // A file-size limit: the program ignores the signal, so the write fails with EFBIG.
    written = [&] {
        // The limit is a local object of the lambda, so it covers this one write and is gone
        // before the next steps need to write. With 10 bytes allowed and 100 offered, the write
        // breaks off in the middle and not at its start.
        const testing::FileSizeLimit limit(10);
        return kept.Write("f", std::string(100, 'n'));
    }();
    EXPECT_FALSE(written);
    EXPECT_NE(written.Reason().English().find("File too large"), std::string::npos) << written;
    // A folder in the file's place cannot be replaced.
    fs::create_directories(dir / "occupied" / "inside");
    // A file cannot be renamed over a folder, and this one is not even empty. The failure is
    // therefore reported for the replacing step, when the new bytes have already been written
    // elsewhere.
    written = kept.Write("occupied", "new");
    EXPECT_FALSE(written);
    EXPECT_NE(written.Reason().English().find("cannot replace"), std::string::npos) << written;
    EXPECT_EQ(ReadBytes(dir / "f"), "old");
    // Both failures have happened by now. Only the old file and the occupying folder may be
    // listed, so each failed write removed its own temporary file.
    EXPECT_EQ(NamesIn(dir), (std::vector<std::string>{"f", "occupied"}));
}

// Both objects live in the same process, yet the second is kept out: the lock belongs to the
// KeptFolder that took it and not to the process. A wait of 0 tries without waiting.
TEST_F(KeptFileTest, TheLockWaitsOnlyAsLongAsItIsAllowedTo) {
    KeptFolder first(dir.string(), KeptFolder::Create::Never);
    KeptFolder second(dir.string(), KeptFolder::Create::Never);
    Result locked = first.Lock(0);
    ASSERT_TRUE(locked) << locked;
    locked = second.Lock(50);
    EXPECT_FALSE(locked);
    EXPECT_NE(locked.Reason().English().find("busy"), std::string::npos) << locked;
    first.Unlock();
    // A timed-out attempt does not spoil the object. Once the first holder lets go, the second
    // gets the lock even with no wait allowed.
    locked = second.Lock(0);
    EXPECT_TRUE(locked) << locked;
}

}  // namespace
}  // namespace zelto::testing

namespace zelto {
namespace {

// One escaping for both kept files: every text reads back whole, and each
// file's form stays as it was written before.
TEST(KeptText, EscapesForOneLineAndReadsBack) {
    // Both forms escape the backslash and the line ends, since either would break a one-line
    // entry. Only the everyControl form also escapes quotes and the remaining control characters;
    // bytes above the ASCII range stay as they are in both.
    const struct {
        std::string text;
        const char* history;     // without everyControl
        const char* remembered;  // with it
    } cases[] = {
        {"a\\b\nc\rd\te", "a\\\\b\\nc\\rd\\te", "a\\\\b\\nc\\rd\\te"},
        {"say \"x\"", "say \"x\"", "say \\\"x\\\""},
        {std::string("\x01\x7f\xc3\xa4", 4), "\x01\x7f\xc3\xa4", "\\x01\\x7f\xc3\xa4"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeKeptText(c.text, false), c.history) << c.text;
        EXPECT_EQ(EscapeKeptText(c.text, true), c.remembered) << c.text;
        EXPECT_EQ(UnescapeKeptText(c.history, false), c.text) << c.text;
        EXPECT_EQ(UnescapeKeptText(c.remembered, true), c.text) << c.text;
    }
    // What no escaper writes still reads: an unknown escape is its character,
    // a lone backslash at the end stays, a short \x is its letter.
    EXPECT_EQ(UnescapeKeptText("\\q\\x4", true), "qx4");
    EXPECT_EQ(UnescapeKeptText("end\\", true), "end\\");
    // The history writes no \xNN, so it reads none: a text read writes back the same.
    EXPECT_EQ(UnescapeKeptText("re\\x00E", false), "rex00E");
    // The unknown escape \x was read as its letter, which left rex00E without a backslash. Nothing
    // remains to escape, so the text is stable from the first reading on.
    EXPECT_EQ(EscapeKeptText(UnescapeKeptText("re\\x00E", false), false), "rex00E");
}

}  // namespace
}  // namespace zelto
