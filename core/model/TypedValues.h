#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/DrawingParams.h"

namespace rastrel {

// The values a user types, one box each.
enum class Field { X0, Y0, X1, Y1, Radius, Thickness };

// "x0", "y0", "x1", "y1", "radius", "thickness".
std::optional<Field> FieldNamed(std::string_view name);

// How a typed text was stored: used, or what the box needs instead.
struct Stored {
    bool used = true;
    std::string need;  // empty when used
};

// Stores a typed text (UTF-8) in the record, as the Modify Data dialog does:
// X0, Y0 and X1 keep the whole text, a number or not (a drawing reads it,
// and fails on one that is no number); Y1, Radius and Thickness are 16-bit
// whole numbers, read under the value rules and rounded half to even (the
// width at most the widest pen), and keep their last value while the text
// is not one. The need names the box as the dialog labels it (the circle's
// centre in circle mode).
Stored StoreTyped(DrawingParams& params, Field field, std::string text);

// The value as its box shows it.
std::string TypedText(const DrawingParams& params, Field field);

}  // namespace rastrel
