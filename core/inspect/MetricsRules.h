#pragma once

// What both ways of measuring a drawing share: the distance of a pixel from
// the exact shape, the extent of the shape, and the width across a thick
// stroke, each as the comparison defines it (see Metrics).

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "inspect/Metrics.h"
#include "model/Number.h"

namespace rastrel::inspect::rules {

inline double Distance(const ExactShape& e, Px p) {
    if (e.shape == Shape::Circle) return std::abs(std::hypot(p.x - e.x0, p.y - e.y0) - e.radius);
    const double dx = e.x1 - e.x0;
    if (dx != 0) return std::abs(p.y - (e.y0 + (e.y1 - e.y0) * (p.x - e.x0) / dx));
    if (e.y1 != e.y0) return std::abs(p.x - e.x0);
    return std::hypot(p.x - e.x0, p.y - e.y0);
}

// The range of rounded coordinates from lo to hi, both ends included.
struct Extent {
    long long from, to;
    long long Size() const { return to >= from ? to - from + 1 : 0; }
};
inline Extent Span(double lo, double hi) {
    return {static_cast<long long>(RoundHalfEven(std::min(lo, hi))),
            static_cast<long long>(RoundHalfEven(std::max(lo, hi)))};
}
inline Extent Columns(const ExactShape& e) {
    const double r = std::abs(e.radius);
    return e.shape == Shape::Circle ? Span(e.x0 - r, e.x0 + r) : Span(e.x0, e.x1);
}
inline Extent Rows(const ExactShape& e) {
    const double r = std::abs(e.radius);
    return e.shape == Shape::Circle ? Span(e.y0 - r, e.y0 + r) : Span(e.y0, e.y1);
}

// How far from (x, y) along the unit direction (nx, ny) the plotted pixels
// reach without a break: the cut is followed from pixel to pixel (across a
// corner straight into the diagonal one) until it enters one that is not
// plotted. has(px, py) tells whether the pixel (px, py) is plotted; the
// point (x, y) lies in the pixel whose unit square about its integer centre
// holds it, a point on an edge in the one above or to the right.
template <class Has>
double Reach(const Has& has, double x, double y, double nx, double ny) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    const int sx = nx > 0 ? 1 : -1, sy = ny > 0 ? 1 : -1;
    int px = static_cast<int>(std::floor(x + 0.5)), py = static_cast<int>(std::floor(y + 0.5));
    for (;;) {
        // Where the cut leaves the pixel through a side and through the top or bottom.
        const double tx = nx != 0 ? (px + 0.5 * sx - x) / nx : kNever;
        const double ty = ny != 0 ? (py + 0.5 * sy - y) / ny : kNever;
        const bool across = tx <= ty, up = ty <= tx;
        const int qx = across ? px + sx : px, qy = up ? py + sy : py;
        if (!has(qx, qy)) return std::min(tx, ty);
        px = qx;
        py = qy;
    }
}

template <class Has>
double WidthAt(const Has& has, double x, double y, double nx, double ny) {
    const double fx = std::floor(x + 0.5), fy = std::floor(y + 0.5);
    if (!(std::abs(fx) < 1e9 && std::abs(fy) < 1e9) ||
        !has(static_cast<int>(fx), static_cast<int>(fy)))
        return 0;
    return Reach(has, x, y, nx, ny) + Reach(has, x, y, -nx, -ny);
}

// The thinnest and thickest width of a thick drawing (see Metrics). A
// circle is measured along its radius at every half degree; a line across
// its drawn stroke: along the normal of the stroke's own direction, from
// its first to its last own pixel, through every own pixel more than the
// pen's reach from both ends.
template <class Has>
void Widths(const ExactShape& e, const std::vector<Px>& own, int thickness, const Has& covers,
            Metrics& m) {
    std::vector<double> widths;
    if (e.shape == Shape::Circle) {
        for (int i = 0; i < 720; ++i) {
            const double a = i * std::numbers::pi / 360;
            const double nx = std::cos(a), ny = std::sin(a);
            widths.push_back(WidthAt(covers, e.x0 + e.radius * nx, e.y0 + e.radius * ny, nx, ny));
        }
    } else {
        if (own.size() < 2) return;
        const double dx = own.back().x - own.front().x, dy = own.back().y - own.front().y;
        const double len = std::hypot(dx, dy);
        if (len == 0) return;
        const double ux = dx / len, uy = dy / len;
        const double reach = thickness / 2.0;
        for (const Px p : own) {
            const double along = (p.x - own.front().x) * ux + (p.y - own.front().y) * uy;
            if (along > reach && along < len - reach)
                widths.push_back(WidthAt(covers, p.x, p.y, -uy, ux));
        }
    }
    if (widths.empty()) return;
    const auto [lo, hi] = std::minmax_element(widths.begin(), widths.end());
    m.thinnest = *lo;
    m.thickest = *hi;
}

}  // namespace rastrel::inspect::rules
