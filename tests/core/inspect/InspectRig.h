#pragma once

// A canvas with something on it already (the axes and an earlier red circle),
// so that undoing a step has different colours to bring back, and the
// drawing parameters for one line or circle on it.

#include <cstdint>
#include <string>
#include <vector>

#include "canvas/MemorySurface.h"
#include "inspect/Recording.h"
#include "model/DrawingParams.h"

namespace rastrel::test {

// One line or circle with its algorithm and pen, as a row of a table of cases.
struct DrawingCase {
    inspect::Shape shape;
    std::string x0, y0, x1;
    int y1, radius;
    std::string algo;
    int thickness;
    std::string pen;
};

struct Scene {
    Scene(int width = 160, int height = 120);

    DrawingParams params;
    MemorySurface canvas;
    int warnings = 0;

    void Line(const std::string& x0, const std::string& y0, const std::string& x1, int y1,
              const std::string& algo, int thickness = 1,
              const std::string& pen = choice::kRectangularPen);
    void Circle(const std::string& x0, const std::string& y0, int radius, int thickness = 1,
                const std::string& pen = choice::kRectangularPen);
    // Sets the parameters for the case's line or circle.
    void Draw(const DrawingCase& c);
    inspect::Recording Record(inspect::Shape shape);
};

// Every pixel of the canvas, row by row.
std::vector<std::uint32_t> Picture(const GridSurface& canvas);

}  // namespace rastrel::test
