#include "inspect/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "canvas/Plotting.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace rastrel::inspect {
namespace {

template <class F>
std::optional<double> Read(F f) {
    try {
        return f();
    } catch (const ComputationError&) {
        return std::nullopt;
    }
}


// How many pixels the drawing will ask for, from its parameters, so that the
// log is allocated once; 0 when a value cannot be read.
std::size_t ExpectedWrites(Shape shape, const DrawingParams& p) {
    const int t = p.Thickness;
    std::size_t perPoint = 1;
    if (t > 1 && p.PenPrimitive == choice::kRectangularPen) {
        const std::size_t side = static_cast<std::size_t>(t % 2 == 0 ? t + 1 : t);
        perPoint += side * side;
    } else if (t > 1 && p.PenPrimitive == choice::kPixelReplication) {
        perPoint += static_cast<std::size_t>(t - 1);
    }
    double points = 0;
    if (shape == Shape::Circle) {
        points = 8 * (std::abs(p.Radius) / std::numbers::sqrt2 + 2);
    } else {
        const auto columns = Read([&] { return ToFloat64(p.X1) - ToFloat64(p.X0); });
        if (!columns || !(*columns >= 0)) return perPoint;
        points = std::floor(*columns) + 1;
    }
    constexpr double kMost = 1 << 25;  // beyond this the log grows as it goes
    return static_cast<std::size_t>(std::min(points * static_cast<double>(perPoint), kMost));
}

// Room for the expected writes and steps. A log of many megabytes asks for
// huge pages, which the kernel then maps 2 MB at a time instead of 4 kB: for
// the longest thick lines that halves the cost of recording.
void ReserveLog(Recording& rec, std::size_t writes) {
    rec.writes.reserve(writes);
    rec.steps.reserve(std::min<std::size_t>(writes, 1 << 17));
#ifdef __linux__
    constexpr std::uintptr_t kHuge = std::uintptr_t{1} << 21;
    const auto from = reinterpret_cast<std::uintptr_t>(rec.writes.data());
    const std::uintptr_t to = from + rec.writes.capacity() * sizeof(PixelWrite);
    const std::uintptr_t first = (from + kHuge - 1) & ~(kHuge - 1), last = to & ~(kHuge - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

float OriginOf(const VariantValue& origin) {
    return static_cast<float>(
        Read([&] { return static_cast<double>(ToFloat32(origin)); }).value_or(0.0));
}

}  // namespace

ExactShape ReadExact(Shape shape, const DrawingParams& p) {
    ExactShape e;
    e.shape = shape;
    const auto x0 = Read([&] { return ToFloat64(p.X0); });
    const auto y0 = Read([&] { return ToFloat64(p.Y0); });
    const auto x1 = shape == Shape::Line ? Read([&] { return ToFloat64(p.X1); }) : 0.0;
    if (!x0 || !y0 || !x1) return e;
    e.known = true;
    e.x0 = *x0;
    e.y0 = *y0;
    if (shape == Shape::Line) {
        e.x1 = *x1;
        e.y1 = p.Y1;
    } else {
        e.radius = p.Radius;
    }
    return e;
}

TableKind TableFor(Shape shape, const std::string& lineAlgo) {
    if (shape == Shape::Circle) return TableKind::Circle;
    return lineAlgo == choice::kBresenham ? TableKind::BresenhamLine : TableKind::DirectLine;
}

std::span<const PixelWrite> Recording::WritesOf(std::size_t step) const {
    const Step& s = steps.at(step);
    return std::span(writes).subspan(s.begin, s.end - s.begin);
}

std::span<const PixelWrite> Recording::OwnWritesOf(std::size_t step) const {
    const Step& s = steps.at(step);
    return std::span(writes).subspan(s.begin, s.own - s.begin);
}

std::vector<Px> Recording::Plotted() const {
    std::vector<Px> points;
    points.reserve(writes.size());
    for (const PixelWrite& w : writes) points.push_back({w.x, w.y});
    return points;
}

Recording Record(Shape shape, DrawingParams& params, GridSurface& canvas,
                 LineDraw::SlopeWarning warning, DrawPath path) {
    Recording rec;
    rec.shape = shape;
    rec.table = TableFor(shape, params.LineAlgo);
    if (shape == Shape::Line) rec.algorithm = params.LineAlgo;
    rec.pen = params.PenPrimitive;
    rec.thicknessBefore = params.Thickness;
    rec.colour = canvas.DrawColour();
    rec.canvasWidth = canvas.Width();
    rec.canvasHeight = canvas.Height();
    rec.originX = OriginOf(params.OriginX);
    rec.originY = OriginOf(params.OriginY);
    rec.exact = ReadExact(shape, params);

    ReserveLog(rec, ExpectedWrites(shape, params));
    LoggingSurface logging(canvas, rec.writes, rec.originX, rec.originY);
    const PlotTarget target{params, logging};
    const std::size_t ownPoints = shape == Shape::Line ? 1 : 8;
    const StepObserver observer = [&](const WalkStep& s) {
        const std::size_t begin = rec.steps.empty() ? 0 : rec.steps.back().end;
        Step& step = rec.steps.emplace_back();  // filled in place, as the writes are
        step.walk = s;
        step.begin = begin;
        step.end = rec.writes.size();
        step.own = std::min(begin + ownPoints, step.end);
    };
    ShapeDrawing drawing(shape, target, {std::move(warning), observer, path});
    try {
        drawing.Run();
    } catch (const ComputationError& e) {
        rec.failure = Failure{e.what(), e.Kind()};
        Step step;
        step.failed = true;
        // Where the walk stood when it stopped.
        step.walk.x = Read([&] { return ToFloat64(drawing.WalkX()); }).value_or(0.0);
        step.begin = rec.steps.empty() ? 0 : rec.steps.back().end;
        step.end = rec.writes.size();
        step.own = std::min(step.begin + ownPoints, step.end);
        rec.steps.push_back(step);
    }
    // Anything written after the last step (nothing, as the rasterisers
    // report a step after its pixels) still belongs to the last step.
    if (!rec.steps.empty()) rec.steps.back().end = rec.writes.size();
    rec.thicknessAfter = params.Thickness;
    return rec;
}

}  // namespace rastrel::inspect
