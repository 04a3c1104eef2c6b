#pragma once

#include <cstring>

namespace zelto {

// A record field in a form that the decimal reader refuses although strtod
// took it: hexadecimal ("0x10"), "inf", "infinity", "nan"; or a number of any
// field with a letter right after it ("5 0x3", "5 3y 1", "5 3 4x"). The
// record is wrong.
inline constexpr int RefusedNumber = -2;

// Converts the fields of one list-file record, "rate years addition", in
// [first, last), and returns how many were converted, counted as
// sscanf(text, "%lf %d %lf") counts them: EOF (-1) when the text holds nothing
// but white space, else 0 to 3; or RefusedNumber. Each number is read as
// "%lf" reads one (leading white space skipped, the rest after it left), by
// the one decimal reader: hexadecimal, inf and nan are no numbers. A field
// that is not converted leaves its variable as it was. The year digits are
// read into a 64-bit count that saturates instead of overflowing, so that the
// caller can tell an out-of-range year count.
int ConvertRecord(const char* first, const char* last, double& rate, long long& years, double& addition);

inline int ConvertRecord(const char* text, double& rate, long long& years, double& addition) {
    return ConvertRecord(text, text + std::strlen(text), rate, years, addition);
}

// What "%lf" makes of a text, by the one decimal reader: a number, no number
// (nothing converted), or a form that scanf converts but this program
// refuses (hexadecimal, inf, nan).
enum class Scan { Number, NoNumber, Refused };

// "%lf" at p: white space skipped, then a decimal number, after which p is
// left. scanf also consumes an exponent mark that no digits follow ("5e",
// "5e+") and drops it: so does this. A "0x" with nothing hexadecimal after
// it is no number; "0.0x", "00x" and "0.x" are the number 0 before a letter.
// The list records and the settings file read their numbers by this rule; p
// and value change only for a Number.
Scan ScanNumber(const char*& p, const char* last, double& value);

// The number at the start of a text as atof reads it (leading white space
// skipped, 0 when there is none), by the one decimal reader.
double LeadingNumber(const char* first, const char* last);

}  // namespace zelto
