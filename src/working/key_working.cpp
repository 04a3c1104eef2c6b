// The workings of the financial keys: compound interest (Kn), the end value
// of annual payments (e.v.), the list file (KnL) and the currencies.

#include <cmath>

#include "engine/currency.hpp"
#include "working/working_lines.hpp"
#include "working/working_texts.hpp"

namespace zelto::work {

namespace {

// Powers are worked out exactly up to this many years; beyond, the exact
// text would be far longer than a line anyway.
constexpr int MaxExactYears = 60;
// The end value's year count is refused beyond this (the engine's bound).
constexpr double MaxPaymentYears = 32767;

Num KeyOperand(const Computation& done, int i) { return OperandNum(done, i); }

// The style of the three inputs of Kn and e.v.
Style StyleOf(const Computation& done, const Num (&in)[3]) {
    // One input without an exact value turns the whole working to decimals, and one input typed as
    // a fraction is enough to write all rationals as fractions. With p typed as 1/2, a capital of
    // 100 still reads 100, because an integer is spelled the same in both styles.
    Style style;
    for (int i = 0; i < 3; ++i) {
        if (!in[i].exact) style.exact = false;
        if (TypedAsFraction(done.operandText[i])) style.rationals = RationalStyle::Fraction;
    }
    return style;
}

// The whole number of years when it is one and small enough to power exactly.
std::optional<int> ExactYears(const Num& years, int low) {
    // The emptiness test has to come first, as the second test dereferences the value. Rationals
    // are kept in lowest terms, so a denominator of 1 means a whole number: 6/2 arrives as 3 and
    // passes, 5/2 gives none.
    if (!years.exact || boost::multiprecision::denominator(*years.exact) != 1) return std::nullopt;
    // Compared as rationals before the conversion, so a number that reaches the int lies between
    // low and 60.
    if (*years.exact > MaxExactYears || *years.exact < low) return std::nullopt;
    return static_cast<int>(boost::multiprecision::numerator(*years.exact));
}

// Multiplies |n| times and inverts at the end for a negative n: q = 3/2 with n = −2 builds 9/4 and
// returns 4/9. n = 0 gives 1. A zero q with a negative n would divide by zero, so the caller has
// to rule it out.
Rational Power(const Rational& q, int n) {
    Rational r = 1;
    for (int i = 0; i < (n < 0 ? -n : n); ++i) r *= q;
    return n < 0 ? Rational(1 / r) : r;
}

// The base must bring its own parentheses. The braces hold a longer exponent together in LaTeX,
// where ^12 without them would raise only the 1.
Piece Powered(const Piece& base, const Piece& exponent) {
    return base + Piece("^" + exponent.plain, "^{" + exponent.latex + "}");
}

// The result's line: exact when short, with the field's decimal when it differs.
void Result(const std::optional<Rational>& exact, const Style& style, double field, Lines& out) {
    // The plain texts are compared, not the values, so a second number appears only when it reads
    // differently: 1/3 gives "= 1/3 ≈ 0.3333333". An exact text that is too long falls through to
    // the decimal line at the end.
    const Piece decimal = SpellDecimal(field);
    if (exact && style.exact) {
        const Piece text = zelto::Spell(*exact, style.rationals);
        if (Short(text)) {
            if (text.plain == decimal.plain)
                out.Follows(true, text);
            else
                out.Math(Piece::Same("= ") + text + Piece::Same(" ") + Piece(Approx) + Piece::Same(" ") +
                         decimal);
            return;
        }
    }
    out.Follows(false, decimal);
}

void Interest(const Computation& done, Outcome outcome, Lines& out) {
    const Num in[3] = {KeyOperand(done, 0), KeyOperand(done, 1), KeyOperand(done, 2)};
    const Style style = StyleOf(done, in);
    const Piece dot = Piece(std::string(" ") + Dot.plain + " ", " \\cdot ");
    out.Math(Piece("K\xE2\x82\x99 = K\xE2\x82\x80", "K_n = K_0") + dot +
             Powered(Piece("(1 + p/100)", "\\left(1 + \\frac{p}{100}\\right)"), Piece::Same("n")));
    out.Follows(true, Spell(in[0], style) + dot +
                          Powered(Piece("(1 + ", "\\left(1 + ") + Spell(in[1], style) +
                                      Piece("/100)", "/100\\right)"),
                                  Spell(in[2], style)));
    // The formula and the inserted numbers are already out, so a refused result still shows what
    // was attempted.
    if (outcome == Outcome::NoResult) {
        out.Words(NoResultLine(BeyondFields));
        return;
    }
    // Years that are not whole, or lie more than 60 from zero, leave this empty; the working then
    // goes from the inserted numbers straight to the field's decimal.
    const std::optional<int> years = ExactYears(in[2], -MaxExactYears);
    std::optional<Rational> exact;
    if (style.exact && years) {
        // style.exact holds only when all three inputs are exact, so they can be dereferenced
        // here. With K0 = 1000, p = 5 and n = 2, q is 21/20, its square 441/400 and the result
        // 1102.5.
        const Rational q = 1 + *in[1].exact / 100;
        // p = −100 makes q zero, which has no negative power; this is the case Power cannot take.
        if (q != 0 || *years >= 0) {
            const Piece factor = Powered(AsFactor(zelto::Spell(q, style.rationals)), Spell(in[2], style));
            out.Follows(true, Spell(in[0], style) + dot + factor);
            exact = *in[0].exact * Power(q, *years);
        }
    }
    Result(exact, style, done.result[0], out);
}

void EndValue(const Computation& done, Outcome outcome, Lines& out) {
    const Num in[3] = {KeyOperand(done, 0), KeyOperand(done, 1), KeyOperand(done, 2)};
    const Style style = StyleOf(done, in);
    const Piece dot = Piece(std::string(" ") + Dot.plain + " ", " \\cdot ");
    out.Math(Piece("e.v. = P", "\\mathrm{e.v.} = P") + dot +
             Piece(std::string("(q^n + \xE2\x80\xA6 + q),  q = 1 + p/100"),
                   "\\left(q^{n} + \\dots + q\\right),\\quad q = 1 + \\frac{p}{100}"));
    const double years = in[2].value;
    if (outcome == Outcome::NoResult) {
        out.Follows(true, Spell(in[0], style) + Piece::Same(" ; ") + Spell(in[1], style) +
                              Piece::Same(" ; ") + Spell(in[2], style));
        // A count that is not a number, or is 32768 or more, is put down to the years, any other
        // refusal to the range of the fields. 32767.5 is still within the bound, and the count
        // below would cut it to 32767.
        out.Words(
            NoResultLine(std::isnan(years) || !(years < MaxPaymentYears + 1) ? YearsRefused : BeyondFields));
        return;
    }
    // Whole years only: fractions of a year and negative counts pay nothing.
    const int count = years >= 1 ? static_cast<int>(std::min(years, MaxPaymentYears)) : 0;
    // Half a year, for example, gives no payment at all. The lines below need at least one term.
    if (count == 0) {
        out.Follows(true, Piece::Same("0"));
        return;
    }
    // Stays empty when an input is inexact; the base is then the decimal of 1 + p/100 and the
    // closed form is left out.
    std::optional<Rational> q;
    if (style.exact) q = 1 + *in[1].exact / 100;
    const Piece base = q ? Piece(AsFactor(zelto::Spell(*q, style.rationals)))
                         : Piece(AsFactor(SpellDecimal(1 + in[1].value / 100)));
    Piece powers;
    for (int k = count; k >= 1; --k) {
        // Five years read q^5 + q^4 + … + q: k = 3 writes the dots and k = 2 is skipped. Sums of
        // up to three terms are written in full.
        if (count > 3 && k < count - 1 && k > 1) {
            // The middle of a long sum stands as "…", once.
            if (k == count - 2) powers = powers + Piece(" + \xE2\x80\xA6", " + \\dots");
            continue;
        }
        if (k != count) powers = powers + Piece::Same(" + ");
        powers = powers + (k == 1 ? base : Powered(base, Piece::Same(std::to_string(k))));
    }
    out.Follows(style.exact,
                Spell(in[0], style) + dot + Piece("(", "\\left(") + powers + Piece(")", "\\right)"));
    std::optional<Rational> exact;
    if (q && count <= MaxExactYears) {
        // p = 0 would make the closed form divide by q − 1 = 0. Each power is 1 then, so the sum
        // is the count itself.
        if (*q == 1) {
            exact = *in[0].exact * count;
        } else {
            const Piece n = Piece::Same(std::to_string(count));
            out.Follows(true,
                        Spell(in[0], style) + dot + base + dot + Piece("(", "\\left(") + Powered(base, n) +
                            Piece(std::string(" ") + MinusSign.plain + " 1) / (", " - 1\\right) / \\left(") +
                            base + Piece(std::string(" ") + MinusSign.plain + " 1)", " - 1\\right)"));
            // The geometric sum in closed form: P = 100, p = 10 and n = 3 give 1.1 · 0.331 / 0.1 =
            // 3.641, the same as 1.331 + 1.21 + 1.1, and so 364.1.
            exact = *in[0].exact * *q * (Power(*q, count) - 1) / (*q - 1);
        }
    }
    Result(exact, style, done.result[0], out);
}

void Currency(const Computation& done, const zelto::Currency& currency, Outcome outcome, Lines& out) {
    const Num x = EntryNum(done, 0);
    // The rate is a double without a typed text, so it is exact only when a decimal of at most
    // fifteen significant digits stands behind it.
    const Num rate{ExactOfShortDouble(done.scalar), done.scalar};
    Style style;
    style.exact = x.exact && rate.exact;
    if (TypedAsFraction(done.entryText[0])) style.rationals = RationalStyle::Fraction;
    const bool divide = currency.direction == Conversion::DivideByRate;
    const Piece op = divide ? Piece(std::string(" ") + Divided.plain + " ", " \\div ") : Piece(Dot);
    out.Math(Piece::Same("x") + op + Piece::Same("r = ") + Factor(x, style) + op + Factor(rate, style));
    if (outcome == Outcome::NoResult) {
        out.Words(NoResultLine(BeyondFields));
        return;
    }
    std::optional<Rational> exact;
    // With a zero rate the exact value stays empty, which avoids a division by zero, and Result
    // writes the field's decimal.
    if (style.exact && *rate.exact != 0)
        exact = divide ? Rational(*x.exact / *rate.exact) : Rational(*x.exact * *rate.exact);
    Result(exact, style, done.result[0], out);
}

void ListFile(const Computation& done, Outcome outcome, Lines& out) {
    // The capital the reading started from: the field's, or the file's own K0.
    const Num start{ExactOfTyped(done.entryText[0], done.operand[0]), done.operand[0]};
    Style style;
    // The starting capital alone decides the style, as it is the only number here that can have an
    // exact form.
    style.exact = start.exact.has_value();
    if (TypedAsFraction(done.entryText[0])) style.rationals = RationalStyle::Fraction;
    out.Math(Piece("K\xE2\x82\x80 = ", "K_0 = ") + Spell(start, style));
    out.Words(Text(ListRecords, {Text("'" + done.listFile + "'")}));
    if (outcome == Outcome::NoResult) {
        out.Words(NoResultLine(BeyondFields));
        return;
    }
    // No exact end capital is worked out from the records, so the field's decimal follows "≈" even
    // when it is a whole number.
    out.Math(Piece("K\xE2\x82\x99 ", "K_n ") + Piece(Approx) + Piece::Same(" ") +
             Piece(SpellDecimal(done.result[0])));
}

}  // namespace

// The currency lookup comes last, and its null pointer ends the chain: a key that matches nothing
// writes no line.
void KeyWorking(const Computation& done, Outcome outcome, Lines& out) {
    if (done.code == KeyCode::Interest)
        Interest(done, outcome, out);
    else if (done.code == KeyCode::EndValue)
        EndValue(done, outcome, out);
    else if (done.code == KeyCode::ListFile)
        ListFile(done, outcome, out);
    else if (const zelto::Currency* currency = CurrencyOf(done.code))
        Currency(done, *currency, outcome, out);
}

}  // namespace zelto::work
