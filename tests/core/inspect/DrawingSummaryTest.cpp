// The sentence that describes a drawing for a screen reader: its values and
// the number of different canvas pixels it sets, counted on hand-checked
// shapes, with thick pens, off the canvas and when the drawing fails.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "InspectRig.h"
#include "inspect/DrawingSummary.h"

namespace rastrel {
namespace {

using inspect::Shape;
using test::Scene;

std::string Described(Scene& s, Shape shape) {
    return inspect::DescribeDrawing(shape, s.params, s.canvas.Width(), s.canvas.Height());
}

TEST(DrawingSummary, NamesTheShapeAndCountsTheDifferentPixelsItSets) {
    struct Case {
        const char* name;
        bool line;
        std::string x0, y0, x1;
        int y1OrRadius;
        const char* algo;
        int thickness;
        const char* pen;
        std::string want;
    };
    const Case cases[] = {
        // 8 x 36 octant points, less the 4 pairs that meet on the axes.
        {"circle of 50", false, "0", "0", "", 50, "", 1, choice::kRectangularPen,
         "circle, radius 50 about (0, 0): 284 pixels"},
        // Radius 1: only the start point, whose eight images fall on four pixels.
        {"circle of 1", false, "3", "-2", "", 1, "", 1, choice::kRectangularPen,
         "circle, radius 1 about (3, -2): 4 pixels"},
        {"line of 5", true, "0", "0", "4", 2, choice::kBresenham, 1, choice::kRectangularPen,
         "line from (0, 0) to (4, 2), Bresenhams Algorithm: 5 pixels"},
        {"a point", true, "2", "2", "2", 2, choice::kDDA, 1, choice::kRectangularPen,
         "line from (2, 2) to (2, 2), DDA Algorithm: 1 pixel"},
        // Five 3 x 3 squares along a row overlap into 7 x 3.
        {"square pen 3", true, "0", "0", "4", 0, choice::kSimple, 3, choice::kRectangularPen,
         "line from (0, 0) to (4, 0), Simple Algorithm, Rectangular Pen 3 wide: 21 pixels"},
        // Five columns of three, each the point and the two above it.
        {"replication 3", true, "0", "0", "4", 0, choice::kSimple, 3, choice::kPixelReplication,
         "line from (0, 0) to (4, 0), Simple Algorithm, Pixel Replication 3 wide: 15 pixels"},
        // A long typed value is shortened as in every message.
        {"long typed value", true, std::string(41, '0') + "1", "0", "4", 0, choice::kBresenham, 1,
         choice::kRectangularPen,
         "line from (" + std::string(32, '0') +
             "... (42 characters), 0) to (4, 0), Bresenhams Algorithm: 4 pixels"},
        // The canvas is 160 x 120 about its centre: x from -80 to 79.
        {"half off", true, "70", "0", "89", 0, choice::kBresenham, 1, choice::kRectangularPen,
         "line from (70, 0) to (89, 0), Bresenhams Algorithm: 10 pixels, part of it off the "
         "canvas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        if (c.line)
            s.Line(c.x0, c.y0, c.x1, c.y1OrRadius, c.algo, c.thickness, c.pen);
        else
            s.Circle(c.x0, c.y0, c.y1OrRadius, c.thickness, c.pen);
        const DrawingParams before = s.params;
        EXPECT_EQ(Described(s, c.line ? Shape::Line : Shape::Circle), c.want);
        // Only a copy was drawn: the canvas and the parameters are as they were.
        EXPECT_EQ(s.params.Thickness, before.Thickness);
    }
}

TEST(DrawingSummary, AFailingDrawingSaysAfterHowManyPixelsItStoppedAndWhy) {
    Scene s;
    s.Line("abc", "0", "4", 2, choice::kBresenham);
    const std::string text = Described(s, Shape::Line);
    EXPECT_EQ(text.rfind("line from (abc, 0) to (4, 2), Bresenhams Algorithm: 0 pixels, then it "
                         "stopped: ",
                         0),
              0u)
        << text;
    // p leaves the 16-bit range at x = 81: the points (k, k) for k up to 80 were plotted, those
    // up to y = 60 on the canvas, which is 120 high about its centre.
    Scene t;
    t.Line("0", "0", "100", 300, choice::kBresenham);
    const std::string overflow = Described(t, Shape::Line);
    EXPECT_NE(
        overflow.find(": 61 pixels, part of it off the canvas, then it stopped: the decision"),
        std::string::npos)
        << overflow;
}

TEST(DrawingSummary, TheFootprintBoxesThePixelsOnTheCanvas) {
    // The canvas is 160 x 120 with the origin at pixel (80, 60), y upwards.
    Scene line;
    line.Line("0", "0", "4", 2, choice::kBresenham);
    const inspect::Footprint f = inspect::FootprintOf(Shape::Line, line.params, 160, 120);
    ASSERT_TRUE(f.box);
    EXPECT_EQ(std::tie(f.box->left, f.box->top, f.box->right, f.box->bottom),
              std::make_tuple(80, 58, 84, 60));
    // Cut by the right edge: the box ends at the last column, 159.
    Scene cut;
    cut.Line("70", "0", "89", 0, choice::kBresenham);
    const inspect::Footprint c = inspect::FootprintOf(Shape::Line, cut.params, 160, 120);
    ASSERT_TRUE(c.box);
    EXPECT_EQ(std::tie(c.box->left, c.box->right), std::make_tuple(150, 159));
    EXPECT_TRUE(c.offCanvas);
    // Wholly off the canvas: no box.
    Scene off;
    off.Circle("500", "0", 3);
    EXPECT_FALSE(inspect::FootprintOf(Shape::Circle, off.params, 160, 120).box);
}

}  // namespace
}  // namespace rastrel
