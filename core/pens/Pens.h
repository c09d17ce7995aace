#pragma once

#include <cstdint>

#include "canvas/Plotting.h"

namespace rastrel {

// The widest pen the program can hold: its width slider ends there. A width
// of 1 or less draws one pixel wide.
inline constexpr std::int16_t kWidestPen = 15;

// Widens a plotted point into a stroke Thickness pixels wide with the pen
// named by PenPrimitive; any other name adds nothing. Callers set the
// point's own pixel first and call this only when Thickness > 1.
void PlotWithPen(const PlotTarget& t, std::int16_t x, std::int16_t y);

// A vertical run through the point, Thickness pixels long with the point's
// own pixel: f = RoundHalfEven((T - 1) / 2) above it, T - 1 - f below it,
// nearest first. The point itself is not set.
void PixelReplicate(const PlotTarget& t, std::int16_t x, std::int16_t y);

// A filled square of side Thickness centred on the point, column by column
// from the left, each column from the bottom. An even Thickness is first
// raised to the next odd value and stored back, for good.
void RectangularPen(const PlotTarget& t, std::int16_t x, std::int16_t y);

}  // namespace rastrel
