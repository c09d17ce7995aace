// Draws one line or circle, described by the input, twice on a small canvas:
// once straight onto a grid in memory, and once through a recording surface
// with the step observer set, which takes the general plotting path. Both
// must leave the same picture, the same failure, the same final Thickness
// and the same module state; the recording must hold every pixel of the
// picture, and each step must come after the pixel of its point.
//
// The input is text, one field a line, each optional:
//   shape (line or circle), LineAlgo, PenPrimitive, X0, Y0, X1, Y1, Radius,
//   Thickness, canvas width, canvas height
// X0, Y0 and X1 are kept as typed, or as a 16-bit integer when written '#5';
// Y1, Radius and Thickness are typed text read as the program reads it.

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "canvas/MemorySurface.h"
#include "canvas/Plotting.h"
#include "canvas/RecordingSurface.h"
#include "draw/Draw.h"
#include "model/ComputationError.h"
#include "model/DrawingParams.h"
#include "model/NumberText.h"

namespace {

using namespace rastrel;

constexpr Rgb kRed{255, 0, 0};
constexpr int kLargestSide = 64;
// Drawings that would plot more pixels than this are skipped: they find
// nothing that a shorter one does not, and would slow the search down.
constexpr double kPixelBudget = 2e6;

struct Input {
    DrawingParams params;
    bool line = false;
    int width = 41, height = 31;
};

std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    while (!text.empty() && fields.size() < 11) {
        const std::size_t end = text.find('\n');
        fields.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return fields;
}

VariantValue Coordinate(std::string_view field) {
    if (!field.empty() && field.front() == '#') {
        const NumberText n = ReadNumberText(field.substr(1));
        if (n.status == NumberText::Status::Number && n.value >= INT16_MIN && n.value <= INT16_MAX)
            return VariantValue::Int16(static_cast<std::int16_t>(n.value));
    }
    return VariantValue::Text(std::string(field));
}

bool ReadInt16(std::string_view field, std::int16_t& out) {
    try {
        out = ToInt16(VariantValue::Text(std::string(field)));
        return true;
    } catch (const ComputationError&) {
        return false;
    }
}

int Side(std::string_view field, int fallback) {
    const NumberText n = ReadNumberText(field);
    if (n.status != NumberText::Status::Number) return fallback;
    return 1 + static_cast<int>(std::fabs(std::fmod(n.value, kLargestSide)));
}

bool Parse(std::string_view text, Input& in) {
    const std::vector<std::string_view> f = Fields(text);
    DrawingParams& p = in.params;
    InitDefaults(p);
    const auto at = [&](std::size_t i) { return i < f.size() ? f[i] : std::string_view(); };
    in.line = at(0) == "line";
    p.ShapeMode = in.line ? choice::kLine : choice::kCircle;
    if (f.size() > 1) p.LineAlgo = std::string(f[1]);
    if (f.size() > 2) p.PenPrimitive = std::string(f[2]);
    if (f.size() > 3) p.X0 = Coordinate(f[3]);
    if (f.size() > 4) p.Y0 = Coordinate(f[4]);
    if (f.size() > 5) p.X1 = Coordinate(f[5]);
    if (f.size() > 6 && !ReadInt16(f[6], p.Y1)) return false;
    if (f.size() > 7 && !ReadInt16(f[7], p.Radius)) return false;
    if (f.size() > 8 && !ReadInt16(f[8], p.Thickness)) return false;
    in.width = Side(at(9), in.width);
    in.height = Side(at(10), in.height);
    return true;
}

// About how many pixels the drawing plots, at most.
double PixelEstimate(const Input& in) {
    const DrawingParams& p = in.params;
    const double t = p.Thickness > 1 ? p.Thickness : 1;
    const double pen = p.PenPrimitive == choice::kRectangularPen ? (t + 1) * (t + 1) : t;
    double points = 8;
    if (in.line) {
        if (p.X0.IsNumber() && p.X1.IsNumber())
            points = std::fabs(ToFloat64(p.X1) - ToFloat64(p.X0)) + 1;
    } else {
        points = 8 * (std::fabs(static_cast<double>(p.Radius)) + 1);
    }
    return points * (1 + pen);
}

bool SameValue(const VariantValue& a, const VariantValue& b) {
    if (a.Kind() != b.Kind() || a.TextValue() != b.TextValue() || a.IsNumber() != b.IsNumber())
        return false;
    if (!a.IsNumber()) return true;
    const Number x = a.ToNumber(), y = b.ToNumber();
    return x.Kind() == y.Kind() &&
           std::bit_cast<std::uint64_t>(x.AsDouble()) == std::bit_cast<std::uint64_t>(y.AsDouble());
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// What one drawing left behind.
struct Outcome {
    std::string error;
    int warnings = 0;
    LineState line;
    CircleState circle;
};

Outcome Draw(const Input& in, const PlotTarget& target, const StepObserver& observer) {
    Outcome out;
    ShapeDrawing drawing(in.line ? Shape::Line : Shape::Circle, target,
                         {[&] { ++out.warnings; }, observer, DrawPath::Automatic});
    try {
        drawing.Run();
    } catch (const ComputationError& e) {
        out.error = e.what();
    }
    if (const LineState* line = drawing.Line()) out.line = *line;
    if (const CircleState* circle = drawing.Circle()) out.circle = *circle;
    return out;
}

// The canvas as the window leaves it before a drawing: origin, axes, colour.
void Prepare(MemorySurface& canvas, DrawingParams& params) {
    SetOrigin(params, canvas);
    DrawAxes(canvas);
    canvas.SetDrawColour(kRed);
}

// The canvas point that a Cartesian point is plotted at.
RecordingSurface::Point CanvasPoint(const DrawingParams& p, std::int16_t x, std::int16_t y) {
    return {ToFloat32(p.OriginX) + static_cast<float>(x),
            ToFloat32(p.OriginY) - static_cast<float>(y)};
}

// The first pixel a step's point is plotted at: the point itself for a
// line, the centre plus the offset for a circle.
RecordingSurface::Point StepPoint(const Input& in, const DrawingParams& p, const WalkStep& s) {
    if (in.line) return CanvasPoint(p, s.px, s.py);
    const std::int16_t x = ToInt16(p.X0.ToNumber() + Number::Int16(s.px));
    const std::int16_t y = ToInt16(p.Y0.ToNumber() + Number::Int16(s.py));
    return CanvasPoint(p, x, y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in;
    if (!Parse(std::string_view(reinterpret_cast<const char*>(data), size), in)) return 0;
    if (PixelEstimate(in) > kPixelBudget) return 0;

    // Straight onto the grid, without an observer.
    DrawingParams gridParams = in.params;
    MemorySurface grid(in.width, in.height);
    Prepare(grid, gridParams);
    const Outcome direct = Draw(in, PlotTarget{gridParams, grid}, nullptr);

    // Through the recording, with the observer; the recorded pixels are
    // replayed onto a third canvas as the steps come, and then forgotten.
    DrawingParams recordedParams = in.params;
    MemorySurface recordedCanvas(in.width, in.height);
    Prepare(recordedCanvas, recordedParams);
    DrawingParams replayParams = in.params;
    MemorySurface replay(in.width, in.height);
    Prepare(replay, replayParams);
    RecordingSurface recording(recordedCanvas);
    const auto replayRecorded = [&] {
        for (const RecordingSurface::Point& px : recording.Pixels())
            replay.SetPixel(px.x, px.y, kRed);
        recording.Forget();
    };
    const StepObserver observer = [&](const WalkStep& s) {
        FUZZ_CHECK(!recording.Pixels().empty(), "a step before any pixel of its point");
        FUZZ_CHECK(recording.Pixels().front() == StepPoint(in, recordedParams, s),
                   "a step whose point is not its first pixel");
        replayRecorded();
    };
    const Outcome observed = Draw(in, PlotTarget{recordedParams, recording}, observer);
    replayRecorded();

    FUZZ_CHECK(direct.error == observed.error,
               "failures differ: '" + direct.error + "' and '" + observed.error + "'");
    FUZZ_CHECK(direct.warnings == observed.warnings, "slope warnings differ");
    FUZZ_CHECK(gridParams.Thickness == recordedParams.Thickness, "final Thickness differs");
    FUZZ_CHECK(SameValue(direct.line.LineDx, observed.line.LineDx), "LineDx differs");
    FUZZ_CHECK(direct.line.LineDy == observed.line.LineDy, "LineDy differs");
    FUZZ_CHECK(SameBits(direct.line.Slope, observed.line.Slope), "Slope differs");
    FUZZ_CHECK(SameValue(direct.line.LineX, observed.line.LineX), "LineX differs");
    FUZZ_CHECK(direct.line.LineY == observed.line.LineY, "LineY differs");
    FUZZ_CHECK(SameValue(direct.circle.CircleX, observed.circle.CircleX), "CircleX differs");
    FUZZ_CHECK(direct.circle.CircleY == observed.circle.CircleY, "CircleY differs");
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            FUZZ_CHECK(grid.PixelAt(x, y) == recordedCanvas.PixelAt(x, y),
                       "the pictures differ at " + std::to_string(x) + ", " + std::to_string(y));
            FUZZ_CHECK(recordedCanvas.PixelAt(x, y) == replay.PixelAt(x, y),
                       "the recording misses the pixel at " + std::to_string(x) + ", " +
                           std::to_string(y));
        }
    return 0;
}
