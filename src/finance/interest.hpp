#pragma once

#include "engine/calculator.hpp"
#include "engine/currency.hpp"
#include "platform/translatable.hpp"

namespace zelto {

class Calculator;
class CapitalTrace;

// Field 0 a capital or yearly payment, field 1 a rate in percent per year,
// field 2 a number of years.
void CompoundInterest(Calculator& calc);
// False when it refused the number of years (and wrote nothing).
bool EndValueOfPayments(Calculator& calc);
// Field 0 converted at the currency's rate.
void ConvertCurrency(Calculator& calc, const Currency& currency);

// The values the two keys write into field 0, from their inputs (rates in
// percent per year). With a trace, the same computation also gives the
// capital year by year for the chart; its last value is the result itself.
// Kn traces at most MaxChartYears whole years, then the years asked for.
double CompoundCapital(double capital, double percentPerYear, double years, CapitalTrace* trace = nullptr);
// A payment at the start of each year, for the years as e.v. counts them:
// truncated, none below one, at most 32767 (EndValueOfPayments refuses more).
double EndValue(double payment, double percentPerYear, double years, CapitalTrace* trace = nullptr);

// Shown by EndValueOfPayments for more years than its count holds (32767);
// the fields are left as they were.
inline constexpr const char* EndValueYearsMessage =
    ZELTO_TEXT("zelto", "number of years too large (at most 32767)");
// A year count that is no number at all (only the operand can hold one, with
// two components in use) is neither too large nor too small.
inline constexpr const char* EndValueYearsNaNMessage = ZELTO_TEXT("zelto", "number of years is not a number");
inline constexpr const char* EndValueYearsCaption = UserEntryErrorCaption;

}  // namespace zelto
