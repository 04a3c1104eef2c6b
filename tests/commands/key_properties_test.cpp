// Every key has its row in the key table, and the interpreter agrees with it.
#include "engine/key_properties.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "commands/keypad.hpp"
#include "engine/calculator.hpp"
#include "support/fake_host.hpp"
#include "support/fake_services.hpp"

namespace zelto {
namespace {

TEST(KeyProperties, EveryButtonAndEveryKeyOfTheKeyboardHasItsRow) {
    for (const KeyDescription& key : Keypad()) {
        const KeyProperties row = KeyPropertiesOf(key.code);
        ASSERT_NE(row.name, nullptr) << key.caption;
        // A screen reader reads digits well; every other caption needs words.
        if (!std::isdigit(static_cast<unsigned char>(key.caption[0]))) {
            EXPECT_NE(row.spokenName, nullptr) << key.caption;
        }
        // Every button says in its tooltip what it does.
        EXPECT_NE(row.tip, nullptr) << key.caption;
    }
    for (int c = 33; c < 127; ++c) {
        if (const auto code = AcceleratorCommand(static_cast<char>(c))) {
            EXPECT_NE(KeyPropertiesOf(*code).name, nullptr) << static_cast<char>(c);
        }
    }
    for (VirtualKey key : {VirtualKey::Enter, VirtualKey::Backspace, VirtualKey::F1})
        EXPECT_NE(KeyPropertiesOf(AcceleratorCommand(key)).name, nullptr);
    // Bytes that are no code have no row; no two codes share one.
    EXPECT_EQ(KeyPropertiesOf(CodeOf('x')).name, nullptr);
    std::set<std::string> names;
    for (int c = 0; c < 128; ++c) {
        const KeyProperties row = KeyPropertiesOf(CodeOf(static_cast<char>(c)));
        if (row.name) {
            EXPECT_TRUE(names.insert(row.name).second) << row.name;
        }
        // A key computing on its own says what its history entry shows.
        EXPECT_EQ(row.historyCaption != nullptr, row.historyOperands != HistoryOperands::None) << c;
    }
}

// A key marked as an operator becomes the pending operator; no other key does.
TEST(KeyProperties, TheInterpreterTakesExactlyTheOperatorRowsAsOperators) {
    for (int c = 0; c < 128; ++c) {
        const KeyCode code = CodeOf(static_cast<char>(c));
        const KeyProperties row = KeyPropertiesOf(code);
        if (!row.name) continue;
        ProgramValues values;
        testing::FakeServices svc;
        testing::FakeHost host;
        Calculator calc(values, svc, host);
        host.calc = &calc;
        calc.SetUp();
        for (char k : std::string("1;2;3-4;5;6")) calc.HandleKey(CodeOf(k));
        calc.HandleKey(code);
        EXPECT_EQ(calc.PendingOp[0] == code, row.isOperator) << row.name;
        // Only operators work component by component or take a scalar.
        if (!row.isOperator) {
            EXPECT_FALSE(row.step != ComponentStep::None || row.scalarRight || row.symbol || row.pasteRank)
                << row.name;
        }
    }
}

// A button's tooltip: its caption, its row's words and its keys, as the
// accessible description names them.
TEST(KeyProperties, TooltipsNameCaptionWordsAndKeys) {
    const struct {
        const char* caption;
        const char* tip;
    } rows[] = {
        {"Kn", "Kn \u2014 compound interest: capital ; rate in % per year ; years. Key z"},
        {"s.p.", "s.p. \u2014 scalar product of the operand and the entry. Key s"},
        {"=", "= \u2014 equals: computes the pending task. Keys = or Enter"},
        {"M1", "M1 \u2014 stores the entry and the operand in memory 1 (the pop-up recalls them)."},
        {"copy", "copy \u2014 copies the task as text, after a result the vector, and shows it. Key o"},
        {"$", "$ \u2014 dollar conversion: the first field times the dollar rate of the settings file."},
    };
    for (const auto& row : rows) {
        const KeyDescription* key = FindButtonByCaption(row.caption);
        ASSERT_NE(key, nullptr) << row.caption;
        EXPECT_EQ(ButtonTip(*key).English(), row.tip);
    }
}

// A pasted task looks for each operator's symbol once, in the rank its row gives.
TEST(KeyProperties, PasteRanksAreDistinct) {
    std::set<int> ranks;
    for (int c = 0; c < 128; ++c) {
        const KeyProperties row = KeyPropertiesOf(CodeOf(static_cast<char>(c)));
        if (row.pasteRank) {
            EXPECT_TRUE(ranks.insert(row.pasteRank).second) << row.name;
        }
    }
}

}  // namespace
}  // namespace zelto
