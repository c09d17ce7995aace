// The two thick pens: which pixels each adds, in which order, the
// rectangular pen's write-back of an even width, and an unknown pen.

#include <gtest/gtest.h>

#include <vector>

#include "DrawingRig.h"
#include "pens/Pens.h"
#include "raster/CircleDraw.h"

namespace rastrel {
namespace {

using test::Drawing;
using test::DrawingRig;
using test::Px;

Drawing Pen(DrawingRig& rig, int x, int y) {
    return rig.Run([&](const PlotTarget& t) {
        PlotWithPen(t, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    });
}

// The column of pixels at x with the given rows.
std::vector<Px> Rows(int x, std::initializer_list<int> ys) {
    std::vector<Px> pixels;
    for (int y : ys) pixels.push_back({x, y});
    return pixels;
}

TEST(Pens, PixelReplicationAddsAVerticalRunNearestFirstAboveThenBelow) {
    struct Row {
        std::int16_t thickness;
        std::initializer_list<int> rows;  // for the point (7, -3)
    };
    const Row rows[] = {
        {2, {-4}},
        {3, {-2, -4}},
        {4, {-2, -1, -4}},
        {5, {-2, -1, -4, -5}},
        {6, {-2, -1, -4, -5, -6}},
        {7, {-2, -1, 0, -4, -5, -6}},
        {8, {-2, -1, 0, 1, -4, -5, -6}},
        {12, {-2, -1, 0, 1, 2, 3, -4, -5, -6, -7, -8}},   // 5.5 -> 6 above
        {15, {-2, -1, 0, 1, 2, 3, 4, -4, -5, -6, -7, -8, -9, -10}},
    };
    for (const Row& r : rows) {
        DrawingRig rig;
        rig.params.PenPrimitive = "Pixel Replication";
        rig.params.Thickness = r.thickness;
        const Drawing d = Pen(rig, 7, -3);
        EXPECT_EQ(d.pixels, Rows(7, r.rows)) << "Thickness " << r.thickness;
        EXPECT_EQ(rig.params.Thickness, r.thickness) << "pixel replication never changes the width";
        EXPECT_EQ(d.error, "");
    }
}

// The square of side 2 * half + 1 about (x, y): columns from the left, each from the bottom.
std::vector<Px> Square(int x, int y, int half) {
    std::vector<Px> pixels;
    for (int i = x - half; i <= x + half; ++i)
        for (int j = y - half; j <= y + half; ++j) pixels.push_back({i, j});
    return pixels;
}

TEST(Pens, RectangularPenFillsASquareAndMakesAnEvenWidthOdd) {
    struct Row {
        std::int16_t before, after;
        int half;
    };
    const Row rows[] = {{1, 1, 0}, {2, 3, 1}, {3, 3, 1}, {4, 5, 2}, {5, 5, 2}, {6, 7, 3}, {14, 15, 7}, {15, 15, 7}};
    for (const Row& r : rows) {
        DrawingRig rig;
        rig.params.PenPrimitive = "Rectangular Pen";
        rig.params.Thickness = r.before;
        const Drawing d = Pen(rig, -4, 9);
        EXPECT_EQ(rig.params.Thickness, r.after) << "Thickness " << r.before;
        EXPECT_EQ(d.pixels, Square(-4, 9, r.half)) << "Thickness " << r.before;
    }
    // The order spelled out for a 3 x 3 square, the centre included.
    DrawingRig rig;
    rig.params.Thickness = 2;
    EXPECT_EQ(Pen(rig, 0, 0).pixels, (std::vector<Px>{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1},
                                                      {1, -1}, {1, 0}, {1, 1}}));
}

TEST(Pens, TheRaisedWidthStaysForLaterPointsAndLaterDrawings) {
    DrawingRig rig;
    rig.params.Thickness = 2;
    rig.params.PenPrimitive = "Rectangular Pen";
    EXPECT_EQ(Pen(rig, 0, 0).pixels.size(), 9u);
    EXPECT_EQ(rig.params.Thickness, 3);
    EXPECT_EQ(Pen(rig, 5, 5).pixels, Square(5, 5, 1));
    EXPECT_EQ(rig.params.Thickness, 3);

    rig.params.PenPrimitive = "Pixel Replication";
    EXPECT_EQ(Pen(rig, 5, 5).pixels, (std::vector<Px>{{5, 6}, {5, 4}}));

    // Thickness 4, after a drawing with the rectangular pen, is 5: every point
    // of that drawing got the same 5 x 5 square.
    DrawingRig line;
    line.SetLine(test::Int(0), test::Int(0), test::Int(2), 1, "Simple Algorithm");
    line.params.Thickness = 4;
    const Drawing d = line.Line();
    EXPECT_EQ(line.params.Thickness, 5);
    EXPECT_EQ(d.pixels.size(), 3u * (1 + 25));
}

TEST(Pens, AnUnknownPenAddsNothing) {
    for (const char* name : {"", "rectangular pen", "Rectangular Pen ", "Pixel replication", "Pixel Replication\n"}) {
        DrawingRig rig;
        rig.params.PenPrimitive = name;
        rig.params.Thickness = 4;
        EXPECT_TRUE(Pen(rig, 1, 1).pixels.empty()) << "'" << name << "'";
        EXPECT_EQ(rig.params.Thickness, 4) << "'" << name << "'";

        // A thick drawing with it comes out one pixel wide.
        rig.params.Radius = 3;
        EXPECT_EQ(rig.Circle().pixels.size(), 3u * 8) << "'" << name << "'";
    }
}

TEST(Pens, AStrokeBeyondThe16BitRangeFailsBeforeAnyOfItsPixels) {
    struct Row {
        const char* pen;
        std::int16_t thickness;
        int x, y;
        const char* error;
    };
    const Row rows[] = {
        {"Pixel Replication", 3, 0, 32767, "the pen's row = 32768 left the 16-bit range"},
        {"Pixel Replication", 2, 0, -32768, "the pen's row = -32769 left the 16-bit range"},
        {"Pixel Replication", 4, 0, 32766, "the pen's row = 32768 left the 16-bit range"},
        {"Rectangular Pen", 3, 32767, 0, "the pen's column = 32768 left the 16-bit range"},
        {"Rectangular Pen", 5, 0, -32767, "the pen's row = -32769 left the 16-bit range"},
        {"Rectangular Pen", 4, -32767, 0, "the pen's column = -32769 left the 16-bit range"},
    };
    for (const Row& r : rows) {
        DrawingRig rig;
        rig.params.PenPrimitive = r.pen;
        rig.params.Thickness = r.thickness;
        const Drawing d = Pen(rig, r.x, r.y);
        EXPECT_EQ(d.error, r.error) << r.pen << " " << r.thickness << " at (" << r.x << ", " << r.y << ")";
        EXPECT_TRUE(d.pixels.empty()) << r.pen << " " << r.thickness << " at (" << r.x << ", " << r.y << ")";
    }
    // Right at the edge of the range is fine.
    DrawingRig rig;
    rig.params.PenPrimitive = "Pixel Replication";
    rig.params.Thickness = 2;
    EXPECT_EQ(Pen(rig, 0, -32767).pixels, (std::vector<Px>{{0, -32768}}));
}

}  // namespace
}  // namespace rastrel
