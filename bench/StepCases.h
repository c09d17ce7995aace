#pragma once

// The drawings the stepping benchmarks time, shared by the core's benchmarks
// (rastrel-bench) and the window's (rastrel-view-bench).

#include "model/DrawingParams.h"

namespace rastrel::bench {

struct StepCase {
    const char* name;
    bool line;
    const char* x0;
    const char* y0;
    const char* x1;
    int y1, radius;
    const char* algo;
    int thickness;
    const char* pen;
    bool heavy = false;  // too slow on the general path to time it there
};

// The 32767-column line: (-16383, -8191)-(16383, 8191), slope 0.49997, the
// steepest such line whose decision value stays within 16 bits (it runs from
// -32768 to 32764), with the 15-wide square: 32767 steps of 226 pixels.
inline constexpr StepCase kLongLine{
    "line32767_bresenham_rect15", true, "-16383", "-8191", "16383", 8191, 0, choice::kBresenham, 15,
    choice::kRectangularPen};
inline constexpr StepCase kStepCases[] = {
    kLongLine,
    {"line1600_bresenham_rect15", true, "-800", "-300", "800", 300, 0, choice::kBresenham, 15,
     choice::kRectangularPen},
    {"line1600_bresenham_thin", true, "-800", "-300", "800", 300, 0, choice::kBresenham, 1,
     choice::kRectangularPen},
    {"circle_r300_rect15", false, "0", "0", "", 0, 300, "", 15, choice::kRectangularPen},
    {"circle_r50_thin", false, "0", "0", "", 0, 50, "", 1, choice::kRectangularPen},
    // The longest lines with each pen (see the drawing benchmarks) and the
    // largest circle the 15-wide pen can draw whole.
    {"longest_simple_rect15", true, "-32761", "0", "32760", 0, 0, choice::kSimple, 15,
     choice::kRectangularPen, true},
    {"longest_simple_pixrep15", true, "-32768", "0", "32767", 0, 0, choice::kSimple, 15,
     choice::kPixelReplication, true},
    {"circle_r32760_rect15", false, "0", "0", "", 0, 32760, "", 15, choice::kRectangularPen, true},
};

}  // namespace rastrel::bench
