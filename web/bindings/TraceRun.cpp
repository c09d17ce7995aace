/*
 * Runs one drawing from a request object and hands back everything it produced in a result object.
 * Trace layers the inputs (start-up values or a scenario, then the request's own fields), prepares
 * a canvas, and then either records steps for a CSV table or draws through PixelList, which notes
 * each pixel and passes it on. Both routes share the same parameters, canvas and warning callback,
 * and Copy turns the canvas into bytes at the end. Nothing is kept between calls.
 */
#include "TraceRun.h"

#include <string>

#include "JsValues.h"
#include "canvas/ForwardingSurface.h"
#include "canvas/MemorySurface.h"
#include "canvas/Plotting.h"
#include "draw/Draw.h"
#include "inspect/Recording.h"
#include "inspect/StepTable.h"
#include "model/TypedValues.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFile.h"
#include "scenario/TraceScenario.h"

namespace rastrel::web {
namespace {

// Every pixel asked for, on the canvas or not, as the trace tool prints it:
// "x y", Cartesian about the origin.
class PixelList final : public ForwardingSurface {
  public:
    PixelList(RasterSurface& inner, float originX, float originY)
        : ForwardingSurface(inner), originX_(originX), originY_(originY) {}
    void SetPixel(float x, float y, Rgb colour) override {
        // The cast drops the fraction toward zero. With an origin of (320, 240), a pixel at (330,
        // 200) is listed as "10 40", since y grows downward on the canvas and upward in the list.
        text_ += std::to_string(static_cast<int>(x - originX_));
        text_ += ' ';
        text_ += std::to_string(static_cast<int>(originY_ - y));
        text_ += '\n';
        Inner().SetPixel(x, y, colour);
    }
    const std::string& Text() const { return text_; }

  private:
    float originX_, originY_;
    std::string text_;
};

constexpr const char* kWarning = "warning: Value of m < 0 or > 1 / May Not Work Properly!!!";

// Treats undefined and null alike as not given, while an empty string still counts as given and so
// overrides an earlier value.
std::optional<std::string> Given(const val& request, const char* name) {
    const val v = request[name];
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    return Utf8(v.as<std::u16string>());
}

int GivenInt(const val& request, const char* name, int otherwise) {
    const val v = request[name];
    return v.isUndefined() || v.isNull() ? otherwise : v.as<int>();
}

val Copy(const GridSurface& canvas) {
    const int w = canvas.Width(), h = canvas.Height();
    std::vector<std::uint8_t> bytes;
    // Widening before the multiplication keeps the sum out of int. A 640 by 480 canvas needs
    // 1,228,800 bytes, and the largest one Trace accepts needs 1,073,741,824.
    bytes.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb p = canvas.PixelAt(x, y);
            bytes.insert(bytes.end(), {p.r, p.g, p.b, 0xff});
        }
    // The view only points into bytes, so the copy must be made before this function returns and
    // frees them.
    const val view = val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
    return val::global("Uint8Array").new_(view);  // a copy, out of wasm memory
}

}  // namespace

// Refused input returns early with "usage" filled and no csv, pixels, thickness or rgba set, so a
// caller must check "usage" first. A failed drawing goes in "error" instead, and the other results
// still follow.
val Trace(const val& request) {
    val result = val::object();
    result.set("usage", "");
    result.set("warning", "");
    result.set("error", "");

    // The start: a scenario file's text as --scenario reads it, or the
    // program's start-up values; the shape and values given win over it.
    scenario::TraceStart start;
    InitDefaults(start.params);
    start.background = kCanvasGrey;
    start.drawing = kBlack;
    if (const auto file = Given(request, "scenario")) {
        try {
            // Replaces the whole start, so none of the defaults set above survive a scenario that
            // loads.
            start = scenario::TraceStartOf(scenario::ScenarioFromText(*file, "scenario"));
        } catch (const scenario::ScenarioError& e) {
            result.set("usage", "error: " + scenario::ShownMessage(e));
            return result;
        }
    }
    DrawingParams params = start.params;
    Rgb background = start.background, drawing = start.drawing;
    const std::optional<std::string> shape = Given(request, "shape");
    // Any given shape other than "line" means a circle; the scenario's choice counts only when no
    // shape is given.
    const bool line = shape ? *shape == "line" : start.line;
    params.ShapeMode = line ? choice::kLine : choice::kCircle;
    for (const char* name : {"x0", "y0", "x1", "y1", "radius", "thickness"}) {
        const std::optional<std::string> text = Given(request, name);
        if (!text) continue;
        // The optional is dereferenced unchecked, so a name added to the loop must be one
        // FieldNamed knows.
        const Field field = *FieldNamed(name);
        const Stored stored = StoreTyped(params, field, *text);
        // A coordinate keeps any text; a whole number the tool cannot use is
        // a usage error there.
        const bool coordinate = field == Field::X0 || field == Field::Y0 || field == Field::X1;
        if (!stored.used && !coordinate) {
            result.set("usage", stored.need);
            return result;
        }
    }
    if (const auto algo = Given(request, "algo")) params.LineAlgo = *algo;
    if (const auto pen = Given(request, "pen")) params.PenPrimitive = *pen;
    // A name that ColourNamed does not resolve leaves the earlier colour in place and reports
    // nothing.
    if (const auto c = Given(request, "background")) background = scenario::ColourNamed(*c).value_or(background);
    if (const auto c = Given(request, "drawing")) drawing = scenario::ColourNamed(*c).value_or(drawing);
    const bool steps = !request["steps"].isUndefined() && request["steps"].as<bool>();

    const int width = GivenInt(request, "canvasWidth", 640), height = GivenInt(request, "canvasHeight", 480);
    // Checked before the canvas is built, so a size such as 0x480 never reaches MemorySurface.
    if (width < 1 || width > 16384 || height < 1 || height > 16384) {
        result.set("usage", "--canvas: " + std::to_string(width) + "x" + std::to_string(height) +
                                " is not a size from 1x1 to 16384x16384 pixels");
        return result;
    }
    MemorySurface canvas(width, height);
    canvas.SetBackColour(background);
    canvas.SetDrawColour(drawing);
    SetOrigin(params, canvas);
    // Drawn straight on the canvas before PixelList wraps it, so the axes show in the picture but
    // not in the pixel list.
    DrawAxes(canvas);

    std::string warning;
    const auto warn = [&warning] { warning = kWarning; };
    if (steps) {
        const inspect::Recording rec = inspect::Record(line ? inspect::Shape::Line : inspect::Shape::Circle,
                                                       params, canvas, warn);
        result.set("csv", inspect::CsvText(inspect::TraceTable(rec)));
        result.set("pixels", "");
        if (rec.failure) result.set("error", "error: " + rec.failure->message);
    } else {
        PixelList printer(canvas, ToFloat32(params.OriginX), ToFloat32(params.OriginY));
        const PlotTarget target{params, printer};
        DrawOptions options;
        options.warning = warn;
        try {
            Draw(line ? Shape::Line : Shape::Circle, target, options);
        } catch (const ComputationError& e) {
            // The pixels noted before the failure stay in the printer and are still returned
            // below.
            result.set("error", std::string("error: ") + e.what());
        }
        result.set("csv", "");
        result.set("pixels", printer.Text());
    }
    result.set("warning", warning);
    // Read after the drawing, because the reported pen width is the one the drawing leaves behind.
    result.set("thickness", params.Thickness);
    result.set("rgba", Copy(canvas));
    return result;
}

}  // namespace rastrel::web
