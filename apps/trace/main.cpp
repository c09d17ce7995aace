// rastrel-trace: draws one line or circle with the program's own rasterisers
// and prints every pixel it plots, or the table of its walk, and can save the
// canvas as the program would show it.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "TraceFormat.h"
#include "canvas/Plotting.h"
#include "canvas/QImageSurface.h"
#include "canvas/RecordedPixels.h"
#include "canvas/RecordingSurface.h"
#include "model/DrawingParams.h"
#include "raster/CircleDraw.h"
#include "raster/LineDraw.h"

namespace {

using namespace rastrel;

constexpr int kUsageError = 2;

// Writes to stderr, so stdout holds nothing but drawing output. As it does not return, the code
// after each check can use the checked value. It is called only before the canvas is created.
[[noreturn]] void UsageError(const QCommandLineParser& parser, const QString& message) {
    std::fprintf(stderr, "rastrel-trace: %s\n\n%s", qPrintable(message), qPrintable(parser.helpText()));
    std::exit(kUsageError);
}

// Takes a plain integer only: "+5", " 5" and "5.0" give nothing. The range is tested on the int,
// so 40000 is refused and not wrapped by the cast.
std::optional<std::int16_t> ParseInt16(const QString& text) {
    const std::string s = text.toStdString();
    int value = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), value);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
    if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// The direct table, with its exact y, serves every line algorithm but Bresenham's, whose table
// shows the decision value instead.
trace::Table TableFor(bool line, const std::string& algo) {
    if (!line) return trace::Table::Circle;
    return algo == choice::kBresenham ? trace::Table::BresenhamLine : trace::Table::DirectLine;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("rastrel-trace");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Draws a line or a circle with the rasterisers of Rastrel and prints, in order, every pixel\n"
        "it plots (x y, Cartesian, y upwards), then the pen width after the drawing.\n"
        "Parameters start at the program's defaults: line (0,0)-(100,100), circle of radius 50\n"
        "about (0,0), width 1, Bresenhams Algorithm, Rectangular Pen.\n"
        "Exit status: 0 drawn, 1 a computation failed (what was drawn before is printed), 2 usage.");
    parser.addHelpOption();
    parser.addPositionalArgument("shape", "line or circle");
    const QCommandLineOption x0(QStringLiteral("x0"), "Start x of the line, centre x of the circle, as typed.", "TEXT");
    const QCommandLineOption y0(QStringLiteral("y0"), "Start y of the line, centre y of the circle, as typed.", "TEXT");
    const QCommandLineOption x1(QStringLiteral("x1"), "End x of the line, as typed.", "TEXT");
    const QCommandLineOption y1(QStringLiteral("y1"), "End y of the line; rounded half to even to 16 bits.", "TEXT");
    const QCommandLineOption radius(QStringLiteral("radius"), "Circle radius, a 16-bit integer.", "N");
    const QCommandLineOption thickness(QStringLiteral("thickness"), "Pen width, a 16-bit integer.", "N");
    const QCommandLineOption algo(QStringLiteral("algo"), "Line algorithm: \"Simple Algorithm\", \"DDA Algorithm\" "
                                            "or \"Bresenhams Algorithm\".", "TEXT");
    const QCommandLineOption pen(QStringLiteral("pen"), "Pen: \"Pixel Replication\" or \"Rectangular Pen\".", "TEXT");
    const QCommandLineOption steps(QStringLiteral("steps"), "Print the table of the walk instead of the pixels.");
    const QCommandLineOption png(QStringLiteral("png"), "Also save the canvas with its axes as a PNG file.", "FILE");
    const QCommandLineOption canvas(QStringLiteral("canvas"), "Canvas size for --png (default 640x480).", "WxH", "640x480");
    parser.addOptions({x0, y0, x1, y1, radius, thickness, algo, pen, steps, png, canvas});
    // process() handles --help and malformed options by printing and ending the program, so what
    // follows only has to judge the values.
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() != 1 || (args[0] != "line" && args[0] != "circle"))
        UsageError(parser, "say which shape to draw: line or circle");
    const bool line = args[0] == "line";

    DrawingParams params;
    InitDefaults(params);
    params.ShapeMode = line ? choice::kLine : choice::kCircle;
    // These three coordinates are stored as typed, without a check. Y1 is a 16-bit field, so its
    // text has to be converted below, and a failure there counts as a usage error.
    if (parser.isSet(x0)) params.X0 = VariantValue::Text(parser.value(x0).toStdString());
    if (parser.isSet(y0)) params.Y0 = VariantValue::Text(parser.value(y0).toStdString());
    if (parser.isSet(x1)) params.X1 = VariantValue::Text(parser.value(x1).toStdString());
    if (parser.isSet(y1)) {
        try {
            params.Y1 = ToInt16(VariantValue::Text(parser.value(y1).toStdString()));
        } catch (const ComputationError& e) {
            UsageError(parser, QString("--y1: ") + e.what());
        }
    }
    // Both options share one loop, through pointers to the option and to the field it fills; an
    // option not given leaves the default in place.
    for (const auto& [option, field] : {std::pair{&radius, &params.Radius}, std::pair{&thickness, &params.Thickness}}) {
        if (!parser.isSet(*option)) continue;
        const auto value = ParseInt16(parser.value(*option));
        if (!value) UsageError(parser, "--" + option->names().first() + " takes an integer from -32768 to 32767");
        *field = *value;
    }
    if (parser.isSet(algo)) params.LineAlgo = parser.value(algo).toStdString();
    if (parser.isSet(pen)) params.PenPrimitive = parser.value(pen).toStdString();

    // The option has a default, so there is always text to match. Five digits at most keep toInt()
    // within range, and the tests below refuse a zero side such as 0x480.
    const auto size = QRegularExpression("^(\\d{1,5})x(\\d{1,5})$").match(parser.value(canvas));
    if (!size.hasMatch() || size.captured(1).toInt() < 1 || size.captured(2).toInt() < 1)
        UsageError(parser, "--canvas takes a size such as 640x480");

    QImageSurface image(size.captured(1).toInt(), size.captured(2).toInt());
    SetOrigin(params, image);
    // The axes go straight to the image before the recorder is wrapped around it, so they appear
    // in the PNG but not among the printed pixels.
    DrawAxes(image);
    RecordingSurface recorder(image);
    const PlotTarget target{params, recorder};

    const bool showSteps = parser.isSet(steps);
    const trace::Table table = TableFor(line, params.LineAlgo);
    int stepIndex = 0;
    // The heading is printed with the first step, so a drawing that fails before any step prints
    // no empty table. Rows are printed as the walk goes, not collected.
    const StepObserver observer = [&](const WalkStep& s) {
        if (stepIndex == 0) std::printf("%s\n", trace::StepsHeader(table).c_str());
        std::printf("%s\n", trace::StepsRow(table, s, stepIndex++).c_str());
    };

    int status = 0;
    try {
        if (line) {
            // The warning goes to stdout while the line is being drawn. Without --steps the pixels
            // are printed only after the drawing, so it stands before them.
            LineDraw lines(target, [] {
                std::printf("warning: %s / %s\n", kSlopeWarningFirst, kSlopeWarningSecond);
                std::fflush(stdout);
            });
            if (showSteps) lines.onStep = observer;
            DrawLine(lines);
        } else {
            CircleDraw circles(target);
            if (showSteps) circles.onStep = observer;
            DrawCircle(circles);
        }
    } catch (const ComputationError& e) {
        // Flushing first keeps the rows already printed ahead of the error when both streams go to
        // the same place. The run then goes on: the pixels recorded so far, the pen width and the
        // PNG still follow, and the status becomes 1.
        std::fflush(stdout);
        std::fprintf(stderr, "error: %s\n", e.what());
        status = 1;
    }

    if (!showSteps) {
        for (const CartesianPixel p : CartesianPixels(params, recorder)) std::printf("%d %d\n", p.x, p.y);
    }
    // Read from the parameters after the drawing, so it shows the width the drawing left there,
    // which need not be the one asked for.
    std::printf("thickness %d\n", params.Thickness);
    std::fflush(stdout);

    // The picture is saved even after a failed computation and then shows what was drawn up to
    // that point. A failed write gives 1 whatever the drawing's status was.
    if (parser.isSet(png) && !image.Image().save(parser.value(png), "PNG")) {
        std::fprintf(stderr, "error: could not write %s\n", qPrintable(parser.value(png)));
        return 1;
    }
    return status;
}
