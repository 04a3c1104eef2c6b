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

}  // namespace zelto::oracle
