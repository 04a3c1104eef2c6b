#include "history/history_entry.hpp"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/calculator.hpp"
#include "engine/key_properties.hpp"
#include "engine/number_text.hpp"

namespace zelto {

namespace {

// As the copy of a task writes a vector, so that it pastes back; two
// components as two, without the empty third.
std::string VectorOf(const double (&v)[3], int count) {
    std::vector<std::string> components;
    for (int i = 0; i < count && i < 3; ++i) components.push_back(HistoryNumber(v[i]));
    return FormatVector(components, VectorSeparators::Between);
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
    const FieldNumber number = FieldNumberOf(value);
    if (!number.shown) {
        std::snprintf(text, sizeof text, "%.17g", value);
        return text;
    }
    // Rounding can leave a negative zero, which a field shows as 0.
    return (number.negative && number.digits != "0" ? "-" : "") + number.digits;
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
            switch (KeyPropertiesOf(done.code).historyOperands) {
                case HistoryOperands::CapitalRateYears:
                    // Capital or payment; rate in percent per year; years.
                    text = HistoryNumber(done.operand[0]) + " ; " + HistoryNumber(done.operand[1]) + " ; " +
                           HistoryNumber(done.operand[2]);
                    break;
                case HistoryOperands::ListFileName:
                    // The start capital, then the file of rates and payments.
                    text = HistoryNumber(done.operand[0]) + " ; " + done.listFile;
                    break;
                // A key without operands of its own makes no such computation.
                case HistoryOperands::None:
                case HistoryOperands::EntryNumber: text = HistoryNumber(done.entry[0]); break;
            }
            text += std::string(" ") + KeyCaption(done.code) + " = " + HistoryNumber(done.result[0]);
            break;
    }
    return entry;
}

std::string ResultWords(const Computation& done) {
    const std::string text = MakeHistoryEntry(done).text;
    // No number holds " = ", and the result stands last.
    const std::size_t equals = text.rfind(" = ");
    return equals == std::string::npos ? text : text.substr(equals + 3);
}

}  // namespace zelto
