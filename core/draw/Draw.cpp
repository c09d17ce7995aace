/*
 * Builds the rasteriser for a shape once, holds it in a variant and sends each later call to
 * whichever alternative is there. The accessors ask the variant rather than the stored shape, so
 * they follow the rasteriser really held. Draw is the one-shot form, which gives up the working
 * values when it returns.
 */
#include "draw/Draw.h"

#include <utility>

namespace rastrel {

namespace {

// Takes the options by value so that the callbacks can be moved into the rasteriser. A circle has
// no slope to warn about, so its branch leaves the warning unused.
std::variant<LineDraw, CircleDraw> RasteriserOf(Shape shape, const PlotTarget& target,
                                                DrawOptions options) {
    switch (shape) {
        case Shape::Line: {
            LineDraw lines(target, std::move(options.warning));
            lines.onStep = std::move(options.onStep);
            lines.path = options.path;
            return lines;
        }
        case Shape::Circle:
            break;
    }
    CircleDraw circles(target);
    circles.onStep = std::move(options.onStep);
    circles.path = options.path;
    return circles;
}

}  // namespace

Shape ShapeOf(const DrawingParams& params) {
    return params.ShapeMode == choice::kLine ? Shape::Line : Shape::Circle;
}

ShapeDrawing::ShapeDrawing(Shape shape, const PlotTarget& target, DrawOptions options)
    : shape_(shape), rasteriser_(RasteriserOf(shape, target, std::move(options))) {}

void ShapeDrawing::Run() {
    if (auto* lines = std::get_if<LineDraw>(&rasteriser_)) {
        DrawLine(*lines);
    } else {
        // The variant has two alternatives, so when it holds no line this get finds the circle.
        DrawCircle(std::get<CircleDraw>(rasteriser_));
    }
}

const LineState* ShapeDrawing::Line() const {
    const auto* lines = std::get_if<LineDraw>(&rasteriser_);
    return lines ? &lines->State() : nullptr;
}

const CircleState* ShapeDrawing::Circle() const {
    const auto* circles = std::get_if<CircleDraw>(&rasteriser_);
    return circles ? &circles->State() : nullptr;
}

const VariantValue& ShapeDrawing::WalkX() const {
    if (const LineState* line = Line()) return line->LineX;
    // Circle() is not null here, because Line() gives null only when the variant holds the circle.
    return Circle()->CircleX;
}

void Draw(Shape shape, const PlotTarget& target, const DrawOptions& options) {
    ShapeDrawing(shape, target, options).Run();
}

}  // namespace rastrel
