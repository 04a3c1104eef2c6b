#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/calculator.hpp"
#include "engine/host.hpp"
#include "engine/program_values.hpp"
#include "support/fake_host.hpp"
#include "support/fake_services.hpp"

namespace zelto_clipboard_tests {

using zelto::testing::FakeHost;

// Remembers what the clipboard held when each box was shown, so a test can
// tell whether the box came before the clipboard was written.
struct OrderedServices : zelto::testing::FakeServices {
    std::optional<std::string> clipboardAtLastBox;
    void MessageBox(zelto::BoxOwner owner, const zelto::Text& text, const zelto::Text& caption) override {
        clipboardAtLastBox = clipboardText;
        FakeServices::MessageBox(owner, text, caption);
    }
};

// A fresh calculator, set up as once the window exists.
class ClipboardTest : public ::testing::Test {
protected:
    ClipboardTest() { calc.SetUp(); }

    void SetFields(const std::string (&texts)[3], const int (&negative)[3] = {0, 0, 0}) {
        for (int i = 0; i < 3; ++i) {
            calc.FieldText[i] = texts[i];
            calc.FieldNegative[i] = negative[i];
        }
    }
    void SetOperand(double a, double b, double c) {
        calc.Operand[0][0] = a;
        calc.Operand[0][1] = b;
        calc.Operand[0][2] = c;
    }

    // A task under way (fields 4, 5, 6 with the middle one negative, an
    // operand, a pending +), to see that a paste leaves it as it was.
    void StartTask(zelto::EntryStateValue state) {
        SetFields({"4", "5", "6"}, {0, 1, 0});
        SetOperand(-7, -7, -7);
        calc.PendingOp[0] = zelto::KeyCode::Plus;
        calc.EntryState = state;
        svc.controls.clear();
        svc.boxes.clear();
        host.labelPaints = 0;
    }
    void ExpectTaskUnchanged(zelto::EntryStateValue state) {
        EXPECT_EQ(calc.FieldText[0] + ";" + calc.FieldText[1] + ";" + calc.FieldText[2], "4;5;6");
        EXPECT_EQ(calc.FieldNegative[1], 1);
        EXPECT_EQ(calc.Operand[0][0], -7);
        EXPECT_EQ(calc.PendingOp[0], zelto::KeyCode::Plus);
        EXPECT_EQ(calc.EntryState, state);
        EXPECT_TRUE(svc.controls.empty());
        EXPECT_EQ(host.labelPaints, 0);
    }

    zelto::ProgramValues values;
    OrderedServices svc;
    FakeHost host;
    zelto::Calculator calc{values, svc, host};
};

}  // namespace zelto_clipboard_tests
