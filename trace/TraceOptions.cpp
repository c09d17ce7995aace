/*
 * Turns the command line into a TraceRequest. The constructor registers a table of options with
 * the Qt parser, and Read parses the arguments, answers help and version first, then checks the
 * shape and the given values. Start values come from a scenario file or from the defaults, and the
 * given options are laid over them last, so an option wins over the file. A refused argument is
 * thrown as a UsageError.
 */
#include "TraceOptions.h"

#include <QFile>
#include <charconv>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "model/ComputationError.h"
#include "model/ShownText.h"
#include "model/VariantValue.h"
#include "ScenarioInput.h"

namespace rastrel::trace {
namespace {

// Each row becomes one QCommandLineOption. The readers below ask for an option by the same name,
// so a renamed row must be renamed there too.
struct OptionRow {
    const char* name;
    const char* description;
    const char* valueName;  // null for a switch
};

// The limits and the 3 seconds are plain text here, while the checks use kWidestPen,
// kMaxCanvasSide and kInputWait: a changed constant needs its text changed as well.
constexpr OptionRow kOptions[] = {
    {"x0", "Start x of the line, centre x of the circle, as typed.", "TEXT"},
    {"y0", "Start y of the line, centre y of the circle, as typed.", "TEXT"},
    {"x1", "End x of the line, as typed.", "TEXT"},
    {"y1", "End y of the line, a number from -32768 to 32767.", "NUMBER"},
    {"radius", "Circle radius, a number from -32768 to 32767.", "NUMBER"},
    {"thickness",
     "Pen width, a number from -32768 to 15; a width of 1 or less draws one pixel wide.", "NUMBER"},
    {"algo",
     "Line algorithm: \"Simple Algorithm\", \"DDA Algorithm\" or \"Bresenhams Algorithm\", "
     "or simple, dda or bresenham in any case.",
     "TEXT"},
    {"pen",
     "Pen: \"Pixel Replication\" or \"Rectangular Pen\", or replication or rectangular in any "
     "case.",
     "TEXT"},
    {"steps", "Print the table of the walk instead of the pixels.", nullptr},
    {"csv",
     "With --steps, write the table as CSV (RFC 4180, a header row) and nothing else to standard "
     "output: the slope warning goes to standard error and the width is not printed.",
     nullptr},
    {"scenario",
     "Draw from a scenario file (.rastrel.json): its shape, values and canvas colours; the shape "
     "argument and the options given override the file. A pipe (such as /dev/stdin) is read "
     "as it comes, for at most 3 seconds.",
     "FILE"},
    {"png",
     "Also save the canvas with its axes as a PNG file, which replaces an old file only once it "
     "is whole. What is not a regular file is left as it is, but for a device or pipe named in "
     "/dev/ (such as /dev/stdout), which is written through.",
     "FILE"},
    {"canvas", "Canvas size, each side 1 to 16384 pixels (default 640x480).", "WxH"},
};

// The defaults are spelled out by hand, while ReadStart takes them from InitDefaults, so the two
// must be kept in step.
constexpr const char* kDescription =
    "Draws a line or a circle with the rasterisers of Rastrel and prints, in order, every pixel\n"
    "it plots (x y, Cartesian, y upwards), then the pen width after the drawing.\n"
    "Parameters start at the program's defaults: line (0,0)-(100,100), circle of radius 50\n"
    "about (0,0), width 1, Bresenhams Algorithm, Rectangular Pen; with --scenario, at the\n"
    "file's values. Options given override them. Numbers are read as the program reads typed\n"
    "text (\"+5\", \" 5\", \"5.0\", \"5e0\") and rounded half to even.\n"
    "Exit status: 0 drawn, 1 a computation failed (what was drawn before is printed) or an\n"
    "output could not be written, 2 usage, or a scenario file that cannot be used.";

// A choice held as its caption, also given by a short form in any case.
struct Choice {
    // Matched exactly, and what ReadChoice returns whichever form was typed.
    const char* caption;
    // Must be in lower case, since SameLetters lowers only the typed text.
    const char* shortForm;
};

constexpr Choice kAlgorithms[] = {
    {choice::kSimple, "simple"}, {choice::kDDA, "dda"}, {choice::kBresenham, "bresenham"}};
constexpr Choice kPens[] = {{choice::kPixelReplication, "replication"},
                            {choice::kRectangularPen, "rectangular"}};

// The value as an error message quotes it.
std::string Quoted(const std::string& value) { return "'" + ShortenForMessage(value) + "'"; }

// `what` completes the sentence after "is not", as in "is not a number from -32768 to 32767". As
// this never returns, ReadChoice may end with it and ReadInt16 may use its value after it.
[[noreturn]] void Refuse(const QString& option, const std::string& value, const std::string& what) {
    throw UsageError{"--" + option.toStdString() + ": " + Quoted(value) + " is not " + what};
}

// Lowers only A to Z, whatever the locale. "DDA" and "Dda" match "dda", but " dda" does not, as
// spaces are kept.
bool SameLetters(const std::string& typed, const char* shortForm) {
    std::string lower = typed;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower == shortForm;
}

std::string ReadChoice(const QString& option, const std::string& typed,
                       std::span<const Choice> choices) {
    for (const Choice& c : choices)
        if (typed == c.caption || SameLetters(typed, c.shortForm)) return c.caption;
    // Nothing matched: the message lists both forms from the table, so a new choice appears in it
    // by itself.
    std::string captions, shortForms;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Three choices read "simple, dda or bresenham" and two read "replication or rectangular".
        const char* separator = i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ";
        // One operand has to be a std::string, as two char pointers cannot be added.
        captions += separator + std::string("\"") + choices[i].caption + "\"";
        shortForms += separator + std::string(choices[i].shortForm);
    }
    Refuse(option, typed, "one of " + captions + " (or " + shortForms + " in any case)");
}

// A number as the program reads a typed one, rounded half to even to 16
// bits, and at most `highest`.
std::int16_t ReadInt16(const QString& option, const std::string& typed, std::int16_t highest,
                       const std::string& what) {
    // Stays empty when the conversion throws, so unreadable text and a number that is too high get
    // the same refusal.
    std::optional<std::int16_t> value;
    try {
        value = ToInt16(VariantValue::Text(typed));
    } catch (const ComputationError&) {
    }
    // Only the upper end needs a test, because the type itself stops at -32768. A thickness of -5
    // therefore passes.
    if (!value || *value > highest) Refuse(option, typed, what);
    return *value;
}

// One side of the canvas: decimal digits only, 1 to kMaxCanvasSide.
std::optional<int> ReadSide(std::string_view digits) {
    // from_chars would accept a leading minus, so the first character must be a digit. The empty
    // width of "x480" ends here too.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    int side = 0;
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), side);
    // A number too large for an int sets the error code, and trailing text such as the "px" of
    // "480px" leaves the pointer short of the end.
    if (res.ec != std::errc() || res.ptr != digits.data() + digits.size()) return std::nullopt;
    if (side < 1 || side > kMaxCanvasSide) return std::nullopt;
    return side;
}

std::pair<int, int> ReadCanvas(const std::string& typed) {
    // Splits at the first small x: "640x480x2" leaves "480x2" as the height, which ReadSide
    // refuses, and "640X480" has no separator at all.
    const std::size_t x = typed.find('x');
    const std::string_view text = typed;
    const auto width = x == std::string::npos ? std::nullopt : ReadSide(text.substr(0, x));
    const auto height = x == std::string::npos ? std::nullopt : ReadSide(text.substr(x + 1));
    if (!width || !height)
        Refuse("canvas", typed,
               "a size from 1x1 to " + std::to_string(kMaxCanvasSide) + "x" +
                   std::to_string(kMaxCanvasSide) + " pixels, such as 640x480");
    return {*width, *height};
}

// The shape argument: true for a line; nothing when it is left out for a
// scenario's shape.
std::optional<bool> ReadShape(const QStringList& positional, bool scenario) {
    if (positional.size() == 1 && (positional[0] == "line" || positional[0] == "circle"))
        return positional[0] == "line";
    if (positional.size() > 1) throw UsageError{"draw one shape: line or circle"};
    if (positional.empty()) {
        if (scenario) return std::nullopt;
        throw UsageError{"say which shape to draw: line or circle"};
    }
    // Exactly one word is left here, and it is neither shape. The match is exact, so "Line" is
    // refused.
    throw UsageError{Quoted(positional[0].toStdString()) + " is not a shape: say line or circle"};
}

// The drawing's values given as options, each read and checked, to be
// applied over the start values.
struct GivenValues {
    // An empty field means the option was not given. These three carry the typed text on without
    // the range check that y1 gets.
    std::optional<VariantValue> x0, y0, x1;
    std::optional<std::int16_t> y1, radius, thickness;
    std::optional<std::string> algo, pen;
};

GivenValues ReadGivenValues(const QCommandLineParser& parser) {
    // Tells an absent option from one given an empty value: "--x0=" yields empty text, not
    // nothing.
    const auto given = [&](const char* name) -> std::optional<std::string> {
        if (!parser.isSet(name)) return std::nullopt;
        return parser.value(name).toStdString();
    };
    GivenValues g;
    if (const auto v = given("x0")) g.x0 = VariantValue::Text(*v);
    if (const auto v = given("y0")) g.y0 = VariantValue::Text(*v);
    if (const auto v = given("x1")) g.x1 = VariantValue::Text(*v);
    const std::string anyNumber = "a number from -32768 to 32767";
    if (const auto v = given("y1")) g.y1 = ReadInt16("y1", *v, INT16_MAX, anyNumber);
    if (const auto v = given("radius")) g.radius = ReadInt16("radius", *v, INT16_MAX, anyNumber);
    if (const auto v = given("thickness"))
        g.thickness = ReadInt16("thickness", *v, kWidestPen,
                                "a pen width from -32768 to " + std::to_string(kWidestPen) +
                                    " (1 or less draws one pixel wide)");
    if (const auto v = given("algo")) g.algo = ReadChoice("algo", *v, kAlgorithms);
    if (const auto v = given("pen")) g.pen = ReadChoice("pen", *v, kPens);
    return g;
}

// Touches only the fields that were given, and does not look at the shape: a radius given with a
// line is stored as well.
void ApplyGiven(const GivenValues& g, DrawingParams& p) {
    if (g.x0) p.X0 = *g.x0;
    if (g.y0) p.Y0 = *g.y0;
    if (g.x1) p.X1 = *g.x1;
    if (g.y1) p.Y1 = *g.y1;
    if (g.radius) p.Radius = *g.radius;
    if (g.thickness) p.Thickness = *g.thickness;
    if (g.algo) p.LineAlgo = *g.algo;
    if (g.pen) p.PenPrimitive = *g.pen;
}

// What the drawing starts from: the scenario file, or the program's start-up
// values when none is given.
scenario::TraceStart ReadStart(const QCommandLineParser& parser) {
    if (parser.isSet("scenario")) {
        const QString file = parser.value("scenario");
        // "--scenario=" counts as set although it names no file.
        if (file.isEmpty()) throw UsageError{"--scenario: say which file to draw from"};
        // Encodes the name as the file system expects it, since ReadScenarioStart takes bytes.
        return ReadScenarioStart(QFile::encodeName(file).toStdString());
    }
    // The shape is not set here: without a scenario, ReadShape has already insisted on one, so
    // Read does not use start.line.
    scenario::TraceStart start;
    InitDefaults(start.params);
    start.background = kCanvasGrey;
    start.drawing = kBlack;
    return start;
}

}  // namespace

TraceOptions::TraceOptions() {
    parser_.setApplicationDescription(kDescription);
    parser_.addHelpOption();
    parser_.addVersionOption();
    // This only feeds the help text. ReadShape does the checking.
    parser_.addPositionalArgument(
        "shape", "line or circle; with --scenario, the file's shape when left out");
    for (const OptionRow& row : kOptions) {
        QCommandLineOption option(QString::fromUtf8(row.name), QString::fromUtf8(row.description));
        // A value name is what makes Qt expect a value after the option; without one it stays a
        // switch.
        if (row.valueName) option.setValueName(QString::fromUtf8(row.valueName));
        parser_.addOption(option);
    }
}

TraceRequest TraceOptions::Read(const QStringList& arguments) {
    // parse() only reports a failure, where process() would print a message and end the program
    // itself.
    if (!parser_.parse(arguments)) {
        const QStringList unknown = parser_.unknownOptionNames();
        if (!unknown.isEmpty())
            throw UsageError{"unknown option " + Quoted(unknown.first().toStdString())};
        throw UsageError{parser_.errorText().toStdString()};  // names only known options
    }
    TraceRequest r;
    // Answered before the shape is checked, so help works with no shape given. An unknown option
    // has already failed above.
    if (parser_.isSet("help") || parser_.isSet("help-all")) {
        r.help = true;
        return r;
    }
    if (parser_.isSet("version")) {
        r.version = true;
        return r;
    }
    // Every option is checked before the scenario file is read.
    const std::optional<bool> line =
        ReadShape(parser_.positionalArguments(), parser_.isSet("scenario"));
    const GivenValues given = ReadGivenValues(parser_);
    r.steps = parser_.isSet("steps");
    r.csv = parser_.isSet("csv");
    if (r.csv && !r.steps)
        throw UsageError{"--csv writes the table of the walk: give it with --steps"};
    // value() is empty for an option that was not given, which the request takes as nowhere.
    r.png = parser_.value("png");
    // Without the option, the request keeps its own 640 by 480.
    if (parser_.isSet("canvas"))
        std::tie(r.canvasWidth, r.canvasHeight) = ReadCanvas(parser_.value("canvas").toStdString());

    scenario::TraceStart start = ReadStart(parser_);
    // A shape on the command line wins over the scenario's.
    r.line = line.value_or(start.line);
    r.params = std::move(start.params);
    // Set after the start values are moved in, which would overwrite it, so that it agrees with
    // r.line when the argument overrides the file's shape.
    r.params.ShapeMode = r.line ? choice::kLine : choice::kCircle;
    ApplyGiven(given, r.params);
    r.background = start.background;
    r.drawing = start.drawing;
    return r;
}

}  // namespace rastrel::trace
