/*
 * Turns the record of one computation into lines held both as plain text and as LaTeX, then
 * renders those lines for output. WorkOut picks the financial or the vector branch and hands it a
 * Lines object that appends to the Working being returned. The helpers in work build on Piece,
 * whose two spellings grow side by side. PlainText joins one string per line, while LatexText
 * takes such strings only for lines without LaTeX.
 */
#include "working/working.hpp"

#include "working/working_lines.hpp"
#include "working/working_texts.hpp"

namespace zelto {

namespace work {

Piece operator+(Piece a, const Piece& b) {
    a.plain += b.plain;
    a.latex += b.latex;
    return a;
}

// The exact spelling needs both the style's consent and an exact value; otherwise the double is
// written as a decimal.
Piece Spell(const Num& n, const Style& style) {
    if (style.exact && n.exact) return zelto::Spell(*n.exact, style.rationals);
    return SpellDecimal(n.value);
}

Piece Factor(const Num& n, const Style& style) {
    const Piece p = Spell(n, style);
    const Spelling wrapped = AsFactor({p.plain, p.latex});
    return wrapped;
}

Piece VectorOf(const std::vector<Piece>& components) {
    Piece v = Piece::Same("(");
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i) v = v + Piece::Same(" ; ");
        v = v + components[i];
    }
    return v + Piece::Same(")");
}

Piece SumOf(const std::vector<Num>& terms, const Style& style) {
    Piece sum;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        // The sign is read from the same value that Spell will write, so sign and digits cannot
        // disagree.
        const bool negative = style.exact && terms[i].exact ? *terms[i].exact < 0 : terms[i].value < 0;
        if (i == 0 || !negative) {
            if (i) sum = sum + Piece::Same(" + ");
            sum = sum + Spell(terms[i], style);
            continue;
        }
        // Both values are negated in a copy, whichever one Spell picks, so no second minus
        // appears: 3 and -2 give "3 − 2".
        Num magnitude = terms[i];
        magnitude.value = -magnitude.value;
        if (magnitude.exact) *magnitude.exact = -*magnitude.exact;
        sum = sum + Piece(std::string(" ") + MinusSign.plain + " ", " - ") + Spell(magnitude, style);
    }
    return sum;
}

// The index counts from 0 and the subscript from 1: "a" with index 1 gives "a₂" and "a_2".
Piece Indexed(const char* name, int index) {
    // The subscript digits one to three: U+2081 ... U+2083.
    const std::string sub = std::string("\xE2\x82") + static_cast<char>('\x81' + index);
    return {name + sub, std::string(name) + "_" + std::to_string(index + 1)};
}

void Lines::Follows(bool exact, const Piece& p) {
    Math((exact ? Piece::Same("= ") : Piece(Approx) + Piece::Same(" ")) + p);
}

// Counts UTF-8 bytes, not characters: a "√" takes three.
bool Short(const Piece& p) { return p.plain.size() <= MaxExactLength; }

// Also true when Spell would write the decimal anyway.
bool SameAsDecimal(const Num& n, const Style& style) {
    return !style.exact || !n.exact || Spell(n, style).plain == SpellDecimal(n.value).plain;
}

Num EntryNum(const Computation& done, int i) {
    return {ExactOfTyped(done.entryText[i], done.entry[i]), done.entry[i]};
}

Num OperandNum(const Computation& done, int i) {
    return {ExactOfTyped(done.operandText[i], done.operand[i]), done.operand[i]};
}

Num ExactNum(const Rational& q) { return {q, q.convert_to<double>()}; }

Text NoResultLine(Text reason) { return Text(NoResultText, {std::move(reason)}); }

}  // namespace work

Working WorkOut(const Computation& done, Outcome outcome) {
    Working working;
    work::Lines out(working);
    if (done.kind == Computation::Kind::Key)
        work::KeyWorking(done, outcome, out);
    else
        work::VectorWorking(done, outcome, out);
    return working;
}

std::vector<std::string> EnglishLines(const Working& working) {
    std::vector<std::string> lines;
    lines.reserve(working.lines.size());
    for (const WorkingLine& line : working.lines) lines.push_back(line.words.English());
    return lines;
}

std::string PlainText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Entry i of words belongs to line i; where words is shorter, the line's English stands in.
std::string LatexText(const Working& working, const std::vector<std::string>& words) {
    std::string text = "\\begin{align*}\n";
    for (std::size_t i = 0; i < working.lines.size(); ++i) {
        const WorkingLine& line = working.lines[i];
        std::string body = line.latex;
        if (body.empty()) {
            // Words in \text{}, with the characters TeX reads as commands escaped.
            body = "&\\text{";
            for (char c : i < words.size() ? words[i] : line.words.English()) {
                // Each character is escaped on its own, so the braces added here are not escaped
                // again.
                if (c == '\\')
                    body += "\\textbackslash{}";
                else if (c == '{' || c == '}' || c == '%' || c == '$' || c == '&' || c == '#' || c == '_')
                    body += std::string("\\") + c;
                else if (c == '^' || c == '~')
                    body += std::string("\\") + c + "{}";
                else
                    body += c;
            }
            body += "}";
        } else if (body.rfind("= ", 0) == 0 || body.rfind("\\approx ", 0) == 0) {
            body = "&" + body;
        } else {
            // The first "=" of a line is where the lines are aligned.
            const std::size_t eq = body.find(" = ");
            // The marker goes before the first " = " only: "a = b = c" becomes "a & = b = c".
            body = eq == std::string::npos ? "&" + body : body.substr(0, eq) + " &" + body.substr(eq);
        }
        // Only rows with a successor get the "\\" row break, which after the last would open an
        // empty row.
        text += body + (i + 1 < working.lines.size() ? " \\\\\n" : "\n");
    }
    return text + "\\end{align*}\n";
}

}  // namespace zelto
