#include "inspect/Comparison.h"

#include <algorithm>

#include "canvas/MemorySurface.h"

namespace rastrel::inspect {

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
    const auto it = std::lower_bound(pixels.begin(), pixels.end(), p,
                                     [](const MarkedPixel& m, Px q) { return m.at < q; });
    return it != pixels.end() && it->at == p ? it->members : 0u;
}

namespace {

// Every point of the drawings once, with the bits of the drawings that have it.
std::vector<MarkedPixel> Marked(const std::vector<MeasuredDrawing>& drawings) {
    std::vector<MarkedPixel> all;
    for (std::size_t i = 0; i < drawings.size(); ++i)
        for (const Px p : drawings[i].plotted) all.push_back({p, 1u << i});
    std::sort(all.begin(), all.end(),
              [](const MarkedPixel& a, const MarkedPixel& b) { return a.at < b.at; });
    std::vector<MarkedPixel> merged;
    for (const MarkedPixel& m : all) {
        if (!merged.empty() && merged.back().at == m.at)
            merged.back().members |= m.members;
        else
            merged.push_back(m);
    }
    return merged;
}

}  // namespace

Comparison RunComparison(Shape shape, const DrawingParams& current,
                         const std::vector<Variant>& variants, int canvasWidth, int canvasHeight) {
    Comparison c;
    c.shape = shape;
    MemorySurface canvas(canvasWidth, canvasHeight);
    std::vector<MeasuredDrawing> measured;
    for (const Variant& v : variants) {
        DrawingParams params = current;
        if (shape == Shape::Line) params.LineAlgo = v.algorithm;
        params.PenPrimitive = v.pen;
        params.Thickness = v.thickness;
        canvas.Clear();
        const Recording rec = Record(shape, params, canvas, [&c] { c.slopeWarning = true; });
        c.drawings.push_back({v, rec.thicknessAfter, rec.failure});
        c.exact = rec.exact;
        measured.push_back(FromRecording(rec));
    }
    c.metrics = Compare(measured);
    c.pixels = Marked(measured);
    return c;
}

}  // namespace rastrel::inspect
