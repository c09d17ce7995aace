// Drawing benchmarks: every case is measured three ways on the same kind of
// canvas, a 1920 x 1080 QImageSurface (RGB32):
//   full      the program's own path (DrawLine / DrawCircle, PutPixel, pens);
//   general   the same drawing on the general path alone (as when a step
//             observer watches it);
//   limit     the same sequence of canvas pixels written straight into the
//             image's memory, each with its own bounds check;
//   least     only those that land on the canvas, in the same order, each
//             one store at an offset worked out beforehand: the floor;
//   clipped   (thick drawings) the pen's squares or runs at the same points,
//             each clipped to the canvas once and stored straight;
//   qpainter  QPainter drawing the same shape on the same image.

#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdio>
#include <string>
#include <vector>

#include "Checks.h"
#include "DrawCases.h"

namespace {

using namespace rastrel;
using namespace rastrel::bench;

// The canvas every measurement draws on, with the axes as the window shows them.
QImageSurface& Canvas() {
    static QImageSurface surface(kCanvasWidth, kCanvasHeight);
    return surface;
}

void FreshCanvas(QImageSurface& surface) {
    surface.Clear();
    DrawAxes(surface);
}

void Full(benchmark::State& state, const DrawCase& c, DrawPath path) {
    QImageSurface& surface = Canvas();
    FreshCanvas(surface);
    DrawingParams params;
    Configure(params, surface, c);
    const PlotTarget target{params, surface};
    const std::size_t perDrawing = RecordCanvasPixels(surface, c).size();
    for (auto _ : state) {
        DrawFull(target, c, path);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(perDrawing));
}

void Limit(benchmark::State& state, const DrawCase& c) {
    QImageSurface& surface = Canvas();
    FreshCanvas(surface);
    const std::vector<CanvasPixel> pixels = RecordCanvasPixels(surface, c);
    std::uint32_t* bits = ImageBits(surface);
    const std::ptrdiff_t stride = surface.Image().bytesPerLine() / 4;
    const std::uint32_t colour = surface.DrawColour().Pixel();
    benchmark::DoNotOptimize(bits);
    for (auto _ : state) {
        WritePixels(bits, stride, surface.Width(), surface.Height(), pixels, colour);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pixels.size()));
}

// The drawing's canvas pixels that land on the canvas, in the same order, as
// offsets into the image worked out beforehand: each is one store. Nothing
// that gives the same picture by storing each write can do less.
void Least(benchmark::State& state, const DrawCase& c) {
    QImageSurface& surface = Canvas();
    FreshCanvas(surface);
    const std::ptrdiff_t stride = surface.Image().bytesPerLine() / 4;
    std::vector<std::uint32_t> offsets;
    for (const CanvasPixel p : RecordCanvasPixels(surface, c))
        if (p.x >= 0 && p.x < surface.Width() && p.y >= 0 && p.y < surface.Height())
            offsets.push_back(static_cast<std::uint32_t>(p.y * stride + p.x));
    std::uint32_t* bits = ImageBits(surface);
    const std::uint32_t colour = surface.DrawColour().Pixel();
    benchmark::DoNotOptimize(bits);
    for (auto _ : state) {
        for (const std::uint32_t o : offsets) bits[o] = colour;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(offsets.size()));
}

void Clipped(benchmark::State& state, const DrawCase& c) {
    QImageSurface& surface = Canvas();
    FreshCanvas(surface);
    const std::vector<CartesianPixel> points = RecordPenPoints(surface, c);
    const Strokes strokes = StrokesOf(surface, c);
    std::uint32_t* bits = ImageBits(surface);
    const std::ptrdiff_t stride = surface.Image().bytesPerLine() / 4;
    const std::uint32_t colour = surface.DrawColour().Pixel();
    benchmark::DoNotOptimize(bits);
    for (auto _ : state) {
        WriteStrokes(bits, stride, surface.Width(), surface.Height(), points, strokes, colour);
        benchmark::ClobberMemory();
    }
}

void Painter(benchmark::State& state, const DrawCase& c) {
    QImageSurface& surface = Canvas();
    FreshCanvas(surface);
    QImage& image = ImageOf(surface);
    for (auto _ : state) {
        PaintWithQPainter(image, c);
        benchmark::ClobberMemory();
    }
}

// Draws one case n times: under callgrind with --toggle-collect=*DrawTimes*
// the instructions of n drawings and nothing else (bench/instructions).
[[gnu::noinline]] void DrawTimes(const PlotTarget& target, const DrawCase& c, int n, DrawPath path) {
    for (int i = 0; i < n; ++i) DrawFull(target, c, path);
}

int CountInstructions(const std::string& name, DrawPath path) {
    for (const DrawCase& c : Cases()) {
        if (name != c.name) continue;
        QImageSurface& surface = Canvas();
        FreshCanvas(surface);
        DrawingParams params;
        Configure(params, surface, c);
        const std::size_t perDrawing = RecordCanvasPixels(surface, c).size();
        DrawTimes(PlotTarget{params, surface}, c, 10, path);
        std::printf("%s drawings=10 pixels-per-drawing=%zu\n", c.name, perDrawing);
        return 0;
    }
    std::fprintf(stderr, "rastrel-bench: no case %s\n", name.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // --instructions=<case> draws the case ten times, untimed, for callgrind
    // (--general after it: on the general path).
    const std::string kInstructions = "--instructions=";
    if (argc >= 2 && std::string(argv[1]).rfind(kInstructions, 0) == 0)
        return CountInstructions(std::string(argv[1]).substr(kInstructions.size()),
                                 argc > 2 && std::string(argv[2]) == "--general" ? DrawPath::General
                                                                                 : DrawPath::Automatic);
    benchmark::Initialize(&argc, argv);
    // --no-checks skips the checks, for profiling one benchmark alone.
    bool checks = true;
    if (argc > 1 && std::string(argv[argc - 1]) == "--no-checks") {
        checks = false;
        --argc;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (checks && !RunChecks()) {
        std::fprintf(stderr, "rastrel-bench: a check failed; nothing was timed\n");
        return 1;
    }
    for (const DrawCase& c : Cases()) {
        const std::string name = c.name;
        benchmark::RegisterBenchmark((name + "/full").c_str(),
                                     [&c](benchmark::State& s) { Full(s, c, DrawPath::Automatic); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "/general").c_str(),
                                     [&c](benchmark::State& s) { Full(s, c, DrawPath::General); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "/limit").c_str(), [&c](benchmark::State& s) { Limit(s, c); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "/least").c_str(), [&c](benchmark::State& s) { Least(s, c); })
            ->Unit(benchmark::kMicrosecond);
        if (IsThick(c))
            benchmark::RegisterBenchmark((name + "/clipped").c_str(),
                                         [&c](benchmark::State& s) { Clipped(s, c); })
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "/qpainter").c_str(),
                                     [&c](benchmark::State& s) { Painter(s, c); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
