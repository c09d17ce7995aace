/*
 * Runs a drawing on the real canvas through a logging surface and answers questions about it
 * afterwards. Record fixes the pen, origin and exact shape first, lets the drawing run, then takes
 * over the logged steps and changed pixels. The queries replay a step's points in drawing order,
 * so a write's number is its step's begin plus its place in the replay. Questions about replaced
 * colours share one index over the canvas, filled by replaying the steps once.
 */
#include "inspect/Recording.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <stdexcept>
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

// Turns a ComputationError from a value conversion into an empty optional; other exceptions pass
// through.
template <class F>
std::optional<double> Read(F f) {
    try {
        return f();
    } catch (const ComputationError&) {
        return std::nullopt;
    }
}


// How many steps the drawing will make, from its parameters, so that the
// steps are allocated once; 0 when a value cannot be read.
std::size_t ExpectedSteps(Shape shape, const DrawingParams& p) {
    double steps = 0;
    if (shape == Shape::Circle) {
        // Radius 100 gives 100 / 1.414 + 2, about 72.7, so room for 72 steps.
        steps = std::abs(p.Radius) / std::numbers::sqrt2 + 2;
    } else {
        const auto columns = Read([&] { return ToFloat64(p.X1) - ToFloat64(p.X0); });
        // The negated comparison also catches NaN, which must not reach the cast to an unsigned
        // size below.
        if (!columns || !(*columns >= 0)) return 1;
        steps = std::floor(*columns) + 1;
    }
    constexpr double kMost = 1 << 17;  // beyond this the steps grow as they go
    return static_cast<std::size_t>(std::min(steps, kMost));
}

// Room for the expected steps. Steps of many megabytes ask for huge pages,
// which the kernel then hands out 2 MB at a time instead of 4 kB: fresh
// pages, one fault each, are most of what recording a long line costs.
void ReserveSteps(std::vector<Step>& steps, std::size_t n) {
    steps.reserve(n);
#ifdef __linux__
    constexpr std::uintptr_t kHuge = std::uintptr_t{1} << 21;
    const auto from = reinterpret_cast<std::uintptr_t>(steps.data());
    const std::uintptr_t to = from + steps.capacity() * sizeof(Step);
    // Only whole 2 MB pages inside the allocation count: the start is rounded up and the end down,
    // so a block from 3 MB to 9 MB is advised from 4 to 8. A small block can leave last at or
    // below first, and the test keeps the unsigned difference from wrapping.
    const std::uintptr_t first = (from + kHuge - 1) & ~(kHuge - 1), last = to & ~(kHuge - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

// An origin that cannot be converted counts as 0 here instead of stopping the recording.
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
    // A circle gets a constant here, so its X1 is never read and cannot make the shape unknown.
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

// Any line caption other than Bresenham's gives the direct table, even one that names no
// algorithm.
TableKind TableFor(Shape shape, const std::string& lineAlgo) {
    if (shape == Shape::Circle) return TableKind::Circle;
    return lineAlgo == choice::kBresenham ? TableKind::BresenhamLine : TableKind::DirectLine;
}

struct Recording::Replaced {
    std::once_flag built;
    std::vector<std::uint32_t> firstWrite;  // per canvas pixel; kNone when never written
    std::vector<std::uint32_t> before;      // per canvas pixel, as the grid stored it
    static constexpr std::uint32_t kNone = UINT32_MAX;
};

// Tests the box around the step's points, widened by the pen, against the canvas. With the origin
// at column 10, a line point at x = -12 and a pen reaching 1 each way, the box spans columns -3 to
// -1 and misses. A failed step counts as reaching, as its writes are not derived from its walk
// point.
bool Recording::MayReachCanvas(std::size_t k) const {
    const Step& s = steps[k];
    if (s.failed) return true;
    int left = s.walk.px, right = s.walk.px, bottom = s.walk.py, top = s.walk.py;
    // A circle's px and py are offsets from the centre, so the box starts inverted and grows over
    // the eight images.
    if (shape == Shape::Circle) {
        left = bottom = INT_MAX;
        right = top = INT_MIN;
        Images(s, [&](int x, int y) {
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        });
    }
    const int cx0 = originPixelX + left - stroke.left, cx1 = originPixelX + right + stroke.right;
    // Canvas rows grow downwards, so the top point gives the smaller row.
    const int cy0 = originPixelY - top - stroke.above, cy1 = originPixelY - bottom + stroke.below;
    return cx1 >= 0 && cx0 < canvasWidth && cy1 >= 0 && cy0 < canvasHeight;
}

Rgb Recording::BeforeOf(std::size_t write, int canvasX, int canvasY) const {
    if (canvasX < 0 || canvasX >= canvasWidth || canvasY < 0 || canvasY >= canvasHeight)
        return Rgb{};
    if (!replacedIndex) throw std::logic_error("the recording was not made by Record");
    Replaced& r = *replacedIndex;
    // Const queries may run on several threads; call_once lets one build the index while the
    // others wait.
    std::call_once(r.built, [&] {
        const std::size_t pixels =
            static_cast<std::size_t>(canvasWidth) * static_cast<std::size_t>(canvasHeight);
        r.firstWrite.assign(pixels, Replaced::kNone);
        // A pixel missing from the replaced list was not changed, so the drawing colour stands for
        // what it held before its first write.
        r.before.assign(pixels, colour.Pixel());
        for (const ReplacedPixel& p : replaced) r.before[p.offset] = p.pixel;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            if (!MayReachCanvas(k)) continue;
            // Numbering restarts from each step's own begin, which is why skipping steps off the
            // canvas does not shift later writes.
            std::uint32_t i = steps[k].begin;
            ForEachPoint(k, [&](int x, int y) {
                const int cx = originPixelX + x, cy = originPixelY - y;
                if (cx >= 0 && cx < canvasWidth && cy >= 0 && cy < canvasHeight) {
                    std::uint32_t& first = r.firstWrite[static_cast<std::size_t>(cy) *
                                                            static_cast<std::size_t>(canvasWidth) +
                                                        static_cast<std::size_t>(cx)];
                    if (first == Replaced::kNone) first = i;
                }
                ++i;
            });
        }
    });
    const std::size_t o = static_cast<std::size_t>(canvasY) * static_cast<std::size_t>(canvasWidth) +
                          static_cast<std::size_t>(canvasX);
    // Only a pixel's first write replaced the old colour; later ones found the drawing colour. If
    // writes 5 and 9 hit the same pixel, 5 reports the old colour and 9 the drawing's.
    return r.firstWrite[o] == write ? Rgb::FromPixel(r.before[o]) : colour;
}

std::vector<PixelWrite> Recording::WritesOf(std::size_t step) const {
    // A step number past the end throws std::out_of_range; OwnWritesOf relies on this check before
    // it indexes steps directly.
    const Step& s = steps.at(step);
    std::vector<PixelWrite> out;
    out.reserve(s.end - s.begin);
    ForEachPoint(step, [&](int x, int y) {
        PixelWrite& w = out.emplace_back();
        w.x = static_cast<std::int16_t>(x);
        w.y = static_cast<std::int16_t>(y);
        w.canvasX = originPixelX + x;
        w.canvasY = originPixelY - y;
    });
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i].before = BeforeOf(s.begin + i, out[i].canvasX, out[i].canvasY);
    return out;
}

std::vector<PixelWrite> Recording::OwnWritesOf(std::size_t step) const {
    std::vector<PixelWrite> out = WritesOf(step);
    const Step& s = steps[step];
    // The rasteriser's own points are replayed before the pen's, so cutting the tail leaves just
    // them.
    out.resize(std::min<std::size_t>(out.size(), s.own - s.begin));
    return out;
}

std::vector<Px> Recording::OwnPointsOf(std::size_t step) const {
    const Step& s = steps.at(step);
    const std::size_t n = s.own - s.begin;
    std::vector<Px> own;
    own.reserve(n);
    ForEachPoint(step, [&](int x, int y) {
        // The replay cannot be stopped early, so the pen's points are still visited and dropped.
        if (own.size() < n) own.push_back({x, y});
    });
    return own;
}

std::vector<PixelWrite> Recording::Writes() const {
    std::vector<PixelWrite> out;
    out.reserve(WriteCount());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const std::vector<PixelWrite> step = WritesOf(k);
        out.insert(out.end(), step.begin(), step.end());
    }
    return out;
}

std::vector<Px> Recording::Plotted() const {
    std::vector<Px> points;
    points.reserve(WriteCount());
    for (std::size_t k = 0; k < steps.size(); ++k)
        ForEachPoint(k, [&](int x, int y) { points.push_back({x, y}); });
    return points;
}

Recording Record(Shape shape, DrawingParams& params, GridSurface& canvas,
                 LineDraw::SlopeWarning warning, DrawPath path) {
    Recording rec;
    rec.shape = shape;
    rec.table = TableFor(shape, params.LineAlgo);
    if (shape == Shape::Line) rec.algorithm = params.LineAlgo;
    rec.pen = params.PenPrimitive;
    // Read before the pen is resolved and the drawing runs, since the thickness may be raised on
    // the way.
    rec.thicknessBefore = params.Thickness;
    rec.colour = canvas.DrawColour();
    rec.canvasWidth = canvas.Width();
    rec.canvasHeight = canvas.Height();
    rec.originX = OriginOf(params.OriginX);
    rec.originY = OriginOf(params.OriginY);
    rec.exact = ReadExact(shape, params);

    rec.stroke = ResolvePen(params);
    // Floor, not a plain cast, keeps negative origins consistent: -0.5 becomes pixel -1, where a
    // cast would give 0.
    rec.originPixelX = static_cast<int>(std::floor(rec.originX));
    rec.originPixelY = static_cast<int>(std::floor(rec.originY));
    // The centre stays a Number so that the replay adds and rounds offsets by the value rules.
    if (shape == Shape::Circle && params.X0.IsNumber() && params.Y0.IsNumber()) {
        rec.centreX = params.X0.ToNumber();
        rec.centreY = params.Y0.ToNumber();
    }
    // A once_flag can be neither copied nor moved, so the index sits behind a shared pointer;
    // copies of the recording share it.
    rec.replacedIndex = std::make_shared<Recording::Replaced>();
    DrawingLog log;
    // A line step has one point of its own, a circle step eight mirrored ones.
    log.ownPoints = shape == Shape::Line ? 1 : 8;
    ReserveSteps(log.steps, ExpectedSteps(shape, params));
    LoggingSurface logging(canvas, log, rec.originX, rec.originY);
    const PlotTarget target{params, logging};
    const std::uint32_t ownPoints = log.ownPoints;
    const auto written = [&log] { return static_cast<std::uint32_t>(log.writes); };
    const StepObserver observer = [&log](const WalkStep& s) { log.AddStep(s); };
    ShapeDrawing drawing(shape, target, {std::move(warning), observer, path});
    try {
        drawing.Run();
    } catch (const ComputationError& e) {
        rec.failure = Failure{e.what(), e.Kind()};
        Step step;
        step.failed = true;
        // Where the walk stood when it stopped.
        step.walk.x = Read([&] { return ToFloat64(drawing.WalkX()); }).value_or(0.0);
        step.begin = log.stepped;  // where the last step's writes ended
        step.end = written();
        // The failure may come before all own points are written: a circle step starting at write
        // 16 and stopping at 21 has own = min(24, 21) = 21.
        step.own = std::min(step.begin + ownPoints, step.end);
        log.steps.push_back(step);
        // The replay reads these for the failed step instead of deriving its points, which would
        // include writes that never happened.
        rec.failedWrites = std::move(log.recent);
    }
    rec.steps = std::move(log.steps);
    rec.replaced = std::move(log.replaced);
    rec.thicknessAfter = params.Thickness;
    return rec;
}

}  // namespace rastrel::inspect
