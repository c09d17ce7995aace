// The gallery of examples: it loads, and every example, drawn as the program
// draws it on canvases of the window's usual sizes, shows what its note says.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DrawingRig.h"
#include "TempFolder.h"
#include "inspect/Comparison.h"
#include "scenario/Examples.h"

namespace rastrel::scenario {
namespace {

using test::Px;

// What one example drew.
struct Result {
    test::Drawing drawing;
    int thicknessAfter = 0;
    int width = 0, height = 0;  // of the canvas
    // Points at the scenario handed to Draw, which must outlive this result. The "Slope 1" check
    // draws it again with other algorithms.
    const Scenario* scenario = nullptr;

    // Puts the origin at the middle of the canvas with y pointing up. At 640 x 480 the columns
    // -320 to 319 are on it: -320 gives cx 0, while 320 gives 640 and falls off. Rows run from 240
    // at the top down to -239. Halving as a float keeps the 472.5 of a canvas 945 high.
    bool OnCanvas(Px p) const {
        const float cx = static_cast<float>(width) / 2 + static_cast<float>(p.x);
        const float cy = static_cast<float>(height) / 2 - static_cast<float>(p.y);
        return cx >= 0 && cx < static_cast<float>(width) && cy >= 0 &&
               cy < static_cast<float>(height);
    }
};

// Builds a new rig for each call, so a Thickness that one drawing changed never reaches the next.
// A non-empty algorithm replaces the scenario's own.
Result Draw(const Scenario& s, int width, int height, const std::string& algorithm = "") {
    test::DrawingRig rig(width, height);
    ApplyTo(s, rig.params);
    // Has to follow ApplyTo, which would otherwise put the scenario's algorithm back.
    if (!algorithm.empty()) rig.params.LineAlgo = algorithm;
    Result r;
    r.drawing = s.shape == Shape::Line ? rig.Line() : rig.Circle();
    // Read once the drawing is done, because a pen may change Thickness while it draws.
    r.thicknessAfter = rig.params.Thickness;
    r.width = width;
    r.height = height;
    r.scenario = &s;
    return r;
}

// One pixel per column from x0 to x1, the row given by the function.
std::vector<Px> Columns(int x0, int x1, const std::function<int(int)>& row) {
    std::vector<Px> out;
    for (int x = x0; x <= x1; ++x) out.push_back({x, row(x)});
    return out;
}

// The sets drop repeats and plotting order, so pen stamps that overlap count once and only the
// covered area is compared.
std::map<int, std::set<int>> RowsByColumn(const std::vector<Px>& pixels) {
    std::map<int, std::set<int>> columns;
    for (Px p : pixels) columns[p.x].insert(p.y);
    return columns;
}

// Keeps the repeats that RowsByColumn drops: the circle checks need to know how often a pixel was
// plotted, not just that it was.
std::map<Px, int> TimesPlotted(const std::vector<Px>& pixels) {
    std::map<Px, int> counts;
    for (Px p : pixels) ++counts[p];
    return counts;
}

// Both ends are included: Span(-1, 2) holds four rows.
std::set<int> Span(int from, int to) {
    std::set<int> s;
    for (int v = from; v <= to; ++v) s.insert(v);
    return s;
}

// Compares the pixels as a sequence, so a missing, repeated or reordered pixel fails as well as a
// misplaced one. The line must also end without an error and with exactly the given number of
// warnings.
void ExpectLine(const Result& r, const std::vector<Px>& pixels, int warnings) {
    EXPECT_EQ(r.drawing.error, "");
    EXPECT_EQ(r.drawing.warnings, warnings);
    EXPECT_EQ(r.drawing.pixels, pixels) << test::Describe(r.drawing.pixels);
}

using Check = std::function<void(const Result&)>;

// The checks of the octant cases: lines from (0, 0) to the eight end points.
void AddOctantChecks(std::map<std::string, Check>& checks) {
    // With x / 3 the remainder is 0, 1/3 or 2/3, so how an algorithm rounds halves cannot matter
    // and all three share one expected row. For example x = 20 gives 6.67, row 7.
    const int nearestThird = 3;  // rows of slope 1/3: x / 3 is never a tie
    const auto third = [](int x) {
        return static_cast<int>(std::lround(x / double{nearestThird}));
    };
    const std::vector<Px> start{{0, 0}};
    // The keys built here must equal the example names in the gallery letter for letter, such as
    // "DDA, octant 3: to (-20,60)".
    for (const char* name : {"Simple", "DDA", "Bresenham"}) {
        const bool bresenham = std::string(name) == "Bresenham";
        const std::string n = std::string(name) + ", octant ";
        // These checks run after this function has returned, so they capture by value. The inner
        // lambdas may capture by reference, since they are used up within the ExpectLine call.
        checks[n + "1: to (60,20)"] = [=](const Result& r) {
            ExpectLine(r, Columns(0, 60, third), 0);
        };
        // The line gets one pixel per column, 21 in all, although it is 60 rows high. Simple and
        // DDA jump three rows a column and reach (20, 60); Bresenham climbs one row a column and
        // ends at (20, 20).
        checks[n + "2: to (20,60)"] = [=](const Result& r) {
            ExpectLine(r, Columns(0, 20, [&](int x) { return bresenham ? x : 3 * x; }), 1);
        };
        // In octants 3 to 6 the end lies left of the start, and only the start pixel is plotted.
        // The expected warnings go with the slope: octant 5 has slope 1/3 like octant 1 and
        // expects none, while -3, -1/3 and 3 expect one each.
        checks[n + "3: to (-20,60)"] = [=](const Result& r) { ExpectLine(r, start, 1); };
        checks[n + "4: to (-60,20)"] = [=](const Result& r) { ExpectLine(r, start, 1); };
        checks[n + "5: to (-60,-20)"] = [=](const Result& r) { ExpectLine(r, start, 0); };
        checks[n + "6: to (-20,-60)"] = [=](const Result& r) { ExpectLine(r, start, 1); };
        // Simple and DDA follow the slope of -3 down to (20, -60), whereas Bresenham stays in row
        // 0 for all 21 columns.
        checks[n + "7: to (20,-60)"] = [=](const Result& r) {
            ExpectLine(r, Columns(0, 20, [&](int x) { return bresenham ? 0 : -3 * x; }), 1);
        };
        // Negating the rounded third is the same as rounding the negative one, as there are no
        // ties. Bresenham again never leaves row 0.
        checks[n + "8: to (60,-20)"] = [=](const Result& r) {
            ExpectLine(r, Columns(0, 60, [&](int x) { return bresenham ? 0 : -third(x); }), 1);
        };
    }
}

// Maps an example's name to its check. The test below matches names both ways, so adding, renaming
// or removing an example means changing this map too.
std::map<std::string, Check> Checks() {
    std::map<std::string, Check> checks;
    AddOctantChecks(checks);
    checks["Slope 0"] = [](const Result& r) {
        ExpectLine(r, Columns(0, 100, [](int) { return 0; }), 0);
    };
    checks["Slope 1"] = [](const Result& r) {
        // The check draws the scenario afresh with each of the three algorithms instead of
        // comparing the drawing it was given, because slope 1 must come out alike for all of them.
        for (const char* algorithm : {choice::kSimple, choice::kDDA, choice::kBresenham}) {
            SCOPED_TRACE(algorithm);
            ExpectLine(Draw(*r.scenario, r.width, r.height, algorithm),
                       Columns(0, 100, [](int x) { return x; }), 0);
        }
    };
    // With both ends in one column there is nothing to step along: the start pixel is all that is
    // drawn, with one warning.
    checks["Vertical line"] = [](const Result& r) { ExpectLine(r, {{0, 0}}, 1); };
    checks["Zero-length line"] = [](const Result& r) { ExpectLine(r, {{20, 20}}, 0); };
    // Starts at (-90, -60) and climbs one row every three columns: x = -30 gives -60 + 120 / 3 -
    // 20 = -40.
    checks["Negative coordinates"] = [](const Result& r) {
        ExpectLine(
            r,
            Columns(-90, -30,
                    [](int x) { return static_cast<int>(std::lround(-60 + (x + 90) / 3.0)); }),
            0);
        // States the end point as a plain number, so that a slip in the formula above cannot hide
        // a wrong end.
        EXPECT_EQ(r.drawing.pixels.back(), (Px{-30, -40}));
    };
    // Counts pixels per column only. The counts are those of rounding 0.5, 1.5 and so on up to
    // 10.5 to the even neighbour: 0.5 goes to 0, 1.5 and 2.5 both go to 2, and no odd column is
    // hit.
    checks["Half-way end points"] = [](const Result& r) {
        EXPECT_EQ(r.drawing.error, "");
        std::map<int, int> perColumn;
        for (Px p : r.drawing.pixels) ++perColumn[p.x];
        EXPECT_EQ(perColumn, (std::map<int, int>{{0, 1}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}}));
    };
    // Rows of slope 1/2 with each half going to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give
    // 2, 3.5 and 4.5 give 4.
    checks["Ties: Simple Algorithm"] = [](const Result& r) {
        ExpectLine(r, test::Columns(0, {0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5}), 0);
    };
    // The same slope with each half going up: 0.5 gives 1, 1.5 gives 2, 2.5 gives 3.
    checks["Ties: Bresenhams Algorithm"] = [](const Result& r) {
        ExpectLine(r, test::Columns(0, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}), 0);
    };
    // All eight mirror images of the one point fall on the centre, hence the count of 8.
    checks["Radius 0"] = [](const Result& r) {
        EXPECT_EQ(TimesPlotted(r.drawing.pixels), (std::map<Px, int>{{{0, 0}, 8}}));
    };
    // Sixteen plots on four pixels: the mirror images of (0, 1) and of (1, 0) both cover the same
    // four points twice.
    checks["Radius 1"] = [](const Result& r) {
        EXPECT_EQ(TimesPlotted(r.drawing.pixels),
                  (std::map<Px, int>{{{0, 1}, 4}, {{1, 0}, 4}, {{0, -1}, 4}, {{-1, 0}, 4}}));
    };
    checks["Radius 2"] = [](const Result& r) {
        std::map<Px, int> want;
        for (Px p : {Px{0, 2},
                     {2, 0},
                     {0, -2},
                     {-2, 0},
                     {1, 2},
                     {2, 1},
                     {2, -1},
                     {1, -2},
                     {-1, -2},
                     {-2, -1},
                     {-2, 1},
                     {-1, 2}})
            want[p] = 2;
        EXPECT_EQ(TimesPlotted(r.drawing.pixels), want);
    };
    // The counts fit the eight mirror images of (0, 3), (1, 3) and (2, 2). Points on an axis or a
    // diagonal have only four distinct images, so those are plotted twice; (1, 3) has eight,
    // plotted once each.
    checks["Radius 3"] = [](const Result& r) {
        std::map<Px, int> want;
        for (Px p : {Px{0, 3}, {3, 0}, {0, -3}, {-3, 0}, {2, 2}, {2, -2}, {-2, -2}, {-2, 2}})
            want[p] = 2;
        for (Px p : {Px{1, 3}, {3, 1}, {3, -1}, {1, -3}, {-1, -3}, {-3, -1}, {-3, 1}, {-1, 3}})
            want[p] = 1;
        EXPECT_EQ(TimesPlotted(r.drawing.pixels), want);
        EXPECT_EQ(r.drawing.pixels.size(), 24u);
    };
    // Needs pixels on both sides of the edge, so a circle wholly visible or wholly hidden fails.
    checks["Circle cut by the canvas edge"] = [](const Result& r) {
        EXPECT_EQ(r.drawing.error, "");
        int on = 0, off = 0;
        for (Px p : r.drawing.pixels) {
            if (!r.OnCanvas(p)) {
                ++off;
                continue;
            }
            ++on;
            EXPECT_GT(p.y, -700) << "only the top of the circle shows";
        }
        EXPECT_GT(on, 0);
        EXPECT_GT(off, 0);
        // Row -700 lands at 240 + 700 = 940 on a canvas 480 high, and at 1172.5 on one 945 high.
        EXPECT_FALSE(r.OnCanvas({0, -700})) << "the centre lies below the canvas";
    };
    // A pen 5 wide, stamped at each point of the diagonal, makes a column 9 rows high: column 10
    // is reached by the stamps centred on 8 to 12, which cover rows 6 to 14. The loop keeps away
    // from the ends, where fewer stamps reach a column.
    checks["Square pen at 45 degrees"] = [](const Result& r) {
        EXPECT_EQ(r.drawing.error, "");
        const auto columns = RowsByColumn(r.drawing.pixels);
        for (int x = 4; x <= 56; ++x)
            EXPECT_EQ(columns.at(x), Span(x - 4, x + 4)) << "column " << x;
        EXPECT_EQ(r.thicknessAfter, 5);
    };
    // Copies go up and down only, so each column has exactly 5 rows and nothing sticks out past
    // columns 0 and 60, unlike with the square pen.
    checks["Pixel replication at 45 degrees"] = [](const Result& r) {
        EXPECT_EQ(r.drawing.error, "");
        const auto columns = RowsByColumn(r.drawing.pixels);
        EXPECT_EQ(columns.size(), 61u);
        for (int x = 0; x <= 60; ++x)
            EXPECT_EQ(columns.at(x), Span(x - 2, x + 2)) << "column " << x;
    };
    // The pen leaves Thickness at 5 and covers 5 rows. Being square, it also reaches two columns
    // past each end of the line, from -2 to 62.
    checks["Even width, square pen"] = [](const Result& r) {
        EXPECT_EQ(r.drawing.error, "");
        EXPECT_EQ(r.thicknessAfter, 5);
        const auto columns = RowsByColumn(r.drawing.pixels);
        EXPECT_EQ(columns.begin()->first, -2);
        EXPECT_EQ(columns.rbegin()->first, 62);
        for (int x = -2; x <= 62; ++x) EXPECT_EQ(columns.at(x), Span(-2, 2)) << "column " << x;
    };
    // Here the width stays 4. Four rows cannot be centred on row 0, so there is one below it and
    // two above.
    checks["Even width, pixel replication"] = [](const Result& r) {
        EXPECT_EQ(r.drawing.error, "");
        EXPECT_EQ(r.thicknessAfter, 4);
        const auto columns = RowsByColumn(r.drawing.pixels);
        EXPECT_EQ(columns.size(), 61u);
        for (int x = 0; x <= 60; ++x) EXPECT_EQ(columns.at(x), Span(-1, 2)) << "column " << x;
    };
    checks["Past the 16-bit limit"] = [](const Result& r) {
        EXPECT_NE(r.drawing.error.find("left the 16-bit range at x = 32768"), std::string::npos)
            << r.drawing.error;
        // What was drawn before the error stays: 32768 pixels, from column 0 to the largest 16-bit
        // value.
        EXPECT_EQ(r.drawing.pixels, Columns(0, 32767, [](int) { return 0; }));
        EXPECT_TRUE(r.OnCanvas(r.drawing.pixels.front()));
        EXPECT_FALSE(r.OnCanvas(r.drawing.pixels.back()));
    };
    return checks;
}

// Runs each example through its check at both canvas sizes, so an expectation must hold whatever
// the size of the canvas.
TEST(Examples, EveryExampleDrawsWhatItsNoteSays) {
    const std::vector<Example> examples = LoadExamples();
    ASSERT_FALSE(examples.empty());
    const std::map<std::string, Check> checks = Checks();
    std::set<std::string> seen;
    // The canvas of the trace tool and of a window maximised on a 1920 x 1080 screen.
    const std::pair<int, int> sizes[] = {{640, 480}, {1754, 945}};
    for (const Example& e : examples) {
        const std::string& name = e.name;
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(name).second) << "two examples share the name";
        EXPECT_FALSE(e.group.empty());
        EXPECT_EQ(e.note.find('\n'), std::string::npos) << "a note is one line";
        // The parameters are set as typed texts.
        for (const Coordinate* c : {&e.scenario.x0, &e.scenario.y0})
            EXPECT_TRUE(std::holds_alternative<std::string>(*c));
        const auto check = checks.find(name);
        // Stops the whole test, because the iterator is dereferenced below.
        ASSERT_NE(check, checks.end()) << "no check for this example";
        for (const auto& [w, h] : sizes) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
            check->second(Draw(e.scenario, w, h));
        }
    }
    // The other direction: a check whose example was renamed or removed would otherwise never run,
    // unnoticed.
    for (const auto& [name, check] : checks) EXPECT_TRUE(seen.count(name)) << "no example " << name;
}

// A width as the Compare window shows it: three decimals.
std::string Shown(std::optional<double> width) {
    // A dash stands for a width that was not measured. Otherwise 3.53553 becomes "3.536", the form
    // searched for in the notes.
    if (!width) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", *width);
    return text;
}

// The figures that notes quote come from the program itself: the widths of
// Compare's pens comparison at the example's width, and the width the pen
// leaves in Thickness. A changed measure or drawing shows here as a note
// that no longer tells the truth.
TEST(Examples, TheFiguresANoteQuotesAreTheProgramsOwn) {
    enum class Figure { Thinnest, Thickest, ThicknessAfter };
    const struct {
        const char* example;
        std::vector<Figure> quoted;
    } cases[] = {
        {"Square pen at 45 degrees", {Figure::Thinnest, Figure::Thickest}},
        {"Pixel replication at 45 degrees", {Figure::Thinnest}},
        {"Even width, square pen", {Figure::ThicknessAfter}},
        {"Even width, pixel replication", {Figure::ThicknessAfter}},
    };
    const std::vector<Example> examples = LoadExamples();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        const auto e = std::find_if(examples.begin(), examples.end(),
                                    [&](const Example& x) { return x.name == c.example; });
        ASSERT_NE(e, examples.end());
        DrawingParams params;
        // Defaults come first and the scenario is laid over them. The origin set next is the
        // middle of the 640 x 480 canvas given to RunComparison.
        InitDefaults(params);
        ApplyTo(e->scenario, params);
        params.OriginX = VariantValue::Int16(320);
        params.OriginY = VariantValue::Int16(240);
        const inspect::CompareChoice pens{inspect::CompareBy::Pens, {}, params.Thickness, {1, 2}};
        const inspect::Comparison compared = inspect::RunComparison(
            e->scenario.shape, params, inspect::VariantsOf(pens, params), 640, 480);
        // The drawing of the example's own pen.
        const std::size_t own = params.PenPrimitive == choice::kPixelReplication ? 0 : 1;
        // The index relies on the comparison listing pixel replication first and the other pen
        // second. This stops the test if that order changes, before the figures of the wrong pen
        // are compared with the note.
        ASSERT_EQ(compared.drawings.at(own).variant.pen, params.PenPrimitive);
        const inspect::Metrics& m = compared.metrics.at(own);
        for (const Figure f : c.quoted) {
            const std::string figure =
                f == Figure::Thinnest   ? Shown(m.thinnest)
                : f == Figure::Thickest ? Shown(m.thickest)
                                        : "Thickness " + std::to_string(compared.drawings[own].thicknessAfter);
            // Looks for the figure as text anywhere in the note, so a note must quote widths with
            // three decimals and the pen's width as "Thickness 5".
            EXPECT_NE(e->note.find(figure), std::string::npos) << "the note does not say " << figure
                                                                << ": " << e->note;
        }
    }
}

TEST(Examples, ABrokenGalleryNamesTheExampleAtFault) {
    const test::TempFolder dir;
    // The first example is sound and the second has a text for "y1", which must be a number. The
    // fault can therefore only be reported correctly if the reader counts examples from 1 and
    // names the right one.
    const std::string path = dir.Write("gallery.json", R"({"format": "rastrel-examples", "version": 1, "examples": [
        {"group": "g", "name": "fine", "note": "n", "scenario": {"format": "rastrel-scenario", "version": 1}},
        {"group": "g", "name": "broken", "note": "n", "scenario": {"format": "rastrel-scenario", "version": 1, "y1": "x"}}]})");
    try {
        ReadExamples(path);
        // Reached only if nothing was thrown; without it a gallery that loads would pass.
        FAIL() << "the gallery was read";
    } catch (const ScenarioError& e) {
        EXPECT_EQ(e.ErrorKind(), ScenarioError::Kind::WrongType);
        EXPECT_EQ(e.File(), path + ", example 2 (broken)");
    }
}

}  // namespace
}  // namespace rastrel::scenario
