// Speed of the diagram: a redraw after a key, and the capital chart of a
// plan of 32767 starred years. Run by hand (see bench/README.md); no number
// here is a pass or a fail.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "commands/batch_services.hpp"
#include "commands/diagram_follower.hpp"
#include "commands/zelto.hpp"
#include "diagram/svg_canvas.hpp"
#include "diagram/vector_diagram.hpp"
#include "qtcanvas/qimage_canvas.hpp"

namespace {

using namespace zelto;

struct Rig {
    std::FILE* sink = std::fopen("/dev/null", "w");
    ProgramValues values;
    BatchServices services{sink, nullptr};
    Zelto zelto{values, services};
    DiagramFollower diagram{zelto};
    Rig() {
        values.AngleHintEnabled = 0;
        zelto.SetUp();
        zelto.FollowChart(true);
    }
    ~Rig() { std::fclose(sink); }
    void Type(const char* keys) {
        for (; *keys; ++keys) zelto.HandleKey(CodeOf(*keys));
    }
};

// The window's redraw after each key of a task: the key, the look at the
// calculator and the drawing at the window's size.
void BM_VectorDiagramAfterKey(benchmark::State& state) {
    Rig rig;
    rig.Type("1;2;3k4;5;6=");
    QImageCanvas canvas(DiagramWidth, DiagramHeight);
    const char keys[] = "c1;2;3k4;5;6=";
    std::size_t next = 0;
    for (auto _ : state) {
        rig.zelto.HandleKey(CodeOf(keys[next]));
        next = (next + 1) % (sizeof keys - 1);
        rig.diagram.Refresh();
        rig.diagram.Draw(canvas);
    }
    state.SetLabel("one key and its redraw, 480 x 400 QImage");
}
BENCHMARK(BM_VectorDiagramAfterKey)->Unit(benchmark::kMicrosecond);

void BM_VectorDiagramSvg(benchmark::State& state) {
    Rig rig;
    rig.Type("1;0;0,1;1;0=");
    rig.diagram.Refresh();
    for (auto _ : state) benchmark::DoNotOptimize(rig.diagram.Svg());
}
BENCHMARK(BM_VectorDiagramSvg)->Unit(benchmark::kMicrosecond);

// The chart of 32767 starred years, drawn as the window draws it.
void BM_CapitalChart32767Years(benchmark::State& state) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zelto-bench-chart-" + std::to_string(::getpid()) + ".dat");
    std::ofstream(file) << "3 32767 100 *\n";
    Rig rig;
    rig.values.ListFileName = file.string();
    rig.Type("1000l");
    rig.diagram.Refresh();
    QImageCanvas canvas(DiagramWidth, DiagramHeight);
    for (auto _ : state) rig.diagram.Draw(canvas);
    state.SetLabel(std::to_string(rig.diagram.Chart().points.size()) + " values");
    std::filesystem::remove(file);
}
BENCHMARK(BM_CapitalChart32767Years)->Unit(benchmark::kMillisecond);

// The key that reads the plan, with the chart followed, and its chart drawn.
void BM_ListFileKeyAndChart32767Years(benchmark::State& state) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zelto-bench-chart-" + std::to_string(::getpid()) + ".dat");
    std::ofstream(file) << "3 32767 100 *\n";
    Rig rig;
    rig.values.ListFileName = file.string();
    QImageCanvas canvas(DiagramWidth, DiagramHeight);
    for (auto _ : state) {
        rig.Type("c1000l");
        rig.diagram.Refresh();
        rig.diagram.Draw(canvas);
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_ListFileKeyAndChart32767Years)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
