// rastrel-trace: draws one line or circle with the program's own rasterisers
// and prints every pixel it plots, or the table of its walk (as text or CSV),
// and can save the canvas as the program would show it.

#include <QCoreApplication>
#include <QImage>
#include <cstdio>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "PixelPrinter.h"
#include "TraceFormat.h"
#include "TraceOptions.h"
#include "canvas/MemorySurface.h"
#include "canvas/Plotting.h"
#include "draw/Draw.h"
#include "inspect/StepTable.h"
#include "model/ShownText.h"
#include "scenario/Scenario.h"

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

// Draws the shape on the target. With `steps`, the walk's table is printed
// as it goes or, for CSV, its steps kept in `walked`. Gives the message of a
// failure, nothing when drawn; what was drawn before a failure stays.
std::optional<std::string> Draw(const trace::TraceRequest& r, const PlotTarget& target,
                                std::vector<WalkStep>& walked) {
    const trace::Table table = TableFor(r);
    int stepIndex = 0;
    const StepObserver print = [&](const WalkStep& s) {
        if (stepIndex == 0) std::printf("%s\n", trace::StepsHeader(table).c_str());
        std::printf("%s\n", trace::StepsRow(table, s, stepIndex++).c_str());
    };
    const StepObserver keep = [&](const WalkStep& s) { walked.push_back(s); };
    const StepObserver observer = r.csv ? keep : print;
    // Standard output holds nothing but the table when it is CSV.
    std::FILE* notes = r.csv ? stderr : stdout;
    DrawOptions options;
    options.warning = [notes] {
        std::fprintf(notes, "warning: %s / %s\n", kSlopeWarningFirst, kSlopeWarningSecond);
    };
    if (r.steps) options.onStep = observer;
    try {
        Draw(r.line ? Shape::Line : Shape::Circle, target, options);
    } catch (const ComputationError& e) {
        return e.what();
    }
    return std::nullopt;
}

// The canvas as an image over its pixels, for writing it as a PNG file.
QImage ImageOf(MemorySurface& canvas) {
    const GridSurface::Memory m = canvas.PixelMemory();
    return QImage(reinterpret_cast<const uchar*>(m.bits), m.width, m.height,
                  static_cast<qsizetype>(m.stride) * 4, QImage::Format_RGB32);
}

int Trace(trace::TraceRequest& r) {
    std::optional<MemorySurface> canvas;
    try {
        canvas.emplace(r.canvasWidth, r.canvasHeight);
    } catch (const std::bad_alloc&) {
        PrintFailure("out of memory for a canvas of " + std::to_string(r.canvasWidth) + "x" +
                     std::to_string(r.canvasHeight) + " pixels");
        return kFailed;
    }
    MemorySurface& image = *canvas;
    image.SetBackColour(r.background);
    image.SetDrawColour(r.drawing);
    DrawingParams& params = r.params;
    SetOrigin(params, image);
    DrawAxes(image);

    // Pixels are printed as they are plotted; the table of the walk replaces them.
    trace::PixelPrinter printer(image, stdout, ToFloat32(params.OriginX),
                                ToFloat32(params.OriginY));
    RasterSurface& surface = r.steps ? static_cast<RasterSurface&>(image) : printer;
    std::vector<WalkStep> walked;
    const std::optional<std::string> failure = Draw(r, PlotTarget{params, surface}, walked);
    if (r.csv) inspect::WriteCsv(std::cout, inspect::TraceTable(TableFor(r), walked));
    std::cout.flush();
    if (failure) PrintFailure(*failure);
    if (!r.csv) std::printf("thickness %d\n", params.Thickness);
    std::fflush(stdout);

    if (!r.png.isEmpty() && !ImageOf(image).save(r.png, "PNG")) {
        PrintFailure("could not write " + ShortenForMessage(r.png.toStdString()));
        return kFailed;
    }
    return failure ? kFailed : 0;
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
    } catch (const scenario::ScenarioError& e) {
        PrintFailure(scenario::ShownMessage(e));  // the input given cannot be used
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
