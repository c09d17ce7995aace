// The comparison's figures from the bit planes against the same figures
// worked out as their definitions read, over random drawings (each with the
// other algorithms or pens beside it, as a comparison sets them) and over
// random heaps of pixels across tile edges and the ends of the 16-bit
// range. A failing case prints as a row for the tables here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/MemorySurface.h"
#include "inspect/Comparison.h"
#include "inspect/Metrics.h"
#include "RandomDrawings.h"

namespace rastrel {
namespace {

using inspect::MeasuredDrawing;
using inspect::Metrics;
using inspect::Px;
using test::Case;

// Drawings that once measured differently go here, as printed.
const Case kRows[] = {
    {"line", "Bresenhams Algorithm", "i:-2000", "i:-1000", "i:2000", 1000, 0, 15,
     "Rectangular Pen", 400, 300, "", ""},
    {"circle", "", "i:0", "i:0", "", 0, 300, 15, "Pixel Replication", 400, 300, "", ""},
    {"line", "Simple Algorithm", "t:0.3", "i:0", "t:12.3", 45, 0, 3, "Rectangular Pen", 40, 30,
     "", ""},
};

bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool Same(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || Same(*a, *b));
}

std::string Text(const Metrics& m) {
    std::ostringstream out;
    out.precision(17);
    out << "plotted " << m.plotted << " distinct " << m.distinct << " repeated " << m.repeated
        << " only " << m.onlyHere << " max " << m.maxDistance << " mean " << m.meanDistance
        << " columns " << m.emptyColumns << " rows " << m.emptyRows << " breaks " << m.breaks
        << " widths " << (m.thinnest ? std::to_string(*m.thinnest) : "-") << " "
        << (m.thickest ? std::to_string(*m.thickest) : "-");
    return out.str();
}

// The first figure the two ways disagree on, or nothing.
std::string Difference(const std::vector<Metrics>& fast, const std::vector<Metrics>& rules) {
    for (std::size_t i = 0; i < fast.size(); ++i) {
        const Metrics &a = fast[i], &b = rules[i];
        const bool same = a.plotted == b.plotted && a.distinct == b.distinct &&
                          a.repeated == b.repeated && a.onlyHere == b.onlyHere &&
                          Same(a.maxDistance, b.maxDistance) && Same(a.meanDistance, b.meanDistance) &&
                          a.emptyColumns == b.emptyColumns && a.emptyRows == b.emptyRows &&
                          a.breaks == b.breaks && Same(a.thinnest, b.thinnest) &&
                          Same(a.thickest, b.thickest);
        if (!same)
            return "drawing " + std::to_string(i) + ": " + Text(a) + "\n  expected " + Text(b);
    }
    return "";
}
std::string Difference(const std::vector<MeasuredDrawing>& drawings) {
    return Difference(inspect::Compare(drawings), inspect::CompareByRules(drawings));
}

// The case as a comparison runs it, beside the other line algorithms or the
// other pen, against each drawing recorded alone and measured by the rules.
void CheckCase(const Case& c, int& failures) {
    const inspect::Shape shape = c.shape == "line" ? inspect::Shape::Line : inspect::Shape::Circle;
    MemorySurface canvas(c.width, c.height);
    DrawingParams params;
    c.Apply(params, canvas);
    std::vector<inspect::Variant> variants;
    if (shape == inspect::Shape::Line) {
        variants.push_back({c.algo, c.pen, params.Thickness});
        for (const char* algo : {choice::kSimple, choice::kDDA, choice::kBresenham})
            if (c.algo != algo) variants.push_back({algo, c.pen, params.Thickness});
    } else {
        variants.push_back({"", choice::kPixelReplication, params.Thickness});
        variants.push_back({"", choice::kRectangularPen, params.Thickness});
    }
    const inspect::Comparison fast =
        inspect::RunComparison(shape, params, variants, c.width, c.height);
    std::vector<MeasuredDrawing> drawings;
    std::map<Px, unsigned> marked;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        MemorySurface blank(c.width, c.height);
        DrawingParams p = params;
        if (shape == inspect::Shape::Line) p.LineAlgo = variants[i].algorithm;
        p.PenPrimitive = variants[i].pen;
        drawings.push_back(inspect::FromRecording(inspect::Record(shape, p, blank)));
        for (const Px q : drawings.back().plotted) marked[q] |= 1u << i;
    }
    std::string diff = Difference(fast.metrics, inspect::CompareByRules(drawings));
    if (diff.empty() && fast.pixels.size() != marked.size())
        diff = std::to_string(fast.pixels.size()) + " marked pixels, expected " +
               std::to_string(marked.size());
    std::size_t i = 0;
    for (auto it = marked.begin(); diff.empty() && it != marked.end(); ++it, ++i)
        if (fast.pixels[i].at != it->first || fast.pixels[i].members != it->second)
            diff = "marked pixel " + std::to_string(i) + " differs";
    if (!diff.empty() && ++failures <= 10) ADD_FAILURE() << diff << "\n  " << c.Row();
}

TEST(FastMetrics, AgreeWithTheRulesOnTheRowsAndOnRandomDrawings) {
    int failures = 0;
    for (const Case& c : kRows) CheckCase(c, failures);
    test::CaseMaker maker(20261226);
    for (int i = 0; i < 400 && failures < 10; ++i) CheckCase(maker.Next(), failures);
}

// A heap of pixels about (x, y), written as a row of its values.
struct Heap {
    int x, y, spread, count;
    unsigned seed;
    std::string Row() const {
        return "{" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(spread) +
               ", " + std::to_string(count) + ", " + std::to_string(seed) + "},";
    }
    // Two drawings: pixels (some twice) and own points among them, with a
    // line through the heap as the exact shape, 3 wide.
    std::vector<MeasuredDrawing> Drawings() const {
        std::mt19937 rng(seed);
        const auto near = [&](int v) {
            return std::clamp(v + std::uniform_int_distribution<int>(-spread, spread)(rng), -32768,
                              32767);
        };
        std::vector<MeasuredDrawing> out(2);
        for (MeasuredDrawing& d : out) {
            for (int i = 0; i < count; ++i) d.plotted.push_back({near(x), near(y)});
            for (int i = 0; i < count / 4; ++i) d.plotted.push_back(d.plotted[static_cast<std::size_t>(i) * 3 % d.plotted.size()]);
            for (std::size_t i = 0; i < d.plotted.size(); i += 5) d.own.push_back(d.plotted[i]);
            d.exact.known = true;
            d.exact.x0 = x - spread;
            d.exact.x1 = x + spread;
            d.exact.y0 = y - 0.25;
            d.exact.y1 = y + spread / 2.0;
            d.thickness = 3;
        }
        return out;
    }
};

TEST(FastMetrics, AgreeWithTheRulesOnRandomHeapsOfPixels) {
    const Heap rows[] = {
        {63, -64, 3, 30, 1},       // across the corner of four tiles
        {-32768, 32767, 5, 40, 2}, // in the corners of the 16-bit plane
    };
    int failures = 0;
    const auto check = [&](const Heap& h) {
        const std::string diff = Difference(h.Drawings());
        if (!diff.empty() && ++failures <= 10) ADD_FAILURE() << diff << "\n  " << h.Row();
    };
    for (const Heap& h : rows) check(h);
    std::mt19937 rng(26);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 300 && failures < 10; ++i) {
        const int edge = pick(0, 3);
        const int x = edge == 0 ? pick(-32768, -32700) : edge == 1 ? pick(32700, 32767) : pick(-200, 200);
        const int y = pick(0, 1) ? pick(-32768, 32767) : pick(-130, 130);
        check({x, y, pick(1, 70), pick(1, 600), static_cast<unsigned>(i)});
    }
}

// The comparison's marked pixels: every point once, in the order of points,
// with the bits of the drawings that plotted it.
TEST(FastMetrics, MarkEveryPixelOnceInTheOrderOfPoints) {
    DrawingParams params;
    InitDefaults(params);
    params.X0 = VariantValue::Text("-30");
    params.Y0 = VariantValue::Text("-20");
    params.X1 = VariantValue::Text("40");
    params.Y1 = 25;
    params.Thickness = 3;
    params.PenPrimitive = choice::kPixelReplication;
    const inspect::Comparison c = inspect::RunComparison(
        inspect::Shape::Line, params,
        inspect::VariantsOf({inspect::CompareBy::Algorithms,
                             {choice::kSimple, choice::kDDA, choice::kBresenham}, 5, {1, 2}},
                            params),
        160, 120);
    std::map<Px, unsigned> want;
    for (std::size_t i = 0; i < c.drawings.size(); ++i) {
        MemorySurface canvas(160, 120);
        DrawingParams p = params;
        p.LineAlgo = c.drawings[i].variant.algorithm;
        for (const Px q : inspect::Record(inspect::Shape::Line, p, canvas).Plotted())
            want[q] |= 1u << i;
    }
    ASSERT_EQ(c.pixels.size(), want.size());
    std::size_t i = 0;
    for (const auto& [p, members] : want) {
        ASSERT_EQ(c.pixels[i].at, p) << i;
        ASSERT_EQ(c.pixels[i].members, members) << "(" << p.x << ", " << p.y << ")";
        ++i;
    }
}

}  // namespace
}  // namespace rastrel
