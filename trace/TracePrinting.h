#pragma once

#include <optional>
#include <string>
#include <vector>

#include "StandardOutput.h"
#include "TraceFormat.h"
#include "canvas/MemorySurface.h"
#include "model/DrawingParams.h"
#include "raster/WalkStep.h"

namespace rastrel::trace {

// What the tool prints of a drawing.
struct Printing {
    bool line = false;   // a line, else a circle
    bool steps = false;  // the walk's table instead of the pixels
    bool csv = false;    // the table kept for CSV instead of printed as it goes
    bool shown = true;   // the canvas is saved (--png), so the pixels must land on it
};

Table TableFor(bool line, const DrawingParams& params);

// Draws the shape on the canvas, its origin set, and prints as it goes on
// `out`: every pixel plotted, or with `steps` the walk's table (the slope
// warning first in either case); for CSV the steps are kept in `walked` and
// the warning goes to standard error, so that `out` holds the table alone.
// Gives the message of a failure, nothing when drawn; what was printed
// before a failure stays.
std::optional<std::string> DrawPrinting(const Printing& what, DrawingParams& params,
                                        MemorySurface& canvas, StandardOutput& out,
                                        std::vector<WalkStep>& walked);

// The kept steps as CSV on `out`.
void PrintCsv(Table table, const std::vector<WalkStep>& walked, StandardOutput& out);

}  // namespace rastrel::trace
