// Speed of the calculator's hot paths. Run by hand (see the README); no
// number here is a pass or a fail.
#include <benchmark/benchmark.h>

#include <locale.h>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "clipboard/pictures.hpp"
#include "commands/batch_services.hpp"
#include "commands/zelto.hpp"
#include "engine/calculator.hpp"
#include "engine/decimal.hpp"
#include "finance/list_file.hpp"
#include "history/kept_history.hpp"
#include "qtcanvas/qimage_canvas.hpp"
#include "qtcanvas/qt_pictures.hpp"
#include "shell/calculator_window.hpp"
#include "shell/qt_services.hpp"
#include "support/ring_cache.hpp"
#include "surface/window_drawing.hpp"

namespace {

using namespace zelto;

// The batch mode's services, with message boxes going nowhere.
struct Rig {
    std::FILE* sink = std::fopen("/dev/null", "w");
    ProgramValues values;
    QtPictureMaker pictures;
    BatchServices services{sink, &pictures};
    Zelto zelto{values, services};
    Rig() {
        values.AngleHintEnabled = 0;
        zelto.SetUp();
    }
    ~Rig() { std::fclose(sink); }
    void Type(const char* keys) {
        for (; *keys; ++keys) zelto.HandleKey(CodeOf(*keys));
    }
};

// A session of typical use: vector sums, scaling, products, fractions,
// corrections and the sign key.
constexpr const char Session[] =
    "1;2;3+4;5;6="
    "c12.5;7;0.25*;2="
    "c1;0;0k0;1;0="
    "c3a1a2;4;5-1;1;1="
    "c1;2;3s4;5;6="
    "c10;10;10-(1;2;3+1;1;1)="
    "c99\b\b7_;8;9/;3="
    "c3;4x"
    "c";

void BM_HandleKey(benchmark::State& state) {
    Rig rig;
    const std::size_t keys = sizeof Session - 1;
    for (auto _ : state) rig.Type(Session);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * keys));
    state.SetLabel("items = keys");
}
BENCHMARK(BM_HandleKey);

void BM_WriteField(benchmark::State& state) {
    Rig rig;
    Calculator& calc = rig.zelto.Calc();
    const double values[] = {0.1 + 0.2, 2.0 / 3,          -2.5,       123456.789012345,
                             1e-8,      99999999999999.0, 1e13 + 0.5, -6e-8};
    for (auto _ : state)
        for (double v : values) {
            calc.WriteField(0, v);
            benchmark::DoNotOptimize(calc.FieldText[0]);
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * std::size(values)));
}
BENCHMARK(BM_WriteField);

void BM_ReadField(benchmark::State& state) {
    Rig rig;
    Calculator& calc = rig.zelto.Calc();
    const char* texts[] = {"3_1/2", "0.3", "123456.789012", "1/4", "7", "0.6666667", "16777217_1/2", "Error"};
    for (auto _ : state)
        for (const char* text : texts) {
            calc.FieldText[0] = text;
            benchmark::DoNotOptimize(calc.ReadField(0));
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * std::size(texts)));
}
BENCHMARK(BM_ReadField);

// The one decimal reader against strtod in the C locale on the same texts:
// field values, list-file rates and a long digit string.
const char* const Decimals[] = {
    "0.3", "1.95583", "123456.789012", "5", "-2.5e-3", "1e5", "3.14159265358979323846264338327950288"};

void BM_ReadDecimal(benchmark::State& state) {
    for (auto _ : state)
        for (const char* text : Decimals) {
            double value = 0;
            benchmark::DoNotOptimize(ReadDecimal(text, text + std::strlen(text), value));
            benchmark::DoNotOptimize(value);
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * std::size(Decimals)));
}
BENCHMARK(BM_ReadDecimal);

void BM_StrtodCLocale(benchmark::State& state) {
    const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    for (auto _ : state)
        for (const char* text : Decimals) benchmark::DoNotOptimize(strtod_l(text, nullptr, c));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * std::size(Decimals)));
    freelocale(c);
}
BENCHMARK(BM_StrtodCLocale);

// A file of n lines that `write` makes, kept in a private folder for the run.
template <typename Write>
std::string ListFile(const std::string& name, int64_t n, Write write) {
    static const std::string dir = [] {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/zelto-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    const std::string path = dir + "/" + name + std::to_string(n) + ".dat";
    if (std::filesystem::exists(path)) return path;
    std::FILE* file = std::fopen(path.c_str(), "w");
    for (int64_t i = 0; i < n; ++i) write(file, i);
    std::fclose(file);
    return path;
}

// A list file of n records: rates, year counts and additions as a user
// writes them, with a comment and a start value.
std::string ListFile(int64_t n) {
    static const char* const records[] = {"5 1 100\n",  "4.25 2\n", "3.5 1 -250.50\n", "0.75 3 1200\n",
                                          "6 1 12.5\n", "2 2 0\n",  "-1.5 1 300\n",    "1.125 1 99.99\n"};
    return ListFile("list", n, [](std::FILE* file, int64_t i) {
        if (i == 0) std::fputs("# savings plan\nK0 = 1000\n", file);
        std::fputs(records[i % 8], file);
    });
}

void BM_ListFileEvaluate(benchmark::State& state) {
    const std::string path = ListFile(state.range(0));
    Rig rig;
    for (auto _ : state) {
        rig.zelto.Calc().FieldText[0] = "1000";
        ReadListFile(rig.zelto.Calc(), ListFileMode::Evaluate, path);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
    state.SetLabel("items = records");
}
BENCHMARK(BM_ListFileEvaluate)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The yardstick: a plain fgets and sscanf loop over the same file.
void BM_ListFileFgetsSscanf(benchmark::State& state) {
    const std::string path = ListFile(state.range(0));
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "r");
        char line[255];
        double capital = 1000, rate = 0, addition = 0;
        int years = 0;
        while (std::fgets(line, sizeof line, file)) {
            addition = 0;
            if (std::sscanf(line, "%lf %d %lf", &rate, &years, &addition) >= 2)
                capital = capital * (1 + rate / 100) + addition;
        }
        std::fclose(file);
        benchmark::DoNotOptimize(capital);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListFileFgetsSscanf)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Starred records, one round per year, through the list-file key. Items are
// year-steps. "exact sums": the hostile file of 100 000 lines of
// "0 32767 1 *" (the factor 1 and whole additions: the sums are known
// exactly); "additions": a factor of 1 and additions that round, one add per
// year; "growth": a multiply and an add per year, each record from a fresh
// start value so that the capital neither settles nor overflows.
void BM_StarredYears(benchmark::State& state) {
    static const char* const kinds[][3] = {{"exact sums", "", "0 32767 1 *\n"},
                                           {"additions", "K0 = 1000\n", "0 32767 0.1 *\n"},
                                           {"growth", "K0 = 1000\n", "1 32767 1 *\n"}};
    const auto kind = state.range(0);
    const int64_t lines = kind == 0 ? 100000 : 1000;
    const std::string path = ListFile("starred" + std::to_string(kind), lines, [&](std::FILE* file, int64_t) {
        std::fputs(kinds[kind][1], file);
        std::fputs(kinds[kind][2], file);
    });
    Rig rig;
    for (auto _ : state) {
        rig.zelto.Calc().FieldText[0] = "0";
        ReadListFile(rig.zelto.Calc(), ListFileMode::Evaluate, path);
    }
    state.SetItemsProcessed(state.iterations() * lines * 32767);
    state.SetLabel(std::string("items = year-steps, ") + kinds[kind][0]);
}
BENCHMARK(BM_StarredYears)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Each picture rendered to a QImage, as the pop-up's commands make them.
void BM_Picture(benchmark::State& state) {
    Rig rig;
    rig.values.ListFileName = ListFile(200);  // a table of 200 rows
    rig.Type("1;2;3+4;5;6");
    const int kind = static_cast<int>(state.range(0));
    for (auto _ : state) {
        RenderPicture(rig.zelto.Calc(), static_cast<PictureKind>(kind), {32, 8.77496, 3.74166});
        benchmark::DoNotOptimize(rig.services.Picture());
    }
    static const char* const names[] = {"", "vector", "task", "angle derivation", "payment table (200 rows)"};
    state.SetLabel(names[kind]);
}
BENCHMARK(BM_Picture)
    ->DenseRange(static_cast<int>(PictureKind::Vector), static_cast<int>(PictureKind::PaymentTable))
    ->Unit(benchmark::kMicrosecond);

// The background drawn as the old program did: every circle of every step.
void BM_PaintAllCircles(benchmark::State& state, double ringStep) {
    QImage image = ClientImage(QSize(ClientWidth, ClientHeight), 1.0);
    for (auto _ : state) {
        QImageCanvas canvas(image);
        PaintRings(canvas, ClientWidth, ClientHeight, ringStep);
    }
}
BENCHMARK_CAPTURE(BM_PaintAllCircles, RingStep_0_0002, 0.0002)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintAllCircles, RingStep_0_1, 0.1)->Unit(benchmark::kMicrosecond);

// A repaint of the window with the kept background: its paintEvent draws
// the backing image, in which the rings, the hint line and the operand column
// already stand, onto the client area.
void BM_RepaintKeptBackground(benchmark::State& state) {
    Rig rig;
    rig.Type("1;2;3+");
    RingCache cache;
    QImage backing = cache.Rings(QSize(ClientWidth, ClientHeight), 1.0, 0.0002);
    {
        QImageCanvas canvas(backing);
        PaintHintLine(canvas, rig.values, Original);
        PaintOperand(canvas, rig.zelto.Calc());
    }
    QImage client(ClientWidth, ClientHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&client);
        painter.drawImage(QPoint(0, 0), backing);
    }
}
BENCHMARK(BM_RepaintKeptBackground)->Unit(benchmark::kMicrosecond);

// The background composed again, as after a change of the pixel ratio: the
// rings from the cache (rendered once), the hint line and the operand column.
void BM_ComposeKeptBackground(benchmark::State& state) {
    Rig rig;
    rig.Type("1;2;3+");
    RingCache cache;
    for (auto _ : state) {
        QImage backing = cache.Rings(QSize(ClientWidth, ClientHeight), 1.0, 0.0002);
        QImageCanvas canvas(backing);
        PaintHintLine(canvas, rig.values, Original);
        PaintOperand(canvas, rig.zelto.Calc());
    }
    state.counters["ring renderings"] = cache.Renderings();
}
BENCHMARK(BM_ComposeKeptBackground)->Unit(benchmark::kMicrosecond);

// The real window repainted whole, its 40 buttons and three fields included
// (offscreen platform).
void BM_WindowRepaint(benchmark::State& state) {
    ProgramValues values;
    QtServices services;
    CalculatorWindow window(values, services);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) window.repaint();
}
BENCHMARK(BM_WindowRepaint)->Unit(benchmark::kMicrosecond);

// The kept history of 1000 typical entries: what the window writes (through a
// temporary file, fsync and a rename) half a second after a computation, and
// reads at the start.
std::vector<HistoryEntry> ThousandEntries() {
    std::vector<HistoryEntry> entries;
    for (int i = 0; i < static_cast<int>(HistoryTape::MaxEntries); ++i)
        entries.push_back({"(1.5 ; -2 ; " + std::to_string(i) + ") + (4 ; 5 ; 6) = (5.5 ; 3 ; " +
                               std::to_string(i + 6) + ")",
                           {5.5, 3, i + 6.0}});
    return entries;
}

std::string BenchHistoryPath() {
    return (std::filesystem::temp_directory_path() / ("zelto-bench-history-" + std::to_string(::getpid())) /
            "history")
        .string();
}

void BM_SaveKeptHistory(benchmark::State& state) {
    const auto entries = ThousandEntries();
    const std::string path = BenchHistoryPath();
    for (auto _ : state)
        if (const Result saved = SaveKeptHistory(path, entries); !saved)
            state.SkipWithError(saved.Reason().English().c_str());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_SaveKeptHistory)->Unit(benchmark::kMillisecond);

void BM_LoadKeptHistory(benchmark::State& state) {
    const std::string path = BenchHistoryPath();
    if (!SaveKeptHistory(path, ThousandEntries())) state.SkipWithError("the history could not be written");
    for (auto _ : state) benchmark::DoNotOptimize(LoadKeptHistory(path));
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_LoadKeptHistory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
