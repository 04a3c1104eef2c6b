/*
 * Writes a computation as one line of tab-separated fields and reads such a line back. RecordOf
 * and ReadRecord walk the same fixed order, and the fields carry no names, so a change to the
 * order or number of fields has to be made in both functions and in FieldCount. Reading is all or
 * nothing: the first field that does not fit gives none, not a half-filled result.
 */
#include "working/computation_record.hpp"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/decimal.hpp"
#include "files/kept_text.hpp"

namespace zelto {

namespace {

// The version of the format, first in every record.
constexpr std::string_view Magic = "zelto-computation-1";
// The version, four small integers, three vectors of three, the scalar, the list file, six typed
// texts each with its sign, and "end": 1 + 4 + 9 + 1 + 1 + 12 + 1 = 29.
constexpr std::size_t FieldCount = 1 + 4 + 3 * 3 + 1 + 1 + 6 * 2 + 1;
// No field of a record is longer: the list file's name is the longest.
constexpr std::size_t MaxFieldBytes = 4096;

std::string Number(double x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    // Seventeen significant digits tell any two doubles apart, so 0.1 goes out as
    // 0.10000000000000001. The longest such text has 24 characters, as in
    // -1.7976931348623157e+308.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

std::optional<double> ReadNumber(std::string_view t) {
    if (t == "nan") return std::nan("");
    if (t == "inf") return HUGE_VAL;
    if (t == "-inf") return -HUGE_VAL;
    double value = 0;
    const char* end = ReadDecimal(t.data(), t.data() + t.size(), value);
    // The number has to fill the whole field; one that stops early is refused.
    if (!end || end != t.data() + t.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string RecordOf(const Computation& done, bool gaveResult) {
    std::string line(Magic);
    auto add = [&line](const std::string& field) {
        line += '\t';
        line += field;
    };
    add(std::to_string(static_cast<int>(done.kind)));
    add(std::to_string(static_cast<int>(done.code)));
    add(std::to_string(done.componentCount));
    add(gaveResult ? "1" : "0");
    for (const double(*v)[3] : {&done.operand, &done.entry, &done.result})
        for (double x : *v) add(Number(x));
    add(Number(done.scalar));
    add(EscapeKeptText(done.listFile, true));
    for (const TypedText(*t)[3] : {&done.entryText, &done.operandText})
        for (const TypedText& typed : *t) {
            add(EscapeKeptText(typed.Text(), true));
            add(typed.negative ? "1" : "0");
        }
    // A closing mark, so that a line cut short within its last fields is not taken for a whole
    // one.
    add("end");
    return line;
}

std::optional<ReadRecordResult> ReadRecord(std::string_view text) {
    std::vector<std::string_view> f;
    std::size_t start = 0;
    // Lets in one field more than allowed, so that an overlong line ends with 30 fields and fails
    // the count below without the rest being split.
    while (f.size() <= FieldCount) {
        const std::size_t tab = text.find('\t', start);
        const std::string_view field =
            text.substr(start, tab == std::string_view::npos ? text.npos : tab - start);
        if (field.size() > MaxFieldBytes) return std::nullopt;
        f.push_back(field);
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (f.size() != FieldCount || f[0] != Magic || f.back() != "end") return std::nullopt;
    auto small = [](std::string_view t, int low, int high) -> std::optional<int> {
        // At most four digits keeps v at 9999 or less, so it cannot overflow before the range is
        // checked.
        if (t.empty() || t.size() > 4) return std::nullopt;
        int v = 0;
        for (char c : t) {
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10 + (c - '0');
        }
        if (v < low || v > high) return std::nullopt;
        return v;
    };
    ReadRecordResult r;
    // Kind::Key serves as the highest kind; one placed after it in the enum would be refused
    // unless this bound moves too.
    const auto kind = small(f[1], 0, static_cast<int>(Computation::Kind::Key));
    const auto code = small(f[2], 0, 255);
    const auto count = small(f[3], 2, 3);
    const auto gave = small(f[4], 0, 1);
    if (!kind || !code || !count || !gave) return std::nullopt;
    r.done.kind = static_cast<Computation::Kind>(*kind);
    r.done.code = static_cast<KeyCode>(*code);
    r.done.componentCount = *count;
    r.gaveResult = *gave == 1;
    // Fields 5 to 13 are the vectors, 14 the scalar, 15 the list file and 16 to 27 the typed
    // texts. The count was checked above, so f[at++] stays in range.
    std::size_t at = 5;
    for (double(*v)[3] : {&r.done.operand, &r.done.entry, &r.done.result})
        for (double& x : *v) {
            const auto n = ReadNumber(f[at++]);
            if (!n) return std::nullopt;
            x = *n;
        }
    const auto scalar = ReadNumber(f[at++]);
    if (!scalar) return std::nullopt;
    r.done.scalar = *scalar;
    r.done.listFile = UnescapeKeptText(f[at++], true);
    for (TypedText(*t)[3] : {&r.done.entryText, &r.done.operandText})
        for (TypedText& typed : *t) {
            const std::string words = UnescapeKeptText(f[at++], true);
            const auto negative = small(f[at++], 0, 1);
            if (!negative) return std::nullopt;
            typed = TypedText(words, *negative == 1);
        }
    return r;
}

}  // namespace zelto
