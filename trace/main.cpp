// rastrel-trace: draws one line or circle with the program's own rasterisers
// and prints every pixel it plots, or the table of its walk (as text or CSV),
// and can save the canvas as the program would show it.

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <unistd.h>

#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "OutputFile.h"
#include "StandardOutput.h"
#include "TracePrinting.h"
#include "TraceOptions.h"
#include "Version.h"
#include "canvas/MemorySurface.h"
#include "canvas/Plotting.h"
#include "scenario/Scenario.h"

namespace {

using namespace rastrel;

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

// Everything printed on standard output goes through this one buffer.
trace::StandardOutput& Out() {
    static trace::StandardOutput out(STDOUT_FILENO,
                                     trace::DescriptorName(STDOUT_FILENO, "standard output"));
    return out;
}

// What was printed comes first, then the failure.
void PrintFailure(const std::string& message) {
    Out().Flush();
    std::fprintf(stderr, "error: %s\n", message.c_str());
}

// The canvas as the bytes of a PNG file.
QByteArray PngOf(MemorySurface& canvas) {
    const GridSurface::Memory m = canvas.PixelMemory();
    const QImage image(reinterpret_cast<const uchar*>(m.bits), m.width, m.height,
                       static_cast<qsizetype>(m.stride) * 4, QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) bytes.clear();
    return bytes;
}

// Saves the canvas as --png asks; gives the message of a failure.
std::optional<std::string> SavePng(MemorySurface& canvas, const std::string& path) {
    const std::string file = trace::ShownPath(path);
    const QByteArray png = PngOf(canvas);
    if (png.isEmpty()) return file + ": cannot be written: the picture could not be made";
    const std::optional<std::string> failed = trace::WriteOutputFile(
        path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    if (failed) return file + ": " + *failed;
    return std::nullopt;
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

    std::vector<WalkStep> walked;
    const trace::Printing what{r.line, r.steps, r.csv, !r.png.isEmpty()};
    const std::optional<std::string> failure =
        trace::DrawPrinting(what, params, image, Out(), walked);
    if (r.csv) trace::PrintCsv(trace::TableFor(r.line, params), walked, Out());
    if (failure) PrintFailure(*failure);
    if (!r.csv) Out().AppendLine("thickness " + std::to_string(params.Thickness));
    Out().Flush();

    // Before standard output is closed, for a --png=/dev/stdout.
    bool failed = failure.has_value();
    if (!r.png.isEmpty()) {
        if (const auto notSaved = SavePng(image, QFile::encodeName(r.png).toStdString())) {
            PrintFailure(*notSaved);
            failed = true;
        }
    }
    return failed ? kFailed : 0;
}

// Closes standard output, where the last write may fail; says so.
int Finish(int status) {
    Out().Close();
    if (!Out().Failure()) return status;
    std::fprintf(stderr, "error: %s\n", Out().Failure()->c_str());
    return status == 0 ? kFailed : status;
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
        Out().Append(options.HelpText().toStdString());
        return Finish(0);
    }
    if (request.version) {
        Out().AppendLine(std::string("rastrel-trace ") + kVersion);
        return Finish(0);
    }
    try {
        return Finish(Trace(request));
    } catch (const std::bad_alloc&) {
        PrintFailure("out of memory");
        return Finish(kFailed);
    }
}
