// The comparison's counts, distances, gaps and widths against values worked
// out by hand for small drawings.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "InspectRig.h"
#include "inspect/Metrics.h"

namespace rastrel {
namespace {

using inspect::ExactShape;
using inspect::MeasuredDrawing;
using inspect::Metrics;
using inspect::Px;
using inspect::Shape;
using test::Scene;

MeasuredDrawing Line(const std::string& x0, const std::string& y0, const std::string& x1, int y1,
                     const char* algo, int thickness = 1,
                     const char* pen = choice::kRectangularPen) {
    Scene s;
    s.Line(x0, y0, x1, y1, algo, thickness, pen);
    return inspect::FromRecording(s.Record(Shape::Line));
}

MeasuredDrawing Circle(int radius) {
    Scene s;
    s.Circle("0", "0", radius);
    return inspect::FromRecording(s.Record(Shape::Circle));
}

ExactShape ExactLine(double x0, double y0, double x1, double y1) {
    ExactShape e;
    e.known = true;
    e.x0 = x0;
    e.y0 = y0;
    e.x1 = x1;
    e.y1 = y1;
    return e;
}

TEST(Metrics, CircleSeamsArePlottedTwice) {
    // Radius 5: (0, 5) hits its four axis pixels twice, (4, 3) repeats all
    // eight images of (3, 4); the distinct pixels lie 0, sqrt(26) - 5 or
    // sqrt(29) - 5 off the circle, eight each at the two non-zero distances.
    const Metrics r5 = inspect::Measure(Circle(5));
    EXPECT_EQ(r5.plotted, 40u);
    EXPECT_EQ(r5.distinct, 28u);
    EXPECT_EQ(r5.repeated, 12u);
    EXPECT_DOUBLE_EQ(r5.maxDistance, std::sqrt(29.0) - 5);
    EXPECT_DOUBLE_EQ(r5.meanDistance, (8 * (std::sqrt(26.0) - 5) + 8 * (std::sqrt(29.0) - 5)) / 28);
    EXPECT_EQ(r5.Gaps(), 0u);
    EXPECT_FALSE(r5.thinnest.has_value());

    // Radius 10 ends on the diagonal at (7, 7): four pixels plotted twice
    // there and four at the top point.
    const Metrics r10 = inspect::Measure(Circle(10));
    EXPECT_EQ(r10.plotted, 64u);
    EXPECT_EQ(r10.distinct, 56u);
    EXPECT_EQ(r10.repeated, 8u);
    // The farthest is (3, 10), sqrt(109) - 10 = 0.44; the seam (7, 7) lies 10 - sqrt(98) = 0.10
    // inside.
    EXPECT_DOUBLE_EQ(r10.maxDistance, std::sqrt(109.0) - 10);
}

TEST(Metrics, DistancesAndGapsOfHandMadePixelLists) {
    struct Row {
        const char* name;
        std::vector<Px> pixels;
        double max, mean;
        std::size_t distinct, repeated, emptyColumns, emptyRows, breaks;
    };
    const Row rows[] = {
        {"(0, 0)-(4, 2) rounded half to even",
         {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}},
         0.5,
         0.2,
         5,
         0,
         0,
         0,
         0},
        {"a hole in column 2, (1, 0) twice",
         {{0, 0}, {1, 0}, {1, 0}, {3, 1}, {4, 2}},
         0.5,
         0.25,
         4,
         1,
         1,
         0,
         1},
        {"nothing in row 1", {{0, 0}, {1, 0}, {2, 0}, {3, 2}, {4, 2}}, 1, 0.4, 5, 0, 0, 1, 1},
        {"nothing at all", {}, 0, 0, 0, 0, 5, 3, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Metrics m = inspect::Measure({r.pixels, ExactLine(0, 0, 4, 2), 1, {}});
        EXPECT_EQ(m.plotted, r.pixels.size());
        EXPECT_EQ(m.distinct, r.distinct);
        EXPECT_EQ(m.repeated, r.repeated);
        EXPECT_DOUBLE_EQ(m.maxDistance, r.max);
        EXPECT_DOUBLE_EQ(m.meanDistance, r.mean);
        EXPECT_EQ(m.emptyColumns, r.emptyColumns);
        EXPECT_EQ(m.emptyRows, r.emptyRows);
        EXPECT_EQ(m.breaks, r.breaks);
    }
    // Points beyond 16 bits come from no drawing: refused, naming the point.
    try {
        inspect::Measure({{{0, 0}, {40000, -3}}, ExactLine(0, 0, 4, 2), 1, {}});
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("(40000, -3)"), std::string::npos) << e.what();
    }
    // A vertical line is measured across: (2, 0) lies one column off x = 1.
    const Metrics v = inspect::Measure({{{1, 0}, {1, 1}, {2, 2}}, ExactLine(1, 0, 1, 2), 1, {}});
    EXPECT_DOUBLE_EQ(v.maxDistance, 1);
    EXPECT_EQ(v.emptyColumns, 0u);
    EXPECT_EQ(v.breaks, 0u);
}

TEST(Metrics, SimpleAgainstBresenhamOnASteepLine) {
    // (0, 0)-(10, 20): Simple plots (k, 2k), every other row empty and no two
    // pixels touching; Bresenham climbs the diagonal (k, k) and stops at
    // (10, 10), k below the line in column k, rows 11 to 20 empty.
    const auto m = inspect::Compare(
        {Line("0", "0", "10", 20, choice::kSimple), Line("0", "0", "10", 20, choice::kBresenham)});
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].distinct, 11u);
    EXPECT_EQ(m[0].maxDistance, 0);
    EXPECT_EQ(m[0].emptyColumns, 0u);
    EXPECT_EQ(m[0].emptyRows, 10u);
    EXPECT_EQ(m[0].breaks, 10u);
    EXPECT_EQ(m[1].distinct, 11u);
    EXPECT_DOUBLE_EQ(m[1].maxDistance, 10);
    EXPECT_DOUBLE_EQ(m[1].meanDistance, 5);
    EXPECT_EQ(m[1].emptyRows, 10u);
    EXPECT_EQ(m[1].breaks, 0u);
    // Only (0, 0) is common.
    EXPECT_EQ(m[0].onlyHere, 10u);
    EXPECT_EQ(m[1].onlyHere, 10u);
}

TEST(Metrics, AFailingDrawingIsMeasuredOnWhatItPlotted) {
    // Bresenham on (0, 0)-(100, 300) stops at x = 81 after (k, k), k = 0..80;
    // Simple draws (k, 3k) to the end.
    const auto m = inspect::Compare({Line("0", "0", "100", 300, choice::kBresenham),
                                     Line("0", "0", "100", 300, choice::kSimple)});
    EXPECT_EQ(m[0].plotted, 81u);
    EXPECT_EQ(m[0].emptyColumns, 20u);
    EXPECT_EQ(m[0].emptyRows, 220u);
    EXPECT_EQ(m[0].breaks, 0u);
    EXPECT_DOUBLE_EQ(m[0].maxDistance, 160);
    EXPECT_DOUBLE_EQ(m[0].meanDistance, 80);
    EXPECT_EQ(m[0].onlyHere, 80u);
    EXPECT_EQ(m[1].plotted, 101u);
    EXPECT_EQ(m[1].emptyRows, 200u);
    EXPECT_EQ(m[1].breaks, 100u);
    EXPECT_EQ(m[1].onlyHere, 100u);
}

TEST(Metrics, WidthAcrossAThickStroke) {
    struct Row {
        const char* name;
        MeasuredDrawing d;
        double thinnest, thickest;
    };
    // Pixel replication keeps its runs vertical: across a 45-degree line the
    // five-pixel runs cover the normal for 1.5 diagonal steps each way.
    const Row rows[] = {
        {"square pen 5, horizontal", Line("0", "0", "20", 0, choice::kBresenham, 5), 5, 5},
        {"replication 5, horizontal",
         Line("0", "0", "20", 0, choice::kBresenham, 5, choice::kPixelReplication), 5, 5},
        {"replication 5, 45 degrees",
         Line("0", "0", "20", 20, choice::kBresenham, 5, choice::kPixelReplication),
         3 * std::sqrt(2.0), 3 * std::sqrt(2.0)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Metrics m = inspect::Measure(r.d);
        ASSERT_TRUE(m.thinnest && m.thickest);
        EXPECT_NEAR(*m.thinnest, r.thinnest, 1e-5);
        EXPECT_NEAR(*m.thickest, r.thickest, 1e-5);
    }
    // On a circle the square pen is 5 wide where the normal runs along an axis
    // and 5 * sqrt(2) where it crosses the squares corner to corner; pixel
    // replication is only 1 wide at the sides, where its runs lie along the stroke.
    const auto circle = [](const char* pen) {
        Scene s;
        s.Circle("0", "0", 20, 5, pen);
        return inspect::Measure(inspect::FromRecording(s.Record(Shape::Circle)));
    };
    const Metrics square = circle(choice::kRectangularPen),
                  runs = circle(choice::kPixelReplication);
    ASSERT_TRUE(square.thinnest && square.thickest && runs.thinnest && runs.thickest);
    EXPECT_NEAR(*square.thinnest, 5, 1e-5);
    EXPECT_NEAR(*square.thickest, 5 * std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(*runs.thinnest, 1, 1e-5);
    EXPECT_GE(*runs.thickest, 5 - 1e-5);

    // Where the exact line's own pixel is missing the stroke is 0 wide: a
    // 3-wide horizontal line without (10, 0).
    MeasuredDrawing holed =
        Line("0", "0", "20", 0, choice::kBresenham, 3, choice::kPixelReplication);
    std::erase(holed.plotted, Px{10, 0});
    const Metrics h = inspect::Measure(holed);
    EXPECT_EQ(h.thinnest, 0);
    EXPECT_NEAR(*h.thickest, 3, 1e-5);
}

TEST(Metrics, WidthAcrossTheStrokeAsDrawnWhereItLeavesTheExactLine) {
    // (0.3, 0)-(12.3, 45), square pen 3: Simple and DDA plot (k, 3.75k
    // rounded), so each cut through an own pixel's centre, square to the
    // stroke's direction (12, 45), leaves its 3 x 3 square at x +- 1.5 and
    // meets no other square: 3 / cos, 3 * |(12, 45)| / 45. Bresenham climbs
    // (k, k), so its cut square to (1, 1) crosses the squares corner to
    // corner: 3 * sqrt(2). Along the exact line's normal all three were 0.
    struct Row {
        const char* algo;
        double width;
    };
    const Row rows[] = {
        {choice::kSimple, 3 * std::hypot(12.0, 45.0) / 45},
        {choice::kDDA, 3 * std::hypot(12.0, 45.0) / 45},
        {choice::kBresenham, 3 * std::sqrt(2.0)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.algo);
        const Metrics m = inspect::Measure(Line("0.3", "0", "12.3", 45, r.algo, 3));
        ASSERT_TRUE(m.thinnest && m.thickest);
        EXPECT_NEAR(*m.thinnest, r.width, 1e-5);
        EXPECT_NEAR(*m.thickest, r.width, 1e-5);
    }
}

TEST(Metrics, WidthIsMeasuredOnlyMoreThanThePensReachFromBothEnds) {
    // (0, 0)-(4, 2), pixel replication 2: each own pixel and the one below;
    // the reach is 1 and the stroke runs along (2, 1) / sqrt(5), so the own
    // pixel (x, y) lies (2x + y) / sqrt(5) from the start, of sqrt(20).
    // Simple plots (0, 0) (1, 0) (2, 1) (3, 2) (4, 2): only (2, 1) lies more
    // than 1 from both ends; its cut reaches sqrt(5) / 4 up and sqrt(5) / 2
    // down. (3, 2), 0.89 from the end, would measure sqrt(5), and so would
    // (0, 0). Bresenham plots (1, 1) for (1, 0), 1.34 from the start,
    // measured too: sqrt(5) / 4 up, 3 sqrt(5) / 4 down through (1, 0), (2, 0).
    const double s5 = std::sqrt(5.0);
    const Metrics simple = inspect::Measure(
        Line("0", "0", "4", 2, choice::kSimple, 2, choice::kPixelReplication));
    const Metrics bresenham = inspect::Measure(
        Line("0", "0", "4", 2, choice::kBresenham, 2, choice::kPixelReplication));
    ASSERT_TRUE(simple.thinnest && simple.thickest && bresenham.thinnest && bresenham.thickest);
    EXPECT_NEAR(*simple.thinnest, 3 * s5 / 4, 1e-5);
    EXPECT_NEAR(*simple.thickest, 3 * s5 / 4, 1e-5);
    EXPECT_NEAR(*bresenham.thinnest, 3 * s5 / 4, 1e-5);
    EXPECT_NEAR(*bresenham.thickest, s5, 1e-5);
    // One own pixel has no direction, so no width.
    EXPECT_FALSE(inspect::Measure(Line("3", "0", "3", 0, choice::kSimple, 5)).thinnest);
}

}  // namespace
}  // namespace rastrel
