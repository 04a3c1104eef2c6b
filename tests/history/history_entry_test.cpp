// The entries the tape gets from real key sequences, and the tape itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "commands/batch_script.hpp"
#include "commands/zelto.hpp"
#include "support/fake_services.hpp"

namespace zelto {
namespace {

using testing::FakeServices;

// Plays key scripts on a calculator with fake services and compares the history entries they
// leave, as text and as numbers. A ScriptRun is one session: its constructor sets the calculator
// up, Script checks a text and then plays it, and Texts collects the entry texts. Entries pile up
// over several Script calls on one run, so the table tests build a new run for each case. The last
// test works on a HistoryTape alone, without a calculator.
struct ScriptRun {
    ScriptRun() { zelto.SetUp(); }
    // A script as the batch mode reads it: keys, [CAPTION], {ID}.
    void Script(const std::string& text) {
        // ASSERT_EQ leaves only this function: a rejected script is not played, but the calling
        // test still goes on to its own checks.
        ASSERT_EQ(CheckBatchScript(text), "") << text;
        RunBatchScript(zelto, text, [](std::optional<std::string>) {});
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const HistoryEntry& e : zelto.History().Entries()) texts.push_back(e.text);
        return texts;
    }

    // Declared before zelto, because members are initialised in this order and zelto is built from
    // both. A test may change values later: the list file test sets ListFileName on a finished
    // run.
    ProgramValues values;
    FakeServices services;
    Zelto zelto{values, services};
};

using Texts = std::vector<std::string>;

TEST(HistoryEntries, EveryComputationThatGivesAResult) {
    struct Case {
        const char* name;
        const char* script;
        // Expected entries, oldest first; an empty list says that the keys must leave none. With
        // parentheses the inner task comes first: (1 ; 2 ; 3) + (1 ; 1 ; 1) gives (2 ; 3 ; 4),
        // which the outer task subtracts from (10 ; 10 ; 10) for (8 ; 7 ; 6).
        Texts entries;
    } const cases[] = {
        {"sum", "1;2;3+4;5;6=", {"(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)"}},
        {"difference by Enter, with a sign and a fraction",
         "1a2;_3-4;5;6{Enter}",
         {"(0.5 ; -3 ; 0) - (4 ; 5 ; 6) = (-3.5 ; -8 ; -6)"}},
        {"scaling takes the middle field", "1;2;3*;2.5=", {"(1 ; 2 ; 3) * 2.5 = (2.5 ; 5 ; 7.5)"}},
        {"seven decimals", "1;1;2/;3=", {"(1 ; 1 ; 2) / 3 = (0.3333333 ; 0.3333333 ; 0.6666667)"}},
        {"scalar product is one number", "1;2;3s4;5;6=", {"(1 ; 2 ; 3) . (4 ; 5 ; 6) = 32"}},
        {"vector product", "1;0;0k0;1;0=", {"(1 ; 0 ; 0) x (0 ; 1 ; 0) = (0 ; 0 ; 1)"}},
        {"angle: radians and degrees", "1;0;0,0;1;0=", {"(1 ; 0 ; 0) , (0 ; 1 ; 0) = (0 ; 1.5707963 ; 90)"}},
        {"product moved by + r *", "1;2;3s4;5;6[+ r *]", {"(1 ; 2 ; 3) . (4 ; 5 ; 6) = 32"}},
        {"length by key and pop-up", "3;4x{501}", {"|(3 ; 4 ; 0)| = 5", "|(3 ; 4 ; 0)| = 5"}},
        {"normalise", "3;4{502}", {"(3 ; 4 ; 0) / 5 = (0.6 ; 0.8 ; 0)"}},
        {"compound interest", "1000;5;10z", {"1000 ; 5 ; 10 Kn = 1628.8946268"}},
        {"end value of payments, key and pop-up",
         "100;5;3[e.v.]c;100;5;3{600}",
         {"100 ; 5 ; 3 e.v. = 331.0125", "100 ; 5 ; 3 e.v. = 331.0125"}},
        {"euro", "100[Euro]", {"100 Euro = 51.1291881"}},
        {"dollar by key and both buttons", "100n[$][N]", {"100 $ = 90", "90 $ = 81", "81 $ = 72.9"}},
        {"two components", "<1;2+3;4=", {"(1 ; 2) + (3 ; 4) = (4 ; 6)"}},
        {"two components, scaled and measured", "<3;4*;2=x", {"(3 ; 4) * 2 = (6 ; 8)", "|(6 ; 8)| = 10"}},
        {"parentheses: the inner task, then the outer",
         "10;10;10-(1;2;3+1;1;1)=",
         {"(1 ; 2 ; 3) + (1 ; 1 ; 1) = (2 ; 3 ; 4)", "(10 ; 10 ; 10) - (2 ; 3 ; 4) = (8 ; 7 ; 6)"}},
        {"a result is the next operand",
         "2+3=+4=",
         {"(2 ; 0 ; 0) + (3 ; 0 ; 0) = (5 ; 0 ; 0)", "(5 ; 0 ; 0) + (4 ; 0 ; 0) = (9 ; 0 ; 0)"}},
        {"operators that compute nothing", "1;2;3=4[+ r *]5=6{Enter}7{Enter}", {}},
        {"operator after operator", "1;2;3+*", {}},
        {"vector product of two components", "<1;2k3;4=", {}},
        {"angle of a zero vector", "1;2;3,0;0;0=", {}},
        {"division by zero", "1;2;3/;0=", {}},
        {"a result too large for a field", "99999999;1;1*;99999999=", {}},
        {"normalising a zero vector", "{502}", {}},
        {"end value refused for its years", "1;5;40000[e.v.]", {}},
        {"no key in the error state", "1/;0=z[Euro]n{Enter}", {}},
        {"keys that are no computation", "1;2;3[M1]<<_oc", {}},
    };
    for (const Case& c : cases) {
        ScriptRun run;
        run.Script(c.script);
        EXPECT_EQ(run.Texts(), c.entries) << c.name;
    }
}

TEST(HistoryEntries, HoldTheResultAsNumbers) {
    struct Case {
        const char* name;
        const char* script;
        // A single number sits at index 0 or 1 with zeros beside it: 1*4 + 2*5 + 3*6 = 32 is held
        // as {0, 32, 0}. The interest is the value rounded to seven decimals, not the longer
        // product 1000 * 1.05^10.
        double values[3];
    } const cases[] = {
        {"sum", "1;2;3+4;5;6=", {5, 7, 9}},
        {"scalar product in the middle field", "1;2;3s4;5;6=", {0, 32, 0}},
        {"length in the middle field", "3;4x", {0, 5, 0}},
        {"interest in field 0, as the field holds it", "1000;5;10z", {1628.8946268, 0, 0}},
        {"negative values", "1-4;_5=", {-3, 5, 0}},
    };
    for (const Case& c : cases) {
        ScriptRun run;
        run.Script(c.script);
        ASSERT_EQ(run.zelto.History().Size(), 1u) << c.name;
        const HistoryEntry& e = run.zelto.History().Entries().back();
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(e.values[i], c.values[i]) << c.name << " value " << i;
    }
}

TEST(HistoryEntries, ListFileNamesItsStartCapitalAndItsFile) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("zelto-history-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "plan.dat").string();
    const struct {
        const char* name;
        const char* file;
        const char* script;
        // Built at run time, as it contains the temporary path. The first case gives 1000 * 1.05 *
        // 1.05 = 1102.5. In the third, 200 grows to 210 before K0 = 10 replaces it, yet the entry
        // still begins with 200.
        std::string entry;
    } cases[] = {
        {"the file's start value", "K0 = 1000\n5 2\n", "l", "1000 ; " + path + " KnL = 1102.5"},
        {"the field's value", "5 2\n", "500l", "500 ; " + path + " KnL = 551.25"},
        {"a start value after the first record restarts, the start stays", "5 1\nK0 = 10\n", "200l",
         "200 ; " + path + " KnL = 10"},
        {"no record: the start value is the capital", "K0 = 70\n", "l", "70 ; " + path + " KnL = 70"},
    };
    for (const auto& c : cases) {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the script reads it.
        std::ofstream(path) << c.file;
        ScriptRun run;
        run.values.ListFileName = path;
        run.Script(c.script);
        run.values.ListFileName = (dir / "missing.dat").string();
        run.Script("l");  // reported as not found, and no entry
        EXPECT_EQ(run.Texts(), Texts{c.entry}) << c.name;
    }
    std::filesystem::remove_all(dir);
}

TEST(HistoryEntries, PutBackFillsTheFieldsAsAPastedVector) {
    ScriptRun run;
    run.Script("1;_2;3+4;5;6=1s;1;1=c");
    ASSERT_EQ(run.zelto.History().Size(), 2u);
    // A copy, so it does not depend on the tape while further keys are played. The sum is (1 ; -2
    // ; 3) + (4 ; 5 ; 6) = (5 ; 3 ; 9).
    const HistoryEntry sum = run.zelto.History().Entries()[0];
    run.Script("9+");  // a pending operator and an operand that stay
    run.zelto.PutBack(sum);
    EXPECT_EQ(run.services.Field(0), "5");
    EXPECT_EQ(run.services.Field(1), "3");
    EXPECT_EQ(run.services.Field(2), "9");
    EXPECT_EQ(run.zelto.Calc().PendingOp[0], KeyCode::Plus);
    EXPECT_EQ(run.zelto.Calc().Operand[0][0], 9);
    EXPECT_EQ(run.zelto.History().Size(), 2u);  // a put-back is no computation
    // With two components only the first two become fields.
    run.Script("<");
    // The second entry is the scalar product 3*1 + 9*1 = 12, held as {0, 12, 0}. The third field
    // must keep the 9 put back from the sum instead of turning into 0.
    run.zelto.PutBack(run.zelto.History().Entries()[1]);
    EXPECT_EQ(run.zelto.Calc().FieldText[0], "0");
    EXPECT_EQ(run.zelto.Calc().FieldText[1], "12");
    EXPECT_EQ(run.zelto.Calc().FieldText[2], "9");
}

TEST(HistoryTape, KeepsTheNewestThousand) {
    HistoryTape tape;
    // Five more than the tape holds: 0 to 4 fall out at the front, 5 to 1004 stay.
    for (int i = 0; i < 1005; ++i) tape.Append({std::to_string(i), {double(i), 0, 0}});
    ASSERT_EQ(tape.Size(), HistoryTape::MaxEntries);
    EXPECT_EQ(tape.Entries().front().text, "5");
    EXPECT_EQ(tape.Entries().back().text, "1004");

    std::vector<HistoryEntry> kept;
    for (int i = 0; i < 1200; ++i) kept.push_back({std::to_string(i), {0, 0, 0}});
    // Assign trims in the same way: of 0 to 1199 the last thousand begin at 200.
    tape.Assign(kept);
    ASSERT_EQ(tape.Size(), HistoryTape::MaxEntries);
    EXPECT_EQ(tape.Entries().front().text, "200");
    tape.Clear();
    EXPECT_EQ(tape.Size(), 0u);
}

}  // namespace
}  // namespace zelto
