#pragma once

// The one reader of decimal numbers: fields, pasted text, list-file records
// and the settings file all read their numbers through it, so that the same
// text has the same value everywhere and no process locale changes it.

#include <string_view>

namespace zelto {

// Reads a decimal number at [first, last): optional sign, digits, optional
// point and digits (at least one digit in all), optional exponent
// (e|E, optional sign, digits — an 'e' not followed by digits is not part
// of the number). No leading white space is skipped. Locale-independent.
// Hexadecimal, inf, infinity and nan are not numbers.
// Returns the end of the number, or nullptr when there is none (value untouched).
// The value is rounded correctly (exactly as strtod in the C locale rounds);
// out of range gives +-HUGE_VAL, underflow gives the correctly rounded
// subnormal or signed 0, as strtod does.
const char* ReadDecimal(const char* first, const char* last, double& value);

// The value of the decimal number at the start of the text, 0 when there is
// none (as atof gives, but without skipping white space and without
// hexadecimal, inf or nan); whatever follows the number is ignored.
double LeadingDecimal(std::string_view text);

// The end of the decimal number ReadDecimal would read at [first, last), or
// nullptr when there is none; nothing is converted.
const char* ScanDecimal(const char* first, const char* last);

}  // namespace zelto
