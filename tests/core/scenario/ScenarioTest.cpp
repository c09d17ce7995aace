// Scenario values and the drawing record: what a scenario sets, and the
// scenario taken back from the record.

#include <gtest/gtest.h>

#include "scenario/Scenario.h"

namespace rastrel::scenario {
namespace {

// Checks the conversions between a scenario and the drawing parameters, and between a colour and
// its text. ApplyTo writes a scenario into a DrawingParams, and ScenarioOf builds one from a
// DrawingParams plus a shape and two colours, which are passed separately. The tests compare the
// result field by field or send it round both ways. Each test builds its own values, so their
// order does not matter.
TEST(ScenarioValues, StartupScenarioSetsWhatInitDefaultsSets) {
    DrawingParams fromDefaults;
    InitDefaults(fromDefaults);
    DrawingParams fromScenario;
    // Filled with wrong values first, so the comparisons below pass only if ApplyTo overwrites
    // these fields.
    fromScenario.X0 = VariantValue::Text("junk");
    fromScenario.LineAlgo = "junk";
    fromScenario.Thickness = 9;
    ApplyTo(StartupScenario(), fromScenario);

    EXPECT_EQ(fromScenario.ShapeMode, fromDefaults.ShapeMode);
    EXPECT_EQ(fromScenario.LineAlgo, fromDefaults.LineAlgo);
    EXPECT_EQ(fromScenario.PenPrimitive, fromDefaults.PenPrimitive);
    for (const auto& [got, want] : {std::pair{&fromScenario.X0, &fromDefaults.X0},
                                    std::pair{&fromScenario.Y0, &fromDefaults.Y0},
                                    std::pair{&fromScenario.X1, &fromDefaults.X1}}) {
        EXPECT_EQ(got->Kind(), ValueKind::Int16);  // never typed: still a number, not a text
        EXPECT_EQ(ToText(*got), ToText(*want));
    }
    EXPECT_EQ(fromScenario.Y1, fromDefaults.Y1);
    EXPECT_EQ(fromScenario.Radius, fromDefaults.Radius);
    EXPECT_EQ(fromScenario.Thickness, fromDefaults.Thickness);
    EXPECT_EQ(StartupScenario().background, kCanvasGrey);
    EXPECT_EQ(StartupScenario().drawing, kBlack);
}

TEST(ScenarioValues, TypedTextsAreKeptExactlyAndTheOriginIsLeftAlone) {
    DrawingParams params;
    InitDefaults(params);
    // Set only in the source: it must not travel through the scenario, so OriginX is still empty
    // in the second set below.
    params.OriginX = Number::Single(200.5f);
    params.X0 = VariantValue::Text(" 007 ");
    params.Y0 = VariantValue::Text("12.5");
    params.X1 = VariantValue::Text("abc");  // not a number: kept all the same
    params.Y1 = -7;
    params.Radius = 3;
    params.Thickness = 4;
    params.LineAlgo = choice::kDDA;
    params.PenPrimitive = choice::kPixelReplication;
    const Rgb back{1, 2, 3}, draw{250, 128, 0};

    const Scenario s = ScenarioOf(params, Shape::Line, back, draw);
    // Compared as text, since as a number the spaces and leading zeros would be lost and " 007 "
    // would become 7.
    EXPECT_EQ(s.x0, Coordinate(std::string(" 007 ")));
    EXPECT_EQ(s.x1, Coordinate(std::string("abc")));
    EXPECT_EQ(s.background, back);
    EXPECT_EQ(s.drawing, draw);

    DrawingParams again;
    InitDefaults(again);
    ApplyTo(s, again);
    EXPECT_TRUE(again.OriginX.IsEmpty());
    EXPECT_EQ(again.ShapeMode, choice::kLine);
    EXPECT_EQ(again.X0.Kind(), ValueKind::Text);
    EXPECT_EQ(ToText(again.X0), " 007 ");
    EXPECT_EQ(ToText(again.Y0), "12.5");
    EXPECT_EQ(ToText(again.X1), "abc");
    EXPECT_EQ(again.Y1, -7);
    EXPECT_EQ(again.Radius, 3);
    EXPECT_EQ(again.Thickness, 4);
    EXPECT_EQ(again.LineAlgo, choice::kDDA);
    EXPECT_EQ(again.PenPrimitive, choice::kPixelReplication);
    // Closes the round trip: a scenario taken from the applied parameters equals the one they came
    // from.
    EXPECT_EQ(ScenarioOf(again, Shape::Line, back, draw), s);
}

TEST(ScenarioValues, ColourTexts) {
    // Two lower-case hex digits per channel, zero-padded: 0 gives 00, and 127 = 7 x 16 + 15 gives
    // 7f.
    EXPECT_EQ(ColourText({0, 255, 127}), "#00ff7f");
    EXPECT_EQ(ColourText({224, 224, 224}), "#e0e0e0");
    EXPECT_EQ(ColourNamed("#00FF7f"), (Rgb{0, 255, 127}));
    EXPECT_EQ(ColourNamed("#000000"), kBlack);
    // One broken rule each: no #, five digits, seven digits, a non-hex g, nothing at all, # alone,
    // a colour word, a leading space.
    for (const char* bad : {"00ff7f", "#00ff7", "#00ff7f0", "#00ff7g", "", "#", "red", " #00ff7f"})
        EXPECT_FALSE(ColourNamed(bad)) << bad;
}

}  // namespace
}  // namespace rastrel::scenario
