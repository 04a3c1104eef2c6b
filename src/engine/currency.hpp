#pragma once

#include "engine/key_code.hpp"
#include "engine/program_values.hpp"
#include "platform/translatable.hpp"

namespace zelto {

// How a currency key converts the number in field 0 by its rate.
enum class Conversion { DivideByRate, MultiplyByRate };

// One currency: its key, where its rate lives, how the key converts, and its
// texts. The settings file holds one rate a line, in the order of the table.
struct Currency {
    KeyCode key;
    const char* name;             // the key code's name ("Euro")
    double ProgramValues::*rate;  // the rate in use
    double defaultRate;           // the rate without a settings file
    Conversion direction;
    const char* caption;       // its button, and the key in the history
    const char* spokenName;    // what a screen reader calls its button
    const char* tip;           // its button's tooltip after the caption
    const char* missingText;   // the settings line holds no number
    const char* unusableText;  // it holds a number that is no rate
};

inline constexpr Currency Currencies[] = {
    {KeyCode::Euro, "Euro", &ProgramValues::EuroRate, 1.95583, Conversion::DivideByRate, "Euro",
     ZELTO_TEXT("zelto", "euro conversion"),
     ZELTO_TEXT("zelto", "euro conversion: the first field divided by the euro rate of the settings file"),
     ZELTO_TEXT("zelto", "Euro currency conversion entry missing"),
     ZELTO_TEXT("zelto",
                "Euro currency conversion rate is not usable (0, negative or not finite): "
                "the default rate stays")},
    {KeyCode::Dollar, "Dollar", &ProgramValues::DollarRate, 0.9, Conversion::MultiplyByRate, "$",
     ZELTO_TEXT("zelto", "dollar conversion"),
     ZELTO_TEXT("zelto", "dollar conversion: the first field times the dollar rate of the settings file"),
     ZELTO_TEXT("zelto", "Dollar currency conversion entry missing"),
     ZELTO_TEXT("zelto",
                "Dollar currency conversion rate is not usable (0, negative or not finite): "
                "the default rate stays")},
};

// The currency of a key; null for a key that converts no currency.
constexpr const Currency* CurrencyOf(KeyCode key) {
    for (const Currency& currency : Currencies)
        if (currency.key == key) return &currency;
    return nullptr;
}

// The value in the other currency, at the rate in values.
inline double Converted(const Currency& currency, const ProgramValues& values, double value) {
    const double rate = values.*currency.rate;
    return currency.direction == Conversion::DivideByRate ? value / rate : value * rate;
}

}  // namespace zelto
