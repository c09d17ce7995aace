#include "inspect/Metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_set>

#include "model/Number.h"

namespace rastrel::inspect {
namespace {

std::uint64_t Key(int x, int y) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 |
           static_cast<std::uint32_t>(y);
}

class PixelSet {
  public:
    explicit PixelSet(const std::vector<Px>& distinct) {
        set_.reserve(distinct.size() * 2);
        for (const Px p : distinct) set_.insert(Key(p.x, p.y));
    }
    bool Has(int x, int y) const { return set_.count(Key(x, y)) != 0; }
    // A point of the plane lies in the pixel whose unit square about its
    // integer centre holds it.
    bool Covers(double x, double y) const {
        return Has(static_cast<int>(std::floor(x + 0.5)), static_cast<int>(std::floor(y + 0.5)));
    }

  private:
    std::unordered_set<std::uint64_t> set_;
};

double Distance(const ExactShape& e, Px p) {
    if (e.shape == Shape::Circle) return std::abs(std::hypot(p.x - e.x0, p.y - e.y0) - e.radius);
    const double dx = e.x1 - e.x0;
    if (dx != 0) return std::abs(p.y - (e.y0 + (e.y1 - e.y0) * (p.x - e.x0) / dx));
    if (e.y1 != e.y0) return std::abs(p.x - e.x0);
    return std::hypot(p.x - e.x0, p.y - e.y0);
}

// The range of rounded coordinates from lo to hi.
struct Extent {
    int from, to;
};
Extent Span(double lo, double hi) {
    return {static_cast<int>(RoundHalfEven(std::min(lo, hi))),
            static_cast<int>(RoundHalfEven(std::max(lo, hi)))};
}

std::size_t Empty(Extent range, const std::vector<int>& used) {
    std::size_t empty = 0;
    for (int v = range.from; v <= range.to; ++v)
        if (!std::binary_search(used.begin(), used.end(), v)) ++empty;
    return empty;
}

std::size_t Groups(const std::vector<Px>& distinct, const PixelSet& set) {
    std::unordered_set<std::uint64_t> seen;
    seen.reserve(distinct.size() * 2);
    std::vector<Px> stack;
    std::size_t groups = 0;
    for (const Px start : distinct) {
        if (!seen.insert(Key(start.x, start.y)).second) continue;
        ++groups;
        stack.push_back(start);
        while (!stack.empty()) {
            const Px p = stack.back();
            stack.pop_back();
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int x = p.x + dx, y = p.y + dy;
                    if (set.Has(x, y) && seen.insert(Key(x, y)).second) stack.push_back({x, y});
                }
        }
    }
    return groups;
}

// How far from (x, y) along (nx, ny) the pixels reach without a break: in
// steps of 1/16, then the last step halved until it is below 1e-6.
double Reach(const PixelSet& set, double x, double y, double nx, double ny) {
    constexpr double kStep = 1.0 / 16;
    double t = 0;
    while (set.Covers(x + (t + kStep) * nx, y + (t + kStep) * ny)) t += kStep;
    double lo = t, hi = t + kStep;
    while (hi - lo > 1e-6) {
        const double mid = (lo + hi) / 2;
        (set.Covers(x + mid * nx, y + mid * ny) ? lo : hi) = mid;
    }
    return lo;
}

double WidthAt(const PixelSet& set, double x, double y, double nx, double ny) {
    if (!set.Covers(x, y)) return 0;
    return Reach(set, x, y, nx, ny) + Reach(set, x, y, -nx, -ny);
}

void MeasureWidths(const MeasuredDrawing& d, const PixelSet& set, Metrics& m) {
    const ExactShape& e = d.exact;
    std::vector<double> widths;
    if (e.shape == Shape::Circle) {
        for (int i = 0; i < 720; ++i) {
            const double a = i * std::numbers::pi / 360;
            const double nx = std::cos(a), ny = std::sin(a);
            widths.push_back(WidthAt(set, e.x0 + e.radius * nx, e.y0 + e.radius * ny, nx, ny));
        }
    } else {
        const double dx = e.x1 - e.x0, dy = e.y1 - e.y0, len = std::hypot(dx, dy);
        if (len == 0) return;
        const double nx = -dy / len, ny = dx / len;
        const double reach = d.thickness / 2.0;
        // Along the longer axis, every whole coordinate more than the reach inside the ends.
        const bool byColumn = std::abs(dx) >= std::abs(dy);
        const double a = byColumn ? std::min(e.x0, e.x1) : std::min(e.y0, e.y1);
        const double b = byColumn ? std::max(e.x0, e.x1) : std::max(e.y0, e.y1);
        for (double v = std::floor(a + reach) + 1; v < b - reach; v += 1) {
            const double t = (v - (byColumn ? e.x0 : e.y0)) / (byColumn ? dx : dy);
            widths.push_back(WidthAt(set, e.x0 + t * dx, e.y0 + t * dy, nx, ny));
        }
    }
    if (widths.empty()) return;
    const auto [lo, hi] = std::minmax_element(widths.begin(), widths.end());
    m.thinnest = *lo;
    m.thickest = *hi;
}

std::vector<Px> Distinct(const std::vector<Px>& plotted) {
    std::vector<Px> d = plotted;
    std::sort(d.begin(), d.end());
    d.erase(std::unique(d.begin(), d.end()), d.end());
    return d;
}

}  // namespace

MeasuredDrawing FromRecording(const Recording& rec) {
    return {rec.Plotted(), rec.exact, rec.thicknessAfter};
}

Metrics Measure(const MeasuredDrawing& d) {
    Metrics m;
    m.plotted = d.plotted.size();
    std::vector<Px> sorted = d.plotted;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
        ++m.distinct;
        if (j - i > 1) ++m.repeated;
        i = j;
    }
    const std::vector<Px> distinct = Distinct(d.plotted);
    m.onlyHere = distinct.size();
    const PixelSet set(distinct);
    m.breaks = distinct.empty() ? 0 : Groups(distinct, set) - 1;

    const ExactShape& e = d.exact;
    if (!e.known) return m;
    double sum = 0;
    for (const Px p : distinct) {
        const double dist = Distance(e, p);
        m.maxDistance = std::max(m.maxDistance, dist);
        sum += dist;
    }
    if (!distinct.empty()) m.meanDistance = sum / static_cast<double>(distinct.size());

    std::vector<int> xs, ys;
    for (const Px p : distinct) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    const double r = std::abs(e.radius);
    const Extent cols = e.shape == Shape::Circle ? Span(e.x0 - r, e.x0 + r) : Span(e.x0, e.x1);
    const Extent rows = e.shape == Shape::Circle ? Span(e.y0 - r, e.y0 + r) : Span(e.y0, e.y1);
    m.emptyColumns = Empty(cols, xs);
    m.emptyRows = Empty(rows, ys);
    if (d.thickness > 1) MeasureWidths(d, set, m);
    return m;
}

std::vector<Metrics> Compare(const std::vector<MeasuredDrawing>& drawings) {
    std::vector<Metrics> all;
    std::vector<PixelSet> sets;
    std::vector<std::vector<Px>> distinct;
    for (const MeasuredDrawing& d : drawings) {
        all.push_back(Measure(d));
        distinct.push_back(Distinct(d.plotted));
        sets.emplace_back(distinct.back());
    }
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        std::size_t only = 0;
        for (const Px p : distinct[i]) {
            bool elsewhere = false;
            for (std::size_t j = 0; j < drawings.size() && !elsewhere; ++j)
                elsewhere = j != i && sets[j].Has(p.x, p.y);
            if (!elsewhere) ++only;
        }
        all[i].onlyHere = only;
    }
    return all;
}

}  // namespace rastrel::inspect
