#include "finance/list_record.hpp"

#include <climits>

#include "engine/decimal.hpp"

namespace zelto {

namespace {

// White space as scanf skips it in the C locale.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

const char* SkipSpace(const char* p, const char* last) {
    while (p != last && IsSpace(*p)) ++p;
    return p;
}

char Lower(char c) { return static_cast<char>(c | 0x20); }

// Whether [p, last) begins with the word, in either case.
bool StartsWord(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p)
        if (p == last || Lower(*p) != *word) return false;
    return true;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (Lower(c) >= 'a' && Lower(c) <= 'f'); }

const char* SkipSign(const char* p, const char* last) {
    return p != last && (*p == '+' || *p == '-') ? p + 1 : p;
}

bool StartsHexadecimal(const char* p, const char* last) {
    p = SkipSign(p, last);
    return last - p >= 2 && p[0] == '0' && Lower(p[1]) == 'x';
}

// What scanf's "%lf" would read as hexadecimal, an infinity or NaN. It takes
// nothing from a "0x" without a digit or point after it, nor from an "inf"
// followed by an "i" that does not spell "infinity".
bool IsRefusedForm(const char* p, const char* last) {
    if (StartsHexadecimal(p, last)) {
        p = SkipSign(p, last) + 2;
        return p != last && (IsHexDigit(*p) || *p == '.');
    }
    p = SkipSign(p, last);
    return StartsWord(p, last, "nan") ||
           (StartsWord(p, last, "inf") &&
            (last - p == 3 || Lower(p[3]) != 'i' || StartsWord(p, last, "infinity")));
}

bool HasExponent(const char* first, const char* last) {
    for (; first != last; ++first)
        if (Lower(*first) == 'e') return true;
    return false;
}

}  // namespace

Scan ScanNumber(const char*& p, const char* last, double& value) {
    const char* start = SkipSpace(p, last);
    double number = 0;
    const char* end = ReadDecimal(start, last, number);
    // A form of letters reads as no number or as the "0" before an "x".
    if (!end || (end != last && Lower(*end) == 'x')) {
        if (IsRefusedForm(start, last)) return Scan::Refused;
        // Letters that are not refused are no number to scanf either.
        if (!end || StartsHexadecimal(start, last)) return Scan::NoNumber;
    }
    value = number;
    if (end != last && Lower(*end) == 'e' && !HasExponent(start, end)) {
        ++end;
        if (end != last && (*end == '+' || *end == '-')) ++end;
    }
    p = end;
    return Scan::Number;
}

namespace {

// "%d" into a saturating 64-bit count: optional sign, at least one digit.
bool ScanYears(const char*& p, const char* last, long long& years) {
    const char* q = SkipSpace(p, last);
    const bool negative = q != last && *q == '-';
    if (q != last && (*q == '-' || *q == '+')) ++q;
    if (q == last || *q < '0' || *q > '9') return false;
    long long value = 0;
    for (; q != last && *q >= '0' && *q <= '9'; ++q) {
        const int digit = *q - '0';
        value = value > (LLONG_MAX - digit) / 10 ? LLONG_MAX : value * 10 + digit;
    }
    years = negative ? -value : value;
    p = q;
    return true;
}

// A letter right after a field's number ("0x3", "3y", "100EUR") leaves the
// number cut where its digits end: "%d" would take the 0 of "0x3" and "%lf"
// the 0 of "0x10" as if they were what the user wrote. The field is wrong
// instead, in every field alike.
bool LetterFollows(const char* p, const char* last) {
    return p != last && Lower(*p) >= 'a' && Lower(*p) <= 'z';
}

// What may follow a field of the usual record: a blank or the record's end.
bool FieldEnds(const char* p, const char* last) { return p == last || IsSpace(*p); }

// The usual record, "rate years" or "rate years addition" of plain numbers
// between blanks, in one pass. Gives the fields converted, or 0 when the
// record is of another form (the full reading's, which gives the same
// values for these); nothing is changed then.
int ConvertPlainRecord(const char* p, const char* last, double& rate, long long& years, double& addition) {
    double r = 0, a = 0;
    p = ReadPlainDecimal(SkipSpace(p, last), last, r);
    if (!p || p == last || !IsSpace(*p)) return 0;
    p = SkipSpace(p, last);
    const bool negative = p != last && *p == '-';
    if (p != last && (*p == '-' || *p == '+')) ++p;
    const char* const digits = p;
    long long y = 0;
    for (; p != last && *p >= '0' && *p <= '9'; ++p) {
        // Up to 18 digits cannot overflow; longer counts saturate in the full reading.
        if (p - digits == 18) return 0;
        y = y * 10 + (*p - '0');
    }
    if (p == digits || !FieldEnds(p, last)) return 0;
    p = SkipSpace(p, last);
    int fields = 2;
    if (p != last) {
        p = ReadPlainDecimal(p, last, a);
        if (!p || !FieldEnds(p, last)) return 0;
        fields = 3;
    }
    rate = r;
    years = negative ? -y : y;
    if (fields == 3) addition = a;
    return fields;
}

// Every other record, field by field as scanf reads it. Apart from the
// usual record's reading, which thus keeps its registers to itself.
[[gnu::noinline]] int ConvertAnyRecord(const char* first, const char* last, double& rate, long long& years,
                                       double& addition) {
    const char* p = first;
    switch (ScanNumber(p, last, rate)) {
        case Scan::Refused: return RefusedNumber;
        // Nothing but white space is scanf's input failure.
        case Scan::NoNumber: return SkipSpace(first, last) == last ? -1 : 0;
        case Scan::Number: break;
    }
    if (LetterFollows(p, last)) return RefusedNumber;
    if (!ScanYears(p, last, years)) return 1;
    if (LetterFollows(p, last)) return RefusedNumber;
    switch (ScanNumber(p, last, addition)) {
        case Scan::Refused: return RefusedNumber;
        case Scan::NoNumber: return 2;
        case Scan::Number: break;
    }
    return LetterFollows(p, last) ? RefusedNumber : 3;
}

}  // namespace

int ConvertRecord(const char* first, const char* last, double& rate, long long& years, double& addition) {
    if (const int fields = ConvertPlainRecord(first, last, rate, years, addition)) return fields;
    return ConvertAnyRecord(first, last, rate, years, addition);
}

double LeadingNumber(const char* first, const char* last) {
    double value = 0;
    const char* start = SkipSpace(first, last);
    if (IsRefusedForm(start, last) || !ReadDecimal(start, last, value)) return 0;
    return value;
}

}  // namespace zelto
