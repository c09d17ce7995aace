/*
 * Turns drawing parameters into a segment or circle in plain doubles, or into nothing when a value
 * passed through Read fails.
 */
#include "view/ExactShape.h"

#include "model/ComputationError.h"

namespace rastrel::ui {

namespace {

std::optional<double> Read(const VariantValue& v) {
    if (!v.IsNumber()) return std::nullopt;
    // A number that ToFloat64 rejects with a ComputationError ends up like a non-number; other
    // exceptions pass through.
    try {
        return ToFloat64(v);
    } catch (const ComputationError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<ExactShape> ExactSegmentOf(const DrawingParams& params) {
    const std::optional<double> x0 = Read(params.X0), y0 = Read(params.Y0), x1 = Read(params.X1);
    if (!x0 || !y0 || !x1) return std::nullopt;
    ExactShape s;
    s.kind = ExactShape::Kind::Segment;
    s.x0 = *x0;
    s.y0 = *y0;
    s.x1 = *x1;
    // Y1 skips Read, so it never makes the result empty.
    s.y1 = params.Y1;
    return s;
}

std::optional<ExactShape> ExactCircleOf(const DrawingParams& params) {
    const std::optional<double> x0 = Read(params.X0), y0 = Read(params.Y0);
    if (!x0 || !y0) return std::nullopt;
    ExactShape s;
    s.kind = ExactShape::Kind::Circle;
    s.x0 = *x0;
    s.y0 = *y0;
    s.radius = params.Radius;
    return s;
}

}  // namespace rastrel::ui
