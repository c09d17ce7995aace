// The three line rasterisers: the worked examples, what they share, where
// they differ, the slope warning, the pen calls and the failures.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DrawingRig.h"

namespace rastrel {
namespace {

using test::Columns;
using test::Drawing;
using test::DrawingRig;
using test::Int;
using test::Px;
using test::Typed;

// Draws lines through a DrawingRig and compares the plotted pixels in order, together with the
// warnings and the error text. The tests in LineAllAlgorithms run once for each entry of kAlgos
// and hold what the three algorithms agree on; the later tests pin down where they part. Check
// runs one LineCase from setting the parameters to comparing the outcome. Tests that need the
// decision values build a LineDraw themselves and set its onStep hook before drawing. A failed
// drawing keeps the pixels plotted before the failure, so several tables state how many remain.
struct Algo {
    const char* caption;
    // Becomes part of the test name, where GoogleTest does not accept the blanks of the caption.
    const char* name;
};
// So that a failing case names its algorithm.
void PrintTo(const Algo& a, std::ostream* out) { *out << a.caption; }

const Algo kAlgos[] = {{"Simple Algorithm", "Simple"}, {"DDA Algorithm", "DDA"}, {"Bresenhams Algorithm", "Bresenham"}};

// A line as the parameters hold it, with what every algorithm must draw.
struct LineCase {
    // These three can be empty, a number or a typed text, whereas Y1 is a plain 16-bit number, so
    // only these can carry a fraction or a text that fails.
    VariantValue x0, y0, x1;
    std::int16_t y1;
    bool warns;
    std::vector<Px> pixels;
};

void Check(const LineCase& c, const char* algo) {
    DrawingRig rig;
    rig.SetLine(c.x0, c.y0, c.x1, c.y1, algo);
    // Adds the line's description to each failure reported below, since the same checks run for
    // many lines.
    SCOPED_TRACE(rig.LineName());
    const Drawing d = rig.Line();
    EXPECT_EQ(d.error, "");
    EXPECT_EQ(d.warnings, c.warns ? 1 : 0);
    // Holds for lines without a warning as well, where the count is expected to be 0 too.
    EXPECT_EQ(d.pixelsAtWarning, 0u) << "the warning comes before the first pixel";
    EXPECT_EQ(d.pixels, c.pixels) << test::Describe(d.pixels);
}

// ---- What all three algorithms share ----

class LineAllAlgorithms : public ::testing::TestWithParam<Algo> {
protected:
    const char* Caption() const { return GetParam().caption; }
};

TEST_P(LineAllAlgorithms, StartUpLineIsTheDiagonalWithoutWarning) {
    std::vector<Px> diagonal;
    for (int k = 0; k <= 100; ++k) diagonal.push_back({k, k});

    DrawingRig rig;  // the defaults
    rig.params.LineAlgo = Caption();
    const Drawing d = rig.Line();
    // The slope is exactly 1, the upper limit of the accepted range, and must not warn.
    EXPECT_EQ(d.warnings, 0);
    EXPECT_EQ(d.pixels, diagonal);

    // As the dialog leaves them after filling its boxes: texts, same pixels.
    rig.SetLine(Typed("0"), Typed("0"), Typed("100"), 100, Caption());
    EXPECT_EQ(rig.Line().pixels, diagonal);
}

TEST_P(LineAllAlgorithms, SharedExamples) {
    // The rows are Y0 plus the slope times the distance, rounded half to even: for (0, 0)-(10, 4)
    // the values 0, 0.4, 0.8, 1.2, 1.6, 2.0, 2.4 and so on give 0, 0, 1, 1, 2, 2, 2. Only lines
    // without a disputed half-way row belong here, as the algorithms settle those differently.
    // With X0 typed as 0.5 the counter runs 0.5, 1.5, 2.5, 3.5, 4.5, so columns 2 and 4 come twice
    // and 1 and 3 are skipped.
    const LineCase cases[] = {
        {Int(0), Int(0), Int(10), 4, false, Columns(0, {0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4})},
        {Int(5), Int(3), Int(15), 7, false, Columns(5, {3, 3, 4, 4, 5, 5, 5, 6, 6, 7, 7})},
        {Int(0), Int(0), Int(10), 0, false, Columns(0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {Int(3), Int(-2), Int(8), 3, false, Columns(3, {-2, -1, 0, 1, 2, 3})},       // slope exactly 1
        {Int(-9), Int(-9), Int(-5), -9, false, Columns(-9, {-9, -9, -9, -9, -9})},
        {Int(7), Int(7), Int(8), 7, false, {{7, 7}, {8, 7}}},                         // X1 = X0 + 1
        {Int(-4), Int(2), Int(-3), 3, false, {{-4, 2}, {-3, 3}}},
        // Typed texts: the columns come from the fractional counter, rounded half to even.
        {Typed("0.5"), Typed("0"), Typed("4.5"), 4, false, {{0, 0}, {2, 1}, {2, 2}, {4, 3}, {4, 4}}},
        {Typed(" 007 "), Typed("+1"), Typed("1e1"), 4, false, Columns(7, {1, 2, 3, 4})},
        {Typed("0"), Typed("0"), Typed("0.9"), 0, false, {{0, 0}}},                   // X1 < X0 + 1
        // X1 < X0: the start pixel only, warned about when the slope is outside [0, 1].
        {Int(10), Int(0), Int(0), 0, false, {{10, 0}}},                               // -0 passes
        {Int(10), Int(0), Int(0), 5, true, {{10, 0}}},
        {Int(10), Int(0), Int(0), -5, false, {{10, 0}}},                              // slope 0.5
        // Vertical: slope +inf or -inf, warned about, the start point only.
        {Int(5), Int(0), Int(5), 10, true, {{5, 0}}},
        {Int(5), Int(0), Int(5), -3, true, {{5, 0}}},
        {Typed("5"), Typed("0.5"), Typed("5.0"), 2, true, {{5, 0}}},
        // A point: no slope, no warning, one pixel.
        {Int(5), Int(5), Int(5), 5, false, {{5, 5}}},
        {Int(-32768), Int(32767), Int(-32768), 32767, false, {{-32768, 32767}}},
    };
    for (const LineCase& c : cases) Check(c, Caption());
}

TEST_P(LineAllAlgorithms, ShiftedLineIsTheSameLineShifted) {
    // Lines with no column half-way between two rows, so that rounding half
    // to even cannot tell an odd shift of the rows from an even one.
    struct Shape {
        int dx, dy;
    };
    // A shape such as (4, 2) would not do: at x = 1 it is at 0.5, which rounds to 0, but shifted
    // up by one row it is at 1.5, which rounds to 2, a row higher than the shifted original.
    const Shape shapes[] = {{10, 4}, {7, 3}, {9, 9}, {12, 0}, {13, 5}, {1, 1}, {31, 29}, {10, 20}, {10, -4}};
    // The shifted ends must still fit 16 bits. The largest here is 32000 + 31 = 32031; a sum for
    // Y1 beyond 32767 would be changed by the cast below before the line is even drawn.
    const std::pair<int, int> shifts[] = {{-20, -13}, {100, 7}, {-1, 1}, {250, -99}, {-32000, 32000}, {32000, -32000}};
    for (const Shape& s : shapes) {
        DrawingRig rig;
        rig.SetLine(Int(0), Int(0), Int(s.dx), static_cast<std::int16_t>(s.dy), Caption());
        // The reference comes from the same algorithm, so steep and falling shapes can take part
        // although the algorithms draw them differently.
        const std::vector<Px> base = rig.Line().pixels;
        // Stops here if the unshifted drawing is incomplete, because two empty drawings would
        // otherwise compare as equal.
        ASSERT_EQ(base.size(), static_cast<std::size_t>(s.dx + 1));
        for (const auto& [sx, sy] : shifts) {
            rig.SetLine(Int(sx), Int(sy), Int(sx + s.dx), static_cast<std::int16_t>(sy + s.dy), Caption());
            std::vector<Px> shifted = base;
            for (Px& p : shifted) p = {p.x + sx, p.y + sy};
            const Drawing d = rig.Line();
            EXPECT_EQ(d.error, "") << rig.LineName();
            EXPECT_EQ(d.pixels, shifted) << rig.LineName();
        }
    }
}

TEST_P(LineAllAlgorithms, PenFollowsEachPointOnlyWhenThick) {
    // (0, 0)-(3, 1): the same four points with every algorithm.
    const std::vector<Px> points = {{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    struct Row {
        std::int16_t thickness;
        const char* pen;
        std::vector<Px> (*after)(Px);  // what the pen adds after a point's own pixel
    };
    // The row of Thickness 2 with the rectangular pen expects 3 x 3 squares from the first point
    // on, because that pen makes the width odd before it fills. With the centre plotted again by
    // the pen, the four points make 4 * (1 + 9) = 40 calls.
    const Row rows[] = {
        {1, "Rectangular Pen", [](Px) { return std::vector<Px>{}; }},
        {0, "Rectangular Pen", [](Px) { return std::vector<Px>{}; }},
        {-3, "Pixel Replication", [](Px) { return std::vector<Px>{}; }},
        {2, "Pixel Replication", [](Px p) { return std::vector<Px>{{p.x, p.y - 1}}; }},
        {4, "Pixel Replication", [](Px p) { return std::vector<Px>{{p.x, p.y + 1}, {p.x, p.y + 2}, {p.x, p.y - 1}}; }},
        {2, "Rectangular Pen",
         [](Px p) {
             std::vector<Px> square;
             for (int i = -1; i <= 1; ++i)
                 for (int j = -1; j <= 1; ++j) square.push_back({p.x + i, p.y + j});
             return square;
         }},
        {5, "no such pen", [](Px) { return std::vector<Px>{}; }},
    };
    for (const Row& r : rows) {
        DrawingRig rig;
        rig.SetLine(Int(0), Int(0), Int(3), 1, Caption());
        rig.params.Thickness = r.thickness;
        rig.params.PenPrimitive = r.pen;
        std::vector<Px> expected;
        for (Px p : points) {
            // The point's own pixel comes first and its pen stroke follows at once, before the
            // next point; a circle instead finishes a group of eight before the pen starts.
            expected.push_back(p);
            for (Px q : r.after(p)) expected.push_back(q);
        }
        EXPECT_EQ(rig.Line().pixels, expected) << "Thickness " << r.thickness << ", " << r.pen;
    }
}

TEST_P(LineAllAlgorithms, EndPointsThatAreNoNumbersFailBeforeAnything) {
    struct Row {
        VariantValue x0, y0, x1;
        const char* error;
    };
    const Row rows[] = {
        {Typed("abc"), Int(0), Int(10), "X0 'abc' is not a number"},
        {Typed(""), Int(0), Int(10), "X0 '' is not a number"},
        {Int(0), Typed("-"), Int(10), "Y0 '-' is not a number"},
        {Int(0), Typed("1,5"), Int(10), "Y0 '1,5' is not a number"},
        {Int(0), Int(0), Typed("ten"), "X1 'ten' is not a number"},
        {Int(0), Int(0), Typed(" "), "X1 ' ' is not a number"},
    };
    for (const Row& r : rows) {
        DrawingRig rig;
        // From (0, 0) to (10, 20) the slope is 2, so the absence of a warning shows that the end
        // points are converted before the slope is judged.
        rig.SetLine(r.x0, r.y0, r.x1, 20, Caption());  // a slope that would warn
        const Drawing d = rig.Line();
        EXPECT_EQ(d.error, r.error) << rig.LineName();
        EXPECT_EQ(d.warnings, 0) << rig.LineName();
        EXPECT_TRUE(d.pixels.empty()) << rig.LineName();
    }
}

TEST_P(LineAllAlgorithms, CoordinatesBeyondThe16BitRangeFail) {
    struct Row {
        VariantValue x0, y0, x1;
        std::int16_t y1;
        const char* error;
        std::size_t kept;
    };
    // The rows are arranged by which check fails first. In the third, dy = 32767 - 32767.5 = -0.5
    // rounds to 0 and passes, so it is the start row, rounding to 32768, that fails. In the
    // fourth, columns 32765, 32766 and 32767 are plotted before the counter reaches 32768.
    const Row rows[] = {
        {Int(0), Int(-1), Int(5), 32767, "dy = Y1 - Y0 = 32768 left the 16-bit range", 0},
        {Int(0), Typed("-32768.5"), Int(5), 32767, "dy = Y1 - Y0 = 65535.5 left the 16-bit range", 0},
        {Int(0), Typed("32767.5"), Int(5), 32767, "Y0 = 32767.5 left the 16-bit range", 0},
        {Int(32765), Int(0), Typed("32768"), 0, "x = 32768 left the 16-bit range at x = 32768", 3},
        {Typed("32767.5"), Int(0), Int(32767), 0, "x = 32767.5 left the 16-bit range", 0},
    };
    for (const Row& r : rows) {
        DrawingRig rig;
        rig.SetLine(r.x0, r.y0, r.x1, r.y1, Caption());
        const Drawing d = rig.Line();
        EXPECT_EQ(d.error, r.error) << rig.LineName();
        EXPECT_EQ(d.pixels.size(), r.kept) << rig.LineName();
    }
}

// The last argument supplies the ending of each test's name, which must be unique within the
// suite.
INSTANTIATE_TEST_SUITE_P(Line, LineAllAlgorithms, ::testing::ValuesIn(kAlgos),
                         [](const ::testing::TestParamInfo<Algo>& info) { return std::string(info.param.name); });

// ---- Where the algorithms differ ----

TEST(LineDraw, WhereTheAlgorithmsDiffer) {
    // For (0, 0)-(4, 2) the exact rows at x = 1 and x = 3 are 0.5 and 1.5, which round to 0 and 2.
    // Bresenham starts with 2 * 2 - 4 = 0, and a zero steps up, so it is already on row 1 at x =
    // 1; the value there falls to -4, the next column stays level, and the pattern repeats.
    const std::vector<Px> simple4x2 = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}};
    const std::vector<Px> bresenham4x2 = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
    std::vector<Px> steep, diagonal10, descending = Columns(0, {0, 0, -1, -1, -2, -2, -2, -3, -3, -4, -4}),
                                       flat = Columns(0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // At slope 2 the direct algorithms move two rows per column, while Bresenham can climb only
    // one and ends at (10, 10) instead of (10, 20).
    for (int k = 0; k <= 10; ++k) {
        steep.push_back({k, 2 * k});
        diagonal10.push_back({k, k});
    }
    struct Row {
        const char* algo;
        LineCase line;
    };
    // In the last pair the slope is 2 / 4 = 0.5 from a start row of 2.5. The direct algorithm
    // keeps the fraction, so its rows are 2.5, 3, 3.5, 4, 4.5, rounded to 2, 3, 4, 4, 4. Bresenham
    // counts on from the rounded start row 2 and reaches row 4 one column later.
    const Row rows[] = {
        // Half-way at x = 1 and x = 3: rounding half to even against stepping up on a zero decision value.
        {"Simple Algorithm", {Int(0), Int(0), Int(4), 2, false, simple4x2}},
        {"DDA Algorithm", {Int(0), Int(0), Int(4), 2, false, simple4x2}},
        {"Bresenhams Algorithm", {Int(0), Int(0), Int(4), 2, false, bresenham4x2}},
        // An odd start row turns the same ties the other way for the direct algorithms.
        {"Simple Algorithm", {Int(0), Int(1), Int(4), 3, false, {{0, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 3}}}},
        {"Bresenhams Algorithm", {Int(0), Int(1), Int(4), 3, false, {{0, 1}, {1, 2}, {2, 2}, {3, 3}, {4, 3}}}},
        // Slope 2: the direct algorithms leave gaps, Bresenham stops short on the diagonal.
        {"Simple Algorithm", {Int(0), Int(0), Int(10), 20, true, steep}},
        {"DDA Algorithm", {Int(0), Int(0), Int(10), 20, true, steep}},
        {"Bresenhams Algorithm", {Int(0), Int(0), Int(10), 20, true, diagonal10}},
        // Slope -0.4: the direct algorithms descend, Bresenham never steps.
        {"Simple Algorithm", {Int(0), Int(0), Int(10), -4, true, descending}},
        {"DDA Algorithm", {Int(0), Int(0), Int(10), -4, true, descending}},
        {"Bresenhams Algorithm", {Int(0), Int(0), Int(10), -4, true, flat}},
        // A fractional start row: LineDy = ToInt16(4 - 2.5) = 2, Bresenham starts at ToInt16(2.5) = 2.
        {"Simple Algorithm", {Int(0), Typed("2.5"), Int(4), 4, false, {{0, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 4}}}},
        {"Bresenhams Algorithm", {Int(0), Typed("2.5"), Int(4), 4, false, {{0, 2}, {1, 3}, {2, 3}, {3, 4}, {4, 4}}}},
    };
    for (const Row& r : rows) Check(r.line, r.algo);
}

TEST(LineDraw, TieAtColumn11OfTheLineTo22_15) {
    // 15/22 rounded to a double, times 11, is just below 7.5.
    ASSERT_LT(11.0 * (15.0 / 22.0), 7.5);
    // A product of exactly 7.5 would round to the even 8, but the value just below it goes to 7.
    // Bresenham works with whole numbers, meets the exact tie as a decision value of 0 and steps
    // up to 8.
    const std::pair<const char*, int> rows[] = {
        {"Simple Algorithm", 7}, {"DDA Algorithm", 7}, {"Bresenhams Algorithm", 8}};
    for (const auto& [algo, y] : rows) {
        DrawingRig rig;
        rig.SetLine(Int(0), Int(0), Int(22), 15, algo);
        const Drawing d = rig.Line();
        ASSERT_EQ(d.pixels.size(), 23u) << algo;
        EXPECT_EQ(d.pixels[11], (Px{11, y})) << algo;
        EXPECT_EQ(d.pixels.back(), (Px{22, 15})) << algo;
    }
}

TEST(LineDraw, BresenhamDecisionValues) {
    struct Row {
        std::int16_t y1;
        int start;
        std::vector<double> tested;  // at x = 1 ... 10
    };
    // The start value is 2 * dy - dx. A negative value adds 2 * dy and keeps the row; zero or more
    // adds 2 * dy - 2 * dx and steps up. For dy = 4 and dx = 10 that is -2, then +8 gives 6, -12
    // gives -6, +8 gives 2 and -12 gives -10. With dy = 10 the step up adds 0 and with dy = 0 the
    // level step adds 0, so those values never change.
    const Row rows[] = {
        {4, -2, {-2, 6, -6, 2, -10, -2, 6, -6, 2, -10}},
        {10, 10, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
        {0, -10, {-10, -10, -10, -10, -10, -10, -10, -10, -10, -10}},
    };
    for (const Row& r : rows) {
        DrawingRig rig;
        rig.SetLine(Int(0), Int(0), Int(10), r.y1, "Bresenhams Algorithm");
        LineDraw lines(rig.Target(), {});
        std::vector<WalkStep> steps;
        // Set before DrawLine so that the start is caught too. The first entry is the start, which
        // carries its value in after; the later ones carry in tested the value that decided their
        // column.
        lines.onStep = [&](const WalkStep& s) { steps.push_back(s); };
        DrawLine(lines);
        // One entry for the start and one for each of the ten columns. It is an ASSERT because
        // steps[0] is read next.
        ASSERT_EQ(steps.size(), 11u);
        EXPECT_TRUE(steps[0].start);
        EXPECT_EQ(steps[0].after, r.start) << "Y1 " << r.y1;
        std::vector<double> tested;
        for (std::size_t i = 1; i < steps.size(); ++i) tested.push_back(steps[i].tested);
        EXPECT_EQ(tested, r.tested) << "Y1 " << r.y1;
    }
    // The start-up line: 100 at the start, and it stays 100.
    DrawingRig rig;
    LineDraw lines(rig.Target(), {});
    // Begin far outside the expected values so that the first step replaces both. If lowest and
    // highest then both end at 100, each step had exactly 100.
    double lowest = 1e9, highest = -1e9;
    lines.onStep = [&](const WalkStep& s) {
        const double p = s.start ? s.after : s.tested;
        lowest = std::min(lowest, p);
        highest = std::max(highest, p);
    };
    DrawLine(lines);
    EXPECT_EQ(lowest, 100);
    EXPECT_EQ(highest, 100);
}

TEST(LineDraw, WorkingValuesAfterALine) {
    DrawingRig rig;
    rig.Line();  // the defaults
    // A difference of two 16-bit values that fits stays 16-bit; with a typed text, as below, it
    // becomes a double and keeps its fraction.
    EXPECT_EQ(rig.LastLine().LineDx.Kind(), ValueKind::Int16);
    EXPECT_EQ(ToFloat64(rig.LastLine().LineDx), 100);
    EXPECT_EQ(rig.LastLine().LineDy, 100);
    EXPECT_EQ(rig.LastLine().Slope, 1.0);
    EXPECT_EQ(rig.LastLine().LineY, 100);

    rig.SetLine(Typed("12.5"), Typed("0.5"), Int(100), 30, "Simple Algorithm");
    rig.Line();
    EXPECT_EQ(rig.LastLine().LineDx.Kind(), ValueKind::Double);
    EXPECT_EQ(ToFloat64(rig.LastLine().LineDx), 87.5);
    EXPECT_EQ(rig.LastLine().LineDy, 30);  // 29.5 rounds to 30
    // The slope uses the rounded height 30 but the unrounded width 87.5, so it differs from the
    // exact 29.5 / 87.5.
    EXPECT_EQ(rig.LastLine().Slope, 30 / 87.5);
}

TEST(LineDraw, BresenhamOverflowsOnLongLinesOutsideTheDesignedRange) {
    struct Row {
        std::int16_t x1, y1;
        const char* error;
        std::vector<Px> kept;
    };
    std::vector<Px> up, flat;
    for (int k = 0; k <= 80; ++k) up.push_back({k, k});
    for (int k = 0; k <= 161; ++k) flat.push_back({k, 0});
    // To (100, 300) the value starts at 600 - 100 = 500 and grows by 400 per column: 500 + 81 *
    // 400 = 32900. To (200, -100) it starts at -400 and falls by 200 per column: -400 - 162 * 200
    // = -32800. Each fails before its own column is plotted, so the pixels end one column earlier.
    // In the last row doubling dy fails at once, when only the start pixel is there.
    const Row rows[] = {
        {100, 300, "the decision value p = 32900 left the 16-bit range at x = 81", up},
        {200, -100, "the decision value p = -32800 left the 16-bit range at x = 162", flat},
        {1, 16384, "2 * dy = 32768 left the 16-bit range", {{0, 0}}},  // before the walk
    };
    for (const Row& r : rows) {
        DrawingRig rig;
        rig.SetLine(Int(0), Int(0), Int(r.x1), r.y1, "Bresenhams Algorithm");
        const Drawing d = rig.Line();
        EXPECT_EQ(d.warnings, 1);
        EXPECT_EQ(d.error, r.error);
        EXPECT_EQ(d.pixels, r.kept) << test::Describe(d.pixels);

        // The direct algorithms have no decision value and draw such lines whole.
        for (const char* algo : {"Simple Algorithm", "DDA Algorithm"}) {
            // Only the algorithm changes; the rig keeps the end points of the line that has just
            // failed.
            rig.params.LineAlgo = algo;
            const Drawing direct = rig.Line();
            EXPECT_EQ(direct.error, "") << algo;
            ASSERT_EQ(direct.pixels.size(), static_cast<std::size_t>(r.x1 + 1)) << algo;
            EXPECT_EQ(direct.pixels.back(), (Px{r.x1, r.y1})) << algo;
        }
    }
}

TEST(LineDraw, OverflowsOnTheWidestLines) {
    struct Row {
        const char* algo;
        const char* error;
        std::size_t kept;
    };
    // The line covers 65536 columns. Its width of 65535 is no failure in itself; what overflows is
    // the 16-bit step counter or decision value, and the simple algorithm, which has neither,
    // draws the whole line.
    const Row rows[] = {
        // k counts 1 ... 32767; the step after column -1 leaves the range before that column is plotted.
        {"DDA Algorithm", "the step counter k = 32768 left the 16-bit range at x = -1", 32767},
        // 2 * dy - dx = -65535.
        {"Bresenhams Algorithm", "the decision value p = -65535 left the 16-bit range", 1},
        {"Simple Algorithm", "", 65536},
    };
    for (const Row& r : rows) {
        DrawingRig rig;
        rig.SetLine(Int(-32768), Int(0), Int(32767), 0, r.algo);
        const Drawing d = rig.Line();
        EXPECT_EQ(d.error, r.error) << r.algo;
        ASSERT_EQ(d.pixels.size(), r.kept) << r.algo;
        // The first column is -32768, so the last of n pixels is at n - 32769: 32767 for the full
        // line, -2 for DDA and -32768 when only the start pixel is kept.
        EXPECT_EQ(d.pixels.back(), (Px{static_cast<int>(r.kept) - 32769, 0})) << r.algo;
    }
}

TEST(LineDraw, AnUnknownAlgorithmDrawsNothingAndDoesNotWarn) {
    for (const char* algo : {"", "bresenhams algorithm", "Bresenhams Algorithm ", " Simple Algorithm", "DDA",
                             "Bresenham's Algorithm", "Eight - Way Symmetry"}) {
        DrawingRig rig;
        // With a known caption this slope of 2 would warn, so the missing warning shows that an
        // unknown algorithm is dropped before the slope is judged.
        rig.SetLine(Int(0), Int(0), Int(10), 20, algo);
        const Drawing d = rig.Line();
        EXPECT_EQ(d.warnings, 0) << "'" << algo << "'";
        EXPECT_TRUE(d.pixels.empty()) << "'" << algo << "'";
        EXPECT_EQ(d.error, "") << "'" << algo << "'";
    }
}

TEST(LineDraw, TheWarningIsShownOnceBeforeTheFirstPixel) {
    DrawingRig rig;
    rig.SetLine(Int(3), Int(3), Int(40), -50, "Simple Algorithm");
    rig.params.Thickness = 3;
    const Drawing d = rig.Line();
    EXPECT_EQ(d.warnings, 1);
    EXPECT_EQ(d.pixelsAtWarning, 0u);
    // Columns 3 to 40 make 38 points, each with its own pixel and a 3 x 3 square from the
    // rectangular pen, the centre plotted twice.
    EXPECT_EQ(d.pixels.size(), 38u * 10);
    // Without anyone to show it, the line is drawn all the same.
    LineDraw silent(rig.Target(), {});
    // Clears the first drawing from the record; otherwise Plotted would give back both lines and
    // could not equal d.pixels.
    rig.recording.Forget();
    silent.LineSimple();
    EXPECT_EQ(rig.Plotted(), d.pixels);
}

}  // namespace
}  // namespace rastrel
