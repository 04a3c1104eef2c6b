#include "clipboard/clipboard_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "clipboard_fixture.hpp"
#include "engine/key_properties.hpp"
#include "engine/number_text.hpp"

namespace zelto_clipboard_tests {
namespace {

using zelto::BoxOwner;

// One state to copy and the text it must give. The operand is the left side of a task and the
// fields are the right side; a field's sign is kept apart from its digits, so "2.5" with the flag
// 1 is copied as -2.50.
struct CopyCase {
    const char* name;
    int count;
    std::string fields[3];
    int negative[3];
    double operand[3];
    char op;
    zelto::CopyWhat what;
    const char* expected;
};

// Numbers come out with two decimals whatever the field's notation, so "1/3" gives 0.33. A scalar
// right side is the middle field alone: with the fields 9, 2.5 and 7 and the operator '*', the
// text ends in "* 2.50" and the 9 and 7 do not appear.
const CopyCase CopyCases[] = {
    {"vector with sign and fraction",
     3,
     {"1", "2.5", "1/3"},
     {0, 1, 0},
     {0, 0, 0},
     ' ',
     zelto::CopyWhat::Vector,
     "(1.00 ; -2.50 ; 0.33)"},
    {"two components keep both separators",
     2,
     {"1", "2", "9"},
     {0, 0, 0},
     {0, 0, 0},
     ' ',
     zelto::CopyWhat::Vector,
     "(1.00 ; 2.00 ; )"},
    {"error field reads as zero",
     3,
     {"Error", "1", "2"},
     {0, 0, 0},
     {0, 0, 0},
     ' ',
     zelto::CopyWhat::Vector,
     "(0.00 ; 1.00 ; 2.00)"},
    {"task plus",
     3,
     {"4", "5", "6"},
     {0, 0, 0},
     {1, 2, 3},
     '+',
     zelto::CopyWhat::Task,
     "(1.00 ; 2.00 ; 3.00) + (4.00 ; 5.00 ; 6.00)"},
    {"task times takes the middle field",
     3,
     {"9", "2.5", "7"},
     {0, 0, 0},
     {1, 2, 3},
     '*',
     zelto::CopyWhat::Task,
     "(1.00 ; 2.00 ; 3.00) * 2.50"},
    {"task divide with a negative scalar",
     3,
     {"9", "4", "7"},
     {0, 1, 0},
     {1, 2, 3},
     '/',
     zelto::CopyWhat::Task,
     "(1.00 ; 2.00 ; 3.00) / -4.00"},
    {"task angle",
     3,
     {"0", "1", "0"},
     {0, 0, 0},
     {1, 0, 0},
     ',',
     zelto::CopyWhat::Task,
     "(1.00 ; 0.00 ; 0.00) , (0.00 ; 1.00 ; 0.00)"},
    {"task vector product shows x",
     3,
     {"4", "5", "6"},
     {0, 0, 0},
     {-1, 2, 3},
     'K',
     zelto::CopyWhat::Task,
     "(-1.00 ; 2.00 ; 3.00) x (4.00 ; 5.00 ; 6.00)"},
    {"task scalar product shows a point",
     2,
     {"4", "5", "6"},
     {0, 0, 0},
     {1, 2, 3},
     'P',
     zelto::CopyWhat::Task,
     "(1.00 ; 2.00 ; ) . (4.00 ; 5.00 ; )"},
};

TEST_F(ClipboardTest, CopyAsTextWritesVectorsAndTasks) {
    for (const CopyCase& c : CopyCases) {
        SCOPED_TRACE(c.name);
        svc.boxes.clear();
        // Planted anew for each row. A vector has to replace it; for a task it must still be there
        // at the moment the box is shown, which is what clipboardAtLastBox records.
        svc.clipboardText = "old";
        calc.ComponentCount = c.count;
        SetFields(c.fields, c.negative);
        SetOperand(c.operand[0], c.operand[1], c.operand[2]);
        calc.PendingOp[0] = zelto::CodeOf(c.op);

        zelto::CopyAsText(calc, c.what);

        EXPECT_EQ(svc.clipboardText, c.expected);
        // The size is asserted, not just expected, because the checks after it read the first box
        // and would go past the end of an empty list.
        if (c.what == zelto::CopyWhat::Task) {
            // The task is shown first; the clipboard is written after the box.
            ASSERT_EQ(svc.boxes.size(), 1u);
            EXPECT_EQ(svc.boxes[0].caption, "copied");
            EXPECT_EQ(svc.boxes[0].text, c.expected);
            EXPECT_EQ(svc.boxes[0].owner, BoxOwner::MainWindow);
            EXPECT_EQ(svc.clipboardAtLastBox, "old");
        } else {
            EXPECT_TRUE(svc.boxes.empty());
        }
    }
}

// The length is decided by the written digits, not by the count of components: 1e300 alone takes
// 301 digits, a point and two decimals, 304 characters. A refused copy has to leave the earlier
// clipboard text in place.
TEST_F(ClipboardTest, CopyRefusesATextTooLongRatherThanCuttingANumber) {
    SetOperand(1e300, 2, 3);  // "%.2lf" writes 301 digits
    calc.PendingOp[0] = zelto::KeyCode::Plus;
    svc.clipboardText = "old";
    zelto::CopyAsText(calc, zelto::CopyWhat::Task);
    EXPECT_EQ(svc.clipboardText, "old");
    ASSERT_EQ(svc.boxes.size(), 1u);  // the refusal, not "copied"
    EXPECT_EQ(svc.boxes[0].caption, "error");

    // Long but within the limit: copied whole.
    SetOperand(1e100, 1e100, 0);
    // Drops the refusal, so that the list of captions checked at the end holds just this copy's
    // box.
    svc.boxes.clear();
    zelto::CopyAsText(calc, zelto::CopyWhat::Task);
    // The left side has 1 + 104 + 3 + 104 + 3 + 4 + 1 = 220 characters, the operator with its
    // blanks 3, and the right side "(0.00 ; 0.00 ; 0.00)" 20, which makes 243.
    ASSERT_TRUE(svc.clipboardText.has_value());
    // Two components of 101 digits, two decimals each, around them the rest.
    EXPECT_EQ(svc.clipboardText->size(), 243u);
    EXPECT_EQ(svc.Captions(), std::vector<std::string>{"copied"});
}

// Copying a task is announced with a box; this copy is silent.
TEST_F(ClipboardTest, CopyWebsiteAddressPutsTheAddressWithoutABox) {
    zelto::CopyWebsiteAddress(calc);
    EXPECT_EQ(svc.clipboardText, zelto::WebsiteAddress);
    EXPECT_TRUE(svc.boxes.empty());
}

// One clipboard text and the state it must leave. Signs are expected apart from the digits:
// "(-1;2;3)" gives the field "1" with its flag set. Without a task, operand and op are
// placeholders that the test does not look at.
struct PasteCase {
    const char* text;
    int count;
    std::string fields[3];
    int negative[3];
    bool task;
    double operand[3];  // task only
    char op;            // task only
};

const PasteCase PasteCases[] = {
    {"( 1 ; 2 ; 3 )", 3, {"1", "2", "3"}, {0, 0, 0}, false, {}, 0},
    {"(-1;2;3)", 3, {"1", "2", "3"}, {1, 0, 0}, false, {}, 0},
    {"7", 3, {"0", "7", "0"}, {0, 0, 0}, false, {}, 0},
    {"(1\t;2 ;\t3)", 3, {"1", "2", "3"}, {0, 0, 0}, false, {}, 0},
    // The line end after copied text is not part of the last number.
    {"(1;2;3)\r\n", 3, {"1", "2", "3"}, {0, 0, 0}, false, {}, 0},
    {"(1;2;3)\n", 3, {"1", "2", "3"}, {0, 0, 0}, false, {}, 0},
    {"7\r\n", 3, {"0", "7", "0"}, {0, 0, 0}, false, {}, 0},
    // Components beyond those in use are dropped: the copy of a two-vector
    // ends in an empty one, a three-vector pasted with two in use in a third.
    {"(1.00;2.00;)", 2, {"1.00", "2.00", "keep"}, {0, 0, 0}, false, {}, 0},
    {"(1;2;3)", 2, {"1", "2", "keep"}, {0, 0, 0}, false, {}, 0},
    {"(1;2;3;4)", 3, {"1", "2", "3"}, {0, 0, 0}, false, {}, 0},
    // An exponent is written as a result is, as Ctrl+V writes it.
    {"(1e5;+2;3_1/2)", 3, {"100000", "2", "3_1/2"}, {0, 0, 0}, false, {}, 0},
    // The value a field reads, its denominator in single precision.
    {"(1.5e3;2E-1;1/1e-3)", 3, {"1500", "0.2", "999.9999525"}, {0, 0, 0}, false, {}, 0},
    // Too few semicolons: the missing components are zero.
    {"(1;2)", 3, {"1", "2", "0"}, {0, 0, 0}, false, {}, 0},
    {"(-4)", 3, {"4", "0", "0"}, {1, 0, 0}, false, {}, 0},
    {"(", 3, {"", "0", "0"}, {0, 0, 0}, false, {}, 0},
    // A component longer than a field is written as a result: seven decimals.
    {"(0.12345678901234567;2;-3.000000000000000001)", 3, {"0.1234568", "2", "3"}, {0, 0, 1}, false, {}, 0},
    {"-5", 3, {"0", "5", "0"}, {0, 0, 0}, true, {0, 0, 0}, '-'},
    {"2.5", 3, {"0", "5", "0"}, {0, 0, 0}, true, {0, 2, 0}, 'P'},
    {"(1.00 ; 2.00 ; 3.00) x (4.00 ; 5.00 ; 6.00)",
     3,
     {"4.00", "5.00", "6.00"},
     {0, 0, 0},
     true,
     {1, 2, 3},
     'K'},
    {"(1.00 ; 2.00 ; 3.00) + (4.00 ; -5.00 ; 6.00)",
     3,
     {"4.00", "5.00", "6.00"},
     {0, 1, 0},
     true,
     {1, 2, 3},
     '+'},
    {"(1.00;2.00;3.00)*-2.00", 3, {"0", "2.00", "0"}, {0, 0, 0}, true, {1, 2, 3}, '-'},
    {"(1;-2;3)/(4;5;6)", 3, {"4", "5", "6"}, {0, 0, 0}, true, {1, -2, 3}, '/'},
    {"(1;0;0),(0;1;0)", 3, {"0", "1", "0"}, {0, 0, 0}, true, {1, 0, 0}, ','},
    {"(1/4;1_1/2;1e3)*2", 3, {"0", "2", "0"}, {0, 0, 0}, true, {0.25, 1.5, 1000}, '*'},
    {"(1;2)+(3;4)", 2, {"3", "4", "keep"}, {0, 0, 0}, true, {1, 2, -7}, '+'},
};

TEST_F(ClipboardTest, PasteReadsVectorsAndTasks) {
    for (const PasteCase& c : PasteCases) {
        SCOPED_TRACE(c.text);
        // The fixture's one calculator serves all the rows, so its values are put back in place.
        // SetUp runs with three components, and the row's own count is set only afterwards.
        values = zelto::ProgramValues{};
        calc.ComponentCount = 3;
        calc.SetUp();
        calc.ComponentCount = c.count;
        // Both the text and the sign flag start out wrong for the components in use, so a paste
        // that wrote the digits but forgot to clear the sign would fail. The operand of -7 plays
        // the same part.
        SetFields({"keep", "keep", "keep"}, {1, 1, 1});
        SetOperand(-7, -7, -7);
        calc.EntryState = zelto::EntryIdle;
        svc.controls.clear();
        svc.clipboardText = std::string(c.text);
        host.labelPaints = 0;

        EXPECT_EQ(zelto::PasteFromClipboard(calc), zelto::PasteResult::Pasted);

        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // With two components in use, "(1;2;3)" must leave the third field alone, even though
            // the text has a value for it.
            if (i >= c.count) {
                EXPECT_EQ(calc.FieldText[i], "keep");  // beyond the components: untouched
                continue;
            }
            EXPECT_EQ(calc.FieldText[i], c.fields[i]);
            EXPECT_EQ(calc.FieldNegative[i], c.negative[i]);
            // The control shows sign and digits as one text. The controls were cleared before the
            // paste, so this text was sent by the paste itself.
            EXPECT_EQ(svc.Field(i), (c.negative[i] ? "-" : "") + c.fields[i]);
        }
        if (c.task) {
            // The operand holds values, not texts: "(1/4;1_1/2;1e3)*2" must arrive as 0.25, 1.5
            // and 1000. Only the components in use are compared.
            for (int i = 0; i < c.count; ++i) EXPECT_DOUBLE_EQ(calc.Operand[0][i], c.operand[i]) << i;
            EXPECT_EQ(calc.PendingOp[0], zelto::CodeOf(c.op));
            // The row started in the idle state, so a task has to switch it to typing, and the
            // operator label is painted exactly once.
            EXPECT_EQ(calc.EntryState, zelto::EntryTyping);
            EXPECT_EQ(calc.OpLabel, std::string(1, zelto::Calculator::OperatorSymbol(zelto::CodeOf(c.op))));
            EXPECT_EQ(host.labelPaints, 1);
        } else {
            // A vector or a single number replaces the right side only: operand, operator and
            // entry state stay as they were before the paste.
            EXPECT_EQ(calc.Operand[0][0], -7);
            EXPECT_EQ(calc.PendingOp[0], zelto::KeyCode::Blank);
            EXPECT_EQ(calc.EntryState, zelto::EntryIdle);
            EXPECT_EQ(host.labelPaints, 0);
        }
        EXPECT_TRUE(svc.boxes.empty());
    }
}

// Text that is no number refuses the whole paste with a box, and nothing
// changes: not the fields, the operand, the operator or the state.
TEST_F(ClipboardTest, PasteOfTextThatIsNoNumberChangesNothing) {
    // The count matters for the rows with a dropped component: with two in use, "(1;2;abc)" is
    // still refused, because each component is checked, also one that would not be stored.
    struct Row {
        const char* name;
        const char* text;
        int count;
    } rows[] = {
        {"letters", "abc", 3},
        {"letters in a list", "(1;abc;3)", 3},
        {"text after a number", "(1e5x;2;3)", 3},
        {"text after a number, vector product", "1e5x", 3},
        {"task without a right side", "(1;2;3)+", 3},
        {"decimal comma", "(1,5;2;3)", 3},
        {"hexadecimal", "(0x10;2;3)", 3},
        {"inf in the operand", "(inf;1;2)*2", 3},
        {"nan", "(nan;1;2)", 3},
        {"infinity", "(1;2;infinity)", 3},
        {"Arabic-Indic digits", "\xd9\xa1\xd9\xa2\xd9\xa3", 3},
        {"full-width digits", "(\xef\xbc\x94\xef\xbc\x95;1;2)", 3},
        {"half of a multi-byte character", "(1;2;3\xc3)", 3},
        {"control character", "(1;2\x01;3)", 3},
        {"line end inside", "(1;2\r\n;3)", 3},
        {"a dropped component that is no number", "(1;2;abc)", 2},
        {"more components that are no number", "(1;2;3;x1)", 3},
        {"fraction with a zero denominator", "(1/0;2;3)", 3},
        {"fraction without a denominator", "(1/;2;3)", 3},
        {"whole part without a fraction", "(3_4;2;3)", 3},
        {"two signs", "(--1;2;3)", 3},
        {"nested brackets", "((1;2;3))", 3},
        {"semicolons without brackets", "1;2;3", 3},
        {"the error text", "Error", 3},
        // The operand shows no "Error": beyond a double's range it is no number.
        {"beyond a double in the operand", "(1e400;0;0)+(0;0;0)", 3},
        {"below minus a double in the operand", "(1;-1e400;0)-(0;0;0)", 3},
        {"beyond a double in a dropped operand component", "(1;2;1e999)+(0;0)", 2},
        {"whole part beyond a float in the operand", "(1e39_1/2;0;0)+(1;1;1)", 3},
        {"a lone number beyond a double as the operand", "1e400*2", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        values = zelto::ProgramValues{};
        calc.ComponentCount = 3;
        calc.SetUp();
        calc.ComponentCount = row.count;
        // Comes after SetUp, so that the planted task is what the paste finds. It also empties the
        // lists of boxes and controls, on which the count of one box below depends.
        StartTask(zelto::EntryIdle);
        svc.clipboardText = std::string(row.text);

        EXPECT_EQ(zelto::PasteFromClipboard(calc), zelto::PasteResult::Refused);
        ASSERT_EQ(svc.boxes.size(), 1u);
        EXPECT_EQ(svc.boxes[0].text, "copied string is not a number, a vector or a task of numbers");
        EXPECT_EQ(svc.boxes[0].caption, "user error");
        // The refusal of a paste belongs to the window with the focus, whereas the box of a copied
        // task belongs to the main window.
        EXPECT_EQ(svc.boxes[0].owner, BoxOwner::FocusWindow);
        // This also demands that no control was written, so setting a field to the text it already
        // has would count as a change.
        ExpectTaskUnchanged(zelto::EntryIdle);
    }
}

// A text with nothing to paste is no text: nothing changes, nothing is said.
TEST_F(ClipboardTest, NothingToPasteChangesNothing) {
    // The last text is given with its length of 8 because it starts with a zero byte. The text
    // ends there, so the vector behind it is not seen and the paste finds nothing.
    const std::optional<std::string> texts[] = {std::nullopt,           std::string(),
                                                std::string("   \t"),   std::string("\r\n"),
                                                std::string(" \n\r\n"), std::string("\0(1;2;3)", 8)};
    for (const auto& text : texts) {
        SCOPED_TRACE(text.value_or("no text"));
        // The state here is typing, where the refusal test uses idle, so the two together show
        // that neither state is disturbed.
        StartTask(zelto::EntryTyping);
        svc.clipboardText = text;

        EXPECT_EQ(zelto::PasteFromClipboard(calc), zelto::PasteResult::Nothing);
        EXPECT_TRUE(svc.boxes.empty());
        ExpectTaskUnchanged(zelto::EntryTyping);
    }
}

// A number too long for a field is written as WriteField writes any result:
// rounded to seven decimals and cut, or the error state from 10^15 on, with
// "Error" in the active field.
TEST_F(ClipboardTest, PastedNumbersThatDoNotFitAFieldAreWrittenAsResults) {
    struct Row {
        const char* name;
        const char* text;
        const char* fields;  // the three field texts, joined by ";"
        zelto::EntryStateValue state;
    } rows[] = {
        {"twenty digits", "(12345678901234567890;2;3)", "Error;2;3", zelto::EntryError},
        {"fifteen digits fit", "(123456789012345;2;3)", "123456789012345;2;3", zelto::EntryIdle},
        {"sixteen digits", "(1;2;1234567890123456)", "Error;2;0", zelto::EntryError},
        {"long fraction digits are rounded", "(1;2;3.14159265358979)", "1;2;3.1415927", zelto::EntryIdle},
        {"short but too large", "(1e15;2;3)", "Error;2;3", zelto::EntryError},
        {"short and far too large", "(1;1e400;3)", "Error;0;3", zelto::EntryError},
        {"short and tiny", "(1e-400;2;3)", "0;2;3", zelto::EntryIdle},
        {"too large in a task keeps the error state", "(1;2;3)+(1;2;99999999999999999)", "Error;2;0",
         zelto::EntryError},
        {"long fraction", "(1;2;1_1/3.000000000000000)", "1;2;1.3333333", zelto::EntryIdle},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        values = zelto::ProgramValues{};
        calc.ComponentCount = 3;
        calc.SetUp();
        SetFields({"0", "0", "0"});
        calc.EntryState = zelto::EntryIdle;
        svc.boxes.clear();
        svc.clipboardText = std::string(row.text);

        EXPECT_EQ(zelto::PasteFromClipboard(calc), zelto::PasteResult::Pasted);
        EXPECT_TRUE(svc.boxes.empty());
        EXPECT_EQ(calc.FieldText[0] + ";" + calc.FieldText[1] + ";" + calc.FieldText[2], row.fields);
        EXPECT_EQ(svc.Field(0).substr(svc.Field(0)[0] == '-') + ";" + svc.Field(1) + ";" + svc.Field(2),
                  row.fields);
        EXPECT_EQ(calc.EntryState, row.state);
        for (const std::string& field : calc.FieldText) EXPECT_LE(field.size(), zelto::MaxFieldLength);
    }
}

// The text in between is "(1.50 ; -2.00 ; 3.00) x (-4.00 ; 1.50 ; 6.00)". Values survive the two
// decimals, but notation does not: the field "1_1/2" comes back as "1.50".
TEST_F(ClipboardTest, CopiedTaskPastesBack) {
    SetOperand(1.5, -2, 3);
    SetFields({"4", "1_1/2", "6"}, {1, 0, 0});
    calc.PendingOp[0] = zelto::KeyCode::VectorProduct;
    zelto::CopyAsText(calc, zelto::CopyWhat::Task);
    // Overwrites the operand and then the operator, so that the values checked below can only come
    // from the paste.
    SetOperand(0, 0, 0);
    calc.PendingOp[0] = zelto::KeyCode::Plus;
    zelto::PasteFromClipboard(calc);
    EXPECT_EQ(calc.Operand[0][0], 1.5);
    EXPECT_EQ(calc.Operand[0][1], -2);
    EXPECT_EQ(calc.PendingOp[0], zelto::KeyCode::VectorProduct);
    EXPECT_EQ(calc.FieldText[1], "1.50");
    EXPECT_EQ(calc.FieldNegative[0], 1);
}

// Every operator that computes, copied as a task and pasted, is the same
// task: the operand, the operator and what it takes of the entry (all of it,
// or the middle field for a scalar right-hand side). An operator whose row
// gives no paste rank fails here.
TEST_F(ClipboardTest, EveryOperatorsTaskPastesBackAsTheSameTask) {
    for (int c = 0; c < 128; ++c) {
        const zelto::KeyCode code = zelto::CodeOf(static_cast<char>(c));
        const zelto::KeyProperties row = zelto::KeyPropertiesOf(code);
        // "=", Enter and "+ r *" finish or move a task; they are no task's operator.
        if (!row.isOperator || code == zelto::KeyCode::Equals || code == zelto::KeyCode::Enter ||
            code == zelto::KeyCode::MoveToOperand)
            continue;
        SCOPED_TRACE(row.name);
        for (int count : {2, 3}) {
            calc.ComponentCount = count;
            SetOperand(1.25, -2, 3);
            SetFields({"4", "2.5", "6"}, {1, 0, 0});
            calc.PendingOp[0] = code;
            zelto::CopyAsText(calc, zelto::CopyWhat::Task);
            const std::string copied = svc.clipboardText.value_or("");
            SetOperand(0, 0, 0);
            SetFields({"9", "9", "9"});
            calc.PendingOp[0] = zelto::KeyCode::Blank;
            ASSERT_EQ(zelto::PasteFromClipboard(calc), zelto::PasteResult::Pasted) << copied;
            EXPECT_EQ(calc.PendingOp[0], code) << copied;
            const double operand[3] = {1.25, -2, 3};
            const double entry[3] = {-4, 2.5, 6};
            for (int i = 0; i < count; ++i) {
                EXPECT_EQ(calc.Operand[0][i], operand[i]) << copied << " " << i;
                if (!row.scalarRight || i == zelto::ScalarField) {
                    EXPECT_EQ(calc.ReadField(i), entry[i]) << copied << " " << i;
                }
            }
        }
    }
}

TEST_F(ClipboardTest, PasteRefusesLongTextAndSurvivesAnyBytes) {
    // Letters are nothing a paste would write, so a "b" that is still there proves that the middle
    // field was not touched.
    SetFields({"a", "b", "c"});

    svc.clipboardText.reset();  // no text at all: nothing happens
    EXPECT_EQ(zelto::PasteFromClipboard(calc), zelto::PasteResult::Nothing);
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ(calc.FieldText[1], "b");

    // 255 is the first length refused, and 254, tried after the loop, the last one accepted. All
    // the characters are digits, so the refusal rests on the length alone.
    for (std::size_t length : {std::size_t{255}, std::size_t{256}, std::size_t{10'000'000}}) {
        SCOPED_TRACE(length);
        svc.boxes.clear();
        svc.clipboardText = std::string(length, '1');
        EXPECT_EQ(zelto::PasteFromClipboard(calc), zelto::PasteResult::Refused);
        ASSERT_EQ(svc.boxes.size(), 1u);
        EXPECT_EQ(svc.boxes[0].text, "copied string is too long");
        EXPECT_EQ(svc.boxes[0].caption, "user error");
        EXPECT_EQ(svc.boxes[0].owner, BoxOwner::FocusWindow);
        EXPECT_EQ(calc.FieldText[1], "b");
    }

    svc.boxes.clear();
    svc.clipboardText = std::string(254, '1');
    EXPECT_EQ(zelto::PasteFromClipboard(calc), zelto::PasteResult::Pasted);
    EXPECT_TRUE(svc.boxes.empty());
    // 254 digits are a number far too large for a field.
    EXPECT_EQ(calc.EntryState, zelto::EntryError);
    EXPECT_EQ(calc.FieldText[calc.Values.ActiveField], "Error");
    // Takes the calculator out of the error state that the 254 digits left, before the next paste.
    calc.ClearFields(zelto::ClearMode::Reset);

    // The text ends at a zero byte, as clipboard text does; what follows is not read.
    svc.clipboardText = std::string("(1;2;3)\0", 8) + std::string(1000, '+');
    // The 1000 plus signs behind the zero byte would put the text far over the limit if they were
    // counted.
    EXPECT_EQ(zelto::PasteFromClipboard(calc), zelto::PasteResult::Pasted);
    EXPECT_EQ(calc.FieldText[2], "3");
    EXPECT_TRUE(svc.boxes.empty());

    // Bytes that are no text of any kind still make fields of at most 15 bytes.
    std::string noise;
    // Zero is left out because it would end the text.
    for (int b = 1; b < 255; ++b) noise += static_cast<char>(b);
    // Each step drops seven more bytes from the front, so different bytes come first. Seven are
    // added at the end: the first text has 261 bytes, the second 254, which is just within the
    // limit. The result of the paste is not checked, since either outcome will do as long as the
    // fields keep their length.
    for (std::size_t start = 0; start < noise.size(); start += 7) {
        svc.clipboardText = noise.substr(start) + "\xff\xfe(;;;)";
        zelto::PasteFromClipboard(calc);
        for (const std::string& field : calc.FieldText) EXPECT_LE(field.size(), zelto::MaxFieldLength);
    }
}

// The position counts from the start of the whole text. In "((1;2)-3)-4" the minus at 6 is still
// inside the outer bracket, so the answer is 9. A bracket that is never closed hides everything
// after it.
TEST(ClipboardHelpers, FindAtDepthZeroSkipsBracketedText) {
    struct Case {
        const char* text;
        char c;
        std::optional<std::size_t> at;
    };
    const Case cases[] = {
        {"(1+2)+3", '+', 5},        {"1+2", '+', 1},         {"(1+2", '+', std::nullopt},
        {")+2", '+', std::nullopt},  // behind an unmatched ")" the depth is below 0
        {"", '+', std::nullopt},    {"((1;2)-3)-4", '-', 9},
    };
    for (const Case& c : cases) EXPECT_EQ(zelto::FindAtDepthZero(c.text, c.c), c.at) << c.text;
}

// Line ends are kept; removing them is not this function's task.
TEST(ClipboardHelpers, NospacesRemovesBlanksAndTabsOnly) {
    zelto::testing::FakeServices svc;
    EXPECT_EQ(zelto::nospaces_at_all(svc, " (1 ;\t2)\r\n "), "(1;2)\r\n");
    EXPECT_TRUE(svc.boxes.empty());

    // The length is judged before anything is removed: 255 blanks would shrink to nothing, yet
    // they bring the error box and an empty result.
    EXPECT_EQ(zelto::nospaces_at_all(svc, std::string(255, ' ')), "");
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].text, "nospaces_at_all():input string is too long");
    EXPECT_EQ(svc.boxes[0].caption, "error");
    EXPECT_EQ(svc.boxes[0].owner, zelto::BoxOwner::FocusWindow);
}

}  // namespace
}  // namespace zelto_clipboard_tests

namespace zelto_clipboard_tests {
namespace {

// A calculator of its own per case, driven by keys.
struct KeyedCalculator {
    KeyedCalculator() { calc.SetUp(); }
    // Each character stands for one key. In the rows below ';' moves on to the next field and '_'
    // changes the sign of the active one.
    void Press(const std::string& keys) {
        for (char c : keys) calc.HandleKey(zelto::CodeOf(c));
    }
    // Joins the texts sent to the controls, signs included, rather than the calculator's own field
    // texts.
    std::string Shown() const { return svc.Field(0) + ";" + svc.Field(1) + ";" + svc.Field(2); }
    zelto::ProgramValues values;
    zelto::testing::FakeServices svc;
    FakeHost host;
    // Has to stay the last member: members are built in the order of their declaration, and this
    // one is built from the three above.
    zelto::Calculator calc{values, svc, host};
};

// Ctrl+V of one number: the active field as if the number were typed over
// what it held, its sign from the text, and exactly the value that "t" gives.
TEST(PasteLoneNumberTest, ReplacesTheActiveFieldAsTypedWithTheValueOfThePaste) {
    // Unlike the paste of vectors and tasks, this one takes a comma as the decimal sign and reads
    // a point or a leading minus as part of the number. A text the field can hold stays nearly as
    // typed, so "0.50" keeps its zero; others go by value: "999999999999999.4" is cut to 15 digits
    // and "1e5" becomes 100000.
    struct Case {
        const char* before;  // keys
        const char* text;
        const char* shown;  // the three fields after the paste
        zelto::EntryStateValue state;
    } cases[] = {
        {"", "42", "42;0;0", zelto::EntryTyping},
        {"", "  42\n", "42;0;0", zelto::EntryTyping},
        {"", "\t3,25\r\n", "3.25;0;0", zelto::EntryTyping},
        {"", "-0.5", "-0.5;0;0", zelto::EntryTyping},
        {"", "+7", "7;0;0", zelto::EntryTyping},
        {"", ".5", "0.5;0;0", zelto::EntryTyping},
        {"", ",5", "0.5;0;0", zelto::EntryTyping},
        {"", "007", "7;0;0", zelto::EntryTyping},
        {"", "000", "0;0;0", zelto::EntryTyping},
        {"", "-0", "-0;0;0", zelto::EntryTyping},
        {"", "5.", "5.;0;0", zelto::EntryTyping},
        {"", "0.50", "0.50;0;0", zelto::EntryTyping},
        {"1;2", "9", "1;9;0", zelto::EntryTyping},  // into the active field only
        // Onto a number being typed: replaced, not continued.
        {"7", "25", "25;0;0", zelto::EntryTyping},
        {"1.5", "2.5", "2.5;0;0", zelto::EntryTyping},
        // The sign is the text's, whatever the field's was.
        {"5_", "-3", "-3;0;0", zelto::EntryTyping},
        {"5_", "3", "3;0;0", zelto::EntryTyping},
        {"_", "-3", "-3;0;0", zelto::EntryTyping},
        {"1+2=", "5", "5;0;0", zelto::EntryTyping},  // over a result
        // What a field cannot hold is written as the paste writes it.
        {"", "123456789012345", "123456789012345;0;0", zelto::EntryTyping},
        {"", "999999999999999.4", "999999999999999;0;0", zelto::EntryTyping},
        {"", "1234567890123456", "Error;0;0", zelto::EntryError},
        {"", "12345678901234567890", "Error;0;0", zelto::EntryError},
        {"1;2", "-12345678901234567890", "1;Error;0", zelto::EntryError},
        {"", "0.12345678901234567", "0.1234568;0;0", zelto::EntryTyping},
        {"", "-0,12345678901234567", "-0.1234568;0;0", zelto::EntryTyping},
        {"", "1.000000000000000001", "1;0;0", zelto::EntryTyping},
        {"", "0000000000000000000007", "7;0;0", zelto::EntryTyping},
        // An exponent is part of the number, not a point of a scalar product
        // or a minus of a task; no key types it, so it is written as a result.
        {"", "1e5", "100000;0;0", zelto::EntryTyping},
        {"", "1.5e3", "1500;0;0", zelto::EntryTyping},
        {"", "-2,5E-1", "-0.25;0;0", zelto::EntryTyping},
        {"", "1e+2", "100;0;0", zelto::EntryTyping},
        {"", "1e-400", "0;0;0", zelto::EntryTyping},
        {"", "9.99999999999999e14", "999999999999999;0;0", zelto::EntryTyping},
        {"", "1e15", "Error;0;0", zelto::EntryError},
        {"", "1e400", "Error;0;0", zelto::EntryError},
        {"1.5", "2e1", "20;0;0", zelto::EntryTyping},
        {"5_", "-1.5e3", "-1500;0;0", zelto::EntryTyping},
        // Only "C" is accepted in the error state.
        {"1;2;3/;0=", "5", "0;Error;0", zelto::EntryError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.text);
        KeyedCalculator k;
        k.Press(c.before);
        // True means that the text was one number, not that it was stored: it is also returned
        // when the field ends up as "Error", and in the error state, where the number is ignored.
        EXPECT_TRUE(zelto::PasteLoneNumber(k.calc, c.text));
        EXPECT_EQ(k.Shown(), c.shown);
        EXPECT_EQ(k.calc.EntryState, c.state);
        // Limited to rows without earlier keys, because the second calculator also starts fresh.
        if (std::string(c.before).empty()) {
            // The value "t" gives the same number in a vector, comma for point.
            std::string vector;
            for (char ch : std::string(c.text))
                if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') vector += ch == ',' ? '.' : ch;
            // The number is wrapped in brackets as the first of three components; on its own,
            // "-0.5" would be split into a task at its sign or point.
            KeyedCalculator t;
            t.svc.clipboardText = "(" + vector + ";0;0)";
            zelto::PasteFromClipboard(t.calc);
            // Only error or no error is compared, since the vector paste leaves the state idle
            // while the lone number sets it to typing.
            EXPECT_EQ(t.calc.EntryState == zelto::EntryError, c.state == zelto::EntryError);
            if (c.state != zelto::EntryError) {
                // Values are compared, not texts: the vector keeps "1e5" as written where the lone
                // number shows 100000, and both must read the same.
                EXPECT_EQ(k.calc.ReadField(0), t.calc.ReadField(0));
            }
        }
    }
}

TEST(PasteLoneNumberTest, AnythingButOneNumberChangesNothing) {
    // Several of these, such as "1/2" and "(1;2;3)", are fine for the other paste but are not a
    // single plain number. Blanks are accepted around a number, not within it, so "1 000" fails.
    const char* texts[] = {"",        " \n",  "-",     ".",     ",",        "1,5,5", "1.5.5",
                           "1e",      "1/2",  "1_1/2", "--1",   "1-",       "1 000", "(1)",
                           "(1;2;3)", "0x10", "inf",   "5a",    "\xd9\xa3", "1\x01", "1\xc2\xa0",
                           "e5",      "1e+",  "1e5e",  "1e5.5", "1e 5",     "1e1,5", ".e5"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        KeyedCalculator k;
        // Leaves a negative 2 being typed in the second field, so a lost sign, a changed field or
        // a changed state would show.
        k.Press("1;2_");
        const std::string before = k.Shown();
        EXPECT_FALSE(zelto::PasteLoneNumber(k.calc, text));
        EXPECT_EQ(k.Shown(), before);
        EXPECT_EQ(k.calc.EntryState, zelto::EntryTyping);
        // The caller learns of the refusal from the result alone; no box is shown here.
        EXPECT_TRUE(k.svc.boxes.empty());
    }
}

// Whatever is pasted by either key and typed after it, every field holds a
// finite value below 10^15 unless the error state stands, and nothing
// infinite reaches the operand or a copy: no pasted text keeps an exponent
// that a digit typed next would extend ("1e2" then "587").
TEST(PasteThenTypeTest, NoKeyMakesAFieldInfiniteOrTooLargeWithoutTheErrorState) {
    const char* clips[] = {
        "(1e2;0;0)",
        "(1.5e3;0;0)",
        "1e2",
        "(-1e2;2e-3;1/1e-3)",
        "(1_1/1e-3;0;0)",
        "(1;2;3)+(1e2;1e14;-9.5e13)",
        "(1e2;0;0)*1e2",
        "(9.99e14;0;0)",
        "(99999999999999;0;0)",
        "(1/3;-0.5;2_1/2)",
        "1.5e3",
        "-2,5E1",
        "9e14",
        "99999999999999.99",
        "1e400",
    };
    const char* before[] = {"", "1", "1;2;", "3A", "7_", "5+"};
    const char* after[] = {"",   "587", "5874321987654321", "00000000000000", ".5", "A9A9",
                           "_9", "<<9"};  // < stands for Backspace
    for (const char* clip : clips) {
        for (const char* start : before) {
            for (const char paste : {'t', 'V'}) {  // V stands for Ctrl+V
                for (const char* typed : after) {
                    const std::string keys = std::string(start) + paste + typed;
                    SCOPED_TRACE(std::string(clip) + " with " + keys);
                    KeyedCalculator k;
                    k.svc.clipboardText = clip;
                    k.host.onCall = [&k](const std::string& call) {
                        if (call == "PasteFromClipboard") zelto::PasteFromClipboard(k.calc);
                    };
                    for (std::size_t at = 0; at < keys.size(); ++at) {
                        if (keys[at] == '<') {
                            k.calc.HandleKey(zelto::KeyCode::Backspace);
                        } else if (keys[at] == 'V') {
                            // The desktop's paste: one number, else the paste key with the text.
                            if (!zelto::PasteLoneNumber(k.calc, clip))
                                k.calc.HandleKey(zelto::KeyCode::Paste);
                        } else {
                            k.calc.HandleKey(zelto::CodeOf(keys[at]));
                        }
                        for (int i = 0; i < 3; ++i) {
                            const double value = k.calc.FieldValue(i);
                            const bool holds =
                                std::isfinite(value) && std::fabs(value) < zelto::LargestFieldValue;
                            EXPECT_TRUE(holds || k.calc.EntryState == zelto::EntryError)
                                << "field " << i << " holds " << k.calc.FieldText[i];
                            EXPECT_TRUE(std::isfinite(k.calc.Operand[0][i])) << "operand " << i;
                        }
                    }
                    for (const zelto::CopyWhat what : {zelto::CopyWhat::Vector, zelto::CopyWhat::Task}) {
                        k.svc.clipboardText.reset();
                        zelto::CopyAsText(k.calc, what);
                        const std::string copied = k.svc.clipboardText.value_or("");
                        EXPECT_EQ(copied.find("inf"), std::string::npos) << copied;
                        EXPECT_EQ(copied.find("nan"), std::string::npos) << copied;
                    }
                }
            }
        }
    }
}

// A paste writes no field but those it fills: a component that does not fit
// leaves its field's text and sign alone, "Error" goes into the active field,
// and Ctrl+V changes the active field only.
TEST(PasteLoneNumberTest, APasteWritesNoOtherFieldThanItFills) {
    struct Case {
        const char* before;  // keys: fields 7, -8, 9 and the active field
        bool desktop;        // Ctrl+V, else the paste key
        const char* text;
        const char* shown;
    } cases[] = {
        {"7;8_;9;", false, "(1;2;-1e20)", "Error;2;9"},
        {"7;8_;9;", false, "(-1e20;1e20;-3)", "Error;-8;-3"},
        {"7;8_;9;;", false, "(1;1e20;3)", "1;Error;3"},
        {"7;8_;9;;;", false, "(1;-2;-1e400)", "1;-2;Error"},
        {"7;8_;9;", true, "-1e20", "Error;-8;9"},
        {"7;8_;9;;", true, "1e20", "7;Error;9"},
        {"7;8_;9;;", true, "5", "7;5;9"},
        {"7;8_;9", true, "-1.5e3", "7;-8;-1500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.text);
        KeyedCalculator k;
        k.Press(c.before);
        k.svc.clipboardText = c.text;
        if (c.desktop)
            EXPECT_TRUE(zelto::PasteLoneNumber(k.calc, c.text));
        else
            zelto::PasteFromClipboard(k.calc);
        EXPECT_EQ(k.Shown(), c.shown);
    }
}

// The paste counts as typed: the next operator key evaluates with it.
TEST(PasteLoneNumberTest, TheNextOperatorKeyEvaluatesThePastedNumber) {
    KeyedCalculator k;
    // The 99 is still being typed when the paste replaces it, and the pending plus stays: 10 +
    // (-2.5) = 7.5.
    k.Press("10+99");
    ASSERT_TRUE(zelto::PasteLoneNumber(k.calc, "-2,5"));
    k.Press("=");
    EXPECT_EQ(k.Shown(), "7.5;0;0");
}

}  // namespace
}  // namespace zelto_clipboard_tests
