#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/calculator.hpp"
#include "support/fake_host.hpp"
#include "support/fake_services.hpp"

namespace zelto::testing {

// Command code of one character of a key string. Printable codes stand for
// themselves; the codes without a character of their own get stand-ins.
inline KeyCode KeyOf(char c) {
    switch (c) {
        case '~': return KeyCode::Backspace;
        case 'E': return KeyCode::Enter;
        case 'R': return KeyCode::MoveToOperand;  // "+ r *"
        case '!': return KeyCode::Memory1;
        case '@': return KeyCode::Memory2;
        default: return CodeOf(c);
    }
}

// A calculator as the window has it after its set-up, with what it shows.
struct FreshCalculator {
    FreshCalculator() {
        host.calc = &calc;
        calc.SetUp();
    }

    void Press(const std::string& keys) {
        for (char c : keys) calc.HandleKey(KeyOf(c));
    }

    // The shown texts of the three fields, joined by ";".
    std::string Shown() const {
        std::string out;
        for (int i = 0; i < 3; ++i) out += (i ? ";" : "") + svc.Field(i);
        return out;
    }

    // The entry as the fields hold it, whether shown or not.
    std::string Texts() const {
        std::string out;
        for (int i = 0; i < 3; ++i) out += (i ? ";" : "") + calc.ShownText(i);
        return out;
    }

    ProgramValues values;
    FakeServices svc;
    FakeHost host;
    Calculator calc{values, svc, host};
};

// The same for a test of its own; a table of cases takes a FreshCalculator per case.
class EngineTest : public ::testing::Test, public FreshCalculator {};

}  // namespace zelto::testing
