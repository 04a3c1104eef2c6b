// The workings of the vector computations: +, − and × and ÷ by a number
// componentwise, the scalar and the vector product, the length, the
// direction (normalised vector) and the angle between two vectors.

#include <cmath>

#include "working/working_lines.hpp"
#include "working/working_texts.hpp"

namespace zelto::work {

namespace {

// Below this product of the two lengths the engine computes no angle.
constexpr double AngleThreshold = 0.0001;

// The inputs of one working and how they are written.
struct Inputs {
    std::vector<Num> a, b;  // the left (operand, or the one vector) and the right vector
    Num s;                  // the number of × and ÷
    Style style;

    // Call this after the vectors and s are filled, with flags only for those that are: it indexes
    // a and b up to componentCount. One inexact number makes the whole working decimal, one typed
    // fraction turns its rationals into fractions.
    void Decide(const Computation& done, bool withA, bool withB, bool withS) {
        style = {};
        auto take = [&](const Num& n, const TypedText& typed) {
            if (!n.exact) style.exact = false;
            if (TypedAsFraction(typed)) style.rationals = RationalStyle::Fraction;
        };
        const int n = done.componentCount;
        // The left vector of an operator was typed before the operator key and has its texts in
        // operandText; for a length or a direction the single vector is the entry itself, so its
        // texts are in entryText.
        for (int i = 0; i < n; ++i) {
            if (withA)
                take(a[i],
                     done.kind == Computation::Kind::Operator ? done.operandText[i] : done.entryText[i]);
            if (withB) take(b[i], done.entryText[i]);
        }
        // The number of × and ÷ sits in entry slot 1, the same slot Componentwise reads its value
        // from.
        if (withS) take(s, done.entryText[1]);
    }
};

std::vector<Num> Entry(const Computation& done) {
    std::vector<Num> v;
    for (int i = 0; i < done.componentCount; ++i) v.push_back(EntryNum(done, i));
    return v;
}

std::vector<Num> OperandVector(const Computation& done) {
    std::vector<Num> v;
    for (int i = 0; i < done.componentCount; ++i) v.push_back(OperandNum(done, i));
    return v;
}

// The double is always worked out, the exact value only when both sides have one. A missing exact
// value therefore carries through a whole chain of Add, Sub and Mul, and the end of a sum tells
// whether all its terms were exact.
Num Add(const Num& x, const Num& y) {
    Num r{std::nullopt, x.value + y.value};
    if (x.exact && y.exact) r.exact = *x.exact + *y.exact;
    return r;
}
Num Sub(const Num& x, const Num& y) {
    Num r{std::nullopt, x.value - y.value};
    if (x.exact && y.exact) r.exact = *x.exact - *y.exact;
    return r;
}
Num Mul(const Num& x, const Num& y) {
    Num r{std::nullopt, x.value * y.value};
    if (x.exact && y.exact) r.exact = *x.exact * *y.exact;
    return r;
}

Piece VectorPieces(const std::vector<Num>& v, const Style& style) {
    std::vector<Piece> parts;
    for (const Num& n : v) parts.push_back(Spell(n, style));
    return VectorOf(parts);
}

// The result's line, exact when it is short, and the fields' decimals
// after it when they say something else.
void ResultVector(const std::vector<Num>& exact, const double (&fields)[3], const Style& style, Lines& out) {
    // The field values go in without an exact part, so they are spelled as decimals whatever the
    // style of the rationals.
    std::vector<Num> shown;
    bool differs = false;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        shown.push_back({std::nullopt, fields[i]});
        differs = differs || !SameAsDecimal(exact[i], style);
    }
    // Components 1/3 and 2 give an exact line and then one with 0.3333333 and 2; components 3 and
    // 2 give the exact line alone. When the exact line is too long or the style is inexact, only
    // the decimals are written, whether they differ or not.
    const Piece exactLine = VectorPieces(exact, style);
    if (style.exact && Short(exactLine)) {
        out.Follows(true, exactLine);
        if (!differs) return;
    }
    out.Follows(false, VectorPieces(shown, {false, style.rationals}));
}

// A scalar result: exact (and its decimal when that differs), or the decimal.
void ResultNumber(const Piece& exactText, bool exact, bool differs, double decimal, Lines& out) {
    // Three outcomes: the exact text alone, the exact text with its decimal as in "= 2√6/3 ≈
    // 1.6329932", or the decimal alone. The last also catches an exact text that is too long, so
    // callers may pass one without testing its length.
    if (exact && Short(exactText)) {
        if (!differs) {
            out.Follows(true, exactText);
            return;
        }
        out.Math(Piece::Same("= ") + exactText + Piece::Same(" ") + Piece(Approx) + Piece::Same(" ") +
                 Piece(SpellDecimal(decimal)));
        return;
    }
    out.Follows(false, SpellDecimal(decimal));
}

// Separates an input out of range from a real geometric reason when a result is refused; an
// infinity or a NaN in one component is enough to fail.
bool Finite(const std::vector<Num>& v) {
    for (const Num& n : v)
        if (!std::isfinite(n.value)) return false;
    return true;
}

void Componentwise(const Computation& done, Outcome outcome, Lines& out) {
    Inputs in;
    in.a = OperandVector(done);
    // × and ÷ take one number for all components, so either s or b is filled, and Decide is told
    // which of them to look at.
    const bool scalar = done.code == KeyCode::Times || done.code == KeyCode::Divide;
    if (scalar)
        in.s = EntryNum(done, 1);
    else
        in.b = Entry(done);
    in.Decide(done, true, !scalar, scalar);
    const int n = done.componentCount;
    const Piece op = done.code == KeyCode::Plus    ? Piece::Same(" + ")
                     : done.code == KeyCode::Minus ? Piece(std::string(" ") + MinusSign.plain + " ", " - ")
                     : done.code == KeyCode::Times ? Piece(Dot)
                                                   : Piece(std::string(" ") + Divided.plain + " ", " \\div ");
    const Piece right = scalar ? Piece::Same("s") : Piece::Same("b");
    std::vector<Piece> symbols, numbers;
    for (int i = 0; i < n; ++i) {
        symbols.push_back(Indexed("a", i) + op + (scalar ? Piece::Same("s") : Indexed("b", i)));
        // The left side needs parentheses only in a product or quotient: −3 plus −2 reads "−3 +
        // (−2)", while −3 times 2 reads "(−3)·2".
        const Piece left = scalar ? Factor(in.a[i], in.style) : Spell(in.a[i], in.style);
        const Num& r = scalar ? in.s : in.b[i];
        // A negative right side of + and − stands in parentheses, as a factor does.
        numbers.push_back(left + op + Factor(r, in.style));
    }
    out.Math(Piece::Same("a") + op + right + Piece::Same(" = ") + VectorOf(symbols));
    out.Follows(true, VectorOf(numbers));
    if (outcome == Outcome::NoResult) {
        // For ÷ the divisor is looked at first, so a zero is named as the cause; other refusals
        // are put down to the range of the fields.
        out.Words(
            NoResultLine(done.code == KeyCode::Divide && in.s.value == 0 ? DivisionByZero : BeyondFields));
        return;
    }
    std::vector<Num> result;
    for (int i = 0; i < n; ++i) {
        switch (done.code) {
            case KeyCode::Plus: result.push_back(Add(in.a[i], in.b[i])); break;
            case KeyCode::Minus: result.push_back(Sub(in.a[i], in.b[i])); break;
            case KeyCode::Times: result.push_back(Mul(in.a[i], in.s)); break;
            // Only ÷ is left here, since VectorWorking sends just the four operators to this
            // function.
            default: {
                Num q{std::nullopt, in.a[i].value / in.s.value};
                // Dividing a rational by zero throws, unlike the division of doubles above, so the
                // exact value is formed only for a nonzero divisor.
                if (in.a[i].exact && in.s.exact && *in.s.exact != 0) q.exact = *in.a[i].exact / *in.s.exact;
                result.push_back(q);
                break;
            }
        }
    }
    ResultVector(result, done.result, in.style, out);
}

void ScalarProduct(const Computation& done, Outcome outcome, Lines& out) {
    Inputs in;
    in.a = OperandVector(done);
    in.b = Entry(done);
    in.Decide(done, true, true, false);
    std::vector<Piece> symbols, numbers;
    std::vector<Num> terms;
    // The sum starts as an exact 0, so it stays exact until the first inexact term.
    Num sum = ExactNum(0);
    for (int i = 0; i < done.componentCount; ++i) {
        symbols.push_back(Indexed("a", i) + Indexed("b", i));
        numbers.push_back(Factor(in.a[i], in.style) + Piece(Dot) + Factor(in.b[i], in.style));
        terms.push_back(Mul(in.a[i], in.b[i]));
        sum = Add(sum, terms.back());
    }
    auto joined = [](const std::vector<Piece>& parts) {
        Piece p;
        for (std::size_t i = 0; i < parts.size(); ++i) p = p + (i ? Piece::Same(" + ") : Piece()) + parts[i];
        return p;
    };
    out.Math(Piece::Same("a") + Piece(Dot) + Piece::Same("b = ") + joined(symbols));
    out.Follows(true, joined(numbers));
    if (outcome == Outcome::NoResult) {
        out.Words(NoResultLine(BeyondFields));
        return;
    }
    // The products before they are added: for (1, 2, 3) and (4, −5, 6) the terms are 4, −10 and 18
    // and the sum is 12. This line is left out when it is too long, but the result still follows.
    const Piece termLine = SumOf(terms, in.style);
    if (in.style.exact && Short(termLine)) out.Follows(true, termLine);
    // The scalar result is read from slot 1 of the engine's results, not from slot 0.
    ResultNumber(Spell(sum, in.style), in.style.exact, !SameAsDecimal(sum, in.style), done.result[1], out);
}

void VectorProduct(const Computation& done, Outcome outcome, Lines& out) {
    // The product exists only in three dimensions, so with fewer components the bare symbol and
    // the reason are written before any index is used.
    if (done.componentCount != 3) {
        out.Math(Piece::Same("a ") + Piece(Cross) + Piece::Same(" b"));
        out.Words(NoResultLine(NeedsThree));
        return;
    }
    Inputs in;
    in.a = OperandVector(done);
    in.b = Entry(done);
    in.Decide(done, true, true, false);
    const Piece minus(std::string(" ") + MinusSign.plain + " ", " - ");
    std::vector<Piece> symbols, numbers, differences;
    std::vector<Num> result;
    bool shortDifferences = true;
    for (int i = 0; i < 3; ++i) {
        // Component i: a_j·b_k − a_k·b_j with (j, k) the next two after i.
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        // The remainders make the pairs run in a circle: (1, 2), (2, 0), (0, 1). The middle
        // component thus comes out with the right sign and needs no special case.
        symbols.push_back(Indexed("a", j) + Indexed("b", k) + minus + Indexed("a", k) + Indexed("b", j));
        numbers.push_back(Factor(in.a[j], in.style) + Piece(Dot) + Factor(in.b[k], in.style) + minus +
                          Factor(in.a[k], in.style) + Piece(Dot) + Factor(in.b[j], in.style));
        // For (1, 2, 3) and (4, 5, 6) the first component is 12 − 15 = −3, the next 12 − 6 = 6 and
        // the last 5 − 8 = −3.
        const Num left = Mul(in.a[j], in.b[k]), rightTerm = Mul(in.a[k], in.b[j]);
        const Piece d = Spell(left, in.style) + minus + Factor(rightTerm, in.style);
        // One difference that is too long drops the whole line of differences, since a vector
        // cannot be shown in part.
        shortDifferences = shortDifferences && Short(d);
        differences.push_back(d);
        result.push_back(Sub(left, rightTerm));
    }
    out.Math(Piece::Same("a ") + Piece(Cross) + Piece::Same(" b = ") + VectorOf(symbols));
    out.Follows(true, VectorOf(numbers));
    if (outcome == Outcome::NoResult) {
        out.Words(NoResultLine(BeyondFields));
        return;
    }
    if (in.style.exact && shortDifferences) out.Follows(true, VectorOf(differences));
    ResultVector(result, done.result, in.style, out);
}

// |v|² as an exact number where v is exact.
Num SquareSum(const std::vector<Num>& v) {
    Num sum = ExactNum(0);
    for (const Num& x : v) sum = Add(sum, Mul(x, x));
    return sum;
}

Piece LengthSymbol(const char* name) { return Piece::Same(std::string("|") + name + "|"); }

// The plain spelling needs parentheses to show how far the root reaches; in LaTeX the braces do
// that.
Piece RootOf(const Piece& inside) {
    return Piece(std::string(Root.plain) + "(" + inside.plain + ")", "\\sqrt{" + inside.latex + "}");
}

// The lines of a length: the squares, their sum, its root simplified.
// Gives the root (exact when style is).
Surd LengthLines(const char* name, const std::vector<Num>& v, const Style& style, double engineLength,
                 Lines& out) {
    std::vector<Piece> symbols, squares;
    std::vector<Num> terms;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Piece x = Indexed(name, static_cast<int>(i));
        symbols.push_back(x + Piece("\xC2\xB2", "^2"));
        // Factor puts a negative component in parentheses, so the line reads (−3)² and not −3²,
        // which would be −9.
        squares.push_back(Factor(v[i], style) + Piece("\xC2\xB2", "^2"));
        terms.push_back(Mul(v[i], v[i]));
    }
    auto sum = [](const std::vector<Piece>& parts) {
        Piece p;
        for (std::size_t i = 0; i < parts.size(); ++i) p = p + (i ? Piece::Same(" + ") : Piece()) + parts[i];
        return p;
    };
    out.Math(LengthSymbol(name) + Piece::Same(" = ") + RootOf(sum(symbols)));
    out.Follows(true, RootOf(sum(squares)));
    const Num total = SquareSum(v);
    // The root returned here is an empty one with coefficient 0. A caller must make the same test
    // on style and total before it divides by the root, as Normalise does.
    if (!style.exact || !total.exact) {
        out.Follows(false, SpellDecimal(engineLength));
        return {};
    }
    const Piece termLine = RootOf(SumOf(terms, style));
    if (Short(termLine)) out.Follows(true, termLine);
    const Surd root = SquareRoot(*total.exact);
    const Piece rootText = zelto::Spell(root, style.rationals);
    // The root of the finished sum, without parentheses, for the step between the squares and the
    // simplified root.
    const Piece whole = Piece(std::string(Root.plain), "\\sqrt") +
                        Piece(Spell(total, style).plain, "{" + Spell(total, style).latex + "}");
    // (2, 4, 2) has the sum 24 and shows √24 before 2√6. (1, 2) has 5, where √5 would only appear
    // twice, and (3, 4) has 25, whose root is the plain number 5; both skip this step.
    if (root.radicand != 1 && rootText.plain != whole.plain && Short(whole)) out.Follows(true, whole);
    const bool differs = rootText.plain != SpellDecimal(engineLength).plain;
    ResultNumber(rootText, true, differs, engineLength, out);
    return root;
}

void Length(const Computation& done, Lines& out) {
    Inputs in;
    // The one vector is the entry here, not the operand, and the engine's length comes in
    // done.scalar.
    in.a = Entry(done);
    in.Decide(done, true, false, false);
    LengthLines("a", in.a, in.style, done.scalar, out);
}

void Normalise(const Computation& done, Outcome outcome, Lines& out) {
    Inputs in;
    in.a = Entry(done);
    in.Decide(done, true, false, false);
    std::vector<Piece> symbols;
    for (int i = 0; i < done.componentCount; ++i) symbols.push_back(Indexed("a", i) + Piece::Same(" / |a|"));
    out.Math(Piece::Same("a / |a| = ") + VectorOf(symbols));
    if (outcome == Outcome::NoResult) {
        // Out-of-range input is sorted out first; what remains is the vector without a direction,
        // and the line with "/ 0" shows why.
        if (!Finite(in.a)) {
            out.Words(NoResultLine(BeyondFields));
            return;
        }
        out.Follows(true, VectorPieces(in.a, in.style) + Piece::Same(" / 0"));
        out.Words(NoResultLine(NoDirection));
        return;
    }
    const double length = done.scalar;
    const Surd root = LengthLines("a", in.a, in.style, length, out);
    const Num total = SquareSum(in.a);
    // The root from LengthLines can be used only when the style and the total are exact, and a
    // zero total would make the division below one by zero. Otherwise the engine's decimals stand
    // for the components.
    if (!in.style.exact || !total.exact || *total.exact == 0) {
        std::vector<Num> shown;
        for (int i = 0; i < done.componentCount; ++i) shown.push_back({std::nullopt, done.result[i]});
        out.Follows(false, VectorPieces(shown, {false, in.style.rationals}));
        return;
    }
    // a_i / (c·√r) = a_i / (c·r) · √r.
    std::vector<Piece> parts;
    bool differs = false;
    for (int i = 0; i < done.componentCount; ++i) {
        // For (1, 1) the root is 1·√2, so each component is 1/(1·2) = 1/2 with radicand 2, spelled
        // √2/2. The root moves out of the denominator without any rounding.
        const Surd component{*in.a[i].exact / (root.coefficient * Rational(root.radicand)), root.radicand};
        const Piece p = zelto::Spell(component, in.style.rationals);
        differs = differs || p.plain != SpellDecimal(done.result[i]).plain;
        parts.push_back(p);
    }
    const Piece exact = VectorOf(parts);
    if (Short(exact)) out.Follows(true, exact);
    // The decimals follow when the exact line was too long to show, or when at least one component
    // reads differently as a decimal.
    if (!Short(exact) || differs) {
        std::vector<Num> shown;
        for (int i = 0; i < done.componentCount; ++i) shown.push_back({std::nullopt, done.result[i]});
        out.Follows(false, VectorPieces(shown, {false, in.style.rationals}));
    }
}

// The standard angles whose cosine the working recognises, by cos² and sign.
struct StandardAngle {
    int degrees;
    // The square is stored because it is rational where the cosine is not: cos 30° is √3/2, its
    // square 3/4. A comparison of rationals then finds the angle with no tolerance.
    int cosSquaredNumerator, cosSquaredDenominator;
    // Tells apart what squaring merges: 60° and 120° both have 1/4. It is 0 only for 90°.
    int sign;
    Symbol radians;
};
// No two rows share both square and sign, so a lookup finds at most one angle and the order of the
// rows does not matter.
constexpr StandardAngle StandardAngles[] = {
    {0, 1, 1, 1, {"0", "0"}},
    {30, 3, 4, 1, {"\xCF\x80/6", "\\frac{\\pi}{6}"}},
    {45, 1, 2, 1, {"\xCF\x80/4", "\\frac{\\pi}{4}"}},
    {60, 1, 4, 1, {"\xCF\x80/3", "\\frac{\\pi}{3}"}},
    {90, 0, 1, 0, {"\xCF\x80/2", "\\frac{\\pi}{2}"}},
    {120, 1, 4, -1, {"2\xCF\x80/3", "\\frac{2\\pi}{3}"}},
    {135, 1, 2, -1, {"3\xCF\x80/4", "\\frac{3\\pi}{4}"}},
    {150, 3, 4, -1, {"5\xCF\x80/6", "\\frac{5\\pi}{6}"}},
    {180, 1, 1, -1, {"\xCF\x80", "\\pi"}},
};

// The sign must be that of the cosine itself, −1, 0 or 1. Null means the angle is not one of the
// table's.
const StandardAngle* StandardAngleOf(const Rational& cosSquared, int sign) {
    for (const StandardAngle& angle : StandardAngles)
        if (angle.sign == sign &&
            cosSquared == Rational(angle.cosSquaredNumerator, angle.cosSquaredDenominator))
            return &angle;
    return nullptr;
}

void Angle(const Computation& done, Outcome outcome, Lines& out) {
    Inputs in;
    in.a = OperandVector(done);
    in.b = Entry(done);
    in.Decide(done, true, true, false);
    const Piece cosAlpha = Piece(std::string("cos ") + AlphaSign.plain, "\\cos\\alpha");
    out.Math(cosAlpha + Piece::Same(" = ") +
             Piece(std::string("a") + Dot.plain + "b / (|a|" + Dot.plain + "|b|)",
                   "\\frac{a\\cdot b}{|a|\\cdot|b|}"));
    Num product = ExactNum(0);
    std::vector<Num> terms;
    for (int i = 0; i < done.componentCount; ++i) {
        terms.push_back(Mul(in.a[i], in.b[i]));
        product = Add(product, terms.back());
    }
    const Num la2 = SquareSum(in.a), lb2 = SquareSum(in.b);
    const bool exact = in.style.exact && product.exact && la2.exact && lb2.exact;
    // The lengths are also worked out as doubles, whatever the style: they serve the threshold
    // test and the decimals of values that have no short exact text.
    double la = 0, lb = 0;
    for (const Num& x : in.a) la = la + x.value * x.value;
    for (const Num& x : in.b) lb = lb + x.value * x.value;
    la = std::sqrt(la);
    lb = std::sqrt(lb);

    // Each value exact where its text is short, else its decimal after "≈".
    struct Part {
        Piece text;
        bool exact;
    };
    // Reads the outer exact flag, so the empty roots made below for inexact input are never shown;
    // their decimals are.
    auto part = [&](const Piece& exactText, double value) {
        return exact && Short(exactText) ? Part{exactText, true} : Part{SpellDecimal(value), false};
    };
    const Surd ra = exact ? SquareRoot(*la2.exact) : Surd{}, rb = exact ? SquareRoot(*lb2.exact) : Surd{};
    const Part p = part(Spell(product, in.style), product.value);
    const Part pa = part(zelto::Spell(ra, in.style.rationals), la);
    const Part pb = part(zelto::Spell(rb, in.style.rationals), lb);
    auto is = [](const Part& x) {
        return (x.exact ? Piece::Same(" = ") : Piece::Same(" ") + Piece(Approx) + Piece::Same(" ")) + x.text;
    };
    out.Math(Piece::Same("a") + Piece(Dot) + Piece::Same("b") + is(p) + Piece::Same(",  |a|") + is(pa) +
             Piece::Same(",  |b|") + is(pb));
    // The comparison is negated so that a NaN product of lengths ends here too. Lengths of 0.001
    // and 0.01 multiply to 0.00001, below the threshold, and give no angle.
    if (outcome == Outcome::NoResult || !(la * lb >= AngleThreshold)) {
        out.Words(NoResultLine(Finite(in.a) && Finite(in.b) ? NoAngle : BeyondFields));
        return;
    }
    auto factor = [](const Piece& x) {
        const Spelling s = AsFactor({x.plain, x.latex});
        return Piece(s);
    };
    // One rounded part is enough to make the whole quotient a rounded one.
    out.Follows(p.exact && pa.exact && pb.exact, factor(p.text) + Piece::Same(" / (") + factor(pa.text) +
                                                     Piece(std::string(" ") + Dot.plain + " ", " \\cdot ") +
                                                     factor(pb.text) + Piece::Same(")"));
    // Slot 1 holds the angle in radians and slot 2 the same angle in degrees; both are taken from
    // the engine and not worked out again.
    const double alpha = done.result[1], degrees = done.result[2];
    const Piece radians = Piece::Same(" ") + Piece(Approx) + Piece::Same(" ") + Piece(SpellDecimal(alpha)) +
                          Piece(" rad", "\\,\\mathrm{rad}");
    const Piece alphaIs = Piece(AlphaSign) + Piece::Same(" ");
    const double cosValue = la * lb > 0 ? product.value / (la * lb) : 0;
    // Without exact squares, or with one that is zero, the division below is not possible, so the
    // cosine and the angle are written as decimals only.
    if (!exact || *la2.exact == 0 || *lb2.exact == 0) {
        out.Follows(false, SpellDecimal(cosValue));
        out.Math(alphaIs + Piece(Approx) + Piece::Same(" ") + Piece(SpellDecimal(degrees)) +
                 Piece(DegreeSign) + radians);
        return;
    }
    // cos α = p / √(A·B) = p / (c·√r) = p / (c·r) · √r.
    const Rational both = *la2.exact * *lb2.exact;
    // One root of the product replaces two separate ones, which can simplify further: lengths √2
    // and √8 give √16 = 4, so the cosine is rational.
    const Surd root = SquareRoot(both);
    const Surd cosine{*product.exact / (root.coefficient * Rational(root.radicand)), root.radicand};
    // Taken from the product, as the lengths are positive and the square passed to the lookup has
    // lost the sign.
    const int sign = *product.exact > 0 ? 1 : *product.exact < 0 ? -1 : 0;
    // (1, 0) and (1, 1) have product 1 and squares 1 and 2, so cos² = 1/2 with sign 1, which is
    // 45°. With (−1, 1) the product is −1 and the same square gives 135°.
    const StandardAngle* standard = StandardAngleOf(*product.exact * *product.exact / both, sign);
    const Piece cosText = zelto::Spell(cosine, in.style.rationals);
    const bool cosShort = Short(cosText) || standard;
    // The engine's results used here hold the angle but not its cosine, so the decimal beside the
    // exact text comes from the surd itself.
    if (cosShort)
        ResultNumber(cosText, true, cosText.plain != SpellDecimal(ValueOf(cosine)).plain, ValueOf(cosine),
                     out);
    else
        out.Follows(false, SpellDecimal(cosValue));
    if (standard) {
        const Piece deg = Piece::Same(std::to_string(standard->degrees)) + Piece(DegreeSign);
        const Piece rad = Piece(standard->radians);
        Piece line = alphaIs + Piece::Same("= ") + deg + Piece::Same(" = ") + rad;
        // 0° is exactly 0 rad and needs no decimal. The others add one after the multiple of π, as
        // in 45° = π/4 ≈ 0.7853982 rad.
        line = line + (standard->degrees == 0 ? Piece(" rad", "\\,\\mathrm{rad}") : radians);
        out.Math(line);
        return;
    }
    // The arccos repeats the cosine's exact text, so it is left out when that text was too long
    // and only a decimal was shown above.
    const Piece arccos = cosShort ? Piece::Same("= ") + Piece("arccos(", "\\arccos\\left(") + cosText +
                                        Piece(")", "\\right)") + Piece::Same(" ")
                                  : Piece();
    out.Math(alphaIs + arccos + Piece(Approx) + Piece::Same(" ") + Piece(SpellDecimal(degrees)) +
             Piece(DegreeSign) + radians);
}

}  // namespace

// A length gets no outcome, as its lines have no refused form. Key computations write nothing
// here; an operator goes on to be sorted by its key, and a key that matches none of the branches
// writes nothing either.
void VectorWorking(const Computation& done, Outcome outcome, Lines& out) {
    switch (done.kind) {
        case Computation::Kind::Length: Length(done, out); return;
        case Computation::Kind::Normalise: Normalise(done, outcome, out); return;
        case Computation::Kind::Key: return;
        case Computation::Kind::Operator: break;
    }
    const KeyCode op = done.code;
    if (op == KeyCode::Plus || op == KeyCode::Minus || op == KeyCode::Times || op == KeyCode::Divide)
        Componentwise(done, outcome, out);
    else if (op == KeyCode::ScalarProduct)
        ScalarProduct(done, outcome, out);
    else if (op == KeyCode::VectorProduct)
        VectorProduct(done, outcome, out);
    else if (op == KeyCode::Angle)
        Angle(done, outcome, out);
}

}  // namespace zelto::work
