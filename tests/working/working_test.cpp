/*
 * Runs batch scripts through a whole calculator and checks the lines that explain its last
 * computation. The script leaves a computation behind, WorkOut turns it into a working, and
 * EnglishLines or LatexText puts that into words. Failed computations take the same path with
 * another outcome, so their last line must give the reason. The history tests ask instead which
 * computation belongs to which entry of the tape.
 */
#include "working/working.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/batch_script.hpp"
#include "commands/zelto.hpp"
#include "support/fake_services.hpp"

namespace zelto {
namespace {

class WorkingTest : public ::testing::Test {
protected:
    WorkingTest() { Fresh(); }

    // A calculator as the program starts it.
    void Fresh() {
        values = ProgramValues();
        // Set after the reset, which would put the default back, and before the calculator is
        // given the values.
        values.AngleHintEnabled = 0;
        made = std::make_unique<Zelto>(values, services);
        made->SetUp();
        made->DrawWindow(false);
    }

    // The English lines of the last computation tried after the script, on
    // a fresh calculator.
    std::vector<std::string> After(const std::string& script) {
        Fresh();
        Zelto& zelto = *made;
        // An empty string means the script is valid. A bad script is reported here but still runs.
        EXPECT_EQ(CheckBatchScript(script), "") << script;
        RunBatchScript(zelto, script, [](std::optional<std::string>) {});
        // Null when the script tried no computation; the empty list then fails the callers' checks
        // on the lines.
        const Computation* done = zelto.LastTried();
        if (!done) return {};
        return EnglishLines(WorkOut(*done, zelto.LastTriedFailed() ? Outcome::NoResult : Outcome::Result));
    }

    // A plain substring search, so a word such as "infinite" in a line would fail it as well.
    static void ExpectNoInfinity(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("inf"), std::string::npos) << line;
            EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        }
    }

    // The calculator is declared last so that it is destroyed before the values and services it
    // was given.
    ProgramValues values;
    testing::FakeServices services;
    std::unique_ptr<Zelto> made;
};

TEST_F(WorkingTest, SaysWhyThereIsNoResult) {
    struct Case {
        const char* script;
        const char* reason;
    };
    // The limit cases pass fifteen digits: 999999999999999 * 10 needs sixteen, and so does
    // 999999999999999 + 999999999999999.
    const Case cases[] = {
        {"1;2;3/;0=", "no result: division by zero"},
        {"0;0;0{502}", "no result: the zero vector has no direction"},
        {"0;0;0,1;1;1=", "no result: a vector of length 0 has no direction"},
        {"<1;2k3;4=", "no result: a vector product needs three components"},
        {"999999999999999*;10=", "no result: a value beyond what the fields hold"},
        {"999999999999999;1;1+999999999999999=", "no result: a value beyond what the fields hold"},
        {"100;5;99999[e.v.]", "no result: the number of years must be a number below 32768"},
        {"100000000000000;100;100[Kn]", "no result: a value beyond what the fields hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::vector<std::string> lines = After(c.script);
        ASSERT_TRUE(made->LastTriedFailed());
        ASSERT_FALSE(lines.empty());
        // Searching backwards from position 0 makes this a prefix test; the line may go on after
        // the reason.
        EXPECT_EQ(lines.back().rfind(c.reason, 0), 0u) << lines.back();
        ExpectNoInfinity(lines);
    }
}

TEST_F(WorkingTest, StaysShortNearTheLargestFieldValue) {
    const std::string big = "999999999999999";
    const std::string v = big + ";" + big + ";" + big;
    for (const char* op : {"+", "-", "s", "k", ","}) {
        // The second operand is either as large as the first or mixes the extremes, from 10^-15 to
        // nearly 10^15, so products reach about 10^30. Success or failure is left open; only
        // length and wording are held.
        for (const std::string& w : {v, "0.000000000000001;" + big + ";1"}) {
            SCOPED_TRACE(std::string(op) + w);
            const std::vector<std::string> lines = After(v + op + w + "=");
            EXPECT_LE(lines.size(), 8u);
            for (const std::string& line : lines) EXPECT_LE(line.size(), 240u) << line;
            ExpectNoInfinity(lines);
        }
    }
    for (const std::string& line : After(v + "{502}")) EXPECT_LE(line.size(), 240u) << line;
}

TEST_F(WorkingTest, AResultOfAnEarlierStepIsNotTakenAsExact) {
    // 1/3 stands in the fields as 0.3333333: three times it is not 1.
    const std::vector<std::string> lines = After("1/;3=*;3=");
    ASSERT_FALSE(lines.empty());
    // The line must open with the sign for "approximately equal", because 3 * 0.3333333 is
    // 0.9999999.
    EXPECT_EQ(lines.back().rfind("\xE2\x89\x88 ", 0), 0u) << lines.back();
    for (const std::string& line : lines) EXPECT_EQ(line.find("= (1 ;"), std::string::npos) << line;
}

TEST_F(WorkingTest, LatexHoldsTheRootsAndTheAngleAsTeX) {
    // The lambda runs the script for its effect on the fixture, then hands over the computation
    // from that same calculator. The vectors have lengths 1 and root 2 and a dot product of 1, so
    // the cosine is 1 / root 2 and the angle pi/4.
    const Working working = WorkOut(*[&] {
        After("1;0;0,1;1;0=");
        return made->LastTried();
    }());
    const std::string latex = LatexText(working, EnglishLines(working));
    EXPECT_EQ(latex.rfind("\\begin{align*}", 0), 0u);
    EXPECT_NE(latex.find("\\sqrt{2}"), std::string::npos) << latex;
    EXPECT_NE(latex.find("\\frac{\\pi}{4}"), std::string::npos) << latex;
    // Unsigned, because bytes of UTF-8 signs would be negative in a signed char and pass the test
    // unseen.
    for (unsigned char c : latex) EXPECT_LT(c, 0x80) << latex;
}

TEST_F(WorkingTest, LatexEscapesTheWordsOfALine) {
    Working working;
    working.lines.push_back({Text(std::string("50% of {x} & #1_a")), std::string()});
    // Unescaped, the percent sign would comment out the rest of the line in TeX, and the ampersand
    // would start a new column of the align block.
    EXPECT_NE(LatexText(working, EnglishLines(working)).find("\\text{50\\% of \\{x\\} \\& \\#1\\_a}"),
              std::string::npos);
}

TEST_F(WorkingTest, EveryHistoryEntryKeepsItsComputation) {
    // Five more than the tape holds, so the computations for 0 to 4 drop out and entry 0 is the
    // one that began with 5.
    const std::size_t many = HistoryTape::MaxEntries + 5;
    std::string script;
    for (std::size_t i = 0; i < many; ++i) script += std::to_string(i) + "+1=C";
    Zelto& zelto = *made;
    RunBatchScript(zelto, script, [](std::optional<std::string>) {});
    ASSERT_EQ(zelto.History().Size(), HistoryTape::MaxEntries);
    // The oldest kept entry is the sixth computation: 5 + 1.
    const Computation* first = zelto.ComputationOfEntry(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->operand[0], 5);
    EXPECT_EQ(zelto.ComputationOfEntry(HistoryTape::MaxEntries - 1)->operand[0], double(many - 1));
    // One past the last entry gives null rather than a neighbour's computation.
    EXPECT_EQ(zelto.ComputationOfEntry(HistoryTape::MaxEntries), nullptr);
    // Entries restored from the kept tape have none.
    zelto.RestoreHistory({HistoryEntry{"(1 ; 2 ; 3)", {1, 2, 3}}});
    // Entry 0 had a computation before the restore, so the old ones must go with the old tape.
    EXPECT_EQ(zelto.ComputationOfEntry(0), nullptr);
}

TEST_F(WorkingTest, EveryComputationThatGivesAResultHasAWorking) {
    const char* scripts[] = {"1;2+3;4=",       "1;2-3;4=",  "1;2*;3=", "1;2/;3=",  "1;2s3;4=",
                             "1;2;3k4;5;6=",   "1;2,3;4=",  "3;4x",    "3;4{502}", "1000;5;10[Kn]",
                             "100;5;10[e.v.]", "100[Euro]", "100[$]"};
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        const std::vector<std::string> lines = After(script);
        ASSERT_FALSE(made->LastTriedFailed());
        // Also catches a script that tried nothing, for which After gives no lines.
        EXPECT_GE(lines.size(), 2u);
        ExpectNoInfinity(lines);
    }
}

}  // namespace
}  // namespace zelto
