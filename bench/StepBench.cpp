// Stepping benchmarks: recording a drawing step by step, and moving one step
// forward and back through a recording, on the program's canvas (a 1920 x
// 1080 QImageSurface, origin at its centre, axes drawn). Registered here and
// run with the drawing benchmarks by the same program.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "HeapCount.h"
#include "canvas/ForwardingSurface.h"
#include "canvas/Plotting.h"
#include "view/QImageSurface.h"
#include "StepCases.h"
#include "inspect/Recording.h"
#include "inspect/StepPlayer.h"
#include "model/DrawingParams.h"
#include "raster/CircleDraw.h"
#include "raster/LineDraw.h"

namespace {

using namespace rastrel;

using bench::kLongLine;
using bench::StepCase;
constexpr const auto& kCases = bench::kStepCases;

QImageSurface& Canvas() {
    static QImageSurface canvas(1920, 1080);
    return canvas;
}

void Configure(DrawingParams& params, QImageSurface& canvas, const StepCase& c) {
    canvas.Clear();
    DrawAxes(canvas);
    InitDefaults(params);
    SetOrigin(params, canvas);
    params.X0 = VariantValue::Text(c.x0);
    params.Y0 = VariantValue::Text(c.y0);
    params.X1 = VariantValue::Text(c.x1);
    params.Y1 = static_cast<std::int16_t>(c.y1);
    params.Radius = static_cast<std::int16_t>(c.radius);
    params.LineAlgo = c.algo;
    params.Thickness = static_cast<std::int16_t>(c.thickness);
    params.PenPrimitive = c.pen;
}

inspect::Shape ShapeOf(const StepCase& c) {
    return c.line ? inspect::Shape::Line : inspect::Shape::Circle;
}

// One drawing of the case's shape on the target.
void DrawOnce(const PlotTarget& target, const StepCase& c) {
    Draw(ShapeOf(c), target);
}

// The drawing itself, as Draw Line / Draw Circle runs it.
void Draw(benchmark::State& state, const StepCase& c) {
    DrawingParams params;
    Configure(params, Canvas(), c);
    const PlotTarget target{params, Canvas()};
    for (auto _ : state) {
        DrawOnce(target, c);
        benchmark::ClobberMemory();
    }
}

// Passes every pixel on to the canvas and does nothing else: the drawing
// through the general path alone, as a drawing with a step observer runs it.
class PassThrough final : public ForwardingSurface {
  public:
    using ForwardingSurface::ForwardingSurface;
};

void DrawGeneral(benchmark::State& state, const StepCase& c) {
    DrawingParams params;
    Configure(params, Canvas(), c);
    PassThrough surface(Canvas());
    const PlotTarget target{params, surface};
    for (auto _ : state) {
        DrawOnce(target, c);
        benchmark::ClobberMemory();
    }
}

// The same drawing recorded: its steps with their points, the colours it
// replaced. bytes_per_step is the most the recording held beyond what was
// there before, over its steps.
void Record(benchmark::State& state, const StepCase& c) {
    DrawingParams params;
    Configure(params, Canvas(), c);
    std::size_t writes = 0, steps = 0;
    for (auto _ : state) {
        const inspect::Recording rec = inspect::Record(ShapeOf(c), params, Canvas());
        writes = rec.WriteCount();
        steps = rec.steps.size();
        benchmark::DoNotOptimize(rec.steps.data());
    }
    Configure(params, Canvas(), c);
    const std::size_t before = bench::HeapNow();
    bench::ResetHeapPeak();
    { const inspect::Recording rec = inspect::Record(ShapeOf(c), params, Canvas()); }
    state.counters["writes"] = static_cast<double>(writes);
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["bytes_per_step"] =
        static_cast<double>(bench::HeapPeak() - before) / static_cast<double>(steps);
}

// What Step Through does before it shows anything: the drawing recorded on
// the canvas, a player made for it, and step 0 shown. The canvas is set
// back to its picture before each, untimed.
void FirstStep(benchmark::State& state, const StepCase& c) {
    DrawingParams params;
    for (auto _ : state) {
        state.PauseTiming();
        Configure(params, Canvas(), c);
        state.ResumeTiming();
        const inspect::Recording rec = inspect::Record(ShapeOf(c), params, Canvas());
        inspect::StepPlayer player(rec, Canvas());
        player.First();
        benchmark::ClobberMemory();
    }
}

// One step forward then one back, in the middle of the long line (where its
// pixels lie on the canvas): the time is for the two.
void StepForwardAndBack(benchmark::State& state) {
    DrawingParams params;
    Configure(params, Canvas(), kLongLine);
    const inspect::Recording rec = inspect::Record(inspect::Shape::Line, params, Canvas());
    inspect::StepPlayer player(rec, Canvas());
    const std::size_t middle = player.Count() / 2;
    player.GoTo(middle);
    for (auto _ : state) {
        player.Next();
        player.Previous();
        benchmark::ClobberMemory();
    }
    state.counters["steps"] = static_cast<double>(player.Count());
    state.counters["writes_per_step"] =
        static_cast<double>(rec.steps[middle].end - rec.steps[middle].begin);
}

// The first lookup of a pixel's step builds the index; later ones are one load.
void LookUpStep(benchmark::State& state) {
    DrawingParams params;
    Configure(params, Canvas(), kLongLine);
    const inspect::Recording rec = inspect::Record(inspect::Shape::Line, params, Canvas());
    const inspect::StepPlayer player(rec, Canvas());
    benchmark::DoNotOptimize(player.StepAtCanvas(960, 540));
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(player.StepAtCanvas(x, 540));
        x = (x + 1) % 1920;
    }
}

const bool kRegistered = [] {
    for (const StepCase& c : kCases) {
        const std::string name = c.name;
        benchmark::RegisterBenchmark(("step/" + name + "/draw").c_str(), [&c](benchmark::State& s) {
            Draw(s, c);
        })->Unit(benchmark::kMicrosecond);
        if (!c.heavy)
            benchmark::RegisterBenchmark(("step/" + name + "/draw_general").c_str(),
                                         [&c](benchmark::State& s) { DrawGeneral(s, c); })
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("step/" + name + "/record").c_str(),
                                     [&c](benchmark::State& s) { Record(s, c); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("step/" + name + "/first_step").c_str(),
                                     [&c](benchmark::State& s) { FirstStep(s, c); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("step/line32767_bresenham_rect15/next_and_previous",
                                 StepForwardAndBack)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("step/line32767_bresenham_rect15/lookup", LookUpStep)
        ->Unit(benchmark::kNanosecond);
    return true;
}();

}  // namespace
