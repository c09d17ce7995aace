/*
 * Moves values between typed text and the fields of a drawing record. Storing picks one of two
 * policies by field: a variant field takes any text and only reports one that is no number, while
 * a 16-bit field changes only when the text converts and fits. Either way a failure comes back as
 * a message, not as an exception for bad input. Reading back gives a variant's own text but a
 * 16-bit field's stored number.
 */
#include "model/TypedValues.h"

#include <cstdint>
#include <utility>

#include "model/ComputationError.h"
#include "pens/Pens.h"

namespace rastrel {
namespace {

struct Named {
    const char* name;
    Field field;
};
constexpr Named kFields[] = {{"x0", Field::X0}, {"y0", Field::Y0},         {"x1", Field::X1},
                             {"y1", Field::Y1}, {"radius", Field::Radius}, {"thickness", Field::Thickness}};

// The box's label in the need: the circle's centre has boxes of its own.
std::string Caption(const DrawingParams& params, Field field) {
    const bool centre = params.ShapeMode == choice::kCircle;
    switch (field) {
        case Field::X0: return centre ? "The centre's X" : "X0";
        case Field::Y0: return centre ? "The centre's Y" : "Y0";
        case Field::X1: return "X1";
        case Field::Y1: return "Y1";
        case Field::Radius: return "Radius";
        case Field::Thickness: break;
    }
    return "Width";
}

Stored StoreText(const DrawingParams& params, VariantValue& target, Field field, std::string text) {
    target = VariantValue::Text(std::move(text));
    // The target is already overwritten here, so a text such as "abc", or an empty one, stays in
    // the record although a need is returned.
    if (target.IsNumber()) return {};
    return {false, Caption(params, field) +
                       " needs a number such as 12 or -3.5 to be drawn; the text is kept as typed."};
}

// Only the upper bound is a parameter; the lower one, -32768, comes from ToInt16, so zero and
// negative widths are accepted too.
Stored StoreWhole(const DrawingParams& params, std::int16_t& target, Field field, std::string text,
                  std::int16_t highest) {
    try {
        // Throws for a text that is no number and for one outside 16 bits after rounding:
        // "32767.4" gives 32767, "32767.5" rounds to 32768 and fails.
        const std::int16_t v = ToInt16(VariantValue::Text(std::move(text)));
        if (v <= highest) {
            target = v;
            return {};
        }
    } catch (const ComputationError&) {
    }
    // Reached both after a caught error and when v is above highest; target is still untouched, so
    // the message can quote it as the last value.
    const std::string caption = Caption(params, field);
    const std::string range = "a number from -32768 to " + std::to_string(highest);
    const std::string thin = field == Field::Thickness ? "; 1 or less draws one pixel wide" : "";
    return {false, caption + " needs " + range + " (a fraction is rounded: 12.5 gives 12)" + thin +
                       ". Until then " + caption + " keeps its last value, " +
                       std::to_string(target) + "."};
}

}  // namespace

std::optional<Field> FieldNamed(std::string_view name) {
    // The match is exact and case-sensitive: "X0" finds nothing.
    for (const Named& n : kFields)
        if (name == n.name) return n.field;
    return std::nullopt;
}

Stored StoreTyped(DrawingParams& params, Field field, std::string text) {
    switch (field) {
        case Field::X0: return StoreText(params, params.X0, field, std::move(text));
        case Field::Y0: return StoreText(params, params.Y0, field, std::move(text));
        case Field::X1: return StoreText(params, params.X1, field, std::move(text));
        case Field::Y1: return StoreWhole(params, params.Y1, field, std::move(text), INT16_MAX);
        case Field::Radius: return StoreWhole(params, params.Radius, field, std::move(text), INT16_MAX);
        case Field::Thickness: break;
    }
    return StoreWhole(params, params.Thickness, field, std::move(text), kWidestPen);
}

// After "12.5" is stored in Y1 this gives "12", whereas X0 gives "12.5" back.
std::string TypedText(const DrawingParams& params, Field field) {
    switch (field) {
        case Field::X0: return ToText(params.X0);
        case Field::Y0: return ToText(params.Y0);
        case Field::X1: return ToText(params.X1);
        case Field::Y1: return std::to_string(params.Y1);
        case Field::Radius: return std::to_string(params.Radius);
        case Field::Thickness: break;
    }
    return std::to_string(params.Thickness);
}

}  // namespace rastrel
