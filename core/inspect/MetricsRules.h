#pragma once

// What both ways of measuring a drawing share: the distance of a pixel from
// the exact shape, the extent of the shape, and the width across a thick
// stroke, each as the comparison defines it (see Metrics).

#include <algorithm>
#include <cmath>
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

// How far from (x, y) along (nx, ny) the pixels reach without a break: in
// steps of 1/16, then the last step halved until it is below 1e-6.
// covers(x, y) tells whether a point of the plane lies in a plotted pixel.
template <class Covers>
double Reach(const Covers& covers, double x, double y, double nx, double ny) {
    constexpr double kStep = 1.0 / 16;
    double t = 0;
    while (covers(x + (t + kStep) * nx, y + (t + kStep) * ny)) t += kStep;
    double lo = t, hi = t + kStep;
    while (hi - lo > 1e-6) {
        const double mid = (lo + hi) / 2;
        (covers(x + mid * nx, y + mid * ny) ? lo : hi) = mid;
    }
    return lo;
}

template <class Covers>
double WidthAt(const Covers& covers, double x, double y, double nx, double ny) {
    if (!covers(x, y)) return 0;
    return Reach(covers, x, y, nx, ny) + Reach(covers, x, y, -nx, -ny);
}

// The thinnest and thickest width of a thick drawing (see Metrics). A
// circle is measured along its radius at every half degree; a line across
// its drawn stroke: along the normal of the stroke's own direction, from
// its first to its last own pixel, through every own pixel more than the
// pen's reach from both ends.
template <class Covers>
void Widths(const ExactShape& e, const std::vector<Px>& own, int thickness, const Covers& covers,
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
