// The native drawing path against the general one: random drawings of every
// kind of value, run both ways, must give the same picture, the same
// sequence of pixels handed to the canvas, the same failure and message, the
// same Thickness afterwards and the same module state. A case that differs
// prints itself as a row for kRows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/MemorySurface.h"
#include "canvas/RecordingSurface.h"
#include "model/ComputationError.h"
#include "model/DrawingParams.h"
#include "raster/CircleDraw.h"
#include "raster/LineDraw.h"
#include "raster/NativeSink.h"

namespace rastrel {
namespace {

// A value as a row writes it: "i:5" a 16-bit integer, "l:70000" a 32-bit
// one, "f:200.5" a single, "t:12.5" a typed text, "e" empty.
VariantValue ValueOf(const std::string& written) {
    // The guard covers "e" and "t:", which leave an empty rest; substr(2) on the one-character "e"
    // would throw out_of_range.
    const std::string rest = written.size() > 2 ? written.substr(2) : "";
    // An empty string reads its terminating null character here, so it falls to the default and
    // becomes an empty value, as x1 does in the circle rows.
    switch (written[0]) {
        case 'i':
            return Number::Int16(static_cast<std::int16_t>(std::stoi(rest)));
        case 'l':
            return Number::Int32(std::stoi(rest));
        case 'f':
            return Number::Single(std::stof(rest));
        case 't':
            return VariantValue::Text(rest);
        default:
            return {};
    }
}

// An aggregate filled by position: kRows relies on the order of the fields, and Row() prints them
// in that same order, so a new or moved field has to be changed in all three places.
struct Case {
    std::string shape;  // "line" or "circle"
    std::string algo;
    std::string x0, y0, x1;
    // Held as int but narrowed to 16 bits in Draw, so a row should keep these within -32768..32767
    // to draw what it says.
    int y1, radius, thickness;
    std::string pen;
    int width, height;
    std::string originX, originY;  // "" for the origin rule

    std::string Row() const {
        std::ostringstream out;
        // Quotes without escaping, which is enough while the strings contain no quotes or
        // backslashes.
        const auto q = [](const std::string& s) { return "\"" + s + "\""; };
        out << "{" << q(shape) << ", " << q(algo) << ", " << q(x0) << ", " << q(y0) << ", " << q(x1)
            << ", " << y1 << ", " << radius << ", " << thickness << ", " << q(pen) << ", " << width
            << ", " << height << ", " << q(originX) << ", " << q(originY) << "},";
        return out.str();
    }
};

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
    // The canvas row by row, width * height entries without stride padding: on a 9 by 7 canvas
    // there are 63, and row 2 starts at entry 18.
    std::vector<std::uint32_t> picture;
    std::string error;
    int thickness = 0;
    int warnings = 0;
    std::string state;
};

// Writes a value with its kind, so that an integer 5 and a text "5" count as different ("i:5"
// against "t:5"). The letters are indexed by Kind() and must follow the order of that enumeration.
// "d" has no case in ValueOf, so it serves for reports only.
std::string Shown(const VariantValue& v) {
    const char* kinds[] = {"e", "i", "l", "f", "d", "t"};
    std::string s = kinds[static_cast<int>(v.Kind())];
    if (v.IsText()) return s + ":" + v.TextValue();
    if (!v.IsEmpty()) s += ":" + FormatNumber(v.ToNumber());
    return s;
}

// States are compared as text. A NaN slope is spelled out as "nan" because two NaN doubles never
// compare equal, while two equal texts do.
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

// Runs one case from fresh surfaces and parameters, so nothing carries over between the runs that
// Compare sets side by side. With record false the drawing goes straight to the memory surface and
// the pixel list stays empty.
Outcome Draw(const Case& c, DrawPath path, bool record) {
    MemorySurface memory(c.width, c.height);
    RecordingSurface recording(memory);
    // The cast gives both branches the common base type, so the result is a reference to one of
    // the two surfaces.
    RasterSurface& surface = record ? static_cast<RasterSurface&>(recording) : memory;
    DrawingParams params;
    InitDefaults(params);
    // The origin rule runs first, and a written origin then replaces its result. "" keeps the
    // rule's value, while "e" is not "" and puts an empty value there.
    SetOrigin(params, surface);
    if (!c.originX.empty()) params.OriginX = ValueOf(c.originX);
    if (!c.originY.empty()) params.OriginY = ValueOf(c.originY);
    params.X0 = ValueOf(c.x0);
    params.Y0 = ValueOf(c.y0);
    params.X1 = ValueOf(c.x1);
    params.Y1 = static_cast<std::int16_t>(c.y1);
    params.Radius = static_cast<std::int16_t>(c.radius);
    params.Thickness = static_cast<std::int16_t>(c.thickness);
    params.PenPrimitive = c.pen;
    params.LineAlgo = c.algo;
    memory.SetDrawColour(Rgb{10, 20, 30});

    Outcome o;
    const PlotTarget target{params, surface};
    // The callback counts into o by reference, so o is declared before the drawer and outlives it.
    LineDraw lines(target, [&] { ++o.warnings; });
    CircleDraw circles(target);
    lines.path = circles.path = path;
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
    // Rows lie stride entries apart in memory; only the first width of each are copied, so padding
    // cannot make two pictures differ.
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
    // When both counts in this message are equal, the sequences differ in some point or in its
    // place, not in length.
    if (got.pixels != want.pixels)
        return std::to_string(got.pixels.size()) + " pixels handed to the canvas, expected " +
               std::to_string(want.pixels.size()) + " (or a different order)";
    if (got.picture != want.picture) return "a different picture";
    return "";
}

// Compares the general path with the native one, through the surface (in
// PutPixel's order) and straight on the grid.
void Compare(const Case& c, int& failures) {
    // The general path is the reference. The second drawing takes the native path through the
    // recorder; only if it agrees does a third draw on the bare grid, so a case reports one
    // difference at most.
    const Outcome general = Draw(c, DrawPath::General, true);
    Outcome native = Draw(c, DrawPath::Native, true);
    std::string diff = Difference(native, general);
    if (diff.empty()) {
        Outcome grid = Draw(c, DrawPath::Automatic, false);
        grid.pixels = general.pixels;  // nothing records on the grid
        diff = Difference(grid, general);
        if (!diff.empty()) diff = "on the grid: " + diff;
    }
    // The caller owns the counter across cases; failures after the tenth are counted but not
    // printed.
    if (!diff.empty() && ++failures <= 10) ADD_FAILURE() << diff << "\n  " << c.Row();
}

// Random drawings: values of every kind, near the 16-bit edges too, texts
// that are no number, long lines, odd canvas sizes, both pens, widths -1..15.
class CaseMaker {
  public:
    // Each case depends on all the draws before it, so adding or removing a Pick changes every
    // later case. A printed row stands on its own and does not need the seed.
    explicit CaseMaker(unsigned seed) : rng_(seed) {}

    Case Next() {
        Case c;
        c.shape = Pick(0, 3) == 0 ? "circle" : "line";
        const char* algos[] = {"Simple Algorithm", "DDA Algorithm", "Bresenhams Algorithm"};
        c.algo = algos[Pick(0, 2)];
        const bool edge = Pick(0, 5) == 0;
        const int x0 = edge ? Edge() : Pick(-60, 60);
        const bool longLine = c.shape == "line" && Pick(0, 100) == 0;
        // Short spans go down to -5, so zero-width lines and lines running to the left occur as
        // well.
        const int span = longLine ? Pick(100, 65535) : Pick(-5, 70);
        c.x0 = Value(x0);
        c.y0 = Value(Pick(0, 4) == 0 ? Edge() : Pick(-40, 40));
        // The clamp keeps x1 in 16 bits, which the "i:" form in Value() needs: x0 = 32760 with
        // span 70 gives 32830 and becomes 32767.
        c.x1 = Value(static_cast<int>(std::clamp<long>(long{x0} + span, -32768, 32767)));
        c.y1 = Pick(0, 4) == 0 ? Edge() : Pick(-40, 40) + (longLine ? Pick(-20000, 20000) : 0);
        c.y1 = std::clamp(c.y1, -32768, 32767);
        c.radius = Pick(0, 40) == 0 ? Edge() : Pick(-3, 45);
        const bool heavy = longLine || std::abs(c.radius) > 2000;
        // Half of all cases get thickness 1. Of the other heavy ones three in four get it too, so
        // only one heavy case in eight draws from -1..3; this limits the work spent on long lines
        // and huge radii.
        c.thickness = Pick(0, 1) || (heavy && Pick(0, 3)) ? 1 : Pick(-1, heavy ? 3 : 15);
        const char* pens[] = {"Rectangular Pen", "Pixel Replication", "Rectangular Pen",
                              "Pixel Replication", ""};
        c.pen = pens[Pick(0, 4)];
        c.width = Pick(0, 3) == 0 ? 400 : Pick(1, 45);
        c.height = Pick(0, 3) == 0 ? 300 : Pick(1, 45);
        // About one case in sixteen sets both origins; the others leave "" and take the origin
        // rule.
        if (Pick(0, 15) == 0) {
            const char* origins[] = {"e", "i:7", "t:10.25", "f:3.5", "l:-4", "t:abc", "t:5000000"};
            c.originX = origins[Pick(0, 6)];
            c.originY = origins[Pick(0, 6)];
        }
        return c;
    }

  private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    int Edge() { return Pick(0, 1) ? Pick(-32768, -32750) : Pick(32750, 32767); }
    // A coordinate as the program may hold it.
    std::string Value(int v) {
        // Fractions are appended as text, so -3 becomes "-3.5", further from zero, and 32767
        // becomes "32767.5", just past the 16-bit range. Three picks in ten reach the default,
        // which writes a plain integer or its text.
        switch (Pick(0, 9)) {
            case 0:
                return "i:" + std::to_string(v);
            case 1:
                return "l:" + std::to_string(v);
            case 2:
                return "t:" + std::to_string(v) + ".5";
            case 3:
                return "t:" + std::to_string(v) + ".25";
            case 4:
                return "f:" + std::to_string(v);
            case 5:
                return Pick(0, 3) ? "t: " + std::to_string(v) + " " : (Pick(0, 1) ? "t:abc" : "t:");
            case 6:
                return "e";
            default:
                return Pick(0, 1) ? "i:" + std::to_string(v) : "t:" + std::to_string(v);
        }
    }

    std::mt19937 rng_;
};

int CaseCount() {
    // The environment overrides the count set at build time; zero or less draws no random cases.
    if (const char* n = std::getenv("RASTREL_NATIVE_CASES")) return std::atoi(n);
    return RASTREL_NATIVE_CASES;
}

TEST(NativePath, RowsThatOnceDifferedAgree) {
    int failures = 0;
    for (const Case& c : kRows) Compare(c, failures);
}

TEST(NativePath, AgreesWithTheGeneralPathOnRandomDrawings) {
    CaseMaker maker(20261222);
    int failures = 0;
    const int count = CaseCount();
    // Stops at ten failures, the same limit up to which Compare prints, so every counted failure
    // has its row.
    for (int i = 0; i < count && failures < 10; ++i) Compare(maker.Next(), failures);
}

// The native rounding gives ToInt16(RoundHalfEven(v)) wherever it answers,
// and declines only where that fails or lands on the edge -32768 itself.
TEST(NativePath, RoundingAgreesWithTheGeneralRounding) {
    std::mt19937_64 rng(11);
    std::uniform_int_distribution<int> whole(-33000, 33000);
    const double fractions[] = {0, 0.5, -0.5, 0.25, 0.75, 0.4999999999999999, 0.5000000000000001};
    // Ties go to the even neighbour: 32767.5 becomes 32768 and leaves the range, while -32768.5
    // becomes -32768 and stays inside.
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
        // The neighbouring doubles on both sides are needed because a tiny offset is lost in a
        // large sum: 32000 + 0.4999999999999999 is simply 32000.5.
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
        // An answer must match the general result as text, so answering where the general rounding
        // threw is a disagreement. Declining is accepted only for a message containing "left" or
        // the result -32768, which ties this check to the wording of that message.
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
