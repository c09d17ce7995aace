#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "canvas/LoggingSurface.h"
#include "canvas/PlotContext.h"
#include "pens/PenStroke.h"
#include "raster/NativeNumbers.h"
#include "raster/WalkStep.h"

namespace rastrel {

// Which way a drawing goes. Automatic takes the native path on a grid canvas
// when no step observer is set and the values allow it, and the general path
// otherwise. General always takes the general path; Native takes the native
// path on any canvas, handing every pixel to the surface in PutPixel's order
// (so that a recording surface shows what the native path computed), and
// with a step observer too: whoever asks for it so promises, as for a
// logging surface, that the observer only takes note of the steps and
// changes nothing the drawing reads (the canvas, its colour, the parameters).
enum class DrawPath { Automatic, General, Native };

namespace native {

// Where the native path plots: a point's own pixel (Point) and, when the
// drawing is thick, the pen's stroke about it (Stroke); Step reports a step
// of the walk once its pixels are plotted. GridSink writes the grid's
// memory (unclipped, from Inside, for a walk that lies wholly on the canvas,
// without a test per pixel); SurfaceSink hands every pixel to the surface in
// the order PutPixel and the pens would; LogSink writes the grid behind a
// logging surface, counts the writes, notes the colours it replaces and
// puts each step in the surface's log (the writes follow from the steps'
// points and the pen, so they are not logged). kThick tells at
// compile time whether there is a stroke, so that a thin walk tests no
// reach; Observed whether there are steps to report, so that the others
// build none. A sink is passed by value: what it holds are copies that a
// pixel store cannot change, so the compiler keeps them in registers.
struct Unobserved {
    static constexpr bool Observed() { return false; }
    void Step(const WalkStep&) const {}
};

template <bool kThick, bool kClipped = true>
struct GridSink : Unobserved {
    static constexpr bool Thick() { return kThick; }
    std::uint32_t* bits;
    std::ptrdiff_t stride;
    int width, height, originX, originY;
    std::uint32_t pixel;
    DrawingParams* params;
    PenStroke pen;

    GridSink(const PlotContext& c, DrawingParams* p, PenStroke s)
        : bits(c.grid.bits),
          stride(c.grid.stride),
          width(c.grid.width),
          height(c.grid.height),
          originX(c.originX),
          originY(c.originY),
          pixel(c.pixel),
          params(p),
          pen(s) {}
    template <bool kOther>
    explicit GridSink(const GridSink<kThick, kOther>& o)
        : bits(o.bits),
          stride(o.stride),
          width(o.width),
          height(o.height),
          originX(o.originX),
          originY(o.originY),
          pixel(o.pixel),
          params(o.params),
          pen(o.pen) {}
    bool Fits(int x, int y) const { return !kThick || pen.Fits(x, y); }
    // The same test as the grid's own on the single-precision coordinate
    // (OriginX + x, OriginY - y); none where every point lies on the canvas.
    void Point(int x, int y) const {
        const int cx = originX + x, cy = originY - y;
        if (!kClipped || (static_cast<unsigned>(cx) < static_cast<unsigned>(width) &&
                          static_cast<unsigned>(cy) < static_cast<unsigned>(height)))
            bits[cy * stride + cx] = pixel;
    }
    // Whether every pixel from (left, bottom) to (right, top) lies on the
    // canvas, and the same sink for points that all do.
    bool Holds(int left, int bottom, int right, int top) const {
        return originX + left >= 0 && originX + right < width && originY - top >= 0 &&
               originY - bottom < height;
    }
    GridSink<kThick, false> Inside() const requires kClipped {
        return GridSink<kThick, false>(*this);
    }
    void Stroke(int x, int y) const {
        pen.Apply(*params, bits, stride, width, height, originX + x, originY - y, pixel);
    }
};

template <bool kThick>
struct SurfaceSink : Unobserved {
    static constexpr bool Thick() { return kThick; }
    PlotContext c;
    DrawingParams* params;
    PenStroke pen;
    bool Fits(int x, int y) const { return !kThick || pen.Fits(x, y); }
    void Point(int x, int y) const { c.SetPixel(x, y); }
    void Stroke(int x, int y) const {
        pen.InOrder(*params, x, y, [&](int i, int j) { c.SetPixel(i, j); });
    }
};

template <bool kThick>
struct LogSink {
    static constexpr bool Thick() { return kThick; }
    static constexpr bool Observed() { return true; }
    GridSurface::Memory grid;
    DrawingLog* log;
    int originX, originY;
    std::uint32_t pixel;
    DrawingParams* params;
    PenStroke pen;

    bool Fits(int x, int y) const { return !kThick || pen.Fits(x, y); }
    void Point(int x, int y) const {
        ++log->writes;
        StoreLogged(*log, grid, originX + x, originY - y, pixel);
    }
    // The pen's pixels are counted, not logged: they follow from the point.
    // Its box clipped to the canvas once, each pixel stored as Point does.
    void Stroke(int x, int y) const {
        if (pen.shape == PenStroke::Shape::Square) params->Thickness = pen.thickness;
        log->writes += static_cast<std::uint64_t>(pen.Count());
        const int cx = originX + x, cy = originY - y;
        const int x0 = std::max(cx - pen.left, 0), x1 = std::min(cx + pen.right, grid.width - 1);
        const int y0 = std::max(cy - pen.above, 0), y1 = std::min(cy + pen.below, grid.height - 1);
        for (int i = x0; i <= x1; ++i)
            for (int j = y0; j <= y1; ++j) StoreLogged(*log, grid, i, j, pixel);
    }
    // Straight into the log: the observer of a drawing on a logging surface
    // only notes the steps there too.
    void Step(const WalkStep& s) const { log->AddStep(s); }
};

// A sink that also reports every step, to an observer that only takes note
// (DrawPath::Native with a step observer); its stores are the other sink's,
// and so is the sink for points that all lie on the canvas.
template <class Sink>
struct Noting : Sink {
    const StepObserver* observer;
    static constexpr bool Observed() { return true; }
    void Step(const WalkStep& s) const { (*observer)(s); }
    auto Inside() const
        requires requires(const Sink& k) { k.Inside(); }
    {
        return Noting<decltype(Sink::Inside())>{Sink::Inside(), observer};
    }
};

// Runs f with the sink for the drawing when it may take the native path;
// false when it takes the general path. A drawing with a step observer
// takes it only on a logging surface or with DrawPath::Native, whose
// observers only take note.
template <class F>
bool WithSink(const PlotTarget& t, DrawPath path, const StepObserver& observer, F&& f) {
    if (path == DrawPath::General) return false;
    LoggingSurface* logging = t.surface.AsLogging();
    // An observer that was not promised to only take note keeps to the general path.
    const bool noting = observer && !logging;
    if (noting && path != DrawPath::Native) return false;
    const std::optional<PlotContext> c = MakePlotContext(t);
    if (!c) return false;
    const PenStroke pen = ResolvePen(t.params);
    const bool thick = pen.shape != PenStroke::Shape::None;
    if (logging) {
        const auto sink = [&](auto thickness) {
            f(LogSink<decltype(thickness)::value>{logging->Canvas().PixelMemory(), &logging->Log(),
                                                  c->originX, c->originY, c->pixel, &t.params, pen});
        };
        thick ? sink(std::true_type{}) : sink(std::false_type{});
        return true;
    }
    // With a noting observer, the same sink wrapped to report the steps.
    const auto run = [&](auto sink) {
        if (noting) {
            f(Noting<decltype(sink)>{sink, &observer});
        } else {
            f(sink);
        }
    };
    if (c->grid.bits) {
        if (thick) {
            run(GridSink<true>(*c, &t.params, pen));
        } else {
            run(GridSink<false>(*c, &t.params, pen));
        }
        return true;
    }
    if (path != DrawPath::Native) return false;
    if (thick) {
        run(SurfaceSink<true>{{}, *c, &t.params, pen});
    } else {
        run(SurfaceSink<false>{{}, *c, &t.params, pen});
    }
    return true;
}

// Plots the points in order. On a grid whose canvas holds the box about
// them, from (left, bottom) to (right, top), each is stored without a test.
template <class Sink, std::size_t n>
void PointsIn(const Sink sink, const int (&xs)[n], const int (&ys)[n], int left, int bottom,
              int right, int top) {
    if constexpr (requires { sink.Inside(); }) {
        if (sink.Holds(left, bottom, right, top)) {
            for (std::size_t i = 0; i < n; ++i) sink.Inside().Point(xs[i], ys[i]);
            return;
        }
    }
    for (std::size_t i = 0; i < n; ++i) sink.Point(xs[i], ys[i]);
}

// Reports a step of the walk at column or offset x, plotted at (x, row),
// with what fill adds, to a sink that takes steps; nothing for the others.
template <class Sink, class Fill>
void Note(const Sink& sink, int x, int row, Fill fill) {
    if constexpr (Sink::Observed()) {
        WalkStep s;
        fill(s);
        s.x = x;
        s.px = static_cast<std::int16_t>(x);
        s.py = static_cast<std::int16_t>(row);
        sink.Step(s);
    }
}

}  // namespace native
}  // namespace rastrel
