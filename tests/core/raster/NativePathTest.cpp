// The native drawing path against the general one: random drawings of every
// kind of value, run both ways, must give the same picture, the same
// sequence of pixels handed to the canvas, the same failure and message, the
// same Thickness afterwards and the same module state. A case that differs
// prints itself as a row for kRows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "RandomDrawings.h"
#include "canvas/MemorySurface.h"
#include "canvas/RecordingSurface.h"
#include "model/ComputationError.h"
#include "model/DrawingParams.h"
#include "raster/CircleDraw.h"
#include "raster/LineDraw.h"
#include "raster/NativeSink.h"

namespace rastrel {
namespace {

using test::Case;
using test::CaseMaker;

// Rows that once differed, kept as they were printed.
const Case kRows[] = {
    {"line", "Bresenhams Algorithm", "i:32760", "i:0", "i:32767", 5, 0, 3, "Rectangular Pen", 9, 7,
     "", ""},
    {"line", "DDA Algorithm", "t:-32768", "i:0", "t:32767", 0, 0, 1, "Rectangular Pen", 40, 30, "",
     ""},
    {"circle", "", "i:32760", "t:-5", "", 0, 9, 4, "Rectangular Pen", 41, 31, "", ""},
    {"circle", "", "i:-5", "i:-3", "", 0, -32768, 2, "Pixel Replication", 10, 10, "", ""},
    {"line", "Simple Algorithm", "t:0", "t:0", "t:40", 20, 0, 2, "Rectangular Pen", 21, 21,
     "t:10.25", "e"},
};

// What one drawing did, everything that must not depend on the path.
struct Outcome {
    std::vector<RecordingSurface::Point> pixels;
    std::vector<std::uint32_t> picture;
    std::string error;
    int thickness = 0;
    int warnings = 0;
    std::string state;
    std::vector<std::string> steps;  // what a step observer was told, when one watched
};

std::string StepText(const WalkStep& w) {
    std::ostringstream out;
    out << FormatDouble(w.x) << (w.start ? " start" : "") << (w.hasDecision ? " tested " : " ")
        << (w.hasDecision ? FormatDouble(w.tested) : "") << " " << (w.branch ? w.branch : "-")
        << " after " << FormatDouble(w.after) << " exact " << FormatDouble(w.exactY) << " ("
        << w.px << ", " << w.py << ")";
    return out.str();
}

std::string Shown(const VariantValue& v) {
    const char* kinds[] = {"e", "i", "l", "f", "d", "t"};
    std::string s = kinds[static_cast<int>(v.Kind())];
    if (v.IsText()) return s + ":" + v.TextValue();
    if (!v.IsEmpty()) s += ":" + FormatNumber(v.ToNumber());
    return s;
}

std::string StateOf(const LineState& s) {
    std::ostringstream out;
    out << "LineDx " << Shown(s.LineDx) << ", LineDy " << s.LineDy << ", Slope "
        << (std::isnan(s.Slope) ? std::string("nan") : FormatDouble(s.Slope)) << ", LineX "
        << Shown(s.LineX) << ", LineY " << s.LineY;
    return out.str();
}
std::string StateOf(const CircleState& s) {
    return "CircleX " + Shown(s.CircleX) + ", CircleY " + std::to_string(s.CircleY);
}

Outcome Draw(const Case& c, DrawPath path, bool record, bool observed = false) {
    MemorySurface memory(c.width, c.height);
    RecordingSurface recording(memory);
    RasterSurface& surface = record ? static_cast<RasterSurface&>(recording) : memory;
    DrawingParams params;
    c.Apply(params, surface);
    memory.SetDrawColour(Rgb{10, 20, 30});

    Outcome o;
    const PlotTarget target{params, surface};
    LineDraw lines(target, [&] { ++o.warnings; });
    CircleDraw circles(target);
    lines.path = circles.path = path;
    if (observed)
        lines.onStep = circles.onStep = [&](const WalkStep& w) { o.steps.push_back(StepText(w)); };
    try {
        if (c.shape == "line") {
            DrawLine(lines);
        } else {
            DrawCircle(circles);
        }
    } catch (const ComputationError& e) {
        o.error = e.what();
    }
    o.pixels = recording.Pixels();
    const GridSurface::Memory m = memory.PixelMemory();
    for (int y = 0; y < m.height; ++y)
        o.picture.insert(o.picture.end(), m.bits + y * m.stride, m.bits + y * m.stride + m.width);
    o.thickness = params.Thickness;
    o.state = c.shape == "line" ? StateOf(lines.State()) : StateOf(circles.State());
    return o;
}

// The first way two outcomes differ, or nothing.
std::string Difference(const Outcome& got, const Outcome& want) {
    if (got.error != want.error)
        return "error \"" + got.error + "\", expected \"" + want.error + "\"";
    if (got.state != want.state) return "state " + got.state + ", expected " + want.state;
    if (got.thickness != want.thickness)
        return "Thickness " + std::to_string(got.thickness) + ", expected " +
               std::to_string(want.thickness);
    if (got.warnings != want.warnings) return "a different number of warnings";
    if (got.pixels != want.pixels)
        return std::to_string(got.pixels.size()) + " pixels handed to the canvas, expected " +
               std::to_string(want.pixels.size()) + " (or a different order)";
    if (got.picture != want.picture) return "a different picture";
    if (got.steps != want.steps) {
        std::size_t i = 0;
        while (i < got.steps.size() && i < want.steps.size() && got.steps[i] == want.steps[i]) ++i;
        return "step " + std::to_string(i) + " of " + std::to_string(got.steps.size()) + ": " +
               (i < got.steps.size() ? got.steps[i] : "none") + ", expected " +
               (i < want.steps.size() ? want.steps[i] : "none");
    }
    return "";
}

// Compares the general path with the native one, through the surface (in
// PutPixel's order) and straight on the grid.
void Compare(const Case& c, int& failures) {
    const Outcome general = Draw(c, DrawPath::General, true);
    Outcome native = Draw(c, DrawPath::Native, true);
    std::string diff = Difference(native, general);
    if (diff.empty()) {
        Outcome grid = Draw(c, DrawPath::Automatic, false);
        grid.pixels = general.pixels;  // nothing records on the grid
        diff = Difference(grid, general);
        if (!diff.empty()) diff = "on the grid: " + diff;
    }
    if (!diff.empty() && ++failures <= 10) ADD_FAILURE() << diff << "\n  " << c.Row();
}

// With a step observer that only takes note, the native path (asked for)
// tells the observer the same steps as the general path, through the
// surface and straight on the grid.
void CompareObserved(const Case& c, int& failures) {
    const Outcome general = Draw(c, DrawPath::General, true, true);
    std::string diff = Difference(Draw(c, DrawPath::Native, true, true), general);
    if (diff.empty()) {
        Outcome grid = Draw(c, DrawPath::Native, false, true);
        grid.pixels = general.pixels;  // nothing records on the grid
        diff = Difference(grid, general);
        if (!diff.empty()) diff = "on the grid: " + diff;
    }
    if (!diff.empty() && ++failures <= 10) ADD_FAILURE() << diff << "\n  " << c.Row();
}

int CaseCount() {
    if (const char* n = std::getenv("RASTREL_NATIVE_CASES")) return std::atoi(n);
    return RASTREL_NATIVE_CASES;
}

TEST(NativePath, RowsThatOnceDifferedAgree) {
    int failures = 0;
    for (const Case& c : kRows) Compare(c, failures);
}

TEST(NativePath, TellsANotingObserverTheStepsOfTheGeneralPath) {
    int failures = 0;
    for (const Case& c : kRows) CompareObserved(c, failures);
    CaseMaker maker(20261226);
    const int count = CaseCount() / 8;
    for (int i = 0; i < count && failures < 10; ++i) CompareObserved(maker.Next(), failures);
}

// An origin that ends in one half below zero lies in the pixel below it:
// OriginX -2.5 puts Cartesian x in column x - 3, as the general path's floor
// of -2.5 + x does, not x - 2.
TEST(NativePath, AnOriginWithANegativeHalfIsTheFloorsPixel) {
    const Case cases[] = {
        // Cartesian (0..8, 0): columns -3..5 of row 5 (OriginY 5.5).
        {"line", "Simple Algorithm", "i:0", "i:0", "i:8", 0, 0, 1, "Rectangular Pen", 10, 10,
         "f:-2.5", "f:5.5"},
        {"line", "Bresenhams Algorithm", "i:0", "i:0", "i:8", 0, 0, 1, "Rectangular Pen", 10, 10,
         "f:-2.5", "f:5.5"},
        {"line", "DDA Algorithm", "i:0", "i:0", "i:8", 0, 0, 3, "Rectangular Pen", 10, 10, "f:-2.5",
         "f:5.5"},
    };
    int failures = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Row());
        Compare(c, failures);
        const Outcome o = Draw(c, DrawPath::Automatic, false);
        const auto at = [&](int x, int y) { return o.picture[static_cast<std::size_t>(y * 10 + x)]; };
        const std::uint32_t drawn = Rgb{10, 20, 30}.Pixel();
        // The pen's square reaches one column further, and rows 4 and 6.
        const bool thick = c.thickness == 3;
        const int last = thick ? 6 : 5;
        for (int x = 0; x <= last; ++x) EXPECT_EQ(at(x, 5), drawn) << "column " << x;
        EXPECT_NE(at(last + 1, 5), drawn);
        EXPECT_EQ(at(last, 4) == drawn && at(last, 6) == drawn, thick);
        EXPECT_NE(at(last, 3), drawn);
        EXPECT_NE(at(last, 7), drawn);
    }
}

TEST(NativePath, AgreesWithTheGeneralPathOnRandomDrawings) {
    CaseMaker maker(20261222);
    int failures = 0;
    const int count = CaseCount();
    for (int i = 0; i < count && failures < 10; ++i) Compare(maker.Next(), failures);
}

// Drawings that reach the canvas edges exactly, and one pixel beyond each:
// a walk wholly on the canvas stores without tests, so its bounds must hold
// on both sides. The 41 x 41 canvas shows Cartesian -20..20 both ways.
TEST(NativePath, AgreesAtTheCanvasEdges) {
    const auto T = [](int v) { return "t:" + std::to_string(v); };
    std::vector<Case> cases;
    struct Line {
        int x0, y0, x1, y1;
    };
    const Line lines[] = {{-20, -20, 20, 20}, {-21, -20, 20, 20}, {-20, -20, 21, 20},
                          {-20, -21, 20, 20}, {-20, -20, 20, 21}, {-20, 20, 20, -20},
                          {-20, 21, 20, -20}, {-20, 20, 20, -21}};
    for (const char* algo : {"Simple Algorithm", "DDA Algorithm", "Bresenhams Algorithm"})
        for (const Line& l : lines)
            cases.push_back({"line", algo, T(l.x0), T(l.y0), T(l.x1), l.y1, 0, 1, "Rectangular Pen",
                             41, 41, "", ""});
    struct Circle {
        int cx, cy, r;
    };
    const Circle circles[] = {{0, 0, 20},  {0, 0, 21}, {1, 0, 20},
                              {-1, 0, 20}, {0, 1, 20}, {0, -1, 20}};
    for (const Circle& c : circles)
        cases.push_back(
            {"circle", "", T(c.cx), T(c.cy), "", 0, c.r, 1, "Rectangular Pen", 41, 41, "", ""});
    int failures = 0;
    for (const Case& c : cases) Compare(c, failures);
}

// The value rules round half to even whatever the processor's rounding
// mode: under each mode the lines that round (rows of every fraction and
// exact halves) and random drawings agree with the general path.
TEST(NativePath, AgreesUnderEveryRoundingMode) {
    const Case halves[] = {
        {"line", "Simple Algorithm", "t:0", "t:0", "t:40", 20, 0, 1, "Rectangular Pen", 61, 61, "",
         ""},
        {"line", "DDA Algorithm", "t:-30", "t:0", "t:30", 7, 0, 1, "Rectangular Pen", 61, 61, "",
         ""},
        {"line", "Simple Algorithm", "t:-20", "t:5", "t:20", -13, 0, 1, "Rectangular Pen", 61, 61,
         "", ""},
        {"line", "DDA Algorithm", "t:0", "t:0", "t:40", 20, 0, 3, "Rectangular Pen", 61, 61, "",
         ""},
    };
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO, FE_TONEAREST}) {
        const int before = std::fegetround();
        ASSERT_EQ(std::fesetround(mode), 0);
        int failures = 0;
        for (const Case& c : halves) Compare(c, failures);
        CaseMaker maker(static_cast<unsigned>(7 + mode));
        for (int i = 0; i < 200 && failures < 10; ++i) Compare(maker.Next(), failures);
        std::fesetround(before);
        EXPECT_EQ(failures, 0) << "rounding mode " << mode;
    }
}

// The native rounding gives ToInt16(RoundHalfEven(v)) wherever it answers,
// and declines only where that fails or lands on the edge -32768 itself.
TEST(NativePath, RoundingAgreesWithTheGeneralRounding) {
    std::mt19937_64 rng(11);
    std::uniform_int_distribution<int> whole(-33000, 33000);
    const double fractions[] = {0, 0.5, -0.5, 0.25, 0.75, 0.4999999999999999, 0.5000000000000001};
    std::vector<double> values = {-0.0,
                                  32767.5,
                                  32767.49999999,
                                  -32768.5,
                                  -32768.49999999,
                                  32768,
                                  -32769,
                                  std::numeric_limits<double>::infinity(),
                                  std::nan(""),
                                  1e300};
    for (int i = 0; i < 50000; ++i) {
        const double v = whole(rng) + fractions[rng() % std::size(fractions)];
        values.insert(values.end(), {v, std::nextafter(v, 1e9), std::nextafter(v, -1e9)});
    }
    int failures = 0;
    for (const double v : values) {
        int native = 0;
        const bool answered = native::Round16(v, native);
        std::string general;
        try {
            general = std::to_string(ToInt16(RoundHalfEven(v)));
        } catch (const ComputationError& e) {
            general = e.what();
        }
        const bool agrees = answered
                                ? general == std::to_string(native)
                                : general.find("left") != std::string::npos || general == "-32768";
        if (!agrees && ++failures <= 10)
            ADD_FAILURE() << FormatDouble(v) << ": native "
                          << (answered ? std::to_string(native) : "declined") << ", general "
                          << general;
    }
}

}  // namespace
}  // namespace rastrel
