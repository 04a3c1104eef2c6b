#pragma once

// The pieces the workings are written with: a number that is exact or a
// decimal, spelt in both spellings, and lines joined from them. Internal to
// the working module.

#include <optional>
#include <string>
#include <vector>

#include "working/exact_number.hpp"
#include "working/working.hpp"

namespace zelto::work {

// Symbols in the plain spelling (UTF-8) and in LaTeX.
struct Symbol {
    const char* plain;
    const char* latex;
};
inline constexpr Symbol Dot{"\xC2\xB7", "\\cdot "};
inline constexpr Symbol Cross{"\xC3\x97", "\\times "};
inline constexpr Symbol Divided{"\xC3\xB7", "\\div "};
inline constexpr Symbol MinusSign{"\xE2\x88\x92", "-"};
inline constexpr Symbol Approx{"\xE2\x89\x88", "\\approx "};
inline constexpr Symbol Root{"\xE2\x88\x9A", "\\sqrt"};
inline constexpr Symbol AlphaSign{"\xCE\xB1", "\\alpha"};
inline constexpr Symbol PiSign{"\xCF\x80", "\\pi"};
inline constexpr Symbol DegreeSign{"\xC2\xB0", "^\\circ"};

// A number of the working: its exact value where there is one, and its
// double (what the engine holds, or the exact value's nearest).
struct Num {
    std::optional<Rational> exact;
    double value = 0;
};

// Both spellings of a piece of a line.
struct Piece {
    std::string plain, latex;
    Piece() = default;
    Piece(std::string p, std::string l) : plain(std::move(p)), latex(std::move(l)) {}
    Piece(const Spelling& s) : plain(s.plain), latex(s.latex) {}
    Piece(Symbol s) : plain(s.plain), latex(s.latex) {}
    // The same text in both (ASCII: digits, letters, brackets, " + ").
    static Piece Same(const std::string& t) { return {t, t}; }
};
Piece operator+(Piece a, const Piece& b);

// How the numbers of one working are written.
struct Style {
    bool exact = true;  // every input has its exact value
    RationalStyle rationals = RationalStyle::Decimal;
};

Piece Spell(const Num& n, const Style& style);
// As a factor or a power's base: negative numbers and fractions in parentheses.
Piece Factor(const Num& n, const Style& style);
// "(x ; y ; z)"
Piece VectorOf(const std::vector<Piece>& components);
// t1 + t2 − t3 ...: a negative term after the first is subtracted.
Piece SumOf(const std::vector<Num>& terms, const Style& style);
// A symbol with a subscript index: "a₁", "a_1".
Piece Indexed(const char* name, int index);

// The lines of one working, built one after the other.
class Lines {
public:
    explicit Lines(Working& w) : working_(w) {}
    // A line of mathematics.
    void Math(const Piece& p) { working_.lines.push_back({Text(p.plain), p.latex}); }
    // "= p" or "≈ p", as exact says.
    void Follows(bool exact, const Piece& p);
    // A line of words.
    void Words(Text t) { working_.lines.push_back({std::move(t), std::string()}); }

private:
    Working& working_;
};

// Whether the exact spelling is short enough to be written.
bool Short(const Piece& p);
// Whether a number's exact spelling says no more than its decimal.
bool SameAsDecimal(const Num& n, const Style& style);

// The vector computations: the componentwise operators, the products, the
// length, the direction and the angle.
void VectorWorking(const Computation& done, Outcome outcome, Lines& out);
// The financial keys: Kn, e.v., the list file and the currencies.
void KeyWorking(const Computation& done, Outcome outcome, Lines& out);

// The exact value of a recorded input, or none.
Num EntryNum(const Computation& done, int i);
Num OperandNum(const Computation& done, int i);
Num ExactNum(const Rational& q);

// The "no result" line: why the computation gave none.
Text NoResultLine(Text reason);

}  // namespace zelto::work
