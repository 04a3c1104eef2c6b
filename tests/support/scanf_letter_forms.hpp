#pragma once

#include <cstdio>
#include <cstring>

namespace zelto::oracle {

// Whether sscanf's "%lf" converts a number written with letters (hexadecimal,
// inf, nan) at the start of text: decimal numbers hold no x, i or n.
inline bool ConvertsALetterForm(const char* text) {
    double value = 0;
    int used = 0;
    if (std::sscanf(text, "%lf%n", &value, &used) != 1) return false;
    for (int i = 0; i < used; ++i)
        if (std::strchr("xXiInN", text[i])) return true;
    return false;
}

// Whether one of the two "%lf" fields of a list record's "%lf %d %lf" was
// such a form: where the record reader refuses what sscanf took.
inline bool ReadsALetterForm(const char* line) {
    if (ConvertsALetterForm(line)) return true;
    double rate = 0;
    int years = 0, used = 0;
    return std::sscanf(line, "%lf %d%n", &rate, &years, &used) == 2 && ConvertsALetterForm(line + used);
}

inline bool IsAsciiLetter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// Whether a letter stands right after one of the fields that sscanf's
// "%lf %d %lf" converts ("5 0x3", "5 3y 1", "5 3 4x"), where sscanf cuts the
// number and the record reader refuses the field.
inline bool GluesALetter(const char* line) {
    double rate = 0, addition = 0;
    int years = 0, used = 0;
    if (std::sscanf(line, "%lf%n", &rate, &used) != 1) return false;
    if (IsAsciiLetter(line[used])) return true;
    used = 0;
    if (std::sscanf(line, "%lf %d%n", &rate, &years, &used) != 2) return false;
    if (IsAsciiLetter(line[used])) return true;
    used = 0;
    if (std::sscanf(line, "%lf %d %lf%n", &rate, &years, &addition, &used) != 3) return false;
    return IsAsciiLetter(line[used]);
}

// Where the record reader refuses a record that sscanf converts.
inline bool RecordIsRefused(const char* line) { return ReadsALetterForm(line) || GluesALetter(line); }

}  // namespace zelto::oracle
