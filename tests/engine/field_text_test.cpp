#include <cmath>
#include <limits>
#include <string>

#include "engine/engine_fixture.hpp"

namespace zelto::testing {
namespace {

using FieldTextTest = EngineTest;

TEST_F(FieldTextTest, WriteFieldRoundsTrimsAndCuts) {
    struct Case {
        double value;
        const char* text;
        int negative;
    } cases[] = {
        {0.1 + 0.2, "0.3", 0},
        {100, "100", 0},
        {0, "0", 0},
        {2.5, "2.5", 0},
        {-2.5, "2.5", 1},
        {2.0 / 3.0, "0.6666667", 0},
        {1e-8, "0", 0},
        {5e-8, "0.0000001", 0},
        {-5e-8, "0", 0},  // halves go up, towards positive infinity
        {-6e-8, "0.0000001", 1},
        {1e15 - 1, "999999999999999", 0},
        {1e13 + 0.5, "10000000000000.", 0},  // a cut, and the point it leaves stays
        {1234567890.98765, "1234567890.9876", 0},
        {-123456.5, "123456.5", 1},
    };
    for (const Case& c : cases) {
        calc.WriteField(1, c.value);
        EXPECT_EQ(calc.FieldText[1], c.text) << c.value;
        EXPECT_EQ(calc.FieldNegative[1], c.negative) << c.value;
        EXPECT_EQ(calc.EntryState, EntryIdle) << c.value;
        EXPECT_LE(calc.FieldText[1].size(), MaxFieldLength);
    }
}

TEST_F(FieldTextTest, WriteFieldOfAnUnshowableValueEntersTheErrorStateInTheActiveField) {
    const double inf = std::numeric_limits<double>::infinity();
    const double refused[] = {1e15, -1e15, 1e300, -1.7e308, inf, -inf, std::nan("")};
    for (double v : refused) {
        calc.ClearFields(zelto::ClearMode::Reset);
        values.ActiveField = 2;
        calc.FieldText[0] = "7";
        calc.WriteField(0, v);
        EXPECT_EQ(calc.EntryState, EntryError) << v;
        EXPECT_EQ(calc.FieldText[0], "7") << v;  // the written field keeps its text
        EXPECT_EQ(calc.FieldText[2], "Error") << v;
        EXPECT_EQ(calc.FieldNegative[2], 0) << v;
    }
    // The sign of the refused value still reaches the written field's flag.
    calc.WriteField(0, -1e15);
    EXPECT_EQ(calc.FieldNegative[0], 1);
}

TEST_F(FieldTextTest, ReadFieldOfDecimalsFractionsAndText) {
    struct Case {
        const char* text;
        int negative;
        double value;
    } cases[] = {
        {"12.5", 0, 12.5},
        {"12.5", 1, -12.5},
        {"3_1/2", 0, 3.5},
        {"1/4", 1, -0.25},
        {"3_4/5", 0, 3.8},
        {"Error", 0, 0},
        {"", 0, 0},
        // The whole part is single precision: 2^24 + 1 is read as 2^24.
        {"16777217_1/2", 0, 16777216.5},
        // So is the denominator.
        {"1/0.1", 0, 1 / static_cast<double>(0.1f)},
        // Out of the float range: an infinite denominator, no undefined conversion.
        {"1/1e99", 0, 0},
        // The leading decimal number only, whatever the process locale.
        {"1e5", 0, 100000},
        {"2.5e", 0, 2.5},
        {"7abc", 0, 7},
        {".5", 1, -0.5},
        {"0x10", 0, 0},  // hexadecimal is no number: the 0 before the x
        {"inf", 0, 0},
        {"infinity", 1, 0},
        {"nan", 0, 0},
        {" 5", 0, 0},  // no white space before a number
        {"1e400", 0, HUGE_VAL},
        {"1e-400", 0, 0},
        {"0x1p4/2", 0, 0},
    };
    for (const Case& c : cases) {
        calc.FieldText[0] = c.text;
        calc.FieldNegative[0] = c.negative;
        EXPECT_DOUBLE_EQ(calc.ReadField(0), c.value) << c.text;
    }
    EXPECT_TRUE(svc.boxes.empty());

    calc.FieldText[0] = "1/0.1";
    calc.FieldNegative[0] = 0;
    calc.WriteField(1, calc.ReadField(0));
    EXPECT_EQ(calc.FieldText[1], "9.9999999");
}

TEST_F(FieldTextTest, ParseMixedFractionAppliesItsOwnSign) {
    EXPECT_DOUBLE_EQ(calc.ParseMixedFraction("-1_1/2"), -1.5);
    EXPECT_DOUBLE_EQ(calc.ParseMixedFraction("-3/4"), -0.75);
    EXPECT_DOUBLE_EQ(calc.ParseMixedFraction("2_5"), 7);  // no "/": whole plus the rest
}

TEST_F(FieldTextTest, ZeroDenominatorShowsTheBoxAndReadsAsMinusOne) {
    struct Case {
        const char* text;
        int negative;
        double value;
    } cases[] = {
        {"3/", 0, -1},     {"3/0", 1, 1},  // the field's sign flag still applies
        {"-3/0", 0, -1},                   // the text's own sign does not
        {"3_4_5/", 0, -1},                 // the fraction key pressed twice on a whole part
        {"2/0x10", 0, -1},                 // hexadecimal is no number: the denominator is the 0 before the x
    };
    for (const Case& c : cases) {
        svc.boxes.clear();
        calc.FieldText[0] = c.text;
        calc.FieldNegative[0] = c.negative;
        EXPECT_DOUBLE_EQ(calc.ReadField(0), c.value) << c.text;
        ASSERT_EQ(svc.boxes.size(), 1u) << c.text;
        EXPECT_EQ(svc.boxes[0].owner, BoxOwner::FocusWindow);
        EXPECT_EQ(svc.boxes[0].text, "division by zero");
        EXPECT_EQ(svc.boxes[0].caption, "input error");
    }
    EXPECT_EQ(calc.EntryState, EntryIdle);
}

TEST_F(FieldTextTest, TypingEditsTheActiveField) {
    struct Case {
        const char* keys;
        const char* text;
    } cases[] = {
        {"12.5", "12.5"},
        {"12.5.3", "12.53"},  // a second point in one number is dropped
        {"5~", "0"},          // backspace on one character
        {"125~", "12"},
        {"05", "5"},
        {"3A4", "3/4"},
        {"3A4A5", "3_4/5"},
        {"1234567890123456789", "123456789012345"},  // full at 15 characters
        {"12345678901234.5", "12345678901234."},
        {"A", "0/"},
    };
    for (const Case& c : cases) {
        Press("C");
        Press(c.keys);
        EXPECT_EQ(svc.Field(0), c.text) << c.keys;
        EXPECT_EQ(calc.EntryState, EntryTyping) << c.keys;
    }
}

TEST_F(FieldTextTest, BeginTypingOnlyStartsANumberWhenIdle) {
    calc.FieldText[0] = "42";
    calc.FieldNegative[0] = 1;
    calc.BeginTyping();
    EXPECT_EQ(calc.FieldText[0], "0");
    EXPECT_EQ(calc.FieldNegative[0], 0);
    EXPECT_EQ(calc.EntryState, EntryTyping);

    calc.FieldText[0] = "42";
    calc.BeginTyping();
    EXPECT_EQ(calc.FieldText[0], "42");
}

TEST_F(FieldTextTest, ClearFieldsLeavesFieldsBeyondTheComponentCount) {
    for (int i = 0; i < 3; ++i) {
        calc.FieldText[i] = "9";
        calc.FieldNegative[i] = 1;
    }
    calc.ComponentCount = 2;
    calc.EntryState = EntryTyping;
    calc.PendingOp[0] = zelto::KeyCode::Plus;
    calc.ClearFields(zelto::ClearMode::KeepEntry);
    EXPECT_EQ(calc.ShownText(0), "0");
    EXPECT_EQ(calc.ShownText(1), "0");
    EXPECT_EQ(calc.ShownText(2), "-9");
    EXPECT_EQ(svc.Field(1), "0");
    EXPECT_EQ(svc.controls.count(FirstFieldId + 2), 0u);
    // Mode 2 keeps the state and the pending operator; mode 0 resets them.
    EXPECT_EQ(calc.EntryState, EntryTyping);
    EXPECT_EQ(calc.PendingOp[0], zelto::KeyCode::Plus);
    calc.ClearFields(zelto::ClearMode::Reset);
    EXPECT_EQ(calc.EntryState, EntryIdle);
    EXPECT_EQ(calc.PendingOp[0], zelto::KeyCode::Equals);
}

TEST_F(FieldTextTest, ConstructionAndSetUp) {
    ProgramValues v;
    FakeServices s;
    FakeHost h;
    Calculator fresh(v, s, h);
    EXPECT_EQ(fresh.ComponentCount, 3);
    EXPECT_EQ(fresh.VectorOnly, 1);
    EXPECT_EQ(fresh.OperandShown, 0);
    EXPECT_EQ(fresh.PendingOp[0], zelto::KeyCode::Equals);
    EXPECT_TRUE(s.controls.empty());  // no window yet: nothing is shown
    fresh.Operand[0][0] = 5;
    fresh.SetUp();
    EXPECT_EQ(fresh.PendingOp[0], zelto::KeyCode::Blank);
    EXPECT_EQ(fresh.Operand[0][0], 0);
}

}  // namespace
}  // namespace zelto::testing
