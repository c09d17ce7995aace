// The start-up values of the drawing parameters.

#include <gtest/gtest.h>

#include "model/DrawingParams.h"

namespace rastrel {
namespace {

// Loads the parameters with values unlike the start-up ones, among them texts that are empty or no
// number, then checks that InitDefaults replaces kind and value alike while the two origin fields
// stay as they were.
TEST(DrawingParams, InitDefaultsSetsTheStartUpValuesAndLeavesTheOrigin) {
    DrawingParams p;
    p.X0 = VariantValue::Text("abc");
    p.Y0 = VariantValue::Text("12.5");
    p.X1 = VariantValue::Text("");
    p.Y1 = -7;
    p.Radius = 3;
    p.Thickness = 8;
    p.LineAlgo = choice::kSimple;
    p.PenPrimitive = choice::kPixelReplication;
    p.ShapeMode = choice::kLine;
    InitDefaults(p);

    EXPECT_EQ(p.X0.Kind(), ValueKind::Int16);
    EXPECT_EQ(p.Y0.Kind(), ValueKind::Int16);
    EXPECT_EQ(p.X1.Kind(), ValueKind::Int16);
    EXPECT_EQ(ToText(p.X0), "0");
    EXPECT_EQ(ToText(p.Y0), "0");
    EXPECT_EQ(ToText(p.X1), "100");
    EXPECT_EQ(p.Y1, 100);
    EXPECT_EQ(p.Radius, 50);
    EXPECT_EQ(p.Thickness, 1);
    EXPECT_EQ(p.ShapeMode, "Circle");
    EXPECT_EQ(p.LineAlgo, "Bresenhams Algorithm");
    EXPECT_EQ(p.PenPrimitive, "Rectangular Pen");
    EXPECT_TRUE(p.OriginX.IsEmpty());
    EXPECT_TRUE(p.OriginY.IsEmpty());

    // The centre as the side panel shows it at start-up.
    EXPECT_EQ("(" + ToText(p.X0) + "," + ToText(p.Y0) + ")", "(0,0)");

    // The first call met an empty origin, so clearing it would have gone unnoticed; a set 200.5
    // has to survive the second. It is exact in single precision, so plain equality will do.
    p.OriginX = Number::Single(200.5f);
    InitDefaults(p);
    EXPECT_EQ(ToFloat32(p.OriginX), 200.5f);
}

}  // namespace
}  // namespace rastrel
