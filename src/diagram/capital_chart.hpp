#pragma once

#include <string>
#include <vector>

#include "engine/computation.hpp"
#include "finance/capital_trace.hpp"
#include "platform/text.hpp"
#include "platform/translatable.hpp"

namespace zelto {

class Canvas;

// The capital year by year after the last capital computation: Kn, e.v., the
// list-file key or the table of annual payments.
struct CapitalSeries {
    enum class Source { None, Interest, EndValue, ListFile, PaymentTable };
    Source source = Source::None;
    std::string listFile;
    std::vector<CapitalPoint> points;
    bool cut = false;       // more values than the chart keeps
    bool untraced = false;  // a list file read while nobody followed the chart
    double rate = 0;        // Kn and e.v.: percent per year
    double amount = 0;      // Kn: the capital; e.v.: the payment
    // The value the calculator ended with, when known: a cut chart's last
    // value is not the reading's.
    bool ended = false;
    double end = 0;
};

// The chart of Kn or e.v. from its record: the key's own computation run
// again with a trace, ending in the value the field holds.
CapitalSeries ChartOfKey(const Computation& done);
// The chart of a reading of the list file.
CapitalSeries ChartOfListFile(CapitalSeries::Source source, const std::string& listFile,
                              const CapitalTrace& trace);

namespace chart_text {
inline constexpr const char* Nothing =
    ZELTO_TEXT("zelto", "no capital yet: Kn, e.v., KnL or the table of annual payments draw it here");
inline constexpr const char* Untraced = ZELTO_TEXT(
    "zelto",
    "the list file was read while the diagram was closed: open the diagram before the reading to chart it");
inline constexpr const char* Interest = ZELTO_TEXT("zelto", "Kn: capital %1 at %2 % a year");
inline constexpr const char* EndValue = ZELTO_TEXT("zelto", "e.v.: payments of %1 at %2 % a year");
inline constexpr const char* ListFile = ZELTO_TEXT("zelto", "KnL: list file '%1'");
inline constexpr const char* PaymentTable = ZELTO_TEXT("zelto", "table of annual payments: list file '%1'");
inline constexpr const char* Final = ZELTO_TEXT("zelto", "after %1 years: %2");
inline constexpr const char* Cut = ZELTO_TEXT("zelto", "only the first %1 values are drawn");
inline constexpr const char* FinalValue = ZELTO_TEXT("zelto", "final value: %1");
inline constexpr const char* StopsEarly = ZELTO_TEXT("zelto", "the chart stops early, at year %1");
inline constexpr const char* Discounted = ZELTO_TEXT(
    "zelto", "the capital falls without time passing: a record of negative years or a start value");
inline constexpr const char* NotANumber =
    ZELTO_TEXT("zelto", "no result: from year %1 on the capital is no finite number");
inline constexpr const char* TooLarge = ZELTO_TEXT("zelto", "no result: %1 is too large for a field");
inline constexpr const char* PaymentIn = ZELTO_TEXT("zelto", "payment added");
inline constexpr const char* PaymentOut = ZELTO_TEXT("zelto", "payment taken");
inline constexpr const char* Years = ZELTO_TEXT("zelto", "years");
inline constexpr const char* Capital = ZELTO_TEXT("zelto", "capital (currency units)");
}  // namespace chart_text

void DrawCapitalChart(Canvas& canvas, const CapitalSeries& series, TextWords words = EnglishWords);

// The chart in words: "capital from 1000 to 1628.8946268 in 10 years, 0 payments".
std::string DescribeCapitalChart(const CapitalSeries& series, TextWords words = EnglishWords);

}  // namespace zelto
