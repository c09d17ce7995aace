// Colours as seen with the common colour vision deficiencies, and the
// exact shape's colour chosen to stand apart for everyone.

#include <gtest/gtest.h>

#include <cstdlib>

#include "view/CanvasOverlay.h"
#include "view/ColourVision.h"

namespace rastrel::ui {
namespace {

Rgb Of(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

TEST(ColourVision, SimulatesEachDeficiencyAndMeasuresTheDifference) {
    struct Case {
        Vision vision;
        Rgb in, seen;
    };
    const Case cases[] = {
        {Vision::Normal, {200, 10, 30}, {200, 10, 30}},
        {Vision::Protanopia, {255, 0, 0}, {109, 95, 0}},  // red goes dark olive
        {Vision::Deuteranopia, {255, 0, 0}, {163, 144, 0}},
        {Vision::Deuteranopia, {0, 200, 80}, {184, 168, 90}},  // and green a lighter olive
        {Vision::Tritanopia, {0, 200, 80}, {0, 196, 174}},
        {Vision::Tritanopia, {255, 255, 255}, {255, 255, 255}},
        {Vision::Protanopia, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Rgb seen = SeenWith(c.vision, c.in);
        SCOPED_TRACE(::testing::Message()
                     << int(c.in.r) << "," << int(c.in.g) << "," << int(c.in.b) << " as "
                     << int(seen.r) << "," << int(seen.g) << "," << int(seen.b));
        EXPECT_LE(std::abs(seen.r - c.seen.r), 1);
        EXPECT_LE(std::abs(seen.g - c.seen.g), 1);
        EXPECT_LE(std::abs(seen.b - c.seen.b), 1);
    }
    EXPECT_NEAR(ColourDifference({255, 255, 255}, {0, 0, 0}), 100, 0.1);
    EXPECT_EQ(ColourDifference({12, 34, 56}, {12, 34, 56}), 0);
    // Red against green differs plainly with normal vision, far less without red or green cones.
    EXPECT_GT(ColourDifference({200, 0, 0}, {0, 160, 0}), 100);
    EXPECT_LT(LeastDifference({200, 0, 0}, {0, 160, 0}), 40);
}

TEST(ColourVision, TheExactShapeStandsApartFromBackgroundAndDrawingForEveryone) {
    struct Case {
        Rgb background, drawing;
        QColor want;
    };
    const Case cases[] = {
        {{224, 224, 224}, {0, 0, 0}, QColor(255, 130, 0)},  // the defaults keep their orange
        // Green would be farthest in plain RGB, and close to red without red or green cones.
        {{224, 224, 224}, {200, 0, 0}, QColor(0, 160, 255)},
        {{255, 255, 255}, {0, 0, 255}, QColor(255, 130, 0)},
        {{0, 0, 0}, {255, 255, 255}, QColor(255, 130, 0)},
        {{224, 224, 224}, {0, 160, 0}, QColor(255, 0, 170)},
    };
    for (const Case& c : cases) {
        const QColor chosen = ContrastingColour(c.background, c.drawing);
        EXPECT_EQ(chosen, c.want) << chosen.name().toStdString();
        EXPECT_GT(LeastDifference(Of(chosen), c.background), 25);
        EXPECT_GT(LeastDifference(Of(chosen), c.drawing), 25);
    }
}

}  // namespace
}  // namespace rastrel::ui
