// What the window keeps of the history: read at the start (a damaged file set
// aside with a message), written a moment after a change, removed when
// keeping is turned off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "commands/zelto.hpp"
#include "history/kept_history.hpp"
#include "shell/history_window.hpp"
#include "support/fake_services.hpp"
#include "support/text_printer.hpp"
#include "test_app.hpp"

namespace zelto {
namespace {

namespace fs = std::filesystem;
using testing::FakeServices;

// The keeping holds on to the calculator and the services, so the order of the members matters: it
// is declared last, built last and destroyed first.
class HistoryKeepingTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApp();
        // The process number keeps test programs running at the same time out of each other's
        // folders. Remains of an earlier run with the same number are removed next.
        dir = fs::temp_directory_path() / ("zelto-keeping-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        // The folder "zelto" is not created here, so the first write has to make it.
        path = (dir / "zelto" / "history").string();
        zelto.SetUp();
        // This connection is what tells the keeping about new entries; without it nothing would
        // ever be waiting to be written.
        zelto.OnHistoryChanged([this] { keeping.Changed(); });
    }
    void TearDown() override { fs::remove_all(dir); }
    // Feeds the characters through the same key table as the window. A character without a command
    // is skipped silently, so a typing error in a test shows up only in its result.
    void Type(const char* keys) {
        for (; *keys; ++keys)
            if (auto code = AcceleratorCommand(*keys)) zelto.HandleKey(*code);
    }
    // The file's exact bytes, or an empty string if it cannot be opened.
    std::string Kept() {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    std::string path;
    ProgramValues values;
    FakeServices services;
    Zelto zelto{values, services};
    HistoryKeeping keeping{zelto, services};
};

TEST_F(HistoryKeepingTest, WrittenAMomentAfterAChangeAndReadAtTheNextStart) {
    keeping.Start(path, true);
    Type("1;2;3+4;5;6=");
    EXPECT_FALSE(fs::exists(path));  // a burst of keys makes one write, later
    // Waits for the delayed write itself, without Flush, so this is where the timer is tested.
    ASSERT_TRUE(testing::WaitFor([&] { return fs::exists(path); }, 5000));
    // After the heading line, each entry has the three components of its result, a tab and the
    // text shown: 1+4, 2+5 and 3+6 give 5 7 9.
    EXPECT_EQ(Kept(), "zelto history 1\n5 7 9\t(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)\n");
    Type("c3;4x");
    keeping.Flush();  // the window's end writes what is waiting
    EXPECT_NE(Kept().find("|(3 ; 4 ; 0)| = 5"), std::string::npos);

    // A second calculator with values and services of its own stands for the next start of the
    // program; the file is all the two have in common.
    ProgramValues nextValues;
    FakeServices nextServices;
    Zelto next(nextValues, nextServices);
    HistoryKeeping nextKeeping(next, nextServices);
    nextKeeping.Start(path, true);
    ASSERT_EQ(next.History().Size(), 2u);
    EXPECT_EQ(next.History().Entries()[0].text, "(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)");
    EXPECT_TRUE(nextServices.boxes.empty());
}

TEST_F(HistoryKeepingTest, ADamagedFileIsSetAsideWithAMessage) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << "not a history\n";
    keeping.Start(path, true);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].caption, "zelto: file input error");
    // Only the beginning of the new name is compared, since what follows .damaged- is left open
    // here.
    EXPECT_NE(services.boxes[0].text.find(path + ".damaged-"), std::string::npos) << services.boxes[0].text;
    EXPECT_EQ(zelto.History().Size(), 0u);
    // The damaged file was moved and not copied, which leaves the path free for the new history.
    EXPECT_FALSE(fs::exists(path));
    // The new history is kept as usual.
    Type("2*;3=");
    keeping.Flush();
    // The semicolon after the operator makes 3 a plain factor, so the entry reads * 3 and not * (3
    // ; 0 ; 0).
    EXPECT_EQ(Kept(), "zelto history 1\n6 0 0\t(2 ; 0 ; 0) * 3 = (6 ; 0 ; 0)\n");
}

TEST_F(HistoryKeepingTest, KeepingTurnedOffRemovesTheFileAndWritesNothing) {
    // Starts as true so that the false expected below can only come from the callback.
    bool remembered = true;
    keeping.OnKeepingChanged([&](bool keep) { remembered = keep; });
    keeping.Start(path, true);
    Type("1+2=");
    keeping.Flush();
    ASSERT_TRUE(fs::exists(path));
    keeping.SetKeeping(false);
    EXPECT_FALSE(remembered);
    EXPECT_FALSE(fs::exists(path));
    // Continues from the result 3, so this computes 3 + 3 = 6 while nothing is being kept.
    Type("+3=");
    keeping.Flush();
    // Flush has just written nothing; waiting past the delay shows that no timer is left running
    // that would bring the file back.
    QTest::qWait(HistoryKeeping::SaveDelayMilliseconds + 100);
    EXPECT_FALSE(fs::exists(path));
    // On again: the history of this run is kept at once.
    keeping.SetKeeping(true);
    EXPECT_TRUE(remembered);
    // There is no Flush before this, so SetKeeping itself must have written. The entry was
    // computed while keeping was off, which shows that the history in memory went on meanwhile.
    EXPECT_NE(Kept().find("(3 ; 0 ; 0) + (3 ; 0 ; 0) = (6 ; 0 ; 0)"), std::string::npos) << Kept();

    // Not kept from the start: the file is neither read nor written.
    ProgramValues otherValues;
    FakeServices otherServices;
    Zelto other(otherValues, otherServices);
    HistoryKeeping otherKeeping(other, otherServices);
    // The file exists at this point, so the empty history shows that it was left unread and not
    // that there was nothing to read.
    otherKeeping.Start(path, false);
    EXPECT_EQ(other.History().Size(), 0u);
}

TEST_F(HistoryKeepingTest, AStartWritesNothing) {
    ASSERT_TRUE(Succeeded(SaveKeptHistory(path, {{"kept", {1, 2, 3}}})));
    const auto written = fs::last_write_time(path);
    const auto inode = fs::status(path);
    keeping.Start(path, true);
    ASSERT_EQ(zelto.History().Size(), 1u);
    // Loading entries must not count as a change. Both ways to a write are tried, the timer by
    // waiting and then Flush, and the file's time has to stay the same.
    QTest::qWait(HistoryKeeping::SaveDelayMilliseconds + 100);
    keeping.Flush();
    EXPECT_EQ(fs::last_write_time(path), written);
    // Nothing waits, so the end writes nothing either; a full folder would not be noticed.
    fs::permissions(fs::path(path).parent_path(), fs::perms(0500));
    keeping.Flush();
    fs::permissions(fs::path(path).parent_path(), fs::perms(0700));
    EXPECT_TRUE(services.boxes.empty());
}

// Both start before either has written, so neither knows the other's entries from its start. Each
// write therefore has to join its own new entries to what the file holds by then.
TEST_F(HistoryKeepingTest, TwoWindowsAtOnceKeepEachOthersEntries) {
    keeping.Start(path, true);
    ProgramValues otherValues;
    FakeServices otherServices;
    Zelto other(otherValues, otherServices);
    HistoryKeeping otherKeeping(other, otherServices);
    other.SetUp();
    other.OnHistoryChanged([&] { otherKeeping.Changed(); });
    otherKeeping.Start(path, true);

    Type("1+2=");
    keeping.Flush();
    for (const char* keys = "5*;2="; *keys; ++keys)
        if (auto code = AcceleratorCommand(*keys)) other.HandleKey(*code);
    otherKeeping.Flush();
    Type("c3;4x");
    // The critical write: this window has not read the file since the other one added its line,
    // and writing its own list alone would lose that line.
    keeping.Flush();  // the first window again, after the other wrote

    const KeptHistoryLoad load = LoadKeptHistory(path);
    std::vector<std::string> texts;
    for (const HistoryEntry& e : load.entries) texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"(1 ; 0 ; 0) + (2 ; 0 ; 0) = (3 ; 0 ; 0)",
                                               "(5 ; 0 ; 0) * 2 = (10 ; 0 ; 0)", "|(3 ; 4 ; 0)| = 5"}));
    // Clearing in one window clears the kept file; the other's later entries are added after.
    zelto.ClearHistory();
    keeping.Flush();
    // The other window still has its older entries in memory. The single entry expected below
    // shows that its write adds just the new one and does not bring back what was cleared.
    for (const char* keys = "c1+1="; *keys; ++keys)
        if (auto code = AcceleratorCommand(*keys)) other.HandleKey(*code);
    otherKeeping.Flush();
    ASSERT_EQ(LoadKeptHistory(path).entries.size(), 1u);
    EXPECT_EQ(LoadKeptHistory(path).entries[0].text, "(1 ; 0 ; 0) + (1 ; 0 ; 0) = (2 ; 0 ; 0)");
    // The x command shows the length in a box of its own, so the first window's list is not empty
    // and only captions about files count as failures.
    for (const auto& box : services.boxes) EXPECT_EQ(box.caption.find("file"), std::string::npos) << box.text;
    EXPECT_TRUE(otherServices.boxes.empty());
}

TEST_F(HistoryKeepingTest, AFailedWriteIsTriedOnceMoreAtTheEndAndItsLossSaid) {
    const std::string folder = fs::path(path).parent_path().string();
    // Declared outside the cases because the lock has to outlast the call of block; reset() gives
    // it up.
    std::unique_ptr<KeptFolder> otherWindow;  // holds the folder's lock
    const struct {
        const char* name;
        std::function<void()> block, unblock;  // unblock: nothing while it lasts to the end
    } cases[] = {
        {"the folder's lock held by another window",
         [&] {
             otherWindow = std::make_unique<KeptFolder>(folder, KeptFolder::Create::IfMissing);
             // An assertion in a lambda leaves only the lambda. If the lock could not be taken,
             // the test is marked as failed but the loop goes on.
             ASSERT_TRUE(Succeeded(otherWindow->Lock(0)));
         },
         [&] { otherWindow.reset(); }},
        {"a file where the folder goes",
         [&] {
             // An ordinary file now bears the folder's name, so the folder can neither be opened
             // nor created until the file is removed.
             fs::remove_all(dir);
             fs::create_directories(dir);
             std::ofstream(folder) << "in the way";
         },
         [&] { fs::remove(folder); }},
    };
    for (const auto& c : cases) {
        // Each obstacle is tried twice: removed before the last attempt, which then has to succeed
        // silently, and lasting, which has to end in a second message.
        for (const bool cured : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (cured ? ", gone before the end" : ", lasting"));
            ProgramValues runValues;
            FakeServices runServices;
            Zelto run(runValues, runServices);
            HistoryKeeping runKeeping(run, runServices);
            run.SetUp();
            run.OnHistoryChanged([&] { runKeeping.Changed(); });
            fs::remove_all(dir);
            // The start comes before the obstacle, so reading goes well and the failure belongs to
            // the write alone.
            runKeeping.Start(path, true);
            c.block();
            for (const char* keys = "1+2="; *keys; ++keys)
                if (auto code = AcceleratorCommand(*keys)) run.HandleKey(*code);
            // The first failure is reported once and the entry stays waiting. The message promises
            // another attempt, which Closing makes below.
            runKeeping.Flush();
            ASSERT_EQ(runServices.boxes.size(), 1u);
            EXPECT_NE(runServices.boxes[0].text.find("written again with the next computation"),
                      std::string::npos);
            if (cured) c.unblock();
            runKeeping.Closing();
            if (cured) {
                EXPECT_EQ(runServices.boxes.size(), 1u);
                EXPECT_NE(Kept().find("(1 ; 0 ; 0) + (2 ; 0 ; 0) = (3 ; 0 ; 0)"), std::string::npos);
            } else {
                ASSERT_EQ(runServices.boxes.size(), 2u);
                EXPECT_EQ(runServices.boxes[1].caption, "zelto: file output error");
                EXPECT_NE(
                    runServices.boxes[1].text.find("The newest entries of the history could not be kept"),
                    std::string::npos);
                // Removed after the last attempt, so that the next round can start on a fresh
                // folder.
                c.unblock();
            }
            // Nothing waits any more: the end of the keeping writes nothing again.
            runKeeping.Flush();
            // The obstacle is gone in both variants by now. The number of boxes stays as it was,
            // so a loss already reported is not reported again.
            EXPECT_EQ(runServices.boxes.size(), cured ? 1u : 2u);
        }
    }
}

}  // namespace
}  // namespace zelto
