#include "finance/finance_fixture.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>

namespace zelto::testing {

FinanceTest::FinanceTest() {
    std::random_device random;
    dir = std::filesystem::temp_directory_path() /
          ("zelto-finance-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(dir);
    calc.SetUp();
}

FinanceTest::~FinanceTest() {
    std::error_code error;
    std::filesystem::remove_all(dir, error);
}

std::string FinanceTest::WriteFile(const std::string& name, const std::string& bytes) {
    auto path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

void FinanceTest::SetFields(double f0, double f1, double f2) {
    const double v[3] = {f0, f1, f2};
    for (int i = 0; i < 3; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%.10g", std::fabs(v[i]));
        calc.FieldText[i] = text;
        calc.FieldNegative[i] = v[i] < 0;
    }
}

double Power(double x, int n) {
    double p = 1;
    for (int i = 0; i < n; ++i) p *= x;
    return p;
}

std::string SevenDecimals(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.7f", std::fabs(x));
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace zelto::testing
