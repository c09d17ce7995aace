/*
 * Turns a command line into a TraceRequest, or throws UsageError with the reason it cannot. The
 * constructor registers the option table with the parser; Read then parses, settles the shape,
 * loads the defaults and overwrites only the fields whose options were given. The coordinates x0,
 * y0 and x1 are kept as typed text, while the other numbers, the choices and the canvas size are
 * checked and converted on the way. Printing and exit codes are left to the caller.
 */
#include "TraceOptions.h"

#include <charconv>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "model/ComputationError.h"
#include "model/ShownText.h"
#include "model/VariantValue.h"

namespace rastrel::trace {
namespace {

struct OptionRow {
    const char* name;
    const char* description;
    const char* valueName;  // null for a switch
};

// Read looks the options up by these same names as strings, so a name has to change in both
// places; otherwise the option would count as not given.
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
    {"png", "Also save the canvas with its axes as a PNG file.", "FILE"},
    {"canvas", "Canvas size, each side 1 to 16384 pixels (default 640x480).", "WxH"},
};

constexpr const char* kDescription =
    "Draws a line or a circle with the rasterisers of Rastrel and prints, in order, every pixel\n"
    "it plots (x y, Cartesian, y upwards), then the pen width after the drawing.\n"
    "Parameters start at the program's defaults: line (0,0)-(100,100), circle of radius 50\n"
    "about (0,0), width 1, Bresenhams Algorithm, Rectangular Pen. Numbers are read as the\n"
    "program reads typed text (\"+5\", \" 5\", \"5.0\", \"5e0\") and rounded half to even.\n"
    "Exit status: 0 drawn, 1 a computation failed (what was drawn before is printed),\n"
    "2 usage.";

// A choice held as its caption, also given by a short form in any case.
struct Choice {
    const char* caption;
    const char* shortForm;
};

constexpr Choice kAlgorithms[] = {
    {choice::kSimple, "simple"}, {choice::kDDA, "dda"}, {choice::kBresenham, "bresenham"}};
constexpr Choice kPens[] = {{choice::kPixelReplication, "replication"},
                            {choice::kRectangularPen, "rectangular"}};

// The value as an error message quotes it.
std::string Quoted(const std::string& value) { return "'" + ShortenForMessage(value) + "'"; }

// It never returns, which is why ReadChoice can end on it and why ReadInt16 and ReadCanvas may
// read their optionals after it. A bad --y1 reads: --y1: 'abc' is not a number from -32768 to
// 32767.
[[noreturn]] void Refuse(const QString& option, const std::string& value, const std::string& what) {
    throw UsageError{"--" + option.toStdString() + ": " + Quoted(value) + " is not " + what};
}

// Only A to Z are lowered, whatever the locale. The typed text alone is changed, so the short
// forms in the tables must be lower case to match at all.
bool SameLetters(const std::string& typed, const char* shortForm) {
    std::string lower = typed;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower == shortForm;
}

// Returns the caption even when the short form was typed, so the parameters hold one spelling:
// "DDA" and "dda" both give choice::kDDA. A caption itself has to match letter for letter.
std::string ReadChoice(const QString& option, const std::string& typed,
                       std::span<const Choice> choices) {
    for (const Choice& c : choices)
        if (typed == c.caption || SameLetters(typed, c.shortForm)) return c.caption;
    std::string captions, shortForms;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Three choices are joined as "a, b or c", two as "a or b".
        const char* separator = i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ";
        captions += separator + std::string("\"") + choices[i].caption + "\"";
        shortForms += separator + std::string(choices[i].shortForm);
    }
    Refuse(option, typed, "one of " + captions + " (or " + shortForms + " in any case)");
}

// A number as the program reads a typed one, rounded half to even to 16
// bits, and at most `highest`.
std::int16_t ReadInt16(const QString& option, const std::string& typed, std::int16_t highest,
                       const std::string& what) {
    std::optional<std::int16_t> value;
    try {
        // A failed conversion leaves the value empty, so it ends in the same refusal as a number
        // above the limit. With a highest of 15, 16 is refused but -3 passes, as there is no lower
        // bound beyond the 16-bit range.
        value = ToInt16(VariantValue::Text(typed));
    } catch (const ComputationError&) {
    }
    if (!value || *value > highest) Refuse(option, typed, what);
    return *value;
}

// One side of the canvas: decimal digits only, 1 to kMaxCanvasSide.
std::optional<int> ReadSide(std::string_view digits) {
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    int side = 0;
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), side);
    // The pointer test refuses trailing text: "640px" stops at the p. A number too large for int
    // sets the error code instead.
    if (res.ec != std::errc() || res.ptr != digits.data() + digits.size()) return std::nullopt;
    if (side < 1 || side > kMaxCanvasSide) return std::nullopt;
    return side;
}

std::pair<int, int> ReadCanvas(const std::string& typed) {
    // The text is split at the first x, so "640x480x2" leaves "480x2" for the height, which
    // ReadSide refuses. Without an x both sides stay empty and end in the same message.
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

// The shape is matched in lower case only. A single word that is neither shape passes the two
// count tests and is quoted in the last message.
bool ReadShape(const QStringList& positional) {
    if (positional.size() == 1 && (positional[0] == "line" || positional[0] == "circle"))
        return positional[0] == "line";
    if (positional.size() > 1) throw UsageError{"draw one shape: line or circle"};
    if (positional.empty()) throw UsageError{"say which shape to draw: line or circle"};
    throw UsageError{Quoted(positional[0].toStdString()) + " is not a shape: say line or circle"};
}

}  // namespace

TraceOptions::TraceOptions() {
    parser_.setApplicationDescription(kDescription);
    parser_.addHelpOption();
    parser_.addPositionalArgument("shape", "line or circle");
    for (const OptionRow& row : kOptions) {
        QCommandLineOption option(QString::fromUtf8(row.name), QString::fromUtf8(row.description));
        // Giving the option a value name is what makes the parser expect a value after it; without
        // one it is a plain switch.
        if (row.valueName) option.setValueName(QString::fromUtf8(row.valueName));
        parser_.addOption(option);
    }
}

TraceRequest TraceOptions::Read(const QStringList& arguments) {
    // parse() only reports a failure, whereas process() would print it and end the program itself;
    // here the caller gets a UsageError.
    if (!parser_.parse(arguments)) {
        const QStringList unknown = parser_.unknownOptionNames();
        if (!unknown.isEmpty())
            throw UsageError{"unknown option " + Quoted(unknown.first().toStdString())};
        throw UsageError{parser_.errorText().toStdString()};  // names only known options
    }
    TraceRequest r;
    // Help is answered before the shape is read, so --help works without a shape; the parameters
    // of that request are not filled in.
    if (parser_.isSet("help") || parser_.isSet("help-all")) {
        r.help = true;
        return r;
    }
    r.line = ReadShape(parser_.positionalArguments());

    // Tells an option left out from one given an empty value: the first keeps the default, the
    // second is read as empty text. When an option is repeated, the parser returns its last value.
    const auto given = [&](const char* name) -> std::optional<std::string> {
        if (!parser_.isSet(name)) return std::nullopt;
        return parser_.value(name).toStdString();
    };
    DrawingParams& p = r.params;
    // The defaults must come before the options, or they would overwrite them. Options that the
    // shape has no use for, such as --radius with a line, are still read and checked.
    InitDefaults(p);
    p.ShapeMode = r.line ? choice::kLine : choice::kCircle;
    if (const auto v = given("x0")) p.X0 = VariantValue::Text(*v);
    if (const auto v = given("y0")) p.Y0 = VariantValue::Text(*v);
    if (const auto v = given("x1")) p.X1 = VariantValue::Text(*v);
    const std::string anyNumber = "a number from -32768 to 32767";
    if (const auto v = given("y1")) p.Y1 = ReadInt16("y1", *v, INT16_MAX, anyNumber);
    if (const auto v = given("radius")) p.Radius = ReadInt16("radius", *v, INT16_MAX, anyNumber);
    if (const auto v = given("thickness"))
        p.Thickness = ReadInt16("thickness", *v, kMaxThickness,
                                "a pen width from -32768 to " + std::to_string(kMaxThickness) +
                                    " (1 or less draws one pixel wide)");
    if (const auto v = given("algo")) p.LineAlgo = ReadChoice("algo", *v, kAlgorithms);
    if (const auto v = given("pen")) p.PenPrimitive = ReadChoice("pen", *v, kPens);

    r.steps = parser_.isSet("steps");
    r.png = parser_.value("png");
    // Without --canvas the request keeps the 640 by 480 it was created with.
    if (const auto v = given("canvas")) std::tie(r.canvasWidth, r.canvasHeight) = ReadCanvas(*v);
    return r;
}

}  // namespace rastrel::trace
