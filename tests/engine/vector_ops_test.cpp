/*
 * Checks the operations on whole vectors: scalar and vector product, angle, length and
 * normalising. Most tests press keys and read the fields, while some call the calculator directly
 * to control the state before the call. Results that are single numbers go to the middle field,
 * and an angle also puts its degrees in the third. Message boxes and pictures are recorded by the
 * fakes, so their number and order are checked too.
 */
#include <string>

#include "engine/engine_fixture.hpp"

namespace zelto::testing {
namespace {

using VectorOpsTest = EngineTest;

// The part common to both forms of the hint. The first box adds a sentence about a paint program,
// a later one only a full stop.
const std::string AngleHint =
    "After hitting the 'OK' button below, the angle alpha (in RADians)\n"
    "will be displayed in the second coordinate field\n"
    "and the angle converted to DEGree in the third field.\n"
    "The detailed calculation of cos(alpha) = (a*b) / ( |a| * |b| )\n"
    "(including the conversion of alpha to DEGrees)\n"
    "has just been copied as bitmap to the clipboard.";

// The first row is 1*4 + 2*5 + 3*6 = 32. In the last row the product is 3e16, too large for a
// field, so "Error" appears in the active field 2 and the middle field keeps the 100000000 typed
// there.
TEST_F(VectorOpsTest, ProductsAndAngles) {
    struct Case {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"1;2;3P4;5;6=", "0;32;0"},
        {"1;0;0K0;1;0=", "0;0;1"},
        {"0;1;0K1;0;0=", "0;0;-1"},  // a x b, in this order
        {"1;2;3K4;5;6=", "-3;6;-3"},
        {"1;0;0,0;1;0=", "0;1.5707963;90"},
        {"1;1;0,1;0;0=", "0;0.7853982;45"},
        // Parallel vectors: the cosine is rounded just above 1 for (1, 1, 1).
        {"1;1;1,1;1;1=", "0;0;0"},
        {"1;1;1,1_;1_;1_=", "0;3.1415927;180"},
        {"100000000;100000000;100000000P100000000;100000000;100000000=", "0;100000000;Error"},
    };
    for (const Case& c : cases) {
        FreshCalculator fresh;
        fresh.Press(c.keys);
        EXPECT_EQ(fresh.Shown(), c.shown) << c.keys;
    }
}

TEST_F(VectorOpsTest, AngleDrawsItsPictureAndShowsTheHint) {
    Press("1;0;0,0;2;0");
    calc.OperandShown = 1;
    calc.EntryState = EntryIdle;
    int paints = host.operandPaints;
    // Called directly instead of through "=", so the two flags set above are exactly what it
    // finds. The entry 0;2;0 has length 2, the operand 1;0;0 length 1 and their product is 0,
    // which gives a quarter turn.
    calc.EvaluateAngle();

    ASSERT_EQ(host.pictures.size(), 1u);
    EXPECT_EQ(host.pictures[0].product, 0);
    EXPECT_EQ(host.pictures[0].entryLength, 2);
    EXPECT_EQ(host.pictures[0].operandLength, 1);
    EXPECT_EQ(calc.PendingOp[0], zelto::KeyCode::Angle);
    EXPECT_EQ(Texts(), "0;1.5707963;90");
    EXPECT_EQ(values.CommaEntered, 0);
    EXPECT_EQ(values.PaintbrushHint, 1);
    EXPECT_EQ(host.operandPaints, paints + 2);  // before the hint and after it

    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].owner, BoxOwner::MainWindow);
    EXPECT_EQ(svc.boxes[0].caption, "zelto: usage hint");
    EXPECT_EQ(svc.boxes[0].text,
              AngleHint + "\nYou can use a paint-program like PaintBrush ('pbrush.exe') to view it.");

    Press("C1;0;0,0;1;0=");
    ASSERT_EQ(svc.boxes.size(), 2u);
    EXPECT_EQ(svc.boxes[1].text, AngleHint + ".");
    EXPECT_EQ(values.PaintTipShown, 1);
}

// Switching the hint off removes the box alone: the angle is still computed and the picture drawn.
TEST_F(VectorOpsTest, AngleWithoutTheHint) {
    values.AngleHintEnabled = 0;
    Press("1;0;0,0;1;0=");
    EXPECT_EQ(Shown(), "0;1.5707963;90");
    EXPECT_EQ(host.pictures.size(), 1u);
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ(values.PaintbrushHint, 0);
}

// The first pair has an operand of zeros. The second has lengths 0.01 and 0.001, so the refusal
// also covers short vectors that are not exactly zero.
TEST_F(VectorOpsTest, NoAngleOfAVeryShortVector) {
    const char* keys[] = {",1;2;3=", "0.01,0.001="};
    for (const char* k : keys) {
        Press("C");
        svc.boxes.clear();
        Press(k);
        ASSERT_EQ(svc.boxes.size(), 1u) << k;
        EXPECT_EQ(svc.boxes[0].owner, BoxOwner::MainWindow);
        EXPECT_EQ(svc.boxes[0].caption, "zelto: user-entry error");
        EXPECT_EQ(svc.boxes[0].text,
                  "at least one vector has a length of |x| = 0 -> therefor no angle calculation is possible");
        EXPECT_TRUE(host.pictures.empty());
        // A refused calculation leaves the comma flag set, so the next comma brings the message
        // about a second one until "C" is pressed.
        EXPECT_EQ(values.CommaEntered, 1);
    }
    EXPECT_EQ(Shown(), "0.001;0;0");  // the entry stays
    Press(",");
    EXPECT_EQ(svc.Captions().back(), "zelto: message");
    Press("C,");
    EXPECT_EQ(svc.boxes.size(), 2u);
}

TEST_F(VectorOpsTest, TwoComponents) {
    Press("B3;4S;");
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].text, "5.00 length units");
    EXPECT_EQ(values.ActiveField, 0);

    Press("C1;0,0;1=");
    EXPECT_EQ(Shown(), "0;1.5707963;0");
    EXPECT_EQ(calc.FieldText[2], "90");  // written, not shown
    EXPECT_EQ(svc.controls.count(FirstFieldId + 2), 0u);

    Press("C1;0K0;1=");
    // The entry 0;1 is simply left as it was typed.
    EXPECT_EQ(Shown(), "0;1;0");  // no vector product of two components
}

TEST_F(VectorOpsTest, LengthBox) {
    Press("3;4S");
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].owner, BoxOwner::MainWindow);
    EXPECT_EQ(svc.boxes[0].text, "5.00 length units");
    EXPECT_EQ(svc.boxes[0].caption, "length of displayed vector:");
    EXPECT_EQ(calc.EntryState, EntryTyping);

    // A length with hundreds of digits is shown whole.
    calc.FieldText[0] = "1e150";
    calc.ShowLength();
    const std::string& text = svc.boxes.back().text;
    EXPECT_GT(text.size(), 150u);
    EXPECT_EQ(text.substr(text.size() - 16), ".00 length units");
}

// The length of 3;4 is 5, giving 3/5 and 4/5. State and active field stay as they were, so the
// user can go on typing; a zero vector brings a box and is left unchanged instead of being divided
// by 0.
TEST_F(VectorOpsTest, Normalise) {
    Press("3;4");
    calc.Normalise();
    EXPECT_EQ(Shown(), "0.6;0.8;0");
    EXPECT_EQ(calc.EntryState, EntryTyping);
    EXPECT_EQ(values.ActiveField, 1);

    Press("C");
    calc.Normalise();
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].owner, BoxOwner::MainWindow);
    EXPECT_EQ(svc.boxes[0].text, "is not possible (length=0.0)");
    EXPECT_EQ(svc.boxes[0].caption, "normating vector");
    EXPECT_EQ(Shown(), "0;0;0");
}

}  // namespace
}  // namespace zelto::testing
