/*
 * Checks compound interest, the end value of yearly payments and the currency conversion. A test
 * puts numbers into the three fields, calls the function on the calculator directly, and compares
 * the calculator's own state with the text the fake services hold for each field. Results that
 * cannot be shown must end in the error state, while refused years must leave the inputs as typed
 * and show one message box.
 */
#include <cmath>
#include <string>

#include "finance/finance_fixture.hpp"
#include "finance/interest.hpp"

namespace zelto::testing {
namespace {

using InterestTest = FinanceTest;

struct InterestCase {
    const char* name;
    double capital, rate, years;
    std::string shown;  // field 0 as shown, rounded to seven decimals
};

// The calculator keeps the sign apart from the digits: -281.216 is the text "281.216" with
// FieldNegative 1, while the services show both together. A successful calculation also resets
// fields 1 and 2 to "0" and opens no box.
void ExpectResult(FinanceTest& t, const InterestCase& c) {
    SCOPED_TRACE(c.name);
    const bool negative = c.shown[0] == '-';
    EXPECT_EQ(t.calc.FieldText[0], c.shown.substr(negative ? 1 : 0));
    EXPECT_EQ(t.calc.FieldNegative[0], negative ? 1 : 0);
    EXPECT_EQ(t.services.Field(0), c.shown);
    EXPECT_EQ(t.services.Field(1), "0");
    EXPECT_EQ(t.services.Field(2), "0");
    EXPECT_EQ(t.calc.EntryState, EntryIdle);
    // The operand keeps the inputs, not the result.
    EXPECT_EQ(t.calc.Operand[0][2], c.years);
    EXPECT_TRUE(t.services.boxes.empty());
}

TEST_F(InterestTest, CompoundInterestRaisesTheGrowthFactorToTheYears) {
    const InterestCase cases[] = {
        {"ten years", 1000, 5, 10, "1628.8946268"},     // 1000 * 1.05^10
        {"half a year", 1000, 5, 0.5, "1024.6950766"},  // 1000 * sqrt(1.05)
        {"discounting", 1000, 5, -2, "907.0294785"},    // 1000 / 1.05^2
        {"no interest", 1000, 0, 7, "1000"},
        {"negative capital", -250, 4, 3, "-281.216"},  // -250 * 1.04^3
    };
    for (const auto& c : cases) {
        SetFields(c.capital, c.rate, c.years);
        CompoundInterest(calc);
        ExpectResult(*this, c);
    }
}

TEST_F(InterestTest, EndValueSumsPaymentsAtTheStartOfEachYear) {
    // A payment earns interest for the year it is made in, so the smallest power is 1.05^1. Years
    // lose their fraction first: 2.9 counts as 2 and gives 105 + 110.25 = 215.25, and 0.9 counts
    // as 0, an empty sum.
    const InterestCase cases[] = {
        {"three years", 100, 5, 3, "331.0125"},      // 100 * (1.05^3 + 1.05^2 + 1.05)
        {"years truncated", 100, 5, 2.9, "215.25"},  // 100 * (1.05^2 + 1.05)
        {"less than a year", 100, 5, 0.9, "0"},      {"no years", 100, 5, 0, "0"},
        {"negative years", 100, 5, -3, "0"},         {"far negative years", 100, 5, -1e15, "0"},
        {"largest count", 100, 0, 32767, "3276700"},
    };
    for (const auto& c : cases) {
        SetFields(c.capital, c.rate, c.years);
        EndValueOfPayments(calc);
        ExpectResult(*this, c);
    }
}

TEST_F(InterestTest, EndValueRefusesYearsItsCountCannotHold) {
    const double inf = HUGE_VAL;
    const double nan = std::nan("");
    // The largest count accepted is 32767, so 32768 is the first one refused. Infinity gets the
    // same message, but NaN, which compares false with any limit, has its own, whatever its sign.
    struct Row {
        const char* name;
        const char* yearsText;  // typed into field 2, or nullptr
        double operandYears;    // with two components: the years left in the operand
        const char* message;
    } rows[] = {
        {"one year too many", "32768", 0, EndValueYearsMessage},
        {"fifteen digits", "1000000000000000", 0, EndValueYearsMessage},
        {"far too many", "1e300", 0, EndValueYearsMessage},
        {"infinite years in the operand", nullptr, inf, EndValueYearsMessage},
        {"years that are no number", nullptr, nan, EndValueYearsNaNMessage},
        {"negative years that are no number", nullptr, -nan, EndValueYearsNaNMessage},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        services.boxes.clear();
        // With three components the years come from the text of field 2, with two from the
        // operand. The order matters: SetFields fills the fields first, then the row's text or
        // operand replaces the years.
        calc.ComponentCount = row.yearsText ? 3 : 2;
        SetFields(100, 5, 0);
        if (row.yearsText) calc.FieldText[2] = row.yearsText;
        calc.Operand[0][2] = row.operandYears;
        EndValueOfPayments(calc);
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_EQ(services.boxes[0].text, row.message);
        EXPECT_EQ(services.boxes[0].caption, EndValueYearsCaption);
        // A refusal keeps the inputs, unlike a finished calculation, which puts the result into
        // field 0 and "0" into the others.
        EXPECT_EQ(calc.FieldText[0], "100");
        EXPECT_EQ(calc.FieldText[2], row.yearsText ? row.yearsText : "0");
        EXPECT_EQ(calc.EntryState, EntryIdle);
    }
}

TEST_F(InterestTest, OverflowingResultEntersTheErrorStateAndStillClearsTheInputs) {
    SetFields(1000, 5, 1000);  // 1000 * 1.05^1000 has far more than 15 digits
    CompoundInterest(calc);
    // The result is about 1.5e24, 25 digits before the point.
    EXPECT_EQ(calc.EntryState, EntryError);
    EXPECT_EQ(calc.FieldText[1], "0");
    EXPECT_EQ(calc.FieldText[2], "0");
}

TEST_F(InterestTest, CurrencyKeysConvertFieldZeroOnly) {
    struct Case {
        const char* name;
        KeyCode key;
        const char* expected;  // 100 / 1.95583 and 100 * 0.9, rounded to seven decimals
    };
    const Case cases[] = {{"Euro", KeyCode::Euro, "51.1291881"}, {"dollar", KeyCode::Dollar, "90"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetFields(100, 7, 8);
        // Emptied for each row, so that the count below tells what this conversion alone has
        // written.
        services.controls.clear();
        // The Euro rate divides and the dollar rate multiplies; both work on field 0 and leave the
        // operand at 0.
        ConvertCurrency(calc, *CurrencyOf(c.key));
        EXPECT_EQ(calc.FieldText[0], c.expected);
        EXPECT_EQ(services.Field(0), c.expected);
        EXPECT_EQ(calc.FieldText[1], "7");
        EXPECT_EQ(calc.FieldText[2], "8");
        EXPECT_EQ(services.controls.count(FirstFieldId + 1), 0u);
        EXPECT_EQ(calc.Operand[0][0], 0);
    }
}

TEST_F(InterestTest, CurrencyKeysUseTheRatesRead) {
    values.EuroRate = 2;
    values.DollarRate = 1.5;
    SetFields(-9, 0, 0);
    ConvertCurrency(calc, *CurrencyOf(KeyCode::Euro));
    EXPECT_EQ(calc.FieldText[0], "4.5");
    EXPECT_EQ(calc.FieldNegative[0], 1);
    // The second conversion starts from the first one's result: -9 / 2 = -4.5, then -4.5 * 1.5 =
    // -6.75, with the sign kept outside the text.
    ConvertCurrency(calc, *CurrencyOf(KeyCode::Dollar));
    EXPECT_EQ(calc.FieldText[0], "6.75");
}

TEST_F(InterestTest, EuroRateOfZeroGivesTheErrorState) {
    // The rate is the divisor here, so 100 / 0 gives no finite number to show.
    values.EuroRate = 0;
    SetFields(100, 0, 0);
    ConvertCurrency(calc, *CurrencyOf(KeyCode::Euro));
    EXPECT_EQ(calc.EntryState, EntryError);
}

}  // namespace
}  // namespace zelto::testing
