// The comparison's figures worked out as their definitions read: the
// reference that the fast way (Metrics.cpp) is held against.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "inspect/Metrics.h"
#include "inspect/MetricsRules.h"

namespace rastrel::inspect {
namespace {

// Packs a point into one word, x in the upper half. Going through 32 bits first keeps a negative y
// from extending its sign over x: (1, -1) becomes 0x00000001FFFFFFFF.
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

  private:
    std::unordered_set<std::uint64_t> set_;
};

// Counts the values of the range, both ends included, that are not in used. The list must be
// sorted for the binary search; repeats do no harm, and an empty list makes the whole range empty.
std::size_t Empty(rules::Extent range, const std::vector<int>& used) {
    std::size_t empty = 0;
    for (long long v = range.from; v <= range.to; ++v)
        if (!std::binary_search(used.begin(), used.end(), v)) ++empty;
    return empty;
}

// Flood fill with a stack of its own, so a long stroke can't exhaust the call stack. The points
// (0, 0), (1, 1) and (3, 0) make two groups, as the first two touch at a corner.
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
                    // A pixel is marked as seen when it is pushed, not when it is popped, so it
                    // enters the stack once. The step with dx and dy both 0 finds the pixel itself
                    // already marked.
                    if (set.Has(x, y) && seen.insert(Key(x, y)).second) stack.push_back({x, y});
                }
        }
    }
    return groups;
}

// unique drops only neighbouring equals, so the sort has to come first.
std::vector<Px> Distinct(const std::vector<Px>& plotted) {
    std::vector<Px> d = plotted;
    std::sort(d.begin(), d.end());
    d.erase(std::unique(d.begin(), d.end()), d.end());
    return d;
}

}  // namespace

Metrics MeasureByRules(const MeasuredDrawing& d) {
    Metrics m;
    m.plotted = d.plotted.size();
    std::vector<Px> sorted = d.plotted;
    std::sort(sorted.begin(), sorted.end());
    std::vector<Px> distinct;
    // Each round takes one block of equal points. For A, A, A, B it finds two distinct pixels and
    // one repeated, however often A came.
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
        distinct.push_back(sorted[i]);
        if (j - i > 1) ++m.repeated;
        i = j;
    }
    m.distinct = distinct.size();
    // Right for a drawing on its own; CompareByRules overwrites it once the other drawings are
    // known.
    m.onlyHere = distinct.size();
    const PixelSet set(distinct);
    m.breaks = distinct.empty() ? 0 : Groups(distinct, set) - 1;

    const ExactShape& e = d.exact;
    // The distances and empty counts stay zero and the widths unset, just as in FiguresOf.
    if (!e.known) return m;
    double sum = 0;
    // Adds in the order of the sorted points, the same order as the fast way, so that rounding
    // does not set the two means apart.
    for (const Px p : distinct) {
        const double dist = rules::Distance(e, p);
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
    m.emptyColumns = Empty(rules::Columns(e), xs);
    m.emptyRows = Empty(rules::Rows(e), ys);
    if (d.thickness > 1)
        rules::Widths(e, d.own, d.thickness, [&set](int x, int y) { return set.Has(x, y); }, m);
    return m;
}

// Works in two passes: the first measures each drawing alone and builds its pixel set, the second
// counts what no other drawing has. They can't be merged, because the first drawing is also
// checked against the sets of those after it.
std::vector<Metrics> CompareByRules(const std::vector<MeasuredDrawing>& drawings) {
    std::vector<Metrics> all;
    std::vector<PixelSet> sets;
    std::vector<std::vector<Px>> distinct;
    for (const MeasuredDrawing& d : drawings) {
        all.push_back(MeasureByRules(d));
        distinct.push_back(Distinct(d.plotted));
        sets.emplace_back(distinct.back());
    }
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        std::size_t only = 0;
        for (const Px p : distinct[i]) {
            // Looks through the other sets and stops at the first that has the pixel. The
            // drawing's own set is passed over, or nothing would count as its own.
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
