// The midpoint circle: the visited points, the order of the eight images,
// the pen after each group, rounding of a fractional centre, and failures.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DrawingRig.h"
#include "pens/Pens.h"
#include "raster/CircleDraw.h"

namespace rastrel {
namespace {

using test::Drawing;
using test::DrawingRig;
using test::Int;
using test::Px;
using test::Typed;

// The eight images of the offset (x, y) about (cx, cy), clockwise from just
// right of the top, in plotting order.
std::vector<Px> Images(int cx, int cy, Px o) {
    // The offset (1, 5) about (0, 0) gives (1, 5), (5, 1), (5, -1), (1, -5), (-1, -5), (-5, -1),
    // (-5, 1), (-1, 5). Offsets on an axis or a diagonal give repeated pixels, which are kept
    // because the tests compare plotting calls and not just the final picture.
    return {{cx + o.x, cy + o.y}, {cx + o.y, cy + o.x}, {cx + o.y, cy - o.x}, {cx + o.x, cy - o.y},
            {cx - o.x, cy - o.y}, {cx - o.y, cy - o.x}, {cx - o.y, cy + o.x}, {cx - o.x, cy + o.y}};
}

// Joins the groups in the order of the walk, eight pixels for each visited offset. Pen strokes are
// not included, so the result matches only drawings one pixel wide.
std::vector<Px> AllImages(int cx, int cy, const std::vector<Px>& visited) {
    std::vector<Px> pixels;
    for (Px o : visited)
        for (Px p : Images(cx, cy, o)) pixels.push_back(p);
    return pixels;
}

std::size_t Distinct(const std::vector<Px>& pixels) { return std::set<Px>(pixels.begin(), pixels.end()).size(); }

// The two vectors run in parallel: after[i] is the decision value once visited[i] has been
// reached.
struct Walk {
    std::vector<Px> visited;
    std::vector<double> after;  // the decision value after the start and after each step
};

Walk Observe(DrawingRig& rig) {
    CircleDraw circles(rig.Target());
    Walk w;
    // The hook must be in place before DrawCircle runs, since the steps are reported during the
    // walk. The plotted pixels stay in the rig, where the caller can read them afterwards.
    circles.onStep = [&](const WalkStep& s) {
        w.visited.push_back({s.px, s.py});
        w.after.push_back(s.after);
    };
    DrawCircle(circles);
    return w;
}

TEST(CircleMidpoint, VisitedPointsCallsAndDistinctPixels) {
    struct Row {
        std::int16_t radius;
        std::vector<Px> visited;
        std::vector<double> after;
        std::size_t distinct;
    };
    // The decision value starts at 1.25 - r. A negative value keeps y and adds 2x + 1 with the new
    // x; otherwise y drops by one and 2x + 1 - 2y is added with the new x and y. For radius 5:
    // -3.75, then +3 gives -0.75, +5 gives 4.25, +7 - 8 gives 3.25 and +9 - 6 gives 6.25. The walk
    // ends once x is no longer below y, here at (4, 3).
    const Row rows[] = {
        {0, {{0, 0}}, {1.25}, 1},
        {1, {{0, 1}, {1, 0}}, {0.25, 3.25}, 4},
        {2, {{0, 2}, {1, 2}, {2, 1}}, {-0.75, 2.25, 5.25}, 12},
        {3, {{0, 3}, {1, 3}, {2, 2}}, {-1.75, 1.25, 2.25}, 16},
        {5, {{0, 5}, {1, 5}, {2, 5}, {3, 4}, {4, 3}}, {-3.75, -0.75, 4.25, 3.25, 6.25}, 28},
        {10,
         {{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 9}, {5, 9}, {6, 8}, {7, 7}},
         {-8.75, -5.75, -0.75, 6.25, -2.75, 8.25, 5.25, 6.25},
         56},
        // A negative radius: the first test fails at once.
        {-3, {{0, -3}}, {4.25}, 4},
    };
    for (const Row& r : rows) {
        DrawingRig rig;
        rig.params.Radius = r.radius;
        const Walk w = Observe(rig);
        EXPECT_EQ(w.visited, r.visited) << "Radius " << r.radius;
        // Exact comparison works because these values are multiples of a quarter, which a double
        // holds without error.
        EXPECT_EQ(w.after, r.after) << "Radius " << r.radius;
        const std::vector<Px> pixels = rig.Plotted();
        EXPECT_EQ(pixels, AllImages(0, 0, r.visited)) << "Radius " << r.radius;
        EXPECT_EQ(pixels.size(), 8 * r.visited.size()) << "Radius " << r.radius;
        // An offset on an axis or a diagonal has four different images, others have eight, and
        // mirrored offsets share theirs. Radius 5 gives 4 + 8 + 8 + 8 = 28, as (4, 3) adds nothing
        // to (3, 4).
        EXPECT_EQ(Distinct(pixels), r.distinct) << "Radius " << r.radius;
    }
}

TEST(CircleMidpoint, PixelsOfTheWorkedExampleRadius5) {
    DrawingRig rig;
    rig.params.Radius = 5;
    const Drawing d = rig.Circle();
    EXPECT_EQ(d.pixels.size(), 40u);
    const std::set<Px> expected = {{0, 5},  {0, -5},  {5, 0},  {-5, 0},  {1, 5},  {-1, 5},  {1, -5},
                                   {-1, -5}, {5, 1},   {5, -1}, {-5, 1},  {-5, -1}, {2, 5},   {-2, 5},
                                   {2, -5}, {-2, -5}, {5, 2},  {5, -2},  {-5, 2}, {-5, -2}, {3, 4},
                                   {-3, 4}, {3, -4},  {-3, -4}, {4, 3},  {4, -3},  {-4, 3}, {-4, -3}};
    EXPECT_EQ(std::set<Px>(d.pixels.begin(), d.pixels.end()), expected);
    // The first group spelled out: images of (0, 5), clockwise from the top.
    EXPECT_EQ(std::vector<Px>(d.pixels.begin(), d.pixels.begin() + 8),
              (std::vector<Px>{{0, 5}, {5, 0}, {5, 0}, {0, -5}, {0, -5}, {-5, 0}, {-5, 0}, {0, 5}}));
    // The last step (4, 3) repeats the images of (3, 4).
    EXPECT_EQ(std::set<Px>(d.pixels.begin() + 24, d.pixels.begin() + 32),
              std::set<Px>(d.pixels.begin() + 32, d.pixels.end()));
}

TEST(CircleMidpoint, Radius1SetsEachAxisNeighbourFourTimesAndNotTheCentre) {
    DrawingRig rig;
    rig.params.Radius = 1;
    std::map<Px, int> times;
    for (Px p : rig.Circle().pixels) ++times[p];
    // Both visited offsets, (0, 1) and (1, 0), reach each axis neighbour twice, which makes 16
    // calls on four pixels.
    EXPECT_EQ(times, (std::map<Px, int>{{{0, 1}, 4}, {{1, 0}, 4}, {{0, -1}, 4}, {{-1, 0}, 4}}));
}

TEST(CircleMidpoint, EverySumOfCentreAndOffsetIsRoundedOnItsOwn) {
    DrawingRig rig;
    rig.params.Radius = 5;
    // A half shows whether the centre is rounded before or after the offset is added: 2.5 + 1 =
    // 3.5 gives column 4, whereas rounding the centre first would give 2 + 1 = 3.
    rig.params.X0 = Typed("2.5");
    rig.params.Y0 = Typed("-1");
    const std::vector<Px> pixels = rig.Circle().pixels;
    ASSERT_EQ(pixels.size(), 40u);
    std::vector<int> first, second, eighth;  // images 1, 2 and 8 of each visited point
    for (std::size_t i = 0; i < pixels.size(); i += 8) {
        first.push_back(pixels[i].x);
        second.push_back(pixels[i + 1].x);
        eighth.push_back(pixels[i + 7].x);
    }
    EXPECT_EQ(first, (std::vector<int>{2, 4, 4, 6, 6}));    // 2.5, 3.5, 4.5, 5.5, 6.5
    EXPECT_EQ(second, (std::vector<int>{8, 8, 8, 6, 6}));   // 7.5, 7.5, 7.5, 6.5, 5.5
    EXPECT_EQ(eighth, (std::vector<int>{2, 2, 0, 0, -2}));  // 2.5, 1.5, 0.5, -0.5, -1.5
    EXPECT_EQ(pixels[0].y, 4);

    // A whole centre just moves the circle.
    DrawingRig moved;
    moved.params.Radius = 5;
    moved.params.X0 = Int(-30);
    moved.params.Y0 = Typed("17");
    const std::vector<Px> visited = {{0, 5}, {1, 5}, {2, 5}, {3, 4}, {4, 3}};
    EXPECT_EQ(moved.Circle().pixels, AllImages(-30, 17, visited));
}

// The 3 x 3 square about a point, column by column from the left, each from the bottom.
std::vector<Px> Square3(Px p) {
    std::vector<Px> square;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) square.push_back({p.x + i, p.y + j});
    return square;
}

TEST(CircleMidpoint, PenFollowsEachGroupOfEightWhenThick) {
    struct Row {
        std::int16_t radius, thickness;
        const char* pen;
        // A plain function pointer, so the lambdas in the table cannot capture anything; Square3
        // fits the same type.
        std::vector<Px> (*after)(Px);
        std::int16_t thicknessAfter;
    };
    const Row rows[] = {
        {5, 1, "Rectangular Pen", [](Px) { return std::vector<Px>{}; }, 1},
        {5, 0, "Rectangular Pen", [](Px) { return std::vector<Px>{}; }, 0},
        {5, 2, "Pixel Replication", [](Px p) { return std::vector<Px>{{p.x, p.y - 1}}; }, 2},
        {1, 3, "Pixel Replication", [](Px p) { return std::vector<Px>{{p.x, p.y + 1}, {p.x, p.y - 1}}; }, 3},
        {0, 2, "Rectangular Pen", Square3, 3},
        {3, 2, "Rectangular Pen", Square3, 3},
    };
    // Each radius used in the table above needs an entry here, since at() throws for a missing
    // key.
    const std::map<int, std::vector<Px>> visited = {
        {0, {{0, 0}}}, {1, {{0, 1}, {1, 0}}}, {3, {{0, 3}, {1, 3}, {2, 2}}},
        {5, {{0, 5}, {1, 5}, {2, 5}, {3, 4}, {4, 3}}}};
    for (const Row& r : rows) {
        DrawingRig rig;
        rig.params.Radius = r.radius;
        rig.params.Thickness = r.thickness;
        rig.params.PenPrimitive = r.pen;
        std::vector<Px> expected;
        for (Px o : visited.at(r.radius)) {
            const std::vector<Px> group = Images(0, 0, o);
            // The eight images come first as a group, and only then the pen's pixels for each of
            // them in turn. Radius 3 with the rectangular pen thus gives 3 * (8 + 8 * 9) = 240
            // calls.
            expected.insert(expected.end(), group.begin(), group.end());
            for (Px p : group)
                for (Px q : r.after(p)) expected.push_back(q);
        }
        EXPECT_EQ(rig.Circle().pixels, expected) << "Radius " << r.radius << ", Thickness " << r.thickness << ", "
                                                 << r.pen;
        EXPECT_EQ(rig.params.Thickness, r.thicknessAfter);
    }
}

TEST(CircleMidpoint, FailuresStopTheCircleAndKeepWhatWasPlotted) {
    struct Row {
        VariantValue x0, y0;
        std::int16_t radius;
        const char* error;
        std::vector<Px> kept;
    };
    // Each sum is checked just before its pixel is plotted, so the images ahead of the failing one
    // remain. About (32767, 0) with radius 1, the first image (32767, 1) fits and the second needs
    // column 32768. With radius -32768 the first three images fit, and the fourth needs the offset
    // negated, which 16 bits cannot hold.
    const Row rows[] = {
        {Int(32767), Int(0), 1, "the circle's x = 32768 left the 16-bit range at the point (0, 1)", {{32767, 1}}},
        {Int(0), Int(-32768), 2, "the circle's y = -32770 left the 16-bit range at the point (0, 2)",
         {{0, -32766}, {2, -32768}, {2, -32768}}},
        {Typed("32767.5"), Int(0), 0, "the circle's x = 32767.5 left the 16-bit range at the point (0, 0)", {}},
        {Typed("-32768.5"), Int(0), 0, "", std::vector<Px>(8, Px{-32768, 0})},  // rounds to the even -32768
        {Int(0), Int(0), -32768, "the negated offset = 32768 left the 16-bit range at the point (0, -32768)",
         {{0, -32768}, {-32768, 0}, {-32768, 0}}},
        {Typed("abc"), Int(0), 50, "X0 'abc' is not a number", {}},
        {Int(0), Typed(""), 50, "Y0 '' is not a number", {}},
    };
    for (const Row& r : rows) {
        DrawingRig rig;
        rig.params.X0 = r.x0;
        rig.params.Y0 = r.y0;
        rig.params.Radius = r.radius;
        const Drawing d = rig.Circle();
        EXPECT_EQ(d.error, r.error) << "centre (" << test::Shown(r.x0) << ", " << test::Shown(r.y0) << "), Radius "
                                    << r.radius;
        EXPECT_EQ(d.pixels, r.kept) << test::Describe(d.pixels);
    }
}

TEST(CircleMidpoint, DrawsOnTopOfWhatIsThere) {
    DrawingRig rig;
    rig.params.Radius = 20;
    rig.surface.SetDrawColour(Rgb{255, 0, 0});
    PutPixel(rig.Target(), 100, 100);
    // Back to black, so that the circle's pixels can be told from the red one.
    rig.surface.SetDrawColour(kBlack);
    rig.Circle();
    // The drawing's (0, 0) lies at surface position (200, 150) with rows growing downwards, so
    // (100, 100) is found at (300, 50). That is well outside the radius of 20, so the red pixel
    // would be lost only if the surface were cleared.
    EXPECT_EQ(rig.surface.PixelAt(300, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(rig.surface.PixelAt(200, 130), kBlack);  // (0, 20)
}

}  // namespace
}  // namespace rastrel
