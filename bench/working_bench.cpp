// Speed of the working of one computation, exact arithmetic included: the
// textbook cases and the longest the fields allow (fifteen-digit components,
// fractions, sixty years of interest). Run by hand (see bench/README.md); no
// number here is a pass or a fail.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "commands/batch_script.hpp"
#include "commands/batch_services.hpp"
#include "commands/zelto.hpp"
#include "working/working.hpp"

namespace {

using namespace zelto;

// The working of the last computation of a script, made again and again.
void WorkingOf(benchmark::State& state, const char* script) {
    std::FILE* sink = std::fopen("/dev/null", "w");
    ProgramValues values;
    values.AngleHintEnabled = 0;
    BatchServices services(sink, nullptr);
    Zelto zelto(values, services);
    zelto.SetUp();
    zelto.DrawWindow(false);
    RunBatchScript(zelto, script, [](std::optional<std::string>) {});
    const Computation* done = zelto.LastTried();
    if (!done) {
        state.SkipWithError("the script computed nothing");
        std::fclose(sink);
        return;
    }
    const Outcome outcome = zelto.LastTriedFailed() ? Outcome::NoResult : Outcome::Result;
    for (auto _ : state) {
        Working w = WorkOut(*done, outcome);
        benchmark::DoNotOptimize(w);
    }
    std::fclose(sink);
}

}  // namespace

BENCHMARK_CAPTURE(WorkingOf, AngleTextbook, "1;0;0,1;1;0=");
BENCHMARK_CAPTURE(WorkingOf, AngleFractions, "2A3;1A4;1,1;1;1=");
BENCHMARK_CAPTURE(WorkingOf, AngleFifteenDigits,
                  "123456789012345;987654321098765;111111111111111,"
                  "0.12345678901234;999999999999999;0.00000000000001=");
BENCHMARK_CAPTURE(WorkingOf, NormaliseFifteenDigits, "123456789012345;987654321098765;111111111111111{502}");
BENCHMARK_CAPTURE(WorkingOf, VectorProduct, "1;2;3k4;5;6=");
BENCHMARK_CAPTURE(WorkingOf, DivisionByZero, "1;2;3/;0=");
BENCHMARK_CAPTURE(WorkingOf, InterestSixtyYears, "1000;3.75;60[Kn]");
BENCHMARK_CAPTURE(WorkingOf, EndValueSixtyYears, "100;3.75;60[e.v.]");

BENCHMARK_MAIN();
