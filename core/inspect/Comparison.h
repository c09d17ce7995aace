#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "inspect/Metrics.h"
#include "inspect/Recording.h"
#include "model/DrawingParams.h"

namespace rastrel::inspect {

// What a comparison sets side by side: the line algorithms, the two pens,
// or two pen widths.
enum class CompareBy { Algorithms, Pens, Widths };

// What one drawing of a comparison draws with; everything else is taken
// from the current parameters.
struct Variant {
    std::string algorithm;  // LineAlgo (ignored for a circle)
    std::string pen;        // PenPrimitive
    std::int16_t thickness = 1;
    friend bool operator==(const Variant&, const Variant&) = default;
};

// The choice of what to compare.
struct CompareChoice {
    CompareBy by = CompareBy::Algorithms;
    std::vector<std::string> algorithms;       // Algorithms: the line captions, in order
    std::int16_t penWidth = 5;                 // Pens: the width both pens draw at
    std::array<std::int16_t, 2> widths{1, 2};  // Widths: the two widths
};

// The drawings of a choice, in order: each algorithm with the current pen and
// width; the current algorithm with Pixel Replication, then the Rectangular
// Pen; or the current algorithm and pen at the first, then the second width.
std::vector<Variant> VariantsOf(const CompareChoice& choice, const DrawingParams& current);

// One drawing of a comparison, as it came out.
struct ComparedDrawing {
    Variant variant;
    std::int16_t thicknessAfter = 0;  // the rectangular pen raises an even width
    std::optional<Failure> failure;   // the drawing stopped; it keeps what it plotted
};

// A pixel some drawing plotted, with one bit per drawing that has it (bit i
// for drawing i).
struct MarkedPixel {
    Px at;
    unsigned members = 0;
};

struct Comparison {
    Shape shape = Shape::Line;
    ExactShape exact;
    // The line's slope lies outside [0, 1]: Draw would warn before drawing it.
    bool slopeWarning = false;
    std::vector<ComparedDrawing> drawings;
    std::vector<Metrics> metrics;     // one per drawing, onlyHere against the others
    std::vector<MarkedPixel> pixels;  // sorted by point (x, then y)

    // The drawings that plotted p, as bits; 0 for none.
    unsigned MembersAt(Px p) const;
};

// Runs each variant as Draw would run it, under the same value rules, on a
// copy of `current` (so the rectangular pen's raised width never reaches the
// caller) and on a blank canvas of its own of the given size, with the origin
// of `current`. A failing drawing keeps what it plotted and does not stop the
// others. The slope warning is noted, not shown.
Comparison RunComparison(Shape shape, const DrawingParams& current,
                         const std::vector<Variant>& variants, int canvasWidth, int canvasHeight);

// The same, telling how far it got: progress(done, total) is called after
// each part of the work (each drawing, each drawing's figures, the marked
// pixels), from the calling thread; when it returns false the comparison
// stops there and nothing is returned. It uses nothing but its arguments
// (its canvas is its own), so it may run on a thread of its own.
using CompareProgress = std::function<bool(std::size_t done, std::size_t total)>;
std::optional<Comparison> RunComparison(Shape shape, const DrawingParams& current,
                                        const std::vector<Variant>& variants, int canvasWidth,
                                        int canvasHeight, const CompareProgress& progress);

}  // namespace rastrel::inspect
