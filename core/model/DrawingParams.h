#pragma once

#include <cstdint>
#include <string>

#include "model/VariantValue.h"

namespace rastrel {

// The choice texts, held and compared as exact, case-sensitive whole texts.
namespace choice {
inline constexpr const char* kLine = "Line";
inline constexpr const char* kCircle = "Circle";
inline constexpr const char* kSimple = "Simple Algorithm";
inline constexpr const char* kDDA = "DDA Algorithm";
inline constexpr const char* kBresenham = "Bresenhams Algorithm";
inline constexpr const char* kPixelReplication = "Pixel Replication";
inline constexpr const char* kRectangularPen = "Rectangular Pen";
}  // namespace choice

// The drawing parameters: one record for the whole run of the program,
// read and written directly by every part, with no notifications.
// Coordinates are Cartesian pixels about the canvas centre, y upwards.
struct DrawingParams {
    VariantValue X0;  // line start x and circle centre x, kept as typed
    VariantValue Y0;  // line start y and circle centre y, kept as typed
    VariantValue X1;  // line end x, kept as typed
    std::int16_t Y1 = 0;
    std::int16_t Radius = 0;
    std::int16_t Thickness = 0;  // pen width; no pen at 1 or less
    VariantValue OriginX;        // canvas column of the origin, set when the window activates
    VariantValue OriginY;        // canvas row of the origin
    std::string ShapeMode;
    std::string LineAlgo;
    std::string PenPrimitive;
};

// Sets the start-up values:
// circle mode, Bresenham, rectangular pen, (0,0)-(100,100), width 1, radius 50.
// The origin is left as it is (empty until the window first activates).
void InitDefaults(DrawingParams& params);

}  // namespace rastrel
