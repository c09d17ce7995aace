#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "inspect/Comparison.h"

namespace rastrel::inspect {

// What the comparison shows in words and figures, for every front end alike.

// What a fresh comparison of the parameters starts with: all three
// algorithms for a line, the pens for a circle; the pens at the current
// width, or at 5 when there is no pen now, so that they differ; the current
// width against the next one (widths 1 to the widest pen).
CompareChoice FirstChoice(Shape shape, const DrawingParams& params);

// "A", "B", "C": how the drawings are told apart.
std::string DrawingLetter(std::size_t drawing);
// The drawing's caption under the choice: its algorithm, its pen, or "Width 5".
std::string DrawingCaption(CompareBy by, const Variant& variant);

// One row of the figures table: its caption and a cell for each drawing.
// A text row (the result, the width) is read left-aligned, a figure row
// right-aligned; a figure that is not known shows as an em dash.
struct FigureRow {
    std::string caption;
    bool text = false;
    std::vector<std::string> cells;
};
std::vector<FigureRow> FigureTable(const Comparison& comparison);

// "Drawn", or "Stopped: " and the failure's reason.
std::string ResultText(const ComparedDrawing& drawing);
// The width drawn with, and what it was raised from by the square pen.
std::string WidthText(const ComparedDrawing& drawing);

// The note under the comparison: the slope warning, when Draw would give
// it, and that the drawings leave the picture and the values as they are.
std::string ComparisonNote(const Comparison& comparison);

}  // namespace rastrel::inspect
