#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "canvas/Rgb.h"
#include "draw/Draw.h"
#include "model/DrawingParams.h"

namespace rastrel::scenario {

// A start or end coordinate as a scenario keeps it: the text exactly as
// typed, or, for a value never typed, its 16-bit integer.
using Coordinate = std::variant<std::int16_t, std::string>;

using Shape = rastrel::Shape;

// One drawing set-up: the parameters, the mode and the canvas colours, as a
// scenario file holds them. A field the file leaves out has its start-up value.
struct Scenario {
    Shape shape = Shape::Circle;
    Coordinate x0;
    Coordinate y0;
    Coordinate x1;
    std::int16_t y1 = 0;
    std::int16_t radius = 0;
    std::int16_t thickness = 0;
    std::string algorithm;  // the exact caption, as LineAlgo holds it
    std::string pen;        // the exact caption, as PenPrimitive holds it
    Rgb background;
    Rgb drawing;

    friend bool operator==(const Scenario&, const Scenario&) = default;
};

// What the program starts with: InitDefaults, circle mode, the light grey
// canvas and black drawing colour.
Scenario StartupScenario();

// Writes the scenario's parameters and mode into the record; the origin is
// left as it is.
void ApplyTo(const Scenario& scenario, DrawingParams& params);

// The scenario of the current set-up: the parameters, and the mode and
// colours that the window shows.
Scenario ScenarioOf(const DrawingParams& params, Shape shape, Rgb background, Rgb drawing);

// A coordinate as the record holds it, and back. The record's coordinates hold
// a 16-bit integer or a typed text; any other kind is kept as its number's text.
VariantValue ValueOf(const Coordinate& c);
Coordinate CoordinateOf(const VariantValue& v);

// "line" / "circle", as a file writes the shape.
const char* ShapeName(Shape shape);
std::optional<Shape> ShapeNamed(std::string_view name);
// "#rrggbb", lower-case when written; either case is read.
std::string ColourText(Rgb colour);
std::optional<Rgb> ColourNamed(std::string_view text);
bool IsLineAlgorithm(std::string_view caption);
bool IsPen(std::string_view caption);

// The longest text a typed value may hold (what a text box takes) and the
// largest file that is read.
inline constexpr int kMaxTextLength = 32767;
inline constexpr long long kMaxFileBytes = 1024 * 1024;

// A scenario file that cannot be read or written. The message names the file
// and what is wrong with it.
class ScenarioError : public std::runtime_error {
  public:
    enum class Kind {
        CannotRead,    // the file cannot be opened or read
        TooLarge,      // over kMaxFileBytes
        NotJson,       // not a JSON document
        NotAScenario,  // not an object, or without the right "format"
        WrongVersion,  // "version" missing or not one this program reads
        WrongType,     // a field of the wrong JSON type or out of its range
        BadValue,      // a shape, caption or colour that is not one of its values
        TextTooLong,   // a text over kMaxTextLength characters
        CannotWrite,   // the file cannot be written
    };

    ScenarioError(Kind kind, std::string file, std::string problem);

    Kind ErrorKind() const noexcept { return kind_; }
    const std::string& File() const noexcept { return file_; }
    const std::string& Problem() const noexcept { return problem_; }

  private:
    Kind kind_;
    std::string file_;
    std::string problem_;
};

// The error as a message shows it, "<file>: <problem>", with the file shown as
// messages show values (shortened and escaped). A path too long to show whole
// is shown by the file's own name, which tells more than the path's start.
std::string ShownMessage(const ScenarioError& error);

}  // namespace rastrel::scenario
