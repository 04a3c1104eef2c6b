#include "history/history_entry.hpp"

#include <cmath>
#include <cstdio>

#include "engine/calculator.hpp"
#include "engine/key_properties.hpp"

namespace zelto {

namespace {

// The fields' precision: seven decimals (as the field text writes a value).
constexpr double RoundingScale = 10000000.0;
constexpr double LargestFieldValue = 1e15;

// As the copy of a task writes a vector: the separator after the first two
// components whatever their count, so every vector text holds two semicolons
// and pastes back as the copied one does.
std::string VectorOf(const double (&v)[3], int count) {
    std::string text = "(";
    for (int i = 0; i < count && i < 3; ++i) {
        text += HistoryNumber(v[i]);
        if (i < 2) text += " ; ";
    }
    return text + ")";
}

// The caption of a financial key's button.
const char* KeyCaption(KeyCode code) {
    const char* caption = KeyPropertiesOf(code).historyCaption;
    return caption ? caption : "?";
}

}  // namespace

std::string HistoryNumber(double value) {
    char text[64];
    if (!std::isfinite(value)) {
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }
    const double rounded = std::floor(value * RoundingScale + 0.5) / RoundingScale;
    if (std::fabs(rounded) >= LargestFieldValue) {
        std::snprintf(text, sizeof text, "%.17g", value);
        return text;
    }
    std::snprintf(text, sizeof text, "%0.10f", rounded);
    std::string out = text;
    std::size_t end = out.find_last_not_of('0');
    if (end != std::string::npos && out[end] == '.') --end;
    out.erase(end + 1);
    // Rounding can leave a negative zero, which a field shows as 0.
    if (out == "-0") out = "0";
    return out;
}

HistoryEntry MakeHistoryEntry(const Computation& done) {
    HistoryEntry entry;
    for (int i = 0; i < 3; ++i) entry.values[i] = done.result[i];
    const int n = done.componentCount;
    std::string& text = entry.text;
    switch (done.kind) {
        case Computation::Kind::Operator: {
            const char symbol = Calculator::OperatorSymbol(done.code);
            text = VectorOf(done.operand, n) + " " + symbol + " ";
            // The number of "*" and "/" stands in the middle field.
            text +=
                KeyPropertiesOf(done.code).scalarRight ? HistoryNumber(done.scalar) : VectorOf(done.entry, n);
            text += " = ";
            // The scalar product is one number, in the middle field.
            text += done.code == KeyCode::ScalarProduct ? HistoryNumber(done.result[1])
                                                        : VectorOf(done.result, n);
            break;
        }
        case Computation::Kind::Length:
            text = "|" + VectorOf(done.entry, n) + "| = " + HistoryNumber(done.scalar);
            break;
        case Computation::Kind::Normalise:
            text = VectorOf(done.entry, n) + " / " + HistoryNumber(done.scalar) + " = " +
                   VectorOf(done.result, n);
            break;
        case Computation::Kind::Key:
            switch (done.code) {
                case KeyCode::Interest:
                case KeyCode::EndValue:
                    // Capital or payment; rate in percent per year; years.
                    text = HistoryNumber(done.operand[0]) + " ; " + HistoryNumber(done.operand[1]) + " ; " +
                           HistoryNumber(done.operand[2]);
                    break;
                case KeyCode::ListFile: text = done.listFile; break;
                default: text = HistoryNumber(done.entry[0]); break;
            }
            text += std::string(" ") + KeyCaption(done.code) + " = " + HistoryNumber(done.result[0]);
            break;
    }
    return entry;
}

std::string ResultWords(const Computation& done) {
    const std::string text = MakeHistoryEntry(done).text;
    // No number holds " = ", and the result stands last.
    return text.substr(text.rfind(" = ") + 3);
}

}  // namespace zelto
