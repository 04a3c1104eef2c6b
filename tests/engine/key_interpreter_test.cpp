/*
 * Feeds strings of keys to the calculator and checks the texts of the fields, the entry state, the
 * operand and the calls recorded by the fake host and services. In the strings a semicolon moves
 * to the next field, an operator turns the entry into the operand and an equals sign evaluates.
 * Tables of whole sequences build a calculator per row, while other tests carry state on from one
 * key string to the next. The last test sends a long pseudo-random run of codes and checks that
 * counts, depth and text lengths stay within their limits.
 */
#include <string>
#include <vector>

#include "engine/engine_fixture.hpp"

namespace zelto::testing {
namespace {

using KeyInterpreterTest = EngineTest;

TEST_F(KeyInterpreterTest, SequencesOfKeys) {
    struct Case {
        const char* keys;
        const char* shown;
        EntryStateValue state;
    } cases[] = {
        {"1;2;3+4;5;6=", "5;7;9", EntryIdle},
        {"7;8;9-1;2;3=", "6;6;6", EntryIdle},
        {"1;2;3*;2=", "2;4;6", EntryIdle},
        {"1;2;3*2=", "0;0;0", EntryIdle},  // the 2 went into field 0; the middle field is 0
        {"3;6;9/;3=", "1;2;3", EntryIdle},
        {"1;2;3/;0=", "0;Error;0", EntryError},
        {"1;2;3/;0=5", "0;Error;0", EntryError},  // only "C" is accepted
        {"1;2;3/;0=5C", "0;0;0", EntryIdle},
        {"1;2;3/;0=c", "0;0;0", EntryIdle},
        {"1;2;3/;0+", "Error;0;0", EntryError},  // cleared for the next entry, the error shown
        {"10;10;10-(1;2;3+1;1;1)=", "8;7;6", EntryIdle},
        {"1;2;3R4;5;6=", "4;5;6", EntryIdle},  // "+ r *" as pending operator computes nothing
        {"1+2E", "0;0;0", EntryIdle},
        {"1+2E5=", "5;0;0", EntryIdle},  // nor does Enter
        {"_5", "5;0;0", EntryTyping},    // a new number clears the sign
        {"5_", "-5;0;0", EntryTyping},
        {"5__", "5;0;0", EntryTyping},
        {"1;2;3BB", "1;2;3", EntryTyping},
        {"1;2;3!@", "1;2;3", EntryTyping},
        {"2+3=+4=", "9;0;0", EntryIdle},  // a result is the next operand
        {"1.5*;2=", "3;0;0", EntryIdle},
        {"1A2*;4=", "2;0;0", EntryIdle},
        {"5((1+2=))", "3;0;0", EntryTyping},  // the second "(" and the second ")" are ignored
    };
    // A new calculator per row, as a pending operator, an open parenthesis or an error left by one
    // row would change the next one.
    for (const Case& c : cases) {
        FreshCalculator fresh;
        fresh.Press(c.keys);
        EXPECT_EQ(fresh.Shown(), c.shown) << c.keys;
        EXPECT_EQ(fresh.calc.EntryState, c.state) << c.keys;
        // Depth is back at 0 in each row, also in the one with doubled parentheses: a second "("
        // must not open a level that a single ")" would leave open.
        EXPECT_EQ(fresh.calc.ParenDepth, 0) << c.keys;
    }
}

// The sums 1+4, 2+5 and 3+6 go to the operand as well as to the fields, which is what lets a
// further operator continue from a result. VectorOnly starts at 1 and has dropped to 0 once an
// operator was used.
TEST_F(KeyInterpreterTest, AnEvaluationMakesTheResultTheOperandAndActivatesFieldZero) {
    Press("1;2;3+4;5;6=");
    EXPECT_EQ(calc.Operand[0][0], 5);
    EXPECT_EQ(calc.Operand[0][1], 7);
    EXPECT_EQ(calc.Operand[0][2], 9);
    EXPECT_EQ(values.ActiveField, 0);
    EXPECT_EQ(calc.VectorOnly, 0);
}

// The "+" moves 1;2;3 to the operand and clears the fields. The "*" then loads those zeros without
// first working out the pending sum, so the operand ends at 0 and not at 1;2;3.
TEST_F(KeyInterpreterTest, TwoOperatorsInARowLoadTheClearedFields) {
    Press("1;2;3+*");
    for (double x : calc.Operand[0]) EXPECT_EQ(x, 0);
    EXPECT_EQ(calc.PendingOp[0], zelto::KeyCode::Times);
}

// The "(" puts the minus aside and starts with "=" pending, hence the label "=(". The ")" works
// out 1+1, 2+1 and 3+1 and brings the minus back, so the last key computes 10-2, 10-3 and 10-4.
// Digits and semicolons add no label.
TEST_F(KeyInterpreterTest, ParenthesesSaveTheOperationAndShowItsLabel) {
    Press("10;10;10-(1;2;3+1;1;1)=");
    EXPECT_EQ(host.labels, (std::vector<std::string>{"-", "=(", "+(", "-", "="}));
    EXPECT_EQ(Shown(), "8;7;6");
}

// ReadField gives 0 for the text "Error", so going on after ")" would compute 10-0 and hide the
// failed division. The error state makes "=" do nothing until "C".
TEST_F(KeyInterpreterTest, AnErrorInsideParenthesesIsNotReadAsZero) {
    Press("10;10;10-(1;2;3/;0)");
    EXPECT_EQ(calc.EntryState, EntryError);
    Press("=");
    EXPECT_EQ(Shown(), "0;Error;0");
    Press("C=");
    EXPECT_EQ(Shown(), "0;0;0");
}

// 99999999999999 times 100 is 9999999999999900, past the field limit of 1e15, so "Error" goes to
// the active field 1. The next component is 1*100, whose 100 belongs in that same field and must
// not replace the error.
TEST_F(KeyInterpreterTest, ErrorStaysVisibleWhenLaterComponentsAreWritten) {
    // Component 0 overflows while field 1 is active; component 1 would cover "Error".
    Press("99999999999999;1;1*;100=");
    EXPECT_EQ(calc.EntryState, EntryError);
    EXPECT_EQ(svc.Field(1), "Error");
    EXPECT_EQ(calc.FieldText[1], "Error");
}

TEST_F(KeyInterpreterTest, MoveToOperandKey) {
    Press("1;2;3");
    // Only growth of the counter is checked, so the number of repaints per key may change without
    // breaking this test.
    int paints = host.operandPaints;
    Press("R");
    EXPECT_EQ(calc.Operand[0][0], 1);
    EXPECT_EQ(calc.Operand[0][1], 2);
    EXPECT_EQ(calc.Operand[0][2], 3);
    EXPECT_GT(host.operandPaints, paints);
    EXPECT_EQ(calc.OperandShown, 1);
    EXPECT_EQ(Shown(), "0;0;0");
    EXPECT_EQ(calc.OpLabel, "+r*");
    EXPECT_EQ(calc.ComponentCount, 3);
    // It evaluates even when nothing is typed, and moves the cleared entry.
    Press("R");
    EXPECT_EQ(calc.Operand[0][0], 0);
    // With "+r*" pending the "=" computes nothing: 4;5;6 becomes the result and, like any result,
    // the operand.
    Press("4;5;6=");
    EXPECT_EQ(Shown(), "4;5;6");
    EXPECT_EQ(calc.Operand[0][2], 6);
}

// Sets the pending operator and the depth directly, so labels are tested apart from the keys that
// lead to them. An open parenthesis adds "(" to a label, except to "+r*", which is already three
// characters long, the most that the long run at the end allows.
TEST_F(KeyInterpreterTest, OperatorLabel) {
    struct Case {
        KeyCode pending;
        int depth;
        const char* label;
    } cases[] = {
        {KeyCode::Plus, 0, "+"},          {KeyCode::Plus, 1, "+("}, {KeyCode::ScalarProduct, 1, ".("},
        {KeyCode::VectorProduct, 0, "x"}, {KeyCode::Angle, 0, ","}, {KeyCode::MoveToOperand, 1, "+r*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        calc.PendingOp[0] = c.pending;
        calc.ParenDepth = c.depth;
        calc.DrawOpLabel();
        EXPECT_EQ(calc.OpLabel, c.label);
        EXPECT_EQ(host.labels.back(), c.label);
    }
}

TEST_F(KeyInterpreterTest, ASecondCommaIsRefusedUntilClear) {
    Press(",");
    // Forget what the first comma put on the screen, so that an empty map below proves the refused
    // key shows nothing.
    svc.controls.clear();
    Press(",");
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].owner, BoxOwner::MainWindow);
    EXPECT_EQ(svc.boxes[0].caption, "zelto: message");
    EXPECT_EQ(svc.boxes[0].text,
              "comma has already been entered.\nMultiple commata in angle-computations are not "
              "supported in this version of the program.");
    EXPECT_TRUE(svc.controls.empty());  // not even the active field is shown again
    // The "C" takes back the comma flag, so this comma is accepted: no second box appears and the
    // flag is set again.
    Press("C,");
    EXPECT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(values.CommaEntered, 1);
}

// Index 0 holds the operation in progress and index 1 the one saved by "(". The "C" resets the
// entry but touches neither the saved level nor the depth, so the parenthesis can still be closed
// afterwards.
TEST_F(KeyInterpreterTest, ClearKeepsParenthesesAndOperand) {
    Press("1;2;3+(4");
    Press("C");
    EXPECT_EQ(calc.ParenDepth, 1);
    EXPECT_EQ(calc.Operand[1][2], 3);  // the saved operand
    EXPECT_EQ(calc.PendingOp[1], KeyCode::Plus);
    EXPECT_EQ(calc.VectorOnly, 0);
    EXPECT_EQ(Shown(), "0;0;0");
}

TEST_F(KeyInterpreterTest, TwoComponents) {
    Press("B");
    EXPECT_EQ(calc.ComponentCount, 2);
    Press("1;2+3;4=");
    EXPECT_EQ(Shown(), "4;6;0");
    EXPECT_EQ(calc.ShownText(2), "0");
    // ";" goes round two fields.
    Press(";");
    // The evaluation made field 0 active, so the first ";" goes to field 1 and the second one
    // wraps round to 0.
    EXPECT_EQ(values.ActiveField, 1);
    Press(";");
    EXPECT_EQ(values.ActiveField, 0);
    // Field 2 left active from three components goes back to 0 as well.
    values.ActiveField = 2;
    Press(";");
    EXPECT_EQ(values.ActiveField, 0);
    Press("B");
    EXPECT_EQ(calc.ComponentCount, 3);
}

// "!" stores to slot 0 and "@" to slot 1, each taking the operand 1;2;3 and the entry 4;5;6. The
// "B" between them switches to two components, which must not shorten what the second slot gets.
TEST_F(KeyInterpreterTest, MemoryKeysStoreOperandAndEntry) {
    Press("1;2;3+4;5;6!B@");
    const MemoryRecord& m1 = values.MemorySlot[0];
    EXPECT_EQ(m1.operand[0], 1);
    EXPECT_EQ(m1.operand[2], 3);
    EXPECT_EQ(m1.entry[0], 4);
    EXPECT_EQ(m1.entry[2], 6);
    // With two components still three of each.
    EXPECT_EQ(values.MemorySlot[1].entry[2], 6);
    EXPECT_EQ(values.MemorySlot[1].operand[2], 3);
}

// Each row stores, disturbs the calculator and recalls. In the first, "C9+" replaces the operand
// by 9;0;0 before 1;2;3 comes back. Slots hold numbers and not texts, so 3/4 returns as 0.75. In
// the last row the store came before the "/", so the operand it recalls is still zero.
TEST(MemoryRecall, PutsFieldsAndOperandBack) {
    struct Case {
        const char* name;
        const char* keys;  // then RecallMemory(slot)
        int slot;
        const char* texts;  // the three fields afterwards
        double operand[3];
        EntryStateValue state;
    } const cases[] = {
        {"what M1 stored", "1;2;3+4;5;6!C9+", 0, "4;5;6", {1, 2, 3}, EntryIdle},
        {"M2, with a sign and a fraction", "1_+3A4;_2@C", 1, "0.75;-2;0", {-1, 0, 0}, EntryIdle},
        {"never stored: zeros", "1;2;3+4;5;6", 1, "0;0;0", {0, 0, 0}, EntryIdle},
        {"two components keep all three", "1;2;3+4;5;6B!BC", 0, "4;5;6", {1, 2, 3}, EntryIdle},
        {"out of the error state", "1;2;3!/;0=", 0, "1;2;3", {0, 0, 0}, EntryIdle},
    };
    for (const Case& c : cases) {
        FreshCalculator f;
        f.Press(c.keys);
        f.calc.RecallMemory(c.slot);
        EXPECT_EQ(f.calc.EntryState, c.state) << c.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f.calc.Operand[0][i], c.operand[i]) << c.name << " operand " << i;
        EXPECT_EQ(f.Texts(), c.texts) << c.name;
        EXPECT_EQ(f.Shown(), c.texts) << c.name;      // shown as well
        EXPECT_EQ(f.calc.OperandShown, 1) << c.name;  // the operand column is painted
        // A digit after the recall starts a new number.
        f.Press("7");
        // Had the recall left the typing state, the digit would be appended, giving "47" in the
        // first row. It also shows that field 0 is the active one.
        EXPECT_EQ(f.calc.FieldText[0], "7") << c.name;
    }
}

TEST_F(KeyInterpreterTest, CodesHandledElsewhere) {
    struct Case {
        char code;
        const char* call;
    } cases[] = {
        {'O', "CopyAsText vector"},  {'o', "CopyAsText vector"}, {'T', "PasteFromClipboard"},
        {'M', "ConvertEuro"},        {'N', "ConvertDollar"},     {'n', "ConvertDollar"},
        {'L', "EvaluateListFile"},   {'Z', "CompoundInterest"},  {'z', "CompoundInterest"},
        {'J', "EndValueOfPayments"},
    };
    for (const Case& c : cases) {
        // Both records are emptied per code, so the comparison proves exactly one call for this
        // key and not one left from the row before.
        host.calls.clear();
        svc.controls.clear();
        calc.HandleKey(CodeOf(c.code));
        EXPECT_EQ(host.calls, std::vector<std::string>{c.call}) << c.code;
        EXPECT_EQ(svc.controls.count(FirstFieldId), 1u) << c.code;  // the active field is shown again
    }
    Press("+O");
    EXPECT_EQ(host.calls.back(), "CopyAsText task");  // the task, once an operator was used

    Press("h");
    EXPECT_EQ(svc.help, std::vector<int>{-1});

    // In the error state they are all ignored.
    Press("1/;0=");
    // Dropped after the error was produced, so that any call found below can only come from the
    // keys pressed in the error state.
    host.calls.clear();
    Press("OTMNLZJHS");
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(svc.help.size(), 1u);
}

TEST_F(KeyInterpreterTest, EveryByteIsSafe) {
    // Bytes 128..255 arrive as negative codes: nothing but the field shown again.
    for (int b = 128; b < 256; ++b) {
        svc.controls.clear();
        calc.HandleKey(CodeOf(static_cast<char>(b)));
        EXPECT_EQ(svc.controls.count(FirstFieldId), 1u) << b;
    }
    EXPECT_EQ(Shown(), "0;0;0");
    EXPECT_TRUE(host.calls.empty());

    // A long pseudo-random run over all codes keeps every invariant.
    unsigned state = 12345;
    for (int n = 0; n < 50000; ++n) {
        // Unsigned arithmetic wraps without undefined behaviour, and the fixed seed repeats the
        // same keys on each run. The code is taken from bits 16 to 23, because the lowest bits of
        // such a generator repeat after a short period.
        state = state * 1103515245u + 12345u;
        calc.HandleKey(CodeOf(static_cast<char>((state >> 16) & 0xff)));
        // ASSERT stops at the first broken rule, near the key that caused it, instead of reporting
        // thousands of follow-up failures.
        ASSERT_TRUE(calc.ComponentCount == 2 || calc.ComponentCount == 3);
        ASSERT_TRUE(calc.ParenDepth == 0 || calc.ParenDepth == 1);
        // The limit is 3 even with two components, since switching down may leave field 2 active
        // until the next ";".
        ASSERT_TRUE(values.ActiveField >= 0 && values.ActiveField < 3);
        for (const std::string& t : calc.FieldText) ASSERT_LE(t.size(), MaxFieldLength);
        ASSERT_LE(calc.OpLabel.size(), 3u);
    }
}

}  // namespace
}  // namespace zelto::testing
