/*
 * Converts a scenario to and from the parameter record, and its shape and colours to and from the
 * words a file uses. ApplyTo and ScenarioOf mirror each other field by field, with ValueOf and
 * CoordinateOf between the two kinds of coordinate, so a parameter added to one is needed in the
 * other; ApplyTo leaves the colours out. The lookups by name answer nullopt or false for an
 * unknown text and leave the error to their caller.
 */
#include "scenario/Scenario.h"

#include <array>
#include <cstdio>

#include "model/ShownText.h"

namespace rastrel::scenario {

namespace {

// Returns -1 for a character that is no hex digit, which ColourNamed tests before it combines two
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The characters of well-formed UTF-8: the bytes that start one.
std::size_t Characters(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// ScenarioFromJson starts from this result, so a change here also changes what a file that leaves
// fields out means.
Scenario StartupScenario() {
    DrawingParams params;
    InitDefaults(params);
    return ScenarioOf(params, Shape::Circle, kCanvasGrey, kBlack);
}

void ApplyTo(const Scenario& scenario, DrawingParams& params) {
    params.ShapeMode = scenario.shape == Shape::Line ? choice::kLine : choice::kCircle;
    params.LineAlgo = scenario.algorithm;
    params.PenPrimitive = scenario.pen;
    params.X0 = ValueOf(scenario.x0);
    params.Y0 = ValueOf(scenario.y0);
    params.X1 = ValueOf(scenario.x1);
    params.Y1 = scenario.y1;
    params.Thickness = scenario.thickness;
    params.Radius = scenario.radius;
}

Scenario ScenarioOf(const DrawingParams& params, Shape shape, Rgb background, Rgb drawing) {
    Scenario s;
    s.shape = shape;
    s.x0 = CoordinateOf(params.X0);
    s.y0 = CoordinateOf(params.Y0);
    s.x1 = CoordinateOf(params.X1);
    s.y1 = params.Y1;
    s.radius = params.Radius;
    s.thickness = params.Thickness;
    s.algorithm = params.LineAlgo;
    s.pen = params.PenPrimitive;
    s.background = background;
    s.drawing = drawing;
    return s;
}

VariantValue ValueOf(const Coordinate& c) {
    if (const auto* text = std::get_if<std::string>(&c)) return VariantValue::Text(*text);
    return VariantValue::Int16(std::get<std::int16_t>(c));
}

// A kind other than text, 16-bit integer or empty becomes text, so passing it back through ValueOf
// gives a Text value, not the kind it had.
Coordinate CoordinateOf(const VariantValue& v) {
    switch (v.Kind()) {
        case ValueKind::Text:
            return v.TextValue();
        case ValueKind::Int16:
            return static_cast<std::int16_t>(v.ToNumber().Int());
        case ValueKind::Empty:
            return std::int16_t{0};  // an empty value counts as 0
        default:
            return FormatNumber(v.ToNumber());
    }
}

const char* ShapeName(Shape shape) { return shape == Shape::Line ? "line" : "circle"; }

std::optional<Shape> ShapeNamed(std::string_view name) {
    if (name == "line") return Shape::Line;
    if (name == "circle") return Shape::Circle;
    return std::nullopt;
}

std::string ColourText(Rgb colour) {
    // Seven characters and the closing zero that snprintf writes.
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text.data();
}

std::optional<Rgb> ColourNamed(std::string_view text) {
    // The exact length keeps the indexes below in range: the last digit read is text[6].
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::array<std::uint8_t, 3> parts{};
    // For "#1aC0ff", i = 1 reads 'C' and '0' at 3 and 4, giving 12 * 16 + 0 = 192 for green.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        parts[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Rgb{parts[0], parts[1], parts[2]};
}

bool IsLineAlgorithm(std::string_view caption) {
    return caption == choice::kSimple || caption == choice::kDDA || caption == choice::kBresenham;
}

bool IsPen(std::string_view caption) {
    return caption == choice::kPixelReplication || caption == choice::kRectangularPen;
}

// The base class is initialised first, so its message is built while file and problem still hold
// their text; only then are they moved into the members.
ScenarioError::ScenarioError(Kind kind, std::string file, std::string problem)
    : std::runtime_error(file + ": " + problem),
      kind_(kind),
      file_(std::move(file)),
      problem_(std::move(problem)) {}

std::string ShownMessage(const ScenarioError& error) {
    std::string_view file = error.File();
    const std::size_t slash = file.find_last_of('/');
    // The limit is compared in characters, not bytes, so a path with many multi-byte letters is
    // not cut to its name too early. A long name without a slash stays whole here and is left to
    // ShortenForMessage.
    if (Characters(file) > kShownTextLimit && slash != std::string_view::npos)
        file.remove_prefix(slash + 1);
    return ShortenForMessage(file) + ": " + error.Problem();
}

}  // namespace rastrel::scenario
