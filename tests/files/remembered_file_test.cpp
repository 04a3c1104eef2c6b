// The remembered settings' own file: its text, its reading (never blocking,
// bounded, a damaged file set aside) and a write that keeps what another
// window wrote.
#include "files/remembered_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "finance/finance_fixture.hpp"
#include "support/text_printer.hpp"

namespace zelto::testing {
namespace {

namespace fs = std::filesystem;

TEST(RememberedText, ReadsLenientlyAndWritesWhatReadsBack) {
    struct Case {
        const char* name;
        std::string text;
        // No values at all means that the whole text is refused, as for a NUL byte or too great a
        // length. A faulty line or a value over the bound costs only itself, and the lines after
        // it still count.
        std::optional<RememberedValues> values;
    } const cases[] = {
        {"as an earlier version wrote it",
         "[General]\nx=1\n\n[window]\nlistFile=/home/u/plan.dat\nposition=@Point(96 96)\nzoom=150\n"
         "[history]\r\nkeep=false\r\n",
         RememberedValues{{"x", "1"},
                          {"window/listFile", "/home/u/plan.dat"},
                          {"window/position", "@Point(96 96)"},
                          {"window/zoom", "150"},
                          {"history/keep", "false"}}},
        {"quoted, escaped, blanks around", "[window]\n  listFile = \" a\\\\b\\\"c \"\nname=line\\nend\\x01\n",
         RememberedValues{{"window/listFile", " a\\b\"c "}, {"window/name", "line\nend\x01"}}},
        {"lines that are no value, comments", "garbage\n=no name\n; note\n# note\n[w]\nk=v",
         RememberedValues{{"w/k", "v"}}},
        {"a value too long is left out",
         "[w]\nk=" + std::string(MaxRememberedValueBytes + 1, 'x') + "\nj=1\n",
         RememberedValues{{"w/j", "1"}}},
        {"a NUL byte", std::string("[w]\nk=v\0\n", 9), std::nullopt},
        {"too long", std::string(MaxRememberedBytes + 1, '\n'), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto values = ParseRemembered(c.text);
        EXPECT_EQ(values, c.values) << c.name;
        if (values) {
            // Read, written and read again, the values must be the same. The text itself may
            // change, since comments, blanks and skipped lines are not kept.
            EXPECT_EQ(ParseRemembered(SerializeRemembered(*values)), values) << c.name;
        }
    }
    // The largest values of every kind of byte still read back within the bound.
    RememberedValues largest;
    // Five keys more than allowed, each with a value of the greatest length, so that the bound on
    // keys and the bound on the whole text are tried together.
    for (std::size_t i = 0; i < MaxRememberedKeys + 5; ++i) {
        std::string value;
        // The bytes run from 1 to 255 and start again: b = 0 and i = 0 give 1, b = 254 gives 255,
        // b = 255 gives 1 again. NUL is left out because a text that holds one is refused. Adding
        // i shifts the run, so the values differ in where they begin.
        for (std::size_t b = 0; b < MaxRememberedValueBytes; ++b)
            value += static_cast<char>(1 + (b + i) % 255);
        largest["s/k" + std::to_string(i)] = value;
    }
    const std::string text = SerializeRemembered(largest);
    EXPECT_LE(text.size(), MaxRememberedBytes);
    const auto back = ParseRemembered(text);
    ASSERT_TRUE(back);
    // The five surplus keys are dropped on the way and the rest stay. The text does not grow past
    // the length at which its own reader would refuse it.
    EXPECT_EQ(back->size(), MaxRememberedKeys);
    EXPECT_EQ(back->begin()->second, largest.begin()->second);
}

TEST(RememberedText, APositionReadsAsTheEarlierSettingsWroteIt) {
    struct Case {
        const char* text;
        std::optional<RememberedPoint> point;
    } const cases[] = {
        {"@Point(96 96)", RememberedPoint{96, 96}},
        {"@Point(-30000 0)", RememberedPoint{-30000, 0}},
        {"@Point(999999 -999999)", RememberedPoint{999999, -999999}},
        {"@Point(1000000 0)", std::nullopt},  // more than six digits
        {"@Point(1  2)", std::nullopt},
        {"@Point(1 2) ", std::nullopt},
        {"@Point(+1 2)", std::nullopt},
        {"@Point(- 2)", std::nullopt},
        {"@Point(1 2", std::nullopt},
        {"Point(1 2)", std::nullopt},
        {"@Point(1,2)", std::nullopt},
        {"", std::nullopt},
    };
    // The form is strict: one blank between the numbers, no plus sign, nothing after the bracket
    // and at most six digits each. A near miss gives no point instead of a partly read one.
    for (const Case& c : cases) EXPECT_EQ(RememberedPointOf(c.text), c.point) << c.text;
    for (const RememberedPoint p : {RememberedPoint{0, 0}, RememberedPoint{-5, 1234}})
        EXPECT_EQ(RememberedPointOf(RememberedPointText(p)), p);
}

TEST(RememberedText, ItsPlaceFollowsTheXdgRules) {
    EXPECT_EQ(RememberedPath("/c", "/home/u"), "/c/zelto/remembered.conf");
    EXPECT_EQ(RememberedPath("relcfg", "/home/u"), "/home/u/.config/zelto/remembered.conf");
    // Neither the variable nor the home is absolute, so there is no place to keep the file, and no
    // path relative to the working directory is made up.
    EXPECT_EQ(RememberedPath("relcfg", "home"), std::nullopt);
}

class RememberedFileTest : public FinanceTest {
protected:
    // The folder is only named here and not made. Tests that need it call Make or create it
    // themselves, while the write test relies on its absence to see it made.
    RememberedFileTest() : folder(dir / "config" / "zelto"), path((folder / "remembered.conf").string()) {}
    void Make(const std::string& bytes) {
        fs::create_directories(folder);
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The folder has to stay declared before the path: members are initialised in the order of
    // their declaration, and the path is built from the folder.
    fs::path folder;
    std::string path;
};

// Something other than a regular file stands at the path. Loading must report a failure instead of
// a damaged file, and a later store must not replace what it could not read.
TEST_F(RememberedFileTest, WhatCannotBeReadIsLeftAsItIsAndNotWrittenOver) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string cause;
    } const cases[] = {
        {"FIFO", [&] { ::mkfifo(path.c_str(), 0600); }, "not a regular file (a FIFO)"},
        {"folder", [&] { fs::create_directories(path); }, "not a regular file (a directory)"},
        {"link", [&] { fs::create_symlink(WriteFile("elsewhere", "[w]\nk=v\n"), path); },
         "not a regular file (a symbolic link)"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir / "config");
        fs::create_directories(folder);
        c.make();
        const RememberedLoad load = LoadRemembered(path);
        EXPECT_EQ(load.status, RememberedLoad::Failed) << c.name;
        EXPECT_NE(load.error.English().find(c.cause), std::string::npos) << c.name << ": " << load.error;
        EXPECT_FALSE(StoreRemembered(path, "window/zoom", "150")) << c.name;
        // Exactly one entry, the one the case made: it was not set aside under another name, and
        // the refused store left no file beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << c.name;
    }
    EXPECT_EQ(ReadBytes(dir / "elsewhere"), "[w]\nk=v\n");
    // A folder that is a link is not followed at all.
    fs::remove_all(dir / "config");
    fs::create_directories(dir / "config");
    fs::create_directory(dir / "target");
    fs::create_directory_symlink(dir / "target", folder);
    EXPECT_EQ(LoadRemembered(path).status, RememberedLoad::Failed);
    // Here the last folder of the path is the link. A store that followed it would put the
    // settings into a folder chosen by whoever made the link, so the target must stay empty.
    const Result stored = StoreRemembered(path, "window/zoom", "150");
    EXPECT_FALSE(stored);
    EXPECT_NE(stored.Reason().English().find("is a symbolic link"), std::string::npos) << stored;
    EXPECT_TRUE(fs::is_empty(dir / "target"));
}

TEST_F(RememberedFileTest, ADamagedOrHugeFileIsSetAsideWithEveryByte) {
    // The length is given because the text ends in a NUL, where a plain C string would stop. The
    // line [window] with its end is 9 bytes, zoom=150 is 8 and the NUL is 1, which makes 18.
    const std::string damaged = std::string("[window]\nzoom=150\0", 18);
    for (const std::string& bytes : {damaged, std::string(MaxRememberedBytes + 1, 'x')}) {
        fs::remove_all(dir / "config");
        Make(bytes);
        const RememberedLoad load = LoadRemembered(path);
        ASSERT_EQ(load.status, RememberedLoad::SetAside);
        // The new name begins with the full old path, so the file stays in its folder where the
        // user can find it.
        EXPECT_EQ(load.setAsideAs.rfind(path + ".damaged-", 0), 0u) << load.setAsideAs;
        EXPECT_EQ(ReadBytes(load.setAsideAs), bytes);
        EXPECT_TRUE(load.values.empty());
        // Setting the file aside clears the way: the next load reports Read and does not meet the
        // same damage again.
        EXPECT_EQ(LoadRemembered(path).status, RememberedLoad::Read);
    }
    // A sparse giant is not read, only set aside.
    fs::remove_all(dir / "config");
    Make("");
    // This is 1 TiB on paper but takes almost no disk space, as the added range is a hole. Reading
    // or copying it would take very long, so the size has to be enough to decide. The wide type is
    // needed because an int cannot be shifted by 40.
    fs::resize_file(path, std::uintmax_t{1} << 40);
    EXPECT_EQ(LoadRemembered(path).status, RememberedLoad::SetAside);
}

TEST_F(RememberedFileTest, AWriteKeepsWhatAnotherWindowWrote) {
    ::umask(022);
    Result stored = StoreRemembered(path, "window/zoom", "150");
    ASSERT_TRUE(stored) << stored;
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // Under the umask of 022 the usual modes would be 0755 and 0644. The stricter 0700 and 0600
    // are therefore set by the store itself, which also made the missing folders.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Another window keeps its list file meanwhile.
    stored = StoreRemembered(path, "window/listFile", "plan.dat");
    ASSERT_TRUE(stored) << stored;
    stored = StoreRemembered(path, "window/zoom", "200");
    ASSERT_TRUE(stored) << stored;
    // The last store named only the zoom, yet the list file is still there: a store reads the file
    // again and changes its one key, instead of writing back what it once knew.
    EXPECT_EQ(LoadRemembered(path).values,
              (RememberedValues{{"window/zoom", "200"}, {"window/listFile", "plan.dat"}}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    // The reader leaves out a value over the bound, so storing one would lose it without a word.
    // The store refuses it at once.
    EXPECT_FALSE(StoreRemembered(path, "window/listFile", std::string(MaxRememberedValueBytes + 1, 'x')));

    // A write waits for another's only so long.
    const int held = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The lock is taken on the folder itself, through a descriptor of its own, so it counts
    // against the store even within one process. That is how another window looks to it.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    stored = StoreRemembered(path, "window/zoom", "300", 50);
    EXPECT_FALSE(stored);
    EXPECT_NE(stored.Reason().English().find("busy"), std::string::npos) << stored;
    ::close(held);
    // The store that gave up changed nothing, so the file still holds the 200 written before it.
    EXPECT_EQ(LoadRemembered(path).values.at("window/zoom"), "200");
}

}  // namespace
}  // namespace zelto::testing
