#include "TracePrinting.h"

#include <cstdio>
#include <ostream>

#include "PixelPrinter.h"
#include "canvas/Plotting.h"
#include "model/ComputationError.h"
#include "draw/Draw.h"

namespace rastrel::trace {

Table TableFor(bool line, const DrawingParams& params) {
    if (!line) return Table::Circle;
    return params.LineAlgo == choice::kBresenham ? Table::BresenhamLine : Table::DirectLine;
}

std::optional<std::string> DrawPrinting(const Printing& what, DrawingParams& params,
                                        MemorySurface& canvas, StandardOutput& out,
                                        std::vector<WalkStep>& walked) {
    // Pixels are printed as they are plotted; the table of the walk replaces them.
    PixelPrinter printer(canvas, out, ToFloat32(params.OriginX), ToFloat32(params.OriginY),
                         what.shown);
    RasterSurface& surface = what.steps ? static_cast<RasterSurface&>(canvas) : printer;
    const PlotTarget target{params, surface};
    // The native path, asked for: the printer, which is no grid, is handed
    // every pixel in the order of the general path, from the values read
    // once; and the step observers below only take note (they print or keep
    // the step and change nothing the drawing reads), as the path asks.
    const DrawPath path = DrawPath::Native;

    const Table table = TableFor(what.line, params);
    int stepIndex = 0;
    std::string row;
    const StepObserver print = [&](const WalkStep& s) {
        if (stepIndex == 0) out.AppendLine(StepsHeader(table));
        row.clear();
        AppendStepsRow(row, table, s, stepIndex++);
        out.Append(row);
    };
    const StepObserver keep = [&](const WalkStep& s) { walked.push_back(s); };
    const StepObserver observer = what.csv ? keep : print;
    const bool warnOnError = what.csv;
    DrawOptions options;
    options.warning = [warnOnError, &out] {
        const std::string warning =
            std::string("warning: ") + kSlopeWarningFirst + " / " + kSlopeWarningSecond;
        if (warnOnError) {
            std::fprintf(stderr, "%s\n", warning.c_str());
        } else {
            out.AppendLine(warning);
        }
    };
    if (what.steps) options.onStep = observer;
    options.path = path;
    try {
        Draw(what.line ? Shape::Line : Shape::Circle, target, options);
    } catch (const ComputationError& e) {
        return e.what();
    }
    return std::nullopt;
}

void PrintCsv(Table table, const std::vector<WalkStep>& walked, StandardOutput& out) {
    StandardOutputBuffer buffer(out);
    std::ostream csv(&buffer);
    inspect::WriteCsv(csv, inspect::TraceTable(table, walked));
}

}  // namespace rastrel::trace
