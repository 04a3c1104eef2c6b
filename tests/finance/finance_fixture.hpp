#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/calculator.hpp"
#include "support/fake_host.hpp"
#include "support/fake_services.hpp"

namespace zelto::testing {

// A fresh calculator, set up as after the window exists, and a private
// directory for the files a test writes.
class FinanceTest : public ::testing::Test {
public:
    FinanceTest();
    ~FinanceTest() override;

    // Writes the bytes to a file of that name in the test's directory.
    std::string WriteFile(const std::string& name, const std::string& bytes);
    // Files that exist but cannot be read as text, made in the test's
    // directory (a device is taken from /dev). The cause the readers give.
    struct Unreadable {
        std::string what;
        std::string path;
        std::string cause;
    };
    // As root, permission bits do not stop a read: that case is left out.
    std::vector<Unreadable> UnreadableFiles();
    // Puts the values into fields 0, 1 and 2 as typed numbers.
    void SetFields(double f0, double f1, double f2);

    ProgramValues values;
    FakeServices services;
    FakeHost host;
    Calculator calc{values, services, host};
    std::filesystem::path dir;
};

// A file's bytes as they are on the disk ("" when it cannot be read).
std::string ReadBytes(const std::filesystem::path& file);
// The names in a folder, sorted: what a write left beside its file.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);
// A file's permission bits, not following a link; -1 when it is not there.
int ModeOf(const std::filesystem::path& file);

// x^n by repeated multiplication (n >= 0), independent of pow.
double Power(double x, int n);
// The text of a field after rounding to seven decimals, without its sign.
std::string SevenDecimals(double x);

}  // namespace zelto::testing
