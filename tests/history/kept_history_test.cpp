// The kept history file: its place, its round trip, lenient reading, and
// damaged or foreign files set aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "history/kept_history.hpp"
#include "support/text_printer.hpp"

namespace zelto {
namespace {

namespace fs = std::filesystem;

// Checks how history entries are kept in a file: saved with private modes, read back leniently,
// merged with what other windows wrote, and moved aside when the file is no readable history. The
// fixture gives each test a folder of its own and a path in it, which the helpers use to plant
// bytes and to inspect contents, modes and names. Most tests plant or save a file, call the load,
// save or merge under test, and then look at both the returned status and the folder. The last
// groups cover the lock on the folder, taken within one process and between forked ones, and the
// size limits.
class KeptHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zelto-kept-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The folders state and zelto are not made here, so saving has to create them, and a load
        // without a preceding write meets a missing folder.
        path = (dir / "state" / "zelto" / "history").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes raw bytes past the code under test. The file gets the mode the umask allows, commonly
    // wider than 0600, so a later check for 0600 shows that loading narrowed it.
    void Write(const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty string; Mode tells the two apart, since it
    // gives -1 for a missing file.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static int Mode(const std::string& p) {
        struct stat info {};
        // The mask drops the file type bits and leaves the permissions. -1 equals no permission
        // value, so a missing file fails a mode check.
        return ::stat(p.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
    }
    std::vector<std::string> FolderEntries() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(fs::path(path).parent_path()))
            names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
    std::string path;
};

TEST(KeptHistoryPlace, FollowsTheXdgRules) {
    struct Case {
        const char* name;
        const char* stateHome;
        const char* home;
        // std::nullopt means that neither variable gives an absolute path, so there is no place to
        // keep a history. Both values are passed as arguments, which leaves the environment of the
        // test process alone.
        std::optional<std::string> path;
    } const cases[] = {
        {"XDG_STATE_HOME", "/x/state", "/home/u", "/x/state/zelto/history"},
        {"relative XDG_STATE_HOME is ignored", "state", "/home/u", "/home/u/.local/state/zelto/history"},
        {"empty XDG_STATE_HOME is ignored", "", "/home/u", "/home/u/.local/state/zelto/history"},
        {"only HOME", nullptr, "/home/u", "/home/u/.local/state/zelto/history"},
        {"no place at all", nullptr, nullptr, std::nullopt},
        {"relative HOME", nullptr, "u", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(KeptHistoryPath(c.stateHome, c.home), c.path) << c.name;
}

TEST_F(KeptHistoryTest, RoundTripPrivately) {
    const std::vector<HistoryEntry> entries = {
        {"(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)", {5, 7, 9}},
        {"1000 ; 5 ; 10 Kn = 1628.8946268", {1628.8946268, 0, 0}},
        {"odd text: tab\there, line\nbreak, \\ back\\slash, \r, caf\xc3\xa9", {1.0 / 3, -0.1, 1e300}},
        {"", {-0.0, 5e-324, -1.7976931348623157e308}},
    };
    ASSERT_TRUE(Succeeded(SaveKeptHistory(path, entries)));
    EXPECT_EQ(Mode(path), 0600);
    EXPECT_EQ(Mode(fs::path(path).parent_path().string()), 0700);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"history"});  // no temporary file left
    // The first line is 15 characters and a line feed, 16 bytes in all. It carries the format
    // number that the load checks: the same line with a 2 is set aside in a later test.
    EXPECT_EQ(Read(path).substr(0, 16), "zelto history 1\n");

    const KeptHistoryLoad load = LoadKeptHistory(path);
    EXPECT_EQ(load.status, KeptHistoryLoad::Read) << load.error;
    EXPECT_EQ(load.entries, entries);  // every bit of every value, every byte of every text

    // A second write replaces the file and stays private.
    ASSERT_TRUE(Succeeded(SaveKeptHistory(path, {entries[0]})));
    // One entry instead of four shows that saving replaces the contents, where a merge would add
    // to them.
    EXPECT_EQ(LoadKeptHistory(path).entries, std::vector<HistoryEntry>{entries[0]});
    EXPECT_EQ(Mode(path), 0600);
}

TEST_F(KeptHistoryTest, NoFileIsAnEmptyHistory) {
    // Not even the folder exists yet. The status is still Read, so a first start looks like an
    // empty history and not like a failure.
    const KeptHistoryLoad load = LoadKeptHistory(path);
    EXPECT_EQ(load.status, KeptHistoryLoad::Read);
    EXPECT_TRUE(load.entries.empty());
    EXPECT_FALSE(fs::exists(path));  // reading makes nothing
}

TEST_F(KeptHistoryTest, LinesThatAreNoEntryAreLeftOut) {
    // A line counts when exactly three numbers stand before its tab. Of the eight lines after the
    // header five are dropped, among them the one with four numbers and the blank one. A CR before
    // the line feed is not part of the text, and a last line without a line feed still counts.
    Write(
        "zelto history 1\r\n"
        "1 2 3\tgood, with CR LF\r\n"
        "no tab at all\n"
        "1 x 3\ta value that is no number\n"
        "1 2\ttwo values\n"
        "1 2 3 4\tfour values\n"
        "\n"
        "4 5 6\tgood\n"
        "7 8 9\tcut last line without its end");
    const KeptHistoryLoad load = LoadKeptHistory(path);
    ASSERT_EQ(load.status, KeptHistoryLoad::Read);
    const std::vector<HistoryEntry> expected = {
        {"good, with CR LF", {1, 2, 3}}, {"good", {4, 5, 6}}, {"cut last line without its end", {7, 8, 9}}};
    EXPECT_EQ(load.entries, expected);
}

TEST_F(KeptHistoryTest, DamagedOrForeignFilesAreSetAside) {
    struct Case {
        const char* name;
        // A std::string because one case contains a NUL, at which a plain literal would end. Its
        // length is given by hand: 16 bytes of header and 10 of entry make 26, so a change to that
        // text must change the number too. The too long case exceeds the limit by just its 16
        // header bytes.
        std::string bytes;
    } const cases[] = {
        {"another program's file", "[General]\nzoom=2\n"},
        {"a later format", "zelto history 2\n1 2 3\tx\n"},
        {"empty", ""},
        {"NUL bytes", std::string("zelto history 1\n1 2 3\tx\0y\n", 26)},
        {"too long", "zelto history 1\n" + std::string(MaxKeptHistoryBytes, 'x')},
        {"binary", "\x89PNG\r\n\x1a\n\x01\x02"},
    };
    for (const Case& c : cases) {
        // Removes the file set aside by the previous case along with the new history saved after
        // it.
        fs::remove_all(fs::path(path).parent_path());
        Write(c.bytes);
        const KeptHistoryLoad load = LoadKeptHistory(path);
        ASSERT_EQ(load.status, KeptHistoryLoad::SetAside) << c.name;
        EXPECT_TRUE(load.entries.empty()) << c.name;
        EXPECT_FALSE(fs::exists(path)) << c.name;
        // rfind with position 0 tests for a prefix; what follows "damaged-" is left open.
        EXPECT_EQ(load.setAsideAs.rfind(path + ".damaged-", 0), 0u) << c.name << ": " << load.setAsideAs;
        EXPECT_EQ(Read(load.setAsideAs), c.bytes) << c.name;  // kept as it was, and private
        EXPECT_EQ(Mode(load.setAsideAs), 0600) << c.name;
        // A new history can be kept at once.
        EXPECT_TRUE(Succeeded(SaveKeptHistory(path, {{"x", {1, 2, 3}}}))) << c.name;
    }
}

TEST_F(KeptHistoryTest, AFolderInItsPlaceIsSetAsideAndTwoDamagedFilesKeepTheirNames) {
    fs::create_directories(path);
    const KeptHistoryLoad first = LoadKeptHistory(path);
    ASSERT_EQ(first.status, KeptHistoryLoad::SetAside);
    // The folder is moved as it is, which frees the path for the plain file written next.
    EXPECT_TRUE(fs::is_directory(first.setAsideAs));
    Write("garbage");
    const KeptHistoryLoad second = LoadKeptHistory(path);
    ASSERT_EQ(second.status, KeptHistoryLoad::SetAside);
    // With equal names the second move would collide with what the first one saved.
    EXPECT_NE(second.setAsideAs, first.setAsideAs);
    EXPECT_EQ(Read(second.setAsideAs), "garbage");
}

// Unlike the remembered settings, the history moves whatever stands in its
// place aside, unread, and keeps a new tape: a FIFO never holds the reading,
// and a link's target is neither read nor changed.
TEST_F(KeptHistoryTest, AFifoOrALinkInItsPlaceIsSetAsideUnread) {
    const fs::path target = dir / "elsewhere";
    std::ofstream(target, std::ios::binary) << "zelto history 1\n1 2 3\tx\n";
    struct Case {
        const char* name;
        // A function and not bytes, since neither object can be made by writing a file. An ASSERT
        // inside the lambda leaves only the lambda.
        std::function<void()> make;
    } const cases[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"link", [&] { fs::create_symlink(target, path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(fs::path(path).parent_path());
        // mkfifo and create_symlink do not make missing parent folders.
        fs::create_directories(fs::path(path).parent_path());
        c.make();
        const KeptHistoryLoad load = LoadKeptHistory(path);
        ASSERT_EQ(load.status, KeptHistoryLoad::SetAside) << load.error;
        EXPECT_TRUE(load.entries.empty());
        // symlink_status looks at the name itself. A plain exists would follow a link and report
        // on its target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        EXPECT_TRUE(Succeeded(MergeKeptHistory(path, {{"new", {4, 5, 6}}})));
        // One entry means that the merge started from nothing: the 1 2 3 entry behind the link was
        // not taken in.
        EXPECT_EQ(LoadKeptHistory(path).entries.size(), 1u);
    }
    EXPECT_EQ(Read(target), "zelto history 1\n1 2 3\tx\n");
}

TEST_F(KeptHistoryTest, AFailedWriteSaysWhyAndKeepsTheOldFile) {
    ASSERT_TRUE(Succeeded(SaveKeptHistory(path, {{"old", {1, 2, 3}}})));
    const std::string before = Read(path);

    // The folder cannot be made: a file stands where a parent should be.
    const std::string blocked = (dir / "plain" / "zelto" / "history").string();
    // A regular file cannot have children, so making plain/zelto fails whatever the permissions
    // are, even for root.
    std::ofstream(dir / "plain") << "a file";
    Result saved = SaveKeptHistory(blocked, {{"new", {0, 0, 0}}});
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Reason().English().find("folder"), std::string::npos) << saved;

    // The rename cannot replace a folder that stands in the file's place.
    const std::string occupied = (dir / "occupied" / "history").string();
    // rename does not put a file over a folder, so this save gets as far as its last step and then
    // has a temporary file to clean up.
    fs::create_directories(fs::path(occupied) / "inside");
    saved = SaveKeptHistory(occupied, {{"new", {0, 0, 0}}});
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Reason().English().find("cannot replace"), std::string::npos) << saved;
    // Counts the folder's entries by collecting them; the one left is the occupying folder itself.
    EXPECT_EQ(
        std::vector<fs::path>(fs::directory_iterator(dir / "occupied"), fs::directory_iterator()).size(), 1u)
        << "the temporary file is removed";

    EXPECT_EQ(Read(path), before);
    EXPECT_TRUE(Succeeded(RemoveKeptHistory(path)));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(Succeeded(RemoveKeptHistory(path))) << "a missing file is no failure";
}

TEST_F(KeptHistoryTest, AMergeAddsToWhatTheFileHoldsNow) {
    using Entries = std::vector<HistoryEntry>;
    const HistoryEntry a{"a", {1, 0, 0}}, b{"b", {2, 0, 0}}, c{"c", {3, 0, 0}};
    Entries thousand;
    for (int i = 0; i < 1000; ++i) thousand.push_back({"old " + std::to_string(i), {double(i), 0, 0}});
    // 1000 old entries and two new ones make 1002, so the merge must drop "old 0" and "old 1" and
    // end with a and b.
    Entries lastOfThousand(thousand.begin() + 2, thousand.end());
    lastOfThousand.push_back(a);
    lastOfThousand.push_back(b);
    struct Case {
        const char* name;
        std::optional<Entries> before;  // nothing: no file
        Entries added, after;
    } const cases[] = {
        {"no file yet", std::nullopt, {a}, {a}},
        {"another window's entries stay first", Entries{a}, {b, c}, {a, b, c}},
        {"nothing added", Entries{a, b}, {}, {a, b}},
        {"the newest 1000 are kept", thousand, {a, b}, lastOfThousand},
    };
    for (const Case& k : cases) {
        fs::remove_all(fs::path(path).parent_path());
        if (k.before) {
            ASSERT_TRUE(Succeeded(SaveKeptHistory(path, *k.before)));
        }
        // The merge gets just the added entries and must read the others from the file itself.
        ASSERT_TRUE(Succeeded(MergeKeptHistory(path, k.added))) << k.name;
        EXPECT_EQ(LoadKeptHistory(path).entries, k.after) << k.name;
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"history"}) << k.name;
    }
    // A damaged file is set aside, not merged into, nor lost.
    Write("garbage");
    ASSERT_TRUE(Succeeded(MergeKeptHistory(path, {a})));
    EXPECT_EQ(LoadKeptHistory(path).entries, Entries{a});
    // The new history and the damaged file under its other name.
    EXPECT_EQ(FolderEntries().size(), 2u);
}

TEST_F(KeptHistoryTest, AWriteWaitsForAnotherWindowOnlySoLong) {
    ASSERT_TRUE(Succeeded(SaveKeptHistory(path, {{"old", {1, 2, 3}}})));
    const int folder = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    // flock belongs to the open file description, not to the process. The descriptor opened here
    // therefore blocks the one the merge opens for itself, and one process can play both windows.
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);  // another window in the middle of its write
    // The last argument limits the wait for the lock. It is kept small because the lock is not
    // released until both calls below have given up.
    const Result merged = MergeKeptHistory(path, {{"new", {0, 0, 0}}}, 50);
    EXPECT_FALSE(merged);
    EXPECT_NE(merged.Reason().English().find("busy"), std::string::npos) << merged;
    // Saving takes the same lock as merging, so it is refused as well.
    EXPECT_FALSE(SaveKeptHistory(path, {}, 50));
    ::close(folder);
    EXPECT_TRUE(Succeeded(MergeKeptHistory(path, {{"new", {0, 0, 0}}}, 50)));
    // The old entry and the one from the successful merge: the refused merge added nothing, and
    // the refused save of an empty list erased nothing.
    EXPECT_EQ(LoadKeptHistory(path).entries.size(), 2u);
}

TEST_F(KeptHistoryTest, WindowsWritingAtOnceLoseNoEntry) {
    // Processes of their own, as windows are: the lock is the folder's, not the process's.
    constexpr int Writers = 8, Writes = 40;
    std::vector<pid_t> children;
    for (int w = 0; w < Writers; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0; n < Writes; ++n) {
                const HistoryEntry entry{std::to_string(w) + " " + std::to_string(n),
                                         {double(w), double(n), 0}};
                // _exit ends the child without running the exit handlers or flushing the output
                // buffers it inherited from the test process. The status is how it reports a
                // failed merge, since its own test results would never reach the parent.
                if (!MergeKeptHistory(path, {entry}, 10000)) ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child killed by a signal fails the first half, one whose merge failed the second.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const KeptHistoryLoad load = LoadKeptHistory(path);
    ASSERT_EQ(load.entries.size(), std::size_t{Writers * Writes});
    // Each writer's entries in the order it wrote them.
    int next[Writers] = {};
    for (const HistoryEntry& e : load.entries) {
        const int w = static_cast<int>(e.values[0]);
        // values[0] is the writer and values[1] its running number. Writers may interleave freely,
        // but each one's numbers must come as 0, 1, 2 and so on, so a lost, doubled or swapped
        // entry breaks the count.
        EXPECT_EQ(static_cast<int>(e.values[1]), next[w]++) << e.text;
    }
    // A reader that met a half-written file would have set it aside, and the extra name would show
    // here.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"history"});
}

TEST_F(KeptHistoryTest, WhatIsWrittenIsNeverMoreThanIsReadBack) {
    // The longest entries the file can hold, each text all escapes, and a
    // text longer than an entry keeps: it is cut at a character's start.
    std::vector<HistoryEntry> entries(1500,
                                      {std::string(5000, '\n'), {-1.2345678901234567e-300, 1e308, -0.0}});
    // The last character takes two bytes, so the text is one byte over the limit. A cut at the
    // limit would split it; the cut has to fall before it and leaves MaxKeptEntryTextBytes - 1
    // bytes.
    entries.back().text = std::string(MaxKeptEntryTextBytes - 1, 'x') + "\xc3\xa4";
    const std::string text = SerializeHistory(entries);
    EXPECT_LE(text.size(), MaxKeptHistoryBytes);
    const auto read = ParseHistory(text);
    ASSERT_TRUE(read);
    // Serializing already drops the oldest 500 of the 1500 entries.
    ASSERT_EQ(read->size(), 1000u);
    EXPECT_EQ(read->front().text, std::string(MaxKeptEntryTextBytes, '\n'));
    EXPECT_EQ(read->back().text, std::string(MaxKeptEntryTextBytes - 1, 'x'));
}

TEST_F(KeptHistoryTest, AFolderThatIsALinkIsNeitherReadNorWrittenNorChanged) {
    const fs::path target = dir / "elsewhere";
    fs::create_directories(target);
    // Set explicitly, so that the umask has no say. The check for 0755 at the end then shows that
    // the 0700 given to a history folder was not applied through the link.
    fs::permissions(target, fs::perms(0755));
    std::ofstream(target / "history") << "zelto history 1\n1 2 3\tx\n";
    // Makes state but not zelto, whose name the link takes.
    fs::create_directories(fs::path(path).parent_path().parent_path());
    fs::create_directory_symlink(target, fs::path(path).parent_path());
    const KeptHistoryLoad load = LoadKeptHistory(path);
    // Failed and not SetAside: a link in place of the folder is reported and left standing, unlike
    // a link in place of the file.
    EXPECT_EQ(load.status, KeptHistoryLoad::Failed);
    EXPECT_NE(load.error.English().find("is a symbolic link"), std::string::npos) << load.error;
    EXPECT_FALSE(SaveKeptHistory(path, {}));
    EXPECT_FALSE(RemoveKeptHistory(path));
    EXPECT_EQ(Mode(target.string()), 0755);
    EXPECT_EQ(Read(target / "history"), "zelto history 1\n1 2 3\tx\n");
}

}  // namespace
}  // namespace zelto
