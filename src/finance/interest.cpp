#include "finance/interest.hpp"

#include <algorithm>
#include <cmath>

#include "engine/calculator.hpp"
#include "finance/capital_trace.hpp"
#include "platform/services.hpp"

namespace zelto {

namespace {

// The year count of the end value is the historical 16-bit count. Larger
// values are refused rather than wrapped around or looped over for ages.
constexpr double MaxPaymentYears = 32767;

double GrowthFactor(double percentPerYear) { return percentPerYear / 100 + 1; }

// Results go into field 0; the two inputs that produced them are cleared.
// The zeros must not cover the "Error" of a result that did not fit.
void WriteInterestResult(Calculator& calc, double result) {
    const int mark = calc.ErrorMark();
    calc.WriteField(0, result);
    calc.WriteField(1, 0);
    calc.WriteField(2, 0);
    calc.ShowAllFields();
    calc.KeepErrorShown(mark);
}

// Field 0 takes the converted value; an error it raises is shown at once.
void WriteConversion(Calculator& calc, double result) {
    const int mark = calc.ErrorMark();
    calc.WriteField(0, result);
    calc.ShowField(ShowFlag::FieldText, 0);
    calc.KeepErrorShown(mark);
}

}  // namespace

void CompoundInterest(Calculator& calc) {
    calc.LoadOperand();
    const double* in = calc.Operand[0];
    WriteInterestResult(calc, CompoundCapital(in[0], in[1], in[2]));
}

bool EndValueOfPayments(Calculator& calc) {
    calc.LoadOperand();
    const double* in = calc.Operand[0];
    double years = in[2];
    // Checked as a double first: converting an out-of-range value is undefined.
    if (std::isnan(years)) {
        calc.Svc.MessageBox(BoxOwner::MainWindow, EndValueYearsNaNMessage, EndValueYearsCaption);
        return false;
    }
    if (!(years < MaxPaymentYears + 1)) {
        calc.Svc.MessageBox(BoxOwner::MainWindow, EndValueYearsMessage, EndValueYearsCaption);
        return false;
    }
    WriteInterestResult(calc, EndValue(in[0], in[1], years));
    return true;
}

double CompoundCapital(double capital, double percentPerYear, double years, CapitalTrace* trace) {
    const double q = GrowthFactor(percentPerYear);
    // Fractional and negative years go into the power unchanged.
    const auto after = [&](double n) { return std::pow(q, n) * capital; };
    const double result = after(years);
    if (!trace) return result;
    // Endless years have no place on the chart's axis: the result alone.
    if (!std::isfinite(years)) {
        trace->Add(0, result);
        return result;
    }
    trace->Add(0, capital);
    // Whole years towards n (a negative n discounts backwards), then n itself.
    const double sign = years < 0 ? -1 : 1, whole = std::floor(std::fabs(years));
    if (whole > static_cast<double>(MaxChartYears)) trace->MarkCut();
    for (double k = 1; k <= std::min(whole, static_cast<double>(MaxChartYears)) && sign * k != years; ++k)
        trace->Add(sign * k, after(sign * k));
    if (years != 0) trace->Add(years, result);
    return result;
}

double EndValue(double payment, double percentPerYear, double years, CapitalTrace* trace) {
    // Truncated toward zero; fractions of a year and negative counts pay nothing.
    const int count = years >= 1 ? static_cast<int>(std::min(years, MaxPaymentYears)) : 0;
    const double q = GrowthFactor(percentPerYear);
    double sum = 0;
    // The chart's capital grows year by year; the result is summed from the
    // highest power q^n down to q^1, in this order, and ends the chart.
    double capital = 0;
    if (trace) trace->Add(0, 0);
    for (int i = 0; i < count; ++i) {
        sum = std::pow(q, static_cast<double>(count - i)) * payment + sum;
        if (!trace) continue;
        capital = payment + capital;
        trace->Add(i, capital, true);
        capital = q * capital;
        trace->Add(i + 1, i + 1 == count ? sum : capital);
    }
    return sum;
}

void ConvertCurrency(Calculator& calc, const Currency& currency) {
    WriteConversion(calc, Converted(currency, calc.Values, calc.ReadField(0)));
}

}  // namespace zelto
