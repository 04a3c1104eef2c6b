#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/calculator.hpp"
#include "support/fake_services.hpp"

namespace zelto::testing {

// The finance code needs no painting and calls none of the host's keys.
class NullHost : public CalculatorHost {
public:
    void PaintOperand() override {}
    void PaintMarker() override {}
    void PaintOpLabel() override {}
    void CompoundInterest() override {}
    void EndValueOfPayments() override {}
    void ConvertEuro() override {}
    void ConvertDollar() override {}
    void EvaluateListFile() override {}
    void CopyAsText(int) override {}
    void PasteFromClipboard() override {}
    void RenderAnglePicture(double, double, double) override {}
};

// A fresh calculator, set up as after the window exists, and a private
// directory for the files a test writes.
class FinanceTest : public ::testing::Test {
public:
    FinanceTest();
    ~FinanceTest() override;

    // Writes the bytes to a file of that name in the test's directory.
    std::string WriteFile(const std::string& name, const std::string& bytes);
    // Puts the values into fields 0, 1 and 2 as typed numbers.
    void SetFields(double f0, double f1, double f2);

    ProgramValues values;
    FakeServices services;
    NullHost host;
    Calculator calc{values, services, host};
    std::filesystem::path dir;
};

// x^n by repeated multiplication (n >= 0), independent of pow.
double Power(double x, int n);
// The text of a field after rounding to seven decimals, without its sign.
std::string SevenDecimals(double x);

}  // namespace zelto::testing
