#pragma once

// Drawings as rows of written values, and a maker of random ones: values of
// every kind, near the 16-bit edges too, texts that are no number, long
// lines, odd canvas sizes, both pens, widths -1..15. For the tests that run
// one drawing two ways and compare what they did.

#include <random>
#include <string>

#include "canvas/RasterSurface.h"
#include "model/DrawingParams.h"
#include "model/VariantValue.h"

namespace rastrel::test {

// A value as a row writes it: "i:5" a 16-bit integer, "l:70000" a 32-bit
// one, "f:200.5" a single, "t:12.5" a typed text, "e" empty.
VariantValue ValueOf(const std::string& written);

struct Case {
    std::string shape;  // "line" or "circle"
    std::string algo;
    std::string x0, y0, x1;
    int y1, radius, thickness;
    std::string pen;
    int width, height;
    std::string originX, originY;  // "" for the origin rule

    // The case as a row to paste back into a table of cases.
    std::string Row() const;
    // The parameters of the case, the origin set by the rule for the surface
    // unless the case gives its own.
    void Apply(DrawingParams& params, const RasterSurface& surface) const;
};

class CaseMaker {
  public:
    explicit CaseMaker(unsigned seed) : rng_(seed) {}
    Case Next();

  private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    int Edge() { return Pick(0, 1) ? Pick(-32768, -32750) : Pick(32750, 32767); }
    // A coordinate as the program may hold it.
    std::string Value(int v);

    std::mt19937 rng_;
};

}  // namespace rastrel::test
