// The comparison's figures in one pass over the drawings' pixels, in the
// order of points, from their bit planes: no sorting, no set of points.

#include "inspect/Metrics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "inspect/MetricsRules.h"
#include "inspect/PixelPlanes.h"

namespace rastrel::inspect {
namespace {

// Which groups of runs touch: a union-find over the runs of pixels.
class Groups {
  public:
    // A new run starts as its own root, and its index in parent_ is the number callers keep.
    std::uint32_t Add() {
        parent_.push_back(static_cast<std::uint32_t>(parent_.size()));
        return parent_.back();
    }
    // Only a join of two different roots is counted, so Count is runs minus real joins. With three
    // runs, joining 0-1, 1-2 and then 0-2 counts two joins and leaves one group.
    void Join(std::uint32_t a, std::uint32_t b) {
        a = Root(a);
        b = Root(b);
        if (a == b) return;
        parent_[a] = b;
        ++joined_;
    }
    std::size_t Count() const { return parent_.size() - joined_; }

  private:
    // Points each entry it passes at its grandparent, which shortens later searches without
    // changing any root.
    std::uint32_t Root(std::uint32_t a) {
        while (parent_[a] != a) a = parent_[a] = parent_[parent_[a]];
        return a;
    }
    std::vector<std::uint32_t> parent_;
    std::size_t joined_ = 0;
};

// A vertical run of pixels in one column, its rows lo..hi, and its group.
struct Run {
    int lo, hi;
    std::uint32_t group;
};

// Joins the runs of a column with those of the column to its left that
// touch them, corners included. Both lists go bottom to top.
void JoinColumns(const std::vector<Run>& left, const std::vector<Run>& right, Groups& groups) {
    // Left runs that end more than one row below b are skipped for good, because later runs of the
    // right column lie higher still. This relies on both lists being in ascending order.
    std::size_t i = 0;
    for (const Run& b : right) {
        while (i < left.size() && left[i].hi + 1 < b.lo) ++i;
        // Starts again from i, as one left run may touch several right ones. Left 0..3 and right
        // 4..6 touch at a corner and are joined; left 0..2 would have been skipped.
        for (std::size_t j = i; j < left.size() && left[j].lo <= b.hi + 1; ++j)
            groups.Join(left[j].group, b.group);
    }
}

// Walks the columns from left to right and each column upwards, a 64-row word at a time, and
// gathers counts, distances and runs on the way. Only the runs of the previous column are kept,
// which is enough to find the touching groups.
Metrics FiguresOf(const PixelPlanes& planes, std::size_t d, const PlottedDrawing& drawing) {
    Metrics m;
    m.plotted = drawing.plotted;
    const ExactShape& e = drawing.exact;
    const rules::Extent columns = rules::Columns(e);
    std::vector<std::uint64_t> rows(PixelPlanes::kTiles, 0);  // a bit per row in use
    std::size_t columnsUsed = 0;
    double sum = 0;
    Groups groups;
    std::vector<Run> left, here;
    int leftX = 0;
    bool hasLeft = false;
    planes.ForEachTileColumn([&](int tx, const std::vector<PixelPlanes::TileAt>& tiles) {
        for (int c = 0; c < PixelPlanes::kTile; ++c) {
            // Tiles are numbered from the low end of the 16-bit range: tile column 512 with c = 0
            // is x = 0.
            const int x = tx * PixelPlanes::kTile + c - 32768;
            here.clear();
            for (const PixelPlanes::TileAt& t : tiles) {
                const std::uint64_t once = planes.Once(t, d, c);
                if (!once) continue;
                std::uint64_t others = 0;
                for (std::size_t o = 0; o < planes.Drawings(); ++o)
                    if (o != d) others |= planes.Once(t, o, c);
                m.distinct += static_cast<std::size_t>(std::popcount(once));
                m.repeated += static_cast<std::size_t>(std::popcount(planes.Again(t, d, c)));
                // Bits 0110 here against 0010 in the other drawings leave 0100, one pixel of its
                // own.
                m.onlyHere += static_cast<std::size_t>(std::popcount(once & ~others));
                rows[static_cast<std::size_t>(t.row)] |= once;
                const int base = t.row * PixelPlanes::kTile - 32768;
                // Clearing the lowest set bit each time visits the rows upwards. The order matters
                // because a floating-point sum depends on it.
                if (e.known)
                    for (std::uint64_t bits = once; bits; bits &= bits - 1) {
                        const double dist = rules::Distance(e, {x, base + std::countr_zero(bits)});
                        m.maxDistance = std::max(m.maxDistance, dist);
                        sum += dist;
                    }
                // Cuts the word into runs of set bits: 01110110 gives rows 1..2, then 4..6,
                // counted from base.
                for (std::uint64_t bits = once; bits;) {
                    const int lo = std::countr_zero(bits);
                    const int n = std::countr_one(bits >> lo);
                    // A run that crosses a tile border must stay one run, or it would count as two
                    // groups and add a false break. This needs the tiles from bottom to top.
                    if (!here.empty() && here.back().hi + 1 == base + lo) {
                        here.back().hi = base + lo + n - 1;  // goes on from the tile below
                    } else {
                        here.push_back({base + lo, base + lo + n - 1, groups.Add()});
                    }
                    // A run that reaches bit 63 leaves nothing above it, and shifting a 64-bit
                    // value by 64 would be undefined.
                    bits = lo + n >= 64 ? 0 : bits & (~std::uint64_t{0} << (lo + n));
                }
            }
            if (here.empty()) continue;
            // Pixels outside the shape's extent must not count as used columns, or they would hide
            // empty ones inside it.
            if (x >= columns.from && x <= columns.to) ++columnsUsed;
            // After an empty column the left list is out of date; comparing leftX keeps runs on
            // either side of the gap from being joined.
            if (hasLeft && leftX == x - 1) JoinColumns(left, here, groups);
            std::swap(left, here);
            leftX = x;
            hasLeft = true;
        }
    });
    // With no pixels there are no groups, and subtracting one from an unsigned zero would wrap.
    m.breaks = m.distinct == 0 ? 0 : groups.Count() - 1;
    if (!e.known) return m;
    if (m.distinct) m.meanDistance = sum / static_cast<double>(m.distinct);
    m.emptyColumns = static_cast<std::size_t>(columns.Size() - static_cast<long long>(columnsUsed));
    const rules::Extent rowSpan = rules::Rows(e);
    long long rowsUsed = 0;
    // The loop is clamped to the rows that have a bit, while the size below is not, so rows beyond
    // 16 bits count as empty. A circle about y = 32700 with radius 100 reaches 32800, which makes
    // 33 such rows.
    for (long long y = std::max(rowSpan.from, -32768LL); y <= std::min(rowSpan.to, 32767LL); ++y) {
        const auto u = static_cast<std::size_t>(y + 32768);
        rowsUsed += static_cast<long long>((rows[u / 64] >> (u % 64)) & 1);
    }
    m.emptyRows = static_cast<std::size_t>(rowSpan.Size() - rowsUsed);
    if (drawing.thickness > 1) {
        rules::Widths(e, drawing.own, drawing.thickness,
                      [&](int x, int y) { return planes.Has(d, x, y); }, m);
    }
    return m;
}

}  // namespace

std::vector<Px> OwnPoints(const Recording& rec) {
    std::vector<Px> own;
    if (rec.shape != Shape::Line) return own;
    own.reserve(rec.steps.size());
    for (const Step& s : rec.steps) {
        // A step whose own equals its begin contributes no point.
        if (s.own == s.begin) continue;
        // A failed step takes its point from the first failed write, so that list must not be
        // empty here.
        if (s.failed) {
            own.push_back({rec.failedWrites.front().x, rec.failedWrites.front().y});
        } else {
            own.push_back({s.walk.px, s.walk.py});
        }
    }
    return own;
}

MeasuredDrawing FromRecording(const Recording& rec) {
    return {rec.Plotted(), rec.exact, rec.thicknessAfter, OwnPoints(rec)};
}

Metrics Figures(const PixelPlanes& planes, std::size_t d, const PlottedDrawing& drawing) {
    return FiguresOf(planes, d, drawing);
}

std::vector<Metrics> Figures(const PixelPlanes& planes, const std::vector<PlottedDrawing>& drawings) {
    std::vector<Metrics> all;
    for (std::size_t d = 0; d < drawings.size(); ++d) all.push_back(FiguresOf(planes, d, drawings[d]));
    return all;
}

std::vector<Metrics> Compare(const std::vector<MeasuredDrawing>& drawings) {
    PixelPlanes planes(drawings.size());
    std::vector<PlottedDrawing> shapes;
    for (std::size_t d = 0; d < drawings.size(); ++d) {
        for (const Px p : drawings[d].plotted) {
            // Checked before Add, as the planes cover exactly the 16-bit coordinates.
            if (p.x < INT16_MIN || p.x > INT16_MAX || p.y < INT16_MIN || p.y > INT16_MAX)
                throw std::out_of_range("a plotted point lies beyond the 16-bit range: (" +
                                        std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
            planes.Add(d, p.x, p.y);
        }
        // The number of points goes along with repeats included, since FiguresOf copies it
        // straight into plotted.
        shapes.push_back(
            {drawings[d].exact, drawings[d].thickness, drawings[d].own, drawings[d].plotted.size()});
    }
    return Figures(planes, shapes);
}

Metrics Measure(const MeasuredDrawing& drawing) { return Compare({drawing})[0]; }

}  // namespace rastrel::inspect
