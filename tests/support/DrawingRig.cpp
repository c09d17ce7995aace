/*
 * Runs a line or circle drawing in memory and reports what it did as a Drawing. Line and Circle
 * both go through Run, which empties the recording, draws, keeps the message of a ComputationError
 * and reads the log back with Plotted. Settings in params carry over from one run to the next,
 * while the log starts empty each time.
 */
#include "DrawingRig.h"

#include <sstream>

#include "canvas/RecordedPixels.h"
#include "model/ComputationError.h"
#include "raster/CircleDraw.h"

namespace rastrel::test {

std::ostream& operator<<(std::ostream& out, Px p) { return out << '(' << p.x << ", " << p.y << ')'; }

std::string Describe(const std::vector<Px>& pixels) {
    std::ostringstream out;
    for (std::size_t i = 0; i < pixels.size(); ++i) out << (i ? " " : "") << pixels[i];
    return out.str();
}

std::vector<Px> Columns(int x0, std::initializer_list<int> rows) {
    std::vector<Px> pixels;
    int x = x0;
    for (int y : rows) pixels.push_back({x++, y});
    return pixels;
}

// Values outside 16 bits wrap round: Int(40000) holds -25536.
VariantValue Int(int v) { return Number::Int16(static_cast<std::int16_t>(v)); }
VariantValue Typed(std::string text) { return VariantValue::Text(std::move(text)); }
std::string Shown(const VariantValue& v) { return v.IsText() ? "'" + v.TextValue() + "'" : ToText(v); }

// recording is built on surface, so surface has to stay declared before it.
DrawingRig::DrawingRig(int width, int height) : surface(width, height), recording(surface) {
    InitDefaults(params);
    SetOrigin(params, surface);
}

void DrawingRig::SetLine(VariantValue x0, VariantValue y0, VariantValue x1, std::int16_t y1,
                         const std::string& algo) {
    params.X0 = std::move(x0);
    params.Y0 = std::move(y0);
    params.X1 = std::move(x1);
    params.Y1 = y1;
    params.LineAlgo = algo;
}

std::string DrawingRig::LineName() const {
    return "(" + Shown(params.X0) + ", " + Shown(params.Y0) + ")-(" + Shown(params.X1) + ", " +
           std::to_string(params.Y1) + ") " + params.LineAlgo;
}

std::vector<Px> DrawingRig::Plotted() const {
    std::vector<Px> pixels;
    for (const CartesianPixel p : CartesianPixels(params, recording)) pixels.push_back({p.x, p.y});
    return pixels;
}

Drawing DrawingRig::Run(const std::function<void(const PlotTarget&)>& draw) {
    // Without this the pixels of an earlier run would be reported again.
    recording.Forget();
    Drawing d;
    try {
        draw(Target());
    } catch (const ComputationError& e) {
        d.error = e.what();
    }
    // Read after the catch, so a drawing that fails part way still reports the pixels it plotted.
    d.pixels = Plotted();
    return d;
}

Drawing DrawingRig::Line() {
    int warnings = 0;
    std::size_t atWarning = 0;
    LineDraw lines(Target(), [&] {
        // Only the first warning notes the log's size.
        if (warnings++ == 0) atWarning = recording.Pixels().size();
    });
    Drawing d = Run([&](const PlotTarget&) { DrawLine(lines); });
    d.warnings = warnings;
    d.pixelsAtWarning = atWarning;
    lastLine_ = lines.State();
    return d;
}

Drawing DrawingRig::Circle() {
    CircleDraw circles(Target());
    return Run([&](const PlotTarget&) { DrawCircle(circles); });
}

}  // namespace rastrel::test
