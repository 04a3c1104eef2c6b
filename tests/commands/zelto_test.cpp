/*
 * Drives a whole Zelto object with fake services, as a front end would, and checks what the user
 * would notice: field texts, boxes, help contexts, the clipboard and the calculator's state. Most
 * tests share one fixture and send it keys, pop-up commands or a desktop paste. Fields, active
 * field, rates and recorded boxes therefore carry over from one step to the next unless a test
 * resets them. List-file tests write real files into a temporary directory of their own and remove
 * it at the end. The last part concentrates on the error state: a table of single cases first,
 * then a sweep of keys and menu items from states close to an error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "commands/keypad.hpp"
#include "commands/zelto.hpp"
#include "support/fake_services.hpp"

namespace zelto {
namespace {

using testing::FakeServices;

// The fixture owns one set of values, one fake of the services and one Zelto working on both.
// GoogleTest builds a new fixture for each TEST_F, so nothing carries over between tests, only
// between the steps within one.
class ZeltoTest : public ::testing::Test {
protected:
    ZeltoTest() { zelto.SetUp(); }

    // Takes characters as typed on the keyboard and translates them, so "c" clears and "t" pastes.
    // A character that is no accelerator is skipped without a failure. Tests that need exact key
    // codes call HandleKey with CodeOf instead.
    void Type(const std::string& keys) {
        for (char c : keys)
            if (auto code = AcceleratorCommand(c)) zelto.HandleKey(*code);
    }

    // Members are built in the order of their declaration. Since zelto is constructed from values
    // and services, both must stay above it.
    ProgramValues values;
    FakeServices services;
    Zelto zelto{values, services};
};

TEST_F(ZeltoTest, EveryMenuItemIsACommand) {
    // One menu item asks for the name of the list file; this answer without text is queued for it,
    // as if the question were cancelled.
    services.answers.push_back(std::nullopt);
    for (const auto& e : CalculatorMenu()) {
        if (e.kind == MenuEntry::Item) {
            EXPECT_TRUE(zelto.SystemCommand(e.id)) << static_cast<int>(e.id);
        }
    }
    EXPECT_FALSE(zelto.SystemCommand(static_cast<MenuCommand>(0xF060)));  // the window's own close command
    // 600 is a real command (the end value). 600 + 65536 has the same low 16 bits, so an id cut
    // down to 16 bits on its way would be accepted here by mistake.
    EXPECT_FALSE(zelto.SystemCommand(static_cast<MenuCommand>(600 + 65536)));
}

// Ctrl+V reads the clipboard once, whatever it holds: one number goes into
// the active field as typed; anything else is the paste key with that text,
// after the front end heard of the key (to flash its button).
TEST_F(ZeltoTest, TheDesktopPasteReadsTheClipboardOnce) {
    // A case names the keys typed first, what the clipboard holds and the three fields expected
    // afterwards. For a task the fields show its second operand: "(1;2;3)+(4;5;6)" leaves 4;5;6 in
    // them. In "2,5" the comma is a decimal comma, so after "1;" the middle field becomes 2.5.
    struct Case {
        const char* name;
        const char* before;  // keys
        std::optional<std::string> clipboard;
        const char* shown;
        bool key;  // the paste key ran
        std::size_t boxes;
    } const cases[] = {
        {"a number", "1;", "2,5", "1;2.5;0", false, 0},
        {"a vector", "", "(1;2;3)", "1;2;3", true, 0},
        {"a task", "", "(1;2;3)+(4;5;6)", "4;5;6", true, 0},
        {"no number", "7", "abc", "7;0;0", true, 1},
        {"no text", "7", std::nullopt, "7;0;0", true, 0},
        {"a vector in the error state", "1;2;3/;0=", "(1;2;3)", "0;Error;0", true, 0},
    };
    // The cases share one calculator. C clears the fields but does not choose one, so the active
    // field is set back to the first by hand; otherwise "1;" could start in the field where the
    // last case stopped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Type("c");
        values.ActiveField = 0;
        Type(c.before);
        services.clipboardText = c.clipboard;
        services.clipboardReads = 0;
        services.boxes.clear();
        // The counter is compared before and after, because the typing above has already counted
        // keys of its own.
        const long long keys = zelto.Keys();
        std::vector<KeyCode> pressed;
        // The callback notes the codes announced to the front end. A plain number must leave the
        // list empty and the key count unchanged; anything else gives exactly one Paste.
        zelto.PasteDesktop([&](KeyCode code) { pressed.push_back(code); });
        EXPECT_EQ(services.clipboardReads, 1);
        EXPECT_EQ(services.Field(0) + ";" + services.Field(1) + ";" + services.Field(2), c.shown);
        EXPECT_EQ(pressed, c.key ? std::vector<KeyCode>{KeyCode::Paste} : std::vector<KeyCode>{});
        EXPECT_EQ(zelto.Keys() - keys, c.key ? 1 : 0);
        EXPECT_EQ(services.boxes.size(), c.boxes);
    }
    // The key itself still reads the clipboard.
    services.clipboardText = "(4;5;6)";
    // Clearing first makes sure the 6 comes from this paste.
    Type("ct");
    EXPECT_EQ(services.Field(2), "6");
}

// Ctrl+C copies the one number of a result that is one number, while the
// calculator still shows it; after a vector result, or once a key changed
// the fields, it copies the vector (nothing here).
TEST_F(ZeltoTest, TheOneNumberOfAResultIsWhatCtrlCCopies) {
    // Worked values: 1*4 + 2*5 + 3*6 = 32; the length of (3;4;0) is 5 and of (2;2;1) is 3; 100 at
    // 5 % for 2 years is 100 * 1.05 * 1.05 = 110.25. As a key the comma is the angle operator,
    // unlike the decimal comma in pasted text.
    const struct {
        const char* keys;
        std::optional<std::string> number;
    } cases[] = {
        {"1;2;3s4;5;6=", "32"},          // scalar product
        {"3;4x", "5"},                   // length, shown in a box only
        {"2;2;1x", "3"},                 // the length although the middle field holds 2
        {"1;0;0,0;1;0=", "90"},          // the angle: its degrees
        {"100;5;2z", "110.25"},          // compound interest
        {"100n", "90"},                  // currency
        {"1;2;3s4;5;6=;", "32"},         // the next field changes nothing shown
        {"1;2;3+4;5;6=", std::nullopt},  // a vector result
        {"1;2;3s4;5;6=5", std::nullopt},
        {"1;2;3s4;5;6=;_", std::nullopt},  // the sign of the middle field
        {"1;2;3s4;5;6=c", std::nullopt},
        {"7", std::nullopt},
    };
    // Each case gets fresh values and a fresh calculator, so a number left by one case cannot pass
    // for the result of the next. Only the fake services are shared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ProgramValues fresh;
        Zelto calculator(fresh, services);
        calculator.SetUp();
        // The optional is dereferenced without a check, so the key strings in the table may hold
        // accelerators only.
        for (char k : std::string(c.keys)) calculator.HandleKey(*AcceleratorCommand(k));
        EXPECT_EQ(calculator.OneNumberResult(), c.number);
    }
}

// The fake records the contexts in the order they were opened, so the list checks order as well as
// values. The "?" key asks for -1 instead of a numbered topic.
TEST_F(ZeltoTest, HelpCommandsOpenTheirContexts) {
    zelto.SystemCommand(MenuCommand::MainHelp);
    zelto.SystemCommand(MenuCommand::ClipboardHelp);
    zelto.SystemCommand(MenuCommand::CommandLineHelp);
    Type("?");
    EXPECT_EQ(services.help, (std::vector<int>{259, 256, 257, -1}));
}

// One calculator runs through vector arithmetic, interest, currency, length and copying in turn.
// The order matters, since the copied text at the end still depends on an earlier task.
TEST_F(ZeltoTest, KeysReachTheOperationsOfEveryPart) {
    Type("1;2;3+4;5;6=");
    EXPECT_EQ(services.Field(0), "5");
    EXPECT_EQ(services.Field(1), "7");
    EXPECT_EQ(services.Field(2), "9");
    Type("c1000;5;10z");
    // 1000 at 5 % for 10 years: 1000 * 1.05^10 = 1628.8946268.
    EXPECT_EQ(services.Field(0), "1628.8946268");
    // The interest task ended in the third field, and C leaves that one active. The ";" goes round
    // to the first field, which is the one the conversion reads: 100 becomes 90.
    Type("c;100n");
    EXPECT_EQ(services.Field(0), "90");
    Type("c3;4x");
    ASSERT_FALSE(services.boxes.empty());
    EXPECT_EQ(services.boxes.back().text, "5.00 length units");
    Type("o");
    // The left side is still the interest task: neither C nor the conversion nor the length
    // replaced that operand. The right side is the vector now in the fields.
    EXPECT_EQ(services.clipboardText, "(1000.00 ; 5.00 ; 10.00) = (3.00 ; 4.00 ; 0.00)");
}

TEST_F(ZeltoTest, ThePaymentTableHintFollowsThePicture) {
    // The process id in the name keeps test programs running at the same time out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("zelto-table-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    values.ListFileName = (dir / "plan.dat").string();
    // The unnamed stream is destroyed at the end of the statement. That writes and closes the file
    // before the command below reads it.
    std::ofstream(values.ListFileName) << "5 2 100 *\n";

    zelto.SystemCommand(MenuCommand::PaymentTable);
    ASSERT_NE(services.clipboardPicture, nullptr);
    // The list line asks for 2 years, and the picture is 18 * 3 + 80 = 134 high.
    EXPECT_EQ(services.clipboardPicture->Height(), 18 * 3 + 80);
    EXPECT_EQ(values.PaintbrushHint, 1);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].caption, "zelto: hint");

    // A table too tall for a picture is refused; the hint would then be false.
    values.PaintbrushHint = 0;
    // The boxes and the picture of the run before are removed, so that the checks below can only
    // see what the refused table leaves behind.
    services.boxes.clear();
    services.clipboardPicture.reset();
    // The same kind of line with 30000 in place of 2, which makes the table too tall.
    std::ofstream(values.ListFileName) << "5 30000 1 *\n";
    zelto.SystemCommand(MenuCommand::PaymentTable);
    EXPECT_EQ(services.clipboardPicture, nullptr);
    EXPECT_EQ(values.PaintbrushHint, 0);
    for (const auto& box : services.boxes) EXPECT_NE(box.caption, "zelto: hint");

    // A missing list file is reported (by the count and by the drawing) and
    // gives no table, so there is no hint that one was copied.
    values.PaintbrushHint = 0;
    // No picture check follows here; the two error boxes and the hint still at 0 show that nothing
    // was announced as copied.
    services.boxes.clear();
    values.ListFileName = (dir / "missing.dat").string();
    zelto.SystemCommand(MenuCommand::PaymentTable);
    ASSERT_EQ(services.boxes.size(), 2u);
    for (const auto& box : services.boxes) EXPECT_EQ(box.caption, "zelto: file open error");
    EXPECT_EQ(values.PaintbrushHint, 0);

    // An empty list file is a table without rows: copied, with the hint.
    services.boxes.clear();
    values.ListFileName = (dir / "empty.dat").string();
    // Opening the stream creates the file, and closing it at once leaves it with no bytes. This
    // differs from the missing file above, which is an error.
    std::ofstream(values.ListFileName).close();
    zelto.SystemCommand(MenuCommand::PaymentTable);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].caption, "zelto: hint");
    EXPECT_EQ(values.PaintbrushHint, 1);
    std::filesystem::remove_all(dir);
}

// Takes a snapshot of the calculator and the fakes, cancels the reading at different moments and
// compares everything with the snapshot. Both ways into the list file are tried, the key and the
// menu command.
TEST_F(ZeltoTest, CancelledListFileWorkLeavesEverythingAsItWas) {
    const auto dir = std::filesystem::temp_directory_path() / ("zelto-cancel-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    values.ListFileName = (dir / "long.dat").string();
    {
        // Long enough for the reading to ask a few times whether it goes on.
        std::ofstream file(values.ListFileName);
        // Each round writes 14 characters, so the file has about 4.2 million. The block around the
        // stream closes it before anything reads the file.
        for (int i = 0; i < 300000; ++i) file << "5 1 1\n3 2 1 *\n";
    }
    Calculator& calc = zelto.Calc();
    // Leaves an addition pending with its second operand half typed, so there is real work that a
    // cancelled reading could spoil.
    Type("7;8;9+1;2");
    // Marker values: a reading that stored its totals before it was finished would overwrite them.
    calc.ListCapital = 11;
    calc.ListRate = 12;
    calc.ListAddition = 13;
    services.clipboardText = "kept";
    // Copies the texts anew at each call, so the later calls show the current fields and not the
    // snapshot.
    auto Fields = [&] {
        return std::vector<std::string>(std::begin(calc.FieldText), std::end(calc.FieldText));
    };
    const auto fields = Fields();
    const auto state = calc.EntryState;
    const auto controls = services.controls;

    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"the list-file key", [&] { Type("l"); }},
        {"the table of annual payments", [&] { zelto.SystemCommand(MenuCommand::PaymentTable); }},
    };
    for (const auto& tc : cases) {
        // The number is how many questions are answered with "go on" before one is answered with
        // "stop". 0 stops at the first question, 2 in the middle of the reading.
        for (int checks : {0, 2}) {
            SCOPED_TRACE(std::string(tc.name) + ", cancelled after " + std::to_string(checks) + " questions");
            services.works.clear();
            services.workDone.clear();
            services.cancelAfterChecks = checks;
            tc.run();
            // The refused question is recorded too: 0 gives one entry, 2 gives three.
            EXPECT_EQ(services.workDone.size(), static_cast<std::size_t>(checks) + 1);
            // Work that was begun must also be ended when it is cancelled; otherwise the depth
            // would stay above 0.
            EXPECT_EQ(services.workDepth, 0);
            EXPECT_EQ(Fields(), fields);
            EXPECT_EQ(calc.EntryState, state);
            EXPECT_EQ(calc.ListCapital, 11);
            EXPECT_EQ(calc.ListRate, 12);
            EXPECT_EQ(calc.ListAddition, 13);
            EXPECT_EQ(services.controls, controls);
            EXPECT_TRUE(services.boxes.empty());
            EXPECT_EQ(services.clipboardText, "kept");
            EXPECT_EQ(services.clipboardPicture, nullptr);
            EXPECT_EQ(values.PaintbrushHint, 0);
        }
    }

    // Not cancelled, the same file is read to its end, its part done growing to 1.
    services.cancelAfterChecks = -1;
    // The value -1 set above means never cancel. The records are emptied so that only this full
    // reading is counted.
    services.works.clear();
    services.workDone.clear();
    Type("l");
    ASSERT_EQ(services.works.size(), 1u);
    EXPECT_EQ(services.works[0], "list file '" + values.ListFileName + "' is being read");
    ASSERT_GE(services.workDone.size(), 5u);
    // The parts done may repeat but must not go back. With the two checks below they stay above 0
    // and do not pass 1.
    EXPECT_TRUE(std::is_sorted(services.workDone.begin(), services.workDone.end()));
    EXPECT_GT(services.workDone.front(), 0);
    EXPECT_LE(services.workDone.back(), 1);
    EXPECT_NE(Fields(), fields);
    EXPECT_EQ(services.workDepth, 0);
    std::filesystem::remove_all(dir);
}

// Only one answer is queued, so the second question finds none and counts as Cancel. The recorded
// questions show that each one offers the name in use: first the default, then the name just
// entered.
TEST_F(ZeltoTest, TheListFileNameIsAskedAndShown) {
    services.answers.push_back(std::string("rates.dat"));
    zelto.SystemCommand(MenuCommand::ListFileName);
    EXPECT_EQ(values.ListFileName, "rates.dat");
    EXPECT_EQ(services.caption, "Zelto - [rates.dat]");
    zelto.SystemCommand(MenuCommand::ListFileName);  // Cancel
    EXPECT_EQ(values.ListFileName, "rates.dat");
    EXPECT_EQ(services.asked, (std::vector<std::string>{"vlist.dat", "rates.dat"}));
}

TEST_F(ZeltoTest, InfoBoxesNameTheProgramAndItsLicence) {
    zelto.SystemCommand(MenuCommand::About);
    zelto.SystemCommand(MenuCommand::Licence);
    ASSERT_EQ(services.boxes.size(), 2u);
    // The version macro must be a string literal, because it is joined to "Zelto " at compile
    // time.
    EXPECT_NE(services.boxes[0].text.find("Zelto " ZELTO_TEST_VERSION), std::string::npos);
    EXPECT_NE(services.boxes[0].text.find("MIT"), std::string::npos);
    EXPECT_NE(services.boxes[1].text.find("MIT"), std::string::npos);
}

// The division 2 / 0 in the middle field raises the error. An operator key would now be ignored,
// but a command from the pop-up still has to run and show its box.
TEST_F(ZeltoTest, MenuCommandsRunInTheErrorState) {
    Type("1;2;3/;0=");
    ASSERT_EQ(zelto.Calc().EntryState, EntryError);
    // Drops any box from the division, so the one counted below is that of the length.
    services.boxes.clear();
    zelto.SystemCommand(MenuCommand::VectorLength);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].caption, "length of displayed vector:");
}

// Each step is a key code for HandleKey, or a pop-up command: "#502" and the
// like; "[text]" puts text on the clipboard first.
struct ErrorRow {
    const char* name;
    // Four steps have names instead of numbers: "#euro-tiny" and "#dollar-huge" set a rate,
    // "#put-back" and "#put-back-huge" return a history entry. Steps run in order, so a rate is
    // changed after the number is typed and before the conversion key.
    std::vector<std::string> steps;
    const char* shown;  // the three field controls, joined by ";"
    EntryStateValue state;
};

TEST_F(ZeltoTest, AnErrorStaysVisibleInTheFieldItWasRaisedInAndOnlyThen) {
    const auto dir = std::filesystem::temp_directory_path() / ("zelto-errors-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string list = (dir / "growth.dat").string();
    // 2^60 is about 1.15e18, so a capital of 1000000 grows far beyond what a field can hold.
    std::ofstream(list) << "100 60\n";  // doubles the capital sixty times

    // The largest number a field takes is 999999999999999; adding 1 gives the error. Steps hold
    // key codes, not typed characters, so clear is "C" and the scalar product "P". Worked values:
    // (3;4;0) has length 5, so its unit vector is 0.6;0.8;0. The end value of 100 at 5 % for 3
    // years is 105 + 110.25 + 115.7625 = 331.0125.
    const ErrorRow rows[] = {
        {"end value too large, years field active", {"100;5;32767", "J"}, "100;0;Error", EntryError},
        {"compound interest too large, years field active",
         {"1000000;100;50", "Z"},
         "1000000;0;Error",
         EntryError},
        {"compound interest too large, rate field active",
         {"1000000;100;50;;", "Z"},
         "1000000;Error;0",
         EntryError},
        {"compound interest too large, capital field active",
         {"1000000;100;50;", "Z"},
         "Error;0;0",
         EntryError},
        {"compound interest that fits", {"1000;5;10", "Z"}, "1628.8946268;0;0", EntryTyping},
        {"list file too large, years field active", {"1000000;;", "L"}, "1000000;0;Error", EntryError},
        {"list file too large, capital field active", {"1000000", "L"}, "Error;0;0", EntryError},
        {"Euro too large, rate field active", {"5;", "#euro-tiny", "M"}, "5;Error;0", EntryError},
        {"dollar too large, capital field active", {"5", "#dollar-huge", "N"}, "Error;0;0", EntryError},
        {"operator key: division by zero", {"1;2;3/;0="}, "0;Error;0", EntryError},
        // A command that writes over "Error" leaves a finished value.
        {"normalise in the error state writes its unit vector",
         {"1;2;3/;0=", "[(3;4;0)]", "#509", "#502"},
         "0.6;0.8;0",
         EntryIdle},
        {"end value from the menu in the error state writes its result",
         {"1;2;3/;0=", "[(100;5;3)]", "#509", "#600"},
         "331.0125;0;0",
         EntryIdle},
        {"a vector pasted from the menu in the error state",
         {"1;2;3/;0=", "[(1;2;3)]", "#509"},
         "1;2;3",
         EntryIdle},
        {"a task pasted from the menu in the error state",
         {"1;2;3/;0=", "[(1;2;3)+(1;1;1)]", "#509", "="},
         "2;3;4",
         EntryIdle},
        {"normalise in the error state of a vector too short keeps it",
         {"1;2;3/;0=", "#502"},
         "0;Error;0",
         EntryError},
        {"end value from the menu in the error state raising its own",
         {"1;2;3/;0=", "[(100;5;32767)]", "#509", "#600"},
         "Error;0;0",
         EntryError},
        {"closing parenthesis keeps the error standing", {"(1;2;3/;0)", "5"}, "0;Error;0", EntryError},
        {"C leaves the error state", {"1;2;3/;0=", "C"}, "0;0;0", EntryIdle},
        // Every operator key but "=" clears the fields after its evaluation:
        // the error it raised goes back into the active field.
        {"division by zero, then +", {"1;2;3/;0+"}, "Error;0;0", EntryError},
        {"division by zero, then -", {"1;2;3/;0-"}, "Error;0;0", EntryError},
        {"division by zero, then *", {"1;2;3/;0*"}, "Error;0;0", EntryError},
        {"division by zero, then /", {"1;2;3/;0/"}, "Error;0;0", EntryError},
        {"division by zero, then Enter", {"1;2;3/;0\r"}, "Error;0;0", EntryError},
        {"division by zero, then the scalar product", {"1;2;3/;0P"}, "Error;0;0", EntryError},
        {"division by zero, then the vector product", {"1;2;3/;0K"}, "Error;0;0", EntryError},
        {"division by zero, then the angle", {"1;2;3/;0,"}, "Error;0;0", EntryError},
        {"sum too large, then Enter", {"999999999999999+1\r"}, "Error;0;0", EntryError},
        {"sum too large, then =", {"999999999999999+1="}, "Error;0;0", EntryError},
        {"scalar product too large, then +", {"999999999999999;1;1P1;1;1+"}, "Error;0;0", EntryError},
        {"scalar product too large, then + r *", {"999999999999999;1;1P1;1;1\x14"}, "Error;0;0", EntryError},
        {"vector product too large, then -",
         {"999999999999999;999999999999999;0K0;1;999999999999999-"},
         "Error;0;0",
         EntryError},
        {"error inside parentheses, then +", {"5-(1;2;3/;0)+"}, "0;Error;0", EntryError},
        {"an operator key in the error state is ignored", {"1;2;3/;0=+"}, "0;Error;0", EntryError},
        {"an operator key after an error-free division", {"4;4;4/;2+"}, "0;0;0", EntryIdle},
        {"pasted number too large", {"[1e20]", "T"}, "Error;0;0", EntryError},
        {"pasted vector too large from the menu", {"[(1;1e20;3)]", "#509"}, "Error;0;3", EntryError},
        {"pasted task too large, then +", {"[(1;0;0)+(1e16;0;0)]", "T", "+"}, "Error;0;0", EntryError},
        {"pasted task that overflows, then +",
         {"[(999999999999999;0;0)+(1;0;0)]", "T", "+"},
         "Error;0;0",
         EntryError},
        {"recall ends the error state", {"1;2;3\x15", "C/;0=", "#23"}, "1;2;3", EntryIdle},
        {"put back ends the error state", {"1;2;3/;0=", "#put-back"}, "5;-7;9", EntryIdle},
        {"put back after a result, then a digit starts a new number",
         {"1+2=", "#put-back", "4"},
         "4;-7;9",
         EntryTyping},
        {"put back inside parentheses, then an operator evaluates nothing",
         {"1+(2", "#put-back", "+"},
         "0;0;0",
         EntryIdle},
        {"put back while typing, then a digit starts a new number",
         {"1;2;3", "#put-back", "4"},
         "5;-7;4",
         EntryTyping},
        {"put back of a value too large", {"1;2;3", "#put-back-huge"}, "5;Error;9", EntryError},
    };
    for (const ErrorRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Some rows replace a rate, so the ordinary ones are restored before each row.
        values.EuroRate = 1.95583;
        values.DollarRate = 0.9;
        values.ListFileName = list;
        zelto.HandleKey(KeyCode::Clear);
        // C does not close parentheses, and a row may end inside one. Each round closes one level
        // and clears again, since closing can leave a value or an error in the fields. The comma
        // makes both calls the body of the loop.
        while (zelto.Calc().ParenDepth > 0)
            zelto.HandleKey(KeyCode::CloseParen), zelto.HandleKey(KeyCode::Clear);
        // The expected field of an error depends on the active field, so every row has to start in
        // the first one.
        values.ActiveField = 0;
        for (const std::string& step : row.steps) {
            if (step == "#euro-tiny") {
                // 5 divided by 1e-300 is 5e300, far too large for a field.
                values.EuroRate = 1e-300;
            } else if (step == "#dollar-huge") {
                values.DollarRate = 1e300;
            } else if (step == "#put-back") {
                zelto.PutBack(HistoryEntry{"", {5, -7, 9}});
            } else if (step == "#put-back-huge") {
                // The typed "1;2;3" left the third field active. The middle one is chosen here,
                // the same that receives 1e15, one more than the largest number allowed.
                values.ActiveField = 1;
                zelto.PutBack(HistoryEntry{"", {5, 1e15, 9}});
            } else if (step[0] == '#') {
                // Reads the number after "#", so "#502" becomes command 502. The named steps must
                // be tested before this branch, because std::stoi throws on text such as
                // "euro-tiny".
                zelto.SystemCommand(static_cast<MenuCommand>(std::stoi(step.substr(1))));
            } else if (step[0] == '[') {
                // Cuts off the two brackets: "[(1;2;3)]" has 9 characters, and the 7 from position
                // 1 are "(1;2;3)".
                services.clipboardText = step.substr(1, step.size() - 2);
            } else {
                // Goes to HandleKey without the accelerator table, so codes such as \x14 or \r in
                // a step arrive unchanged.
                for (char c : step) zelto.HandleKey(CodeOf(c));
            }
        }
        EXPECT_EQ(services.Field(0) + ";" + services.Field(1) + ";" + services.Field(2), row.shown);
        EXPECT_EQ(zelto.Calc().EntryState, row.state);
    }
    std::filesystem::remove_all(dir);
}

// Every key and every pop-up command, from states one step from an error:
// whenever the calculator is in the error state afterwards, a field shows
// "Error", so that a keypad that accepts only C never looks like a working one.
TEST(ErrorStateIsShown, AfterEveryKeyAndEveryCommand) {
    // These are key codes, as in the table above. Most states stop just before the key that would
    // evaluate them, so that the action tried next is what raises the error.
    const char* states[] = {
        "999999999999999+1",                                      // a sum too large, pending
        "999999999999999;1;1P1;1;1",                              // a scalar product too large, pending
        "1;2;3/;0",                                               // a division by zero, pending
        "5-(1;2;3/;0",                                            // the same inside parentheses
        "1000000;100;50",                                         // compound interest too large
        "1;2;3/;0=",                                              // the error state itself
        "999999999999999;999999999999999;0K0;1;999999999999999",  // a vector product too large
    };
    std::vector<std::function<void(Zelto&)>> actions;
    // The code is captured by value, because the functions run long after this loop has ended.
    for (int c = 0; c < 128; ++c)
        actions.push_back([c](Zelto& z) { z.HandleKey(CodeOf(static_cast<char>(c))); });
    for (const MenuEntry& e : CalculatorMenu())
        if (e.kind == MenuEntry::Item) actions.push_back([id = e.id](Zelto& z) { z.SystemCommand(id); });
    // Two history entries: 1e15 is too large and must raise an error that shows, while the second
    // fits and must end one.
    actions.push_back([](Zelto& z) { z.PutBack(HistoryEntry{"", {1e15, 2, 3}}); });
    actions.push_back([](Zelto& z) { z.PutBack(HistoryEntry{"", {1, 2, 3}}); });

    // The clipboard texts cover a vector with a component too large, a vector that fits, a task
    // whose result is too large and a plain number. They matter to the actions that paste.
    for (const char* state : states)
        for (const char* clip : {"(1;1e20;3)", "(1;2;3)", "(1;2;3)*1e20", "5"}) {
            for (std::size_t a = 0; a < actions.size(); ++a) {
                // Everything is built anew for each action, so a failure depends only on the
                // state, the clipboard and the action named in the message.
                ProgramValues values;
                // The directory does not exist, so the list-file actions take their failure path
                // and read no file of the machine running the test.
                values.ListFileName = "/nonexistent/zelto/plan.dat";
                FakeServices services;
                services.clipboardText = clip;
                Zelto zelto(values, services);
                zelto.SetUp();
                for (const char* k = state; *k; ++k) zelto.HandleKey(CodeOf(*k));
                actions[a](zelto);
                const bool error = zelto.Calc().EntryState == EntryError;
                bool shown = false;
                for (int i = 0; i < 3; ++i) shown = shown || services.Field(i) == "Error";
                // Reads as "if there is an error, it is shown"; actions that end without an error
                // pass. In the message, an action number below 128 is the key code itself. The
                // menu items follow in menu order, and the last two numbers are the put-backs.
                EXPECT_TRUE(!error || shown)
                    << state << ", clipboard " << clip << ", then action " << a << ": "
                    << services.Field(0) + ";" + services.Field(1) + ";" + services.Field(2);
            }
        }
}

}  // namespace
}  // namespace zelto
