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
            EXPECT_FALSE(row.componentwise || row.scalarRight || row.symbol) << row.name;
        }
    }
}

}  // namespace
}  // namespace zelto
