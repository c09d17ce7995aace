/*
 * Draws one shape several times with different settings and merges the results, so that each pixel
 * tells which drawings have it. VariantsOf turns the user's choice into settings; RunComparison
 * records each on one shared canvas and adds its runs to a bit plane of its own. Once all the
 * planes are filled, it computes each drawing's figures and reads the planes into one list of
 * marked pixels. MembersAt later searches that list and depends on its order.
 */
#include "inspect/Comparison.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "canvas/MemorySurface.h"
#include "inspect/PixelPlanes.h"

namespace rastrel::inspect {

// Varies one setting and takes the other two from the current parameters, except that comparing
// pens uses the width given in the choice.
std::vector<Variant> VariantsOf(const CompareChoice& choice, const DrawingParams& current) {
    std::vector<Variant> out;
    switch (choice.by) {
        case CompareBy::Algorithms:
            for (const std::string& algo : choice.algorithms)
                out.push_back({algo, current.PenPrimitive, current.Thickness});
            break;
        case CompareBy::Pens:
            for (const char* pen : {choice::kPixelReplication, choice::kRectangularPen})
                out.push_back({current.LineAlgo, pen, choice.penWidth});
            break;
        case CompareBy::Widths:
            for (const std::int16_t w : choice.widths)
                out.push_back({current.LineAlgo, current.PenPrimitive, w});
            break;
    }
    return out;
}

unsigned Comparison::MembersAt(Px p) const {
    // The binary search needs the pixels sorted by point, as Marked leaves them. It may stop at a
    // later point, hence the equality test; a pixel in no drawing gives 0.
    const auto it = std::lower_bound(pixels.begin(), pixels.end(), p,
                                     [](const MarkedPixel& m, Px q) { return m.at < q; });
    return it != pixels.end() && it->at == p ? it->members : 0u;
}

namespace {

// Every point of the drawings once, with the bits of the drawings that have
// it, in the order of points.
std::vector<MarkedPixel> Marked(const PixelPlanes& planes) {
    // Counted first, so that the list is allocated once, at its size.
    std::size_t count = 0;
    planes.ForEachTileColumn([&](int, const std::vector<PixelPlanes::TileAt>& tiles) {
        for (int c = 0; c < PixelPlanes::kTile; ++c)
            for (const PixelPlanes::TileAt& t : tiles) {
                std::uint64_t any = 0;
                // The union counts a point shared by several drawings once. The second pass must
                // visit the same bits, or the reserved size would not match.
                for (std::size_t d = 0; d < planes.Drawings(); ++d) any |= planes.Once(t, d, c);
                count += static_cast<std::size_t>(std::popcount(any));
            }
    });
    std::vector<MarkedPixel> out;
    out.reserve(count);
    planes.ForEachTileColumn([&](int tx, const std::vector<PixelPlanes::TileAt>& tiles) {
        for (int c = 0; c < PixelPlanes::kTile; ++c) {
            // Tile indexes start at 0 while coordinates are signed 16-bit values, so 32768 is
            // taken off: column 0 of tile 0 is x = -32768.
            const int x = tx * PixelPlanes::kTile + c - 32768;
            for (const PixelPlanes::TileAt& t : tiles) {
                std::uint64_t any = 0;
                for (std::size_t d = 0; d < planes.Drawings(); ++d) any |= planes.Once(t, d, c);
                // Clearing the lowest set bit each time visits rows upwards: 1010 in binary gives
                // bit 1, then bit 3. This keeps y ascending within a tile.
                for (; any; any &= any - 1) {
                    const int bit = std::countr_zero(any);
                    unsigned members = 0;
                    // Bit d of the mask stands for drawing d, so a pixel in drawings 0 and 2 gets
                    // members 5.
                    for (std::size_t d = 0; d < planes.Drawings(); ++d)
                        members |= static_cast<unsigned>((planes.Once(t, d, c) >> bit) & 1) << d;
                    out.push_back({{x, t.row * PixelPlanes::kTile - 32768 + bit}, members});
                }
            }
        }
    });
    return out;
}

}  // namespace

std::optional<Comparison> RunComparison(Shape shape, const DrawingParams& current,
                                        const std::vector<Variant>& variants, int canvasWidth,
                                        int canvasHeight, const CompareProgress& progress) {
    // One unit for each recording, one for each set of figures and one for the merged list: three
    // variants make 7.
    const std::size_t total = 2 * variants.size() + 1;
    std::size_t done = 0;
    // An empty progress function counts as consent, and a false answer abandons the whole
    // comparison, partial results included.
    const auto goOn = [&] { return !progress || progress(++done, total); };
    Comparison c;
    c.shape = shape;
    MemorySurface canvas(canvasWidth, canvasHeight);
    PixelPlanes planes(variants.size());
    std::vector<PlottedDrawing> plotted;
    for (const Variant& v : variants) {
        // A fresh copy for each variant, because a drawing can change Thickness and that must not
        // carry over to the next.
        DrawingParams params = current;
        if (shape == Shape::Line) params.LineAlgo = v.algorithm;
        params.PenPrimitive = v.pen;
        params.Thickness = v.thickness;
        canvas.Clear();
        const Recording rec = Record(shape, params, canvas, [&c] { c.slopeWarning = true; });
        c.drawings.push_back({v, rec.thicknessAfter, rec.failure});
        c.exact = rec.exact;
        // The index must be taken before plotted grows below; it ties together the plane, the
        // drawing and later its figures.
        const std::size_t d = plotted.size();
        for (std::size_t k = 0; k < rec.steps.size(); ++k)
            rec.ForEachRun(k, [&](int x, int bottom, int top) { planes.AddRun(d, x, bottom, top); });
        plotted.push_back({rec.exact, rec.thicknessAfter, OwnPoints(rec), rec.WriteCount()});
        if (!goOn()) return std::nullopt;
    }
    for (std::size_t d = 0; d < plotted.size(); ++d) {
        c.metrics.push_back(Figures(planes, d, plotted[d]));
        if (!goOn()) return std::nullopt;
    }
    c.pixels = Marked(planes);
    if (!goOn()) return std::nullopt;
    return c;
}

Comparison RunComparison(Shape shape, const DrawingParams& current,
                         const std::vector<Variant>& variants, int canvasWidth, int canvasHeight) {
    // With no progress function nothing can stop the run, so the optional holds a value.
    return *RunComparison(shape, current, variants, canvasWidth, canvasHeight, {});
}

}  // namespace rastrel::inspect
