#include "finance/interest.hpp"

#include <cmath>

#include "engine/calculator.hpp"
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
    double q = GrowthFactor(in[1]);
    // Fractional and negative years go into the power unchanged.
    WriteInterestResult(calc, std::pow(q, in[2]) * in[0]);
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
    // Truncated toward zero; fractions of a year and negative counts pay nothing.
    int count = years > 0 ? static_cast<int>(years) : 0;
    double q = GrowthFactor(in[1]);
    double sum = 0;
    // From the highest power q^n down to q^1, in this order.
    for (int i = 0; i < count; ++i) sum = std::pow(q, static_cast<double>(count - i)) * in[0] + sum;
    WriteInterestResult(calc, sum);
    return true;
}

void ConvertCurrency(Calculator& calc, const Currency& currency) {
    WriteConversion(calc, Converted(currency, calc.Values, calc.ReadField(0)));
}

}  // namespace zelto
