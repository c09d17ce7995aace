// Comparison benchmarks: Draw > Compare's work for the drawings a user waits
// on longest, as the window asks for it (RunComparison on a canvas the size
// of the program's, 1920 x 1080): the drawings recorded, their figures and
// the marked pixels. peak_MB is the most it held beyond what was there
// before (operator new only, see HeapCount.h); pixels the marked pixels.

#include <benchmark/benchmark.h>

#include <string>

#include "HeapCount.h"
#include "inspect/Comparison.h"
#include "model/DrawingParams.h"

namespace {

using namespace rastrel;

struct CompareCase {
    const char* name;
    inspect::Shape shape;
    const char* x0;
    const char* y0;
    const char* x1;
    int y1, radius;
    int thickness;
    const char* pen;
    inspect::CompareBy by;
};

// Lines compare the three algorithms with the case's pen, circles the two pens.
constexpr CompareCase kCases[] = {
    {"line1600_rect15", inspect::Shape::Line, "-800", "-300", "800", 300, 0, 15,
     choice::kRectangularPen, inspect::CompareBy::Algorithms},
    {"circle_r300_rect15", inspect::Shape::Circle, "0", "0", "", 0, 300, 15, choice::kRectangularPen,
     inspect::CompareBy::Pens},
    {"line32767_rect15", inspect::Shape::Line, "-16383", "-8191", "16383", 8191, 0, 15,
     choice::kRectangularPen, inspect::CompareBy::Algorithms},
    {"longest_rect15", inspect::Shape::Line, "-32761", "0", "32760", 0, 0, 15, choice::kRectangularPen,
     inspect::CompareBy::Algorithms},
    {"longest_pixrep15", inspect::Shape::Line, "-32768", "0", "32767", 0, 0, 15,
     choice::kPixelReplication, inspect::CompareBy::Algorithms},
    {"circle_r32760_w15", inspect::Shape::Circle, "0", "0", "", 0, 32760, 15, choice::kRectangularPen,
     inspect::CompareBy::Pens},
};

constexpr int kWidth = 1920, kHeight = 1080;

DrawingParams ParamsOf(const CompareCase& c) {
    DrawingParams p;
    InitDefaults(p);
    p.X0 = VariantValue::Text(c.x0);
    p.Y0 = VariantValue::Text(c.y0);
    p.X1 = VariantValue::Text(c.x1);
    p.Y1 = static_cast<std::int16_t>(c.y1);
    p.Radius = static_cast<std::int16_t>(c.radius);
    p.Thickness = static_cast<std::int16_t>(c.thickness);
    p.PenPrimitive = c.pen;
    p.LineAlgo = choice::kSimple;
    p.OriginX = VariantValue::Int16(kWidth / 2);
    p.OriginY = VariantValue::Int16(kHeight / 2);
    return p;
}

inspect::CompareChoice ChoiceOf(const CompareCase& c) {
    return {c.by, {choice::kSimple, choice::kDDA, choice::kBresenham},
            static_cast<std::int16_t>(c.thickness), {1, 2}};
}

void Compare(benchmark::State& state, const CompareCase& c) {
    const DrawingParams params = ParamsOf(c);
    const std::vector<inspect::Variant> variants = inspect::VariantsOf(ChoiceOf(c), params);
    std::size_t pixels = 0;
    for (auto _ : state) {
        const inspect::Comparison r = inspect::RunComparison(c.shape, params, variants, kWidth, kHeight);
        pixels = r.pixels.size();
        benchmark::DoNotOptimize(r.metrics.data());
    }
    const std::size_t before = bench::HeapNow();
    bench::ResetHeapPeak();
    { const inspect::Comparison r = inspect::RunComparison(c.shape, params, variants, kWidth, kHeight); }
    state.counters["peak_MB"] = static_cast<double>(bench::HeapPeak() - before) / (1 << 20);
    state.counters["pixels"] = static_cast<double>(pixels);
}

const bool kRegistered = [] {
    for (const CompareCase& c : kCases)
        benchmark::RegisterBenchmark((std::string("compare/") + c.name).c_str(),
                                     [&c](benchmark::State& s) { Compare(s, c); })
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
