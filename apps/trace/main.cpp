// rastrel-trace: draws one line or circle with the program's own rasterisers
// and prints every pixel it plots, or the table of its walk, and can save the
// canvas as the program would show it.

#include <QCoreApplication>
#include <cstdio>
#include <new>
#include <string>

#include "PixelPrinter.h"
#include "TraceFormat.h"
#include "TraceOptions.h"
#include "canvas/Plotting.h"
#include "canvas/QImageSurface.h"
#include "model/ShownText.h"
#include "raster/CircleDraw.h"
#include "raster/LineDraw.h"

namespace {

using namespace rastrel;

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

trace::Table TableFor(const trace::TraceRequest& r) {
    if (!r.line) return trace::Table::Circle;
    return r.params.LineAlgo == choice::kBresenham ? trace::Table::BresenhamLine
                                                   : trace::Table::DirectLine;
}

void PrintFailure(const std::string& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "error: %s\n", message.c_str());
}

// Draws the shape on the target; with `steps`, prints the walk's table as it
// goes. A failure is reported and gives status 1; what was drawn stays.
int Draw(const trace::TraceRequest& r, const PlotTarget& target) {
    const trace::Table table = TableFor(r);
    int stepIndex = 0;
    const StepObserver observer = [&](const WalkStep& s) {
        if (stepIndex == 0) std::printf("%s\n", trace::StepsHeader(table).c_str());
        std::printf("%s\n", trace::StepsRow(table, s, stepIndex++).c_str());
    };
    try {
        if (r.line) {
            LineDraw lines(target, [] {
                std::printf("warning: %s / %s\n", kSlopeWarningFirst, kSlopeWarningSecond);
            });
            if (r.steps) lines.onStep = observer;
            DrawLine(lines);
        } else {
            CircleDraw circles(target);
            if (r.steps) circles.onStep = observer;
            DrawCircle(circles);
        }
    } catch (const ComputationError& e) {
        PrintFailure(e.what());
        return kFailed;
    }
    return 0;
}

int Trace(trace::TraceRequest& r) {
    QImageSurface image(r.canvasWidth, r.canvasHeight);
    if (image.Width() != r.canvasWidth || image.Height() != r.canvasHeight) {
        PrintFailure("out of memory for a canvas of " + std::to_string(r.canvasWidth) + "x" +
                     std::to_string(r.canvasHeight) + " pixels");
        return kFailed;
    }
    DrawingParams& params = r.params;
    SetOrigin(params, image);
    DrawAxes(image);

    // Pixels are printed as they are plotted; the table of the walk replaces them.
    trace::PixelPrinter printer(image, stdout, ToFloat32(params.OriginX),
                                ToFloat32(params.OriginY));
    RasterSurface& surface = r.steps ? static_cast<RasterSurface&>(image) : printer;
    const int status = Draw(r, PlotTarget{params, surface});
    std::printf("thickness %d\n", params.Thickness);
    std::fflush(stdout);

    if (!r.png.isEmpty() && !image.Image().save(r.png, "PNG")) {
        PrintFailure("could not write " + ShortenForMessage(r.png.toStdString()));
        return kFailed;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("rastrel-trace");

    trace::TraceOptions options;
    trace::TraceRequest request;
    try {
        request = options.Read(QCoreApplication::arguments());
    } catch (const trace::UsageError& e) {
        std::fprintf(stderr, "rastrel-trace: %s\n\n%s", e.message.c_str(),
                     qPrintable(options.HelpText()));
        return kUsageError;
    }
    if (request.help) {
        std::fputs(qPrintable(options.HelpText()), stdout);
        return 0;
    }
    try {
        return Trace(request);
    } catch (const std::bad_alloc&) {
        PrintFailure("out of memory");
        return kFailed;
    }
}
