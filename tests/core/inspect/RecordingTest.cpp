// Recording a drawing and stepping through it, checked against the drawing
// made the normal way and against pictures built by hand from the log.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "InspectRig.h"
#include "canvas/Plotting.h"
#include "canvas/RecordingSurface.h"
#include "inspect/StepPlayer.h"
#include "raster/CircleDraw.h"
#include "raster/LineDraw.h"

namespace rastrel {
namespace {

using inspect::PixelWrite;
using inspect::Px;
using inspect::Recording;
using inspect::Shape;
using inspect::StepPlayer;
using test::Picture;
using test::Scene;

using Case = test::DrawingCase;

std::string Name(const Case& c) {
    std::string s = c.shape == Shape::Line ? "line (" + c.x0 + ", " + c.y0 + ")-(" + c.x1 + ", " +
                                                 std::to_string(c.y1) + ") " + c.algo
                                           : "circle r " + std::to_string(c.radius) + " about (" +
                                                 c.x0 + ", " + c.y0 + ")";
    return s + ", width " + std::to_string(c.thickness) + " " + c.pen;
}

// Lines and circles of every algorithm and pen, partly off the 160 x 120
// canvas, some with fractional coordinates, a few failing.
std::vector<Case> RandomCases() {
    // The seed is fixed, so both tests that call this see the same cases. The picks share one
    // generator: adding, removing or reordering one changes the cases that follow.
    std::mt19937 rng(20261222);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const char* algos[] = {choice::kSimple, choice::kDDA, choice::kBresenham};
    const char* pens[] = {choice::kPixelReplication, choice::kRectangularPen};
    std::vector<Case> cases;
    for (int i = 0; i < 40; ++i) {
        const std::string half = pick(0, 3) == 0 ? ".5" : "";
        Case c;
        // i = 2, 5, ..., 38 give 13 circles, the other 27 are lines. The fields a shape does not
        // use are still filled in, so the number of picks does not depend on the shape.
        c.shape = i % 3 == 2 ? Shape::Circle : Shape::Line;
        c.x0 = std::to_string(pick(-90, 60)) + half;
        c.y0 = std::to_string(pick(-70, 70));
        // std::stoi stops at the point, so "-12.5" counts as -12 and the end is a whole number. An
        // offset below zero puts the end left of the start.
        c.x1 = std::to_string(std::stoi(c.x0) + pick(-5, 110));
        c.y1 = pick(-80, 80);
        // Zero and negative radii are included: whatever the normal drawing does with them, the
        // recording has to do too.
        c.radius = pick(-3, 70);
        c.algo = algos[pick(0, 2)];
        c.thickness = pick(0, 3) == 0 ? 1 : pick(2, 6);
        c.pen = pens[pick(0, 1)];
        cases.push_back(c);
    }
    // Bresenham's decision value leaves the 16-bit range, thick.
    cases.push_back({Shape::Line, "-60", "-50", "40", 250, 0, choice::kBresenham, 3,
                     choice::kPixelReplication});
    return cases;
}

// The drawing made the normal way, on the grid directly.
struct Normal {
    std::vector<std::uint32_t> picture;
    std::vector<Px> plotted;  // through a logging surface, as Cartesian points
    // What params.Thickness holds once the drawing is over, to compare with the recording's
    // thicknessAfter.
    std::int16_t thickness = 0;
    // Empty when the drawing ran to its end.
    std::string error;
};

// Draws the case twice, on two fresh scenes: straight onto the canvas for the picture, then
// through a RecordingSurface for the list of points. A shared scene would start the second drawing
// from the pixels and parameters the first one left.
Normal DrawNormally(const Case& c) {
    Normal n;
    const auto draw = [&](DrawingParams& params, RasterSurface& surface) {
        const PlotTarget target{params, surface};
        // A ComputationError ends the drawing but not the helper, so what was plotted before it
        // stays in the picture and the log, ready to compare with a failed recording.
        try {
            if (c.shape == Shape::Line) {
                LineDraw lines(target, [] {});
                DrawLine(lines);
            } else {
                CircleDraw circles(target);
                DrawCircle(circles);
            }
        } catch (const ComputationError& e) {
            n.error = e.what();
        }
    };
    Scene direct;
    direct.Draw(c);
    draw(direct.params, direct.canvas);
    n.picture = Picture(direct.canvas);
    n.thickness = direct.params.Thickness;

    Scene logged;
    logged.Draw(c);
    RecordingSurface log(logged.canvas);
    draw(logged.params, log);
    // The log holds canvas positions with y running down. Taking off the origin and turning y
    // round gives Cartesian points: with the origin at (80, 60), canvas (75, 40) becomes (-5, 20).
    const float ox = ToFloat32(logged.params.OriginX), oy = ToFloat32(logged.params.OriginY);
    for (const auto& p : log.Pixels())
        n.plotted.push_back(
            {static_cast<int>(std::lround(p.x - ox)), static_cast<int>(std::lround(oy - p.y))});
    return n;
}

// The picture with the writes [from, to) of the log applied.
void Apply(std::vector<std::uint32_t>& picture, const Recording& rec, std::size_t from, std::size_t to) {
    // from and to index the log of the whole drawing, as a step's begin and end do, not positions
    // within one step.
    const std::vector<PixelWrite> writes = rec.Writes();
    for (std::size_t i = from; i < to; ++i) {
        const auto& w = writes[i];
        // Writes off the canvas are logged too and must be skipped. Without the test on x, canvas
        // (-1, 40) on a 160-wide canvas would give index 6399 and colour (159, 39), the end of the
        // row above.
        if (w.canvasX >= 0 && w.canvasX < rec.canvasWidth && w.canvasY >= 0 && w.canvasY < rec.canvasHeight)
            picture[static_cast<std::size_t>(w.canvasY * rec.canvasWidth + w.canvasX)] = rec.colour.Pixel();
    }
}

// The picture before the drawing with the writes of steps 0..k applied.
std::vector<std::uint32_t> Expected(const std::vector<std::uint32_t>& before, const Recording& rec,
                                    std::size_t k) {
    // Replays the log from the start and uses none of the colours stored for undoing, so it checks
    // the player independently. k must be a valid step index.
    std::vector<std::uint32_t> picture = before;
    Apply(picture, rec, 0, rec.steps[k].end);
    return picture;
}

// Steps through the whole recording forward, back and at random, checking
// the picture at every stop.
void CheckStepping(Scene& s, const Recording& rec, const std::vector<std::uint32_t>& before,
                   const std::vector<std::uint32_t>& final) {
    // The canvas must already show the finished drawing: the player begins at the last step and
    // works backwards from there.
    StepPlayer player(rec, s.canvas);
    // Stops here on an empty recording, where Count() - 1 would wrap round to a huge index.
    ASSERT_GT(player.Count(), 0u);
    EXPECT_EQ(player.Current(), player.Count() - 1);
    // The first stop has step 0 applied, so the picture without any step is not one the player is
    // asked for.
    player.First();
    std::vector<std::uint32_t> expected = Expected(before, rec, 0);
    ASSERT_EQ(Picture(s.canvas), expected) << "step 0";
    for (std::size_t k = 1; k < player.Count(); ++k) {
        // Copied before Apply adds step k, because Previous has to bring back exactly this
        // picture.
        const std::vector<std::uint32_t> previous = expected;
        player.Next();
        ASSERT_EQ(player.Current(), k);
        // Adds the writes of step k alone; expected already holds steps 0 to k - 1.
        Apply(expected, rec, rec.steps[k].begin, rec.steps[k].end);
        ASSERT_EQ(Picture(s.canvas), expected) << "step " << k;
        player.Previous();
        ASSERT_EQ(Picture(s.canvas), previous) << "back from step " << k;
        // Goes forward again after the undo, so that the next round starts from step k. This also
        // draws the step a second time over restored pixels.
        player.Next();
    }
    player.Next();  // past the last step: stays there
    EXPECT_EQ(player.Current(), player.Count() - 1);
    std::mt19937 rng(7);
    for (int i = 0; i < 6; ++i) {
        const std::size_t k =
            std::uniform_int_distribution<std::size_t>(0, player.Count() - 1)(rng);
        // A jump can cross several steps in either direction, so the picture to compare with is
        // rebuilt from before instead of carried along.
        player.GoTo(k);
        ASSERT_EQ(Picture(s.canvas), Expected(before, rec, k)) << "jump to step " << k;
    }
    player.Last();
    EXPECT_EQ(Picture(s.canvas), final) << "after the last step";
}

TEST(Recording, DrawsAsTheNormalDrawingAndStepsBackAndForthExactly) {
    for (const Case& c : RandomCases()) {
        SCOPED_TRACE(Name(c));
        const Normal normal = DrawNormally(c);
        Scene s;
        s.Draw(c);
        // Has to be taken between Draw and Record: Draw sets parameters, Record changes the
        // canvas.
        const std::vector<std::uint32_t> before = Picture(s.canvas);
        const Recording rec = s.Record(c.shape);

        EXPECT_EQ(Picture(s.canvas), normal.picture);
        EXPECT_EQ(rec.Plotted(), normal.plotted);
        EXPECT_EQ(rec.thicknessAfter, normal.thickness);
        EXPECT_EQ(rec.failure ? rec.failure->message : "", normal.error);

        // The steps cover the writes in order, each write knowing what it
        // replaced: the picture before, or the drawing colour once written.
        ASSERT_FALSE(rec.steps.empty());
        EXPECT_EQ(rec.steps.front().begin, 0u);
        for (std::size_t k = 1; k < rec.steps.size(); ++k)
            EXPECT_EQ(rec.steps[k].begin, rec.steps[k - 1].end);
        const std::vector<PixelWrite> writes = rec.Writes();
        EXPECT_EQ(rec.steps.back().end, writes.size());
        // Replays the log on a copy, so that at write i it shows what that write found on the
        // canvas.
        std::vector<std::uint32_t> shown = before;
        for (std::size_t i = 0; i < writes.size(); ++i) {
            const PixelWrite& w = writes[i];
            const bool on = w.canvasX >= 0 && w.canvasX < rec.canvasWidth && w.canvasY >= 0 &&
                            w.canvasY < rec.canvasHeight;
            // The 0 for a write off the canvas is a filler index; the two uses below are guarded
            // by on.
            const std::size_t o = on ? static_cast<std::size_t>(w.canvasY * rec.canvasWidth + w.canvasX) : 0;
            ASSERT_EQ(w.before, on ? Rgb::FromPixel(shown[o]) : Rgb{}) << "write " << i;
            if (on) shown[o] = rec.colour.Pixel();
        }
        for (std::size_t k = 0; k < rec.steps.size(); ++k) {
            const auto& step = rec.steps[k];
            // A failing step may stop before or partway through its own pixels, so the counts
            // below do not hold for it.
            if (step.failed) continue;
            // A circle step writes eight images even where they coincide, as at (0, r), so this
            // counts writes, not distinct pixels. step.own is a log index like begin and end.
            const std::size_t own = c.shape == Shape::Line ? 1 : 8;
            ASSERT_EQ(step.own - step.begin, own) << "step " << k;
            if (c.shape == Shape::Line) {
                // The outer parentheses keep the commas inside the braces from splitting the
                // macro's arguments.
                EXPECT_EQ((Px{writes[step.begin].x, writes[step.begin].y}),
                          (Px{step.walk.px, step.walk.py}));
            }
        }
        CheckStepping(s, rec, before, normal.picture);
    }
}

TEST(Recording, ADrawingOverPixelsOfItsOwnColourStepsBackToThatColour) {
    // The circle drawn again over itself and a line across it changes no
    // pixel: stepping back must keep the drawing colour there, not a colour
    // it never replaced.
    Scene s;
    s.Circle("0", "0", 12, 3);
    (void)s.Record(Shape::Circle);
    s.Line("-20", "0", "20", 0, choice::kBresenham, 3);
    (void)s.Record(Shape::Line);
    const std::vector<std::uint32_t> before = Picture(s.canvas);
    s.Circle("0", "0", 12, 3);
    const Recording rec = s.Record(Shape::Circle);
    // Fewer stored colours than writes means that some writes have none of their own. The stepping
    // below shows that undoing them still gives the right picture.
    EXPECT_LT(rec.replaced.size(), rec.WriteCount());
    // The final picture is copied as an argument, before the player starts to move the canvas.
    CheckStepping(s, rec, before, Picture(s.canvas));
}

TEST(Recording, WritesLogTheCanvasPixelAndTheColourReplaced) {
    Scene s;  // 160 x 120: the origin is (80, 60); the red circle's top is (0, 20)
    s.Line("-85", "20", "5", 20, choice::kBresenham);
    const std::vector<std::uint32_t> before = Picture(s.canvas);
    const Recording rec = s.Record(Shape::Line);
    const std::vector<PixelWrite> writes = rec.Writes();
    ASSERT_EQ(writes.size(), 91u);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const auto& w = writes[i];
        // The line runs from x = -85 to 5, one write per column: write 5 is x = -80 in canvas
        // column 0, and write 85 is x = 0.
        const int x = -85 + static_cast<int>(i);
        ASSERT_EQ((Px{w.x, w.y}), (Px{x, 20}));
        ASSERT_EQ(w.canvasX, 80 + x);  // the first five lie off the canvas
        // y = 20 is 20 rows above the origin's row 60.
        ASSERT_EQ(w.canvasY, 40);
        if (w.canvasX >= 0) {
            ASSERT_EQ(w.before,
                      Rgb::FromPixel(before[static_cast<std::size_t>(40 * 160 + w.canvasX)]))
                << i;
        }
    }
    EXPECT_EQ(writes[0].before, Rgb{});  // off the canvas
    EXPECT_EQ(writes[5].before, kCanvasGrey);
    // x = 0 and x = 1 lie on the flat top of the red circle, which was drawn over the axes, so red
    // is the colour replaced even on the y axis.
    EXPECT_EQ(writes[85].before, (Rgb{200, 0, 0}));
    EXPECT_EQ(writes[86].before, (Rgb{200, 0, 0}));
    EXPECT_EQ(rec.colour, (Rgb{0, 0, 160}));
}

struct FailingCase {
    const char* name;
    Case c;
    std::size_t steps;  // with the failing one
    // Writes logged in the failing step before the error stopped it.
    std::size_t failingWrites;
    double failingX;
    const char* message;
};

TEST(Recording, AFailingDrawingEndsWithItsFailingStep) {
    // In the first case p starts at 2 * 300 - 100 = 500 and gains 400 a step, so it is 32500 at x
    // = 80 and 32900, above 32767, at x = 81. The circle writes (32760, 10) before its second
    // image needs x = 32770. The pen of 9 reaches 4 columns out, and 32764 + 4 = 32768 fails after
    // the step's own pixel is written.
    const FailingCase cases[] = {
        {"decision value overflow",
         {Shape::Line, "0", "0", "100", 300, 0, choice::kBresenham, 1, ""},
         82,
         0,
         81,
         "the decision value p = 32900 left the 16-bit range at x = 81"},
        {"circle image beyond 16 bits",
         {Shape::Circle, "32760", "0", "", 0, 10, "", 1, ""},
         1,
         1,
         0,
         "the circle's x = 32770 left the 16-bit range at the point (0, 10)"},
        {"pen beyond 16 bits in the fifth column",
         {Shape::Line, "32760", "0", "32770", 0, 0, choice::kSimple, 9, choice::kRectangularPen},
         5,
         1,
         32764,
         "the pen's column = 32768 left the 16-bit range at x = 32764"},
        {"start x no number",
         {Shape::Line, "abc", "0", "10", 0, 0, choice::kDDA, 1, ""},
         1,
         0,
         0,
         "X0 'abc' is not a number"},
    };
    for (const FailingCase& f : cases) {
        SCOPED_TRACE(f.name);
        const Normal normal = DrawNormally(f.c);
        Scene s;
        s.Draw(f.c);
        const std::vector<std::uint32_t> before = Picture(s.canvas);
        const Recording rec = s.Record(f.c.shape);
        ASSERT_TRUE(rec.Failed());
        EXPECT_EQ(rec.failure->message, f.message);
        EXPECT_EQ(normal.error, f.message);
        ASSERT_EQ(rec.steps.size(), f.steps);
        for (std::size_t k = 0; k + 1 < rec.steps.size(); ++k) EXPECT_FALSE(rec.steps[k].failed);
        const auto& failing = rec.steps.back();
        EXPECT_TRUE(failing.failed);
        EXPECT_EQ(failing.end - failing.begin, f.failingWrites);
        EXPECT_EQ(failing.walk.x, f.failingX);
        EXPECT_EQ(Picture(s.canvas), normal.picture);
        // Stepping must also work across the failing step, whether it wrote one pixel or none.
        CheckStepping(s, rec, before, normal.picture);
    }
}

TEST(StepPlayer, FindsTheFirstStepThatPlottedAPixel) {
    Scene s;
    s.Circle("0", "0", 5);
    // Radius 5 walks (0, 5), (1, 5), (2, 5), (3, 4), (4, 3) as steps 0 to 4, which the lookups
    // below rely on.
    const Recording rec = s.Record(Shape::Circle);
    const StepPlayer player(rec, s.canvas);
    EXPECT_EQ(player.StepAt({5, 0}), 0u);  // an image of the top point
    EXPECT_EQ(player.StepAt({4, 3}), 3u);  // by (3, 4), again by (4, 3) in step 4
    EXPECT_EQ(player.StepAt({-3, -4}), 3u);
    EXPECT_EQ(player.StepAt({-2, 5}), 2u);
    EXPECT_EQ(player.StepAt({0, 0}), std::nullopt);
    EXPECT_EQ(player.StepAt({4, 4}), std::nullopt);

    // Every canvas pixel of random drawings, against the smallest step of
    // any write to it; off the canvas the Cartesian lookup still answers.
    for (const Case& c : RandomCases()) {
        SCOPED_TRACE(Name(c));
        Scene t;
        t.Draw(c);
        const Recording r = t.Record(c.shape);
        const StepPlayer p(r, t.canvas);
        std::map<std::pair<int, int>, std::size_t> first;
        std::map<std::pair<int, int>, std::size_t> firstCartesian;
        const std::vector<PixelWrite> writes = r.Writes();
        // Going from the last step to the first lets earlier steps overwrite later ones, so each
        // map ends with the smallest step. Testing k before the decrement ends the loop without
        // the unsigned index passing below 0.
        for (std::size_t k = r.steps.size(); k-- > 0;)
            for (std::size_t i = r.steps[k].begin; i < r.steps[k].end; ++i) {
                first[{writes[i].canvasX, writes[i].canvasY}] = k;
                firstCartesian[{writes[i].x, writes[i].y}] = k;
            }
        // The range goes one pixel beyond each edge, where StepAtCanvas must find nothing even if
        // the drawing wrote there.
        for (int y = -1; y <= t.canvas.Height(); ++y)
            for (int x = -1; x <= t.canvas.Width(); ++x) {
                const auto it = first.find({x, y});
                const bool on = x >= 0 && y >= 0 && x < t.canvas.Width() && y < t.canvas.Height();
                const std::optional<std::size_t> want =
                    on && it != first.end() ? std::optional(it->second) : std::nullopt;
                ASSERT_EQ(p.StepAtCanvas(x, y), want) << "canvas pixel " << x << ", " << y;
            }
        for (const auto& [point, k] : firstCartesian)
            ASSERT_EQ(p.StepAt({point.first, point.second}), k)
                << point.first << ", " << point.second;
    }
}

}  // namespace
}  // namespace rastrel
