#pragma once

// A drawing set-up of its own for each test: parameters at their defaults, a
// 400 x 300 canvas in memory with the origin at its centre, and a log of every
// pixel asked for, given back as Cartesian points in plotting order.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "canvas/MemorySurface.h"
#include "canvas/Plotting.h"
#include "canvas/RecordingSurface.h"
#include "model/DrawingParams.h"
#include "model/VariantValue.h"
#include "raster/LineDraw.h"

namespace rastrel::test {

// A Cartesian pixel, x to the right, y upwards.
struct Px {
    int x = 0, y = 0;
    friend bool operator==(Px, Px) = default;
    friend auto operator<=>(Px, Px) = default;
};
std::ostream& operator<<(std::ostream& out, Px p);
// "(0, 0) (1, 0) ...", for failure messages that can be pasted back.
std::string Describe(const std::vector<Px>& pixels);

// One pixel per column from x0 on, with the given rows.
std::vector<Px> Columns(int x0, std::initializer_list<int> rows);

// A coordinate as the program holds it: a 16-bit integer, or a text as typed.
VariantValue Int(int v);
VariantValue Typed(std::string text);
// A coordinate as a table row would write it: 5 or '0.5'.
std::string Shown(const VariantValue& v);

// What one drawing did.
struct Drawing {
    std::vector<Px> pixels;           // every PutPixel, in order
    int warnings = 0;                 // slope warnings shown
    std::size_t pixelsAtWarning = 0;  // pixels already plotted when the first warning came
    std::string error;                // the failure's message; empty when the drawing completed
};

class DrawingRig {
public:
    explicit DrawingRig(int width = 400, int height = 300);

    DrawingParams params;
    MemorySurface surface;
    RecordingSurface recording;

    PlotTarget Target() { return {params, recording}; }
    // Sets X0, Y0, X1, Y1 and the algorithm.
    void SetLine(VariantValue x0, VariantValue y0, VariantValue x1, std::int16_t y1,
                 const std::string& algo);
    // The current line as a table row would write it: (0, 0)-(10, 4) Simple Algorithm.
    std::string LineName() const;

    // Runs DrawLine on the current parameters.
    Drawing Line();
    // Runs DrawCircle on the current parameters.
    Drawing Circle();
    // Runs any drawing on the target; a failure is caught and kept.
    Drawing Run(const std::function<void(const PlotTarget&)>& draw);

    // The working values of the last line drawn with Line().
    const LineState& LastLine() const { return lastLine_; }

    // The pixels logged so far, as Cartesian points.
    std::vector<Px> Plotted() const;

private:
    LineState lastLine_;
};

}  // namespace rastrel::test
