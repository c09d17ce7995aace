// The origin rule, the mapping of Cartesian points to canvas pixels, the
// axes, and what clearing and the two colours do to the picture.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "canvas/MemorySurface.h"
#include "canvas/Plotting.h"
#include "canvas/RecordingSurface.h"
#include "model/DrawingParams.h"

namespace rastrel {
namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// int{} makes a channel print as a number even where its type would stream as a character.
std::string Name(Rgb c) {
    std::ostringstream out;
    out << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
    return out.str();
}

// Every pixel on row `row` or column `column` is black, every other pixel `back`.
::testing::AssertionResult OnlyAxes(const GridSurface& s, int column, int row, Rgb back) {
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            // Pixel coordinates start at 0, so passing -1 for both column and row matches no axis
            // and checks that the whole canvas has the background colour.
            const Rgb want = (x == column || y == row) ? kBlack : back;
            if (s.PixelAt(x, y) != want)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Name(s.PixelAt(x, y))
                                                     << ", expected " << Name(want);
        }
    return ::testing::AssertionSuccess();
}

// The one pixel of the canvas that has the colour, if there is exactly one.
std::optional<std::pair<int, int>> OnlyPixelOf(const GridSurface& s, Rgb colour) {
    std::optional<std::pair<int, int>> found;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.PixelAt(x, y) == colour) {
                // A second match gives the same empty result as no match, so a caller comparing
                // with one position fails in both cases.
                if (found) return std::nullopt;
                found = {x, y};
            }
    return found;
}

// A canvas with default parameters and its origin set for the given size, but no axes drawn.
// Target() refers to this object's own members, so the target must not outlive the Canvas. At the
// default 400 by 300 the point (x, y) lands on pixel (200 + x, 150 - y).
struct Canvas {
    explicit Canvas(int w = 400, int h = 300) : surface(w, h) {
        InitDefaults(params);
        SetOrigin(params, surface);
    }
    PlotTarget Target() { return {params, surface}; }
    DrawingParams params;
    MemorySurface surface;
};

TEST(Plotting, OriginIsTheCanvasCentreInSinglePrecision) {
    struct Row {
        int w, h;
        float ox, oy;
    };
    // Odd sizes show that the half is kept: 401 / 2 is 200.5, not 200.
    const Row rows[] = {{400, 300, 200, 150}, {401, 301, 200.5f, 150.5f}, {1, 1, 0.5f, 0.5f}, {640, 481, 320, 240.5f}};
    for (const Row& r : rows) {
        MemorySurface surface(r.w, r.h);
        DrawingParams params;
        // Starting out empty proves that the Single values checked below come from SetOrigin.
        EXPECT_TRUE(params.OriginX.IsEmpty());
        SetOrigin(params, surface);
        EXPECT_EQ(params.OriginX.Kind(), ValueKind::Single) << r.w << "x" << r.h;
        EXPECT_EQ(params.OriginY.Kind(), ValueKind::Single) << r.w << "x" << r.h;
        EXPECT_EQ(ToFloat32(params.OriginX), r.ox) << r.w << "x" << r.h;
        EXPECT_EQ(ToFloat32(params.OriginY), r.oy) << r.w << "x" << r.h;
    }
}

TEST(Plotting, PutPixelMapsCartesianPointsOnA400By300Canvas) {
    struct Row {
        int x, y;
        std::optional<std::pair<int, int>> pixel;  // none: off the canvas
    };
    // The edges are one step apart: x = 199 lands in the last column, 399, and x = 200 would need
    // column 400; y = -149 lands in the last row, 299, and y = -150 would need row 300. The 16-bit
    // extremes check that the sum does not wrap round onto the canvas, since 200 + 32767 is
    // already past the largest 16-bit value.
    const Row rows[] = {
        {10, 20, {{210, 130}}},   {0, 0, {{200, 150}}},     {-200, 150, {{0, 0}}},
        {199, -149, {{399, 299}}}, {0, 150, {{200, 0}}},    {-200, -149, {{0, 299}}},
        {200, 0, std::nullopt},   {0, -150, std::nullopt},  {-201, 0, std::nullopt},
        {0, 151, std::nullopt},   {32767, -32768, std::nullopt}, {-32768, 32767, std::nullopt},
    };
    for (const Row& r : rows) {
        // A fresh canvas for each row keeps earlier pixels out of the search for the one red
        // pixel.
        Canvas c;
        c.surface.SetDrawColour(kRed);
        PutPixel(c.Target(), static_cast<std::int16_t>(r.x), static_cast<std::int16_t>(r.y));
        const auto landed = OnlyPixelOf(c.surface, kRed);
        if (r.pixel) {
            EXPECT_EQ(landed, r.pixel) << "PutPixel(" << r.x << ", " << r.y << ")";
        } else {
            // Off the canvas means that no pixel changed at all, not merely that no red one is
            // found.
            EXPECT_TRUE(OnlyAxes(c.surface, -1, -1, kCanvasGrey)) << "PutPixel(" << r.x << ", " << r.y << ")";
        }
    }
}

// SetOrigin is left out on purpose here. With an origin of (0, 0) the y axis still points up, so
// (5, -3) lands on column 5, row 0 + 3.
TEST(Plotting, BeforeTheOriginIsSetItCountsAsZero) {
    MemorySurface surface(400, 300);
    DrawingParams params;
    InitDefaults(params);
    surface.SetDrawColour(kRed);
    PutPixel({params, surface}, 5, -3);
    EXPECT_EQ(OnlyPixelOf(surface, kRed), (std::pair{5, 3}));
}

TEST(Plotting, AxesCrossWherePutPixelZeroZeroLands) {
    struct Row {
        int w, h;
    };
    // The expected crossing is taken from PutPixel itself, not from a formula, so the axes and the
    // points must round alike. Odd sizes matter most, as their origin falls on a half: 401 by 301
    // gives (200.5, 150.5).
    for (const Row r : {Row{400, 300}, Row{401, 301}, Row{401, 300}, Row{400, 301}, Row{1, 1}, Row{2, 3}, Row{7, 4}}) {
        Canvas c(r.w, r.h);
        c.surface.SetDrawColour(kRed);
        PutPixel(c.Target(), 0, 0);
        const auto origin = OnlyPixelOf(c.surface, kRed);
        // Stops the test here, since origin is dereferenced below.
        ASSERT_TRUE(origin) << r.w << "x" << r.h;
        c.surface.Clear();
        DrawAxes(c.surface);
        EXPECT_TRUE(OnlyAxes(c.surface, origin->first, origin->second, kCanvasGrey)) << r.w << "x" << r.h;
    }
    // The worked example: row 150 and column 200 in full.
    Canvas c;
    DrawAxes(c.surface);
    EXPECT_TRUE(OnlyAxes(c.surface, 200, 150, kCanvasGrey));
}

TEST(Plotting, CanvasStartsGreyAndDrawsInBlack) {
    Canvas c;
    EXPECT_EQ(c.surface.BackColour(), (Rgb{224, 224, 224}));
    EXPECT_EQ(c.surface.DrawColour(), kBlack);
    // A new canvas has no axes until DrawAxes is called.
    EXPECT_TRUE(OnlyAxes(c.surface, -1, -1, kCanvasGrey));
    PutPixel(c.Target(), 10, 20);
    EXPECT_EQ(c.surface.PixelAt(210, 130), kBlack);
}

TEST(Plotting, NewDrawingColourAffectsOnlyLaterPixelsAndNotTheAxes) {
    Canvas c;
    DrawAxes(c.surface);
    PutPixel(c.Target(), 10, 20);  // black
    c.surface.SetDrawColour(kRed);
    // The drawing colour is red by now, yet the pixels checked on both axes must still be black,
    // and the colour must still be red afterwards.
    DrawAxes(c.surface);
    PutPixel(c.Target(), -10, -20);
    EXPECT_EQ(c.surface.PixelAt(210, 130), kBlack);
    EXPECT_EQ(c.surface.PixelAt(190, 170), kRed);
    EXPECT_EQ(c.surface.PixelAt(0, 150), kBlack);
    EXPECT_EQ(c.surface.PixelAt(200, 0), kBlack);
    EXPECT_EQ(c.surface.DrawColour(), kRed);
}

TEST(Plotting, NewBackgroundColourAndClearLeaveOnlyTheAxes) {
    Canvas c;
    c.surface.SetDrawColour(kRed);
    DrawAxes(c.surface);
    for (int i = -100; i <= 100; ++i) PutPixel(c.Target(), static_cast<std::int16_t>(i), static_cast<std::int16_t>(i));

    // There is no Clear() before the check, so setting the background must itself wipe the red
    // diagonal.
    c.surface.SetBackColour(kBlue);
    DrawAxes(c.surface);
    EXPECT_EQ(c.surface.BackColour(), kBlue);
    EXPECT_TRUE(OnlyAxes(c.surface, 200, 150, kBlue));

    PutPixel(c.Target(), 1, 1);
    c.surface.Clear();
    DrawAxes(c.surface);
    // Clearing fills with the current background, blue, not with the grey the canvas started in.
    EXPECT_TRUE(OnlyAxes(c.surface, 200, 150, kBlue));
    EXPECT_EQ(c.surface.DrawColour(), kRed);  // clearing keeps the drawing colour
}

TEST(Plotting, AxesAreDrawnOverWhatTheCanvasShows) {
    Canvas c;
    c.surface.SetDrawColour(kRed);
    // These land on (200, 100), (170, 150) and (205, 145); the axes cover the first two and leave
    // the third red.
    PutPixel(c.Target(), 0, 50);   // on the vertical axis
    PutPixel(c.Target(), -30, 0);  // on the horizontal axis
    PutPixel(c.Target(), 5, 5);    // off both
    DrawAxes(c.surface);
    EXPECT_EQ(c.surface.PixelAt(200, 100), kBlack);
    EXPECT_EQ(c.surface.PixelAt(170, 150), kBlack);
    EXPECT_EQ(c.surface.PixelAt(205, 145), kRed);
}

TEST(Plotting, APixelSetTwiceShowsTheLastColour) {
    Canvas c;
    PutPixel(c.Target(), 3, 4);
    c.surface.SetDrawColour(kRed);
    PutPixel(c.Target(), 3, 4);
    EXPECT_EQ(OnlyPixelOf(c.surface, kRed), (std::pair{203, 146}));
    // Setting the same pixel again in the same colour changes nothing.
    PutPixel(c.Target(), 3, 4);
    EXPECT_EQ(OnlyPixelOf(c.surface, kRed), (std::pair{203, 146}));
}

TEST(Plotting, PutPixelReadsTheOriginAtEveryCall) {
    Canvas c;
    RecordingSurface recording(c.surface);
    // The target is built once and used on both sides of the resize, so the second point comes out
    // right only if the origin is read through it at the call.
    const PlotTarget t{c.params, recording};
    PutPixel(t, 1, 1);
    c.surface.Resize(401, 301);
    SetOrigin(c.params, c.surface);
    PutPixel(t, 1, 1);
    ASSERT_EQ(recording.Pixels().size(), 2u);
    // The recorder sees coordinates before they are rounded to a pixel. The origin (200, 150)
    // gives (201, 149); after the resize (200.5, 150.5) gives (201.5, 149.5), halves included.
    EXPECT_EQ(recording.Pixels()[0], (RecordingSurface::Point{201, 149}));
    EXPECT_EQ(recording.Pixels()[1], (RecordingSurface::Point{201.5f, 149.5f}));
}

}  // namespace
}  // namespace rastrel
