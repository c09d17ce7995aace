#pragma once

#include "canvas/Rgb.h"

namespace rastrel::ui {

// How colours look with the common colour vision deficiencies, to choose
// overlay colours that stay apart for everyone.
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr Vision kVisions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                      Vision::Tritanopia};

// The colour as seen with the deficiency at full severity (the simulation
// of Machado, Oliveira and Fernandes, 2009, applied to linear RGB).
Rgb SeenWith(Vision vision, Rgb colour);
// The CIE 1976 colour difference (Delta E*ab) between two sRGB colours.
double ColourDifference(Rgb a, Rgb b);
// The smallest difference between the two colours over every vision.
double LeastDifference(Rgb a, Rgb b);

}  // namespace rastrel::ui
