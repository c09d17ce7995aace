/*
 * Reads a scenario from JSON and writes one as JSON text. ReadScenario passes a file's text
 * through ScenarioFromText to ScenarioFromJson, which also takes an object that is already parsed;
 * there a FieldReader checks the known fields one by one and lays them over the start-up scenario.
 * Fields with other names are not looked at. ScenarioText goes the other way and applies the
 * reader's length limit to coordinates before it builds the text. Problems are thrown as a
 * ScenarioError that names the source and, where one is at fault, the field.
 */
#include "scenario/ScenarioFile.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "pens/Pens.h"
#include "scenario/WholeFile.h"

namespace rastrel::scenario {

namespace {

using Kind = ScenarioError::Kind;
using json::Describe;
using json::Quoted;
using json::Value;

// Since this never returns, callers use the pointer or optional they have just tested without an
// else.
[[noreturn]] void Fail(Kind kind, const std::string& source, const std::string& problem) {
    throw ScenarioError(kind, source, problem);
}

// Accepts a whole number however it is written: 12 and 12.0 both give 12, while 12.5 and 32768
// give nullopt. The range is tested before the cast, because converting a double outside the
// target's range is undefined.
std::optional<std::int16_t> AsInt16(const Value& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (d != std::floor(d) || d < INT16_MIN || d > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(d);
}

// Reads the fields of one scenario object, each into the start-up scenario.
class FieldReader {
  public:
    FieldReader(const Value& object, std::string source) : o_(object), source_(std::move(source)) {}

    // The format is checked before the version, so that a JSON file of another sort is reported as
    // no scenario rather than as a wrong version.
    void RequireFormat() const {
        const Value* format = Field("format");
        if (!format)
            Fail(Kind::NotAScenario, source_,
                 std::string("has no \"format\": \"") + kScenarioFormat +
                     "\"; it is not a scenario file");
        if (!format->is_string() || format->get<std::string>() != kScenarioFormat)
            Fail(Kind::NotAScenario, source_,
                 "\"format\" is " + Describe(*format) + ", not \"" + kScenarioFormat + "\"");
        const Value* version = Field("version");
        const std::string reads = "this program reads version " + std::to_string(kScenarioVersion);
        if (!version) Fail(Kind::WrongVersion, source_, "has no \"version\"; " + reads);
        if (!version->is_number())
            Fail(Kind::WrongVersion, source_,
                 "\"version\" is " + Describe(*version) + ", not a number; " + reads);
        if (version->get<double>() != kScenarioVersion)
            Fail(Kind::WrongVersion, source_, "is version " + Describe(*version) + "; " + reads);
    }

    // A field left out keeps the value already in out, the start-up one. The JSON type decides the
    // kind: "12" stays the text as typed and 12 becomes an integer. The parameter type is
    // qualified because this method's name hides it inside the class.
    void Coordinate(const char* name, scenario::Coordinate& out) const {
        const Value* v = Field(name);
        if (!v) return;
        if (v->is_string()) {
            out = CheckedText(name, *v);
            return;
        }
        const auto n = AsInt16(*v);
        if (!n)
            Fail(Kind::WrongType, source_,
                 std::string("\"") + name +
                     "\" must be a text or a whole number from -32768 to 32767, not " + Describe(*v));
        out = *n;
    }

    // Unlike Coordinate, this refuses a number given as text, such as "5".
    void Int16(const char* name, std::int16_t& out) const {
        const Value* v = Field(name);
        if (!v) return;
        const auto n = AsInt16(*v);
        if (!n)
            Fail(Kind::WrongType, source_,
                 std::string("\"") + name + "\" must be a whole number from -32768 to 32767, not " +
                     Describe(*v));
        out = *n;
    }

    // A text field whose value must pass `valid`; `values` says what it may be.
    template <class Valid>
    std::optional<std::string> Choice(const char* name, Valid valid, const char* values) const {
        // The empty result means only that the field is absent; a value that is present but not
        // allowed throws instead. The caller can therefore skip its assignment on nullopt and keep
        // the start-up value.
        const Value* v = Field(name);
        if (!v) return std::nullopt;
        if (!v->is_string())
            Fail(Kind::WrongType, source_,
                 std::string("\"") + name + "\" must be a text, not " + Describe(*v));
        // The length is checked before the value, so an overlong text is reported as TextTooLong,
        // not quoted as a bad value.
        std::string text = CheckedText(name, *v);
        if (!valid(text))
            Fail(Kind::BadValue, source_,
                 std::string("\"") + name + "\" is " + Quoted(text) + "; it must be " + values);
        return text;
    }

  private:
    // Returns null only for an absent name. A field that holds JSON null gives a real pointer, and
    // the type checks of the callers then refuse it.
    const Value* Field(const char* name) const {
        const auto it = o_.find(name);
        return it == o_.end() ? nullptr : &*it;
    }

    std::string CheckedText(const char* name, const Value& v) const {
        std::string text = v.get<std::string>();
        // Counted in UTF-16 units, not bytes: 16384 characters past U+FFFF take two units each,
        // 32768 in all, which is one over the limit.
        const std::size_t length = json::TextBoxLength(text);
        if (length > static_cast<std::size_t>(kMaxTextLength))
            Fail(Kind::TextTooLong, source_,
                 std::string("\"") + name + "\" is " + std::to_string(length) +
                     " characters long; a typed value holds at most " +
                     std::to_string(kMaxTextLength));
        return text;
    }

    // A reference, not a copy: the JSON object must outlive the reader.
    const Value& o_;
    std::string source_;
};

// Text becomes a JSON string and an integer a JSON number, so FieldReader::Coordinate restores the
// same kind when the file is read again.
Value CoordinateJson(const Coordinate& c) {
    if (const auto* text = std::get_if<std::string>(&c)) return *text;
    return std::get<std::int16_t>(c);
}

}  // namespace

Scenario ScenarioFromJson(const Value& object, const std::string& source) {
    const FieldReader read(object, source);
    read.RequireFormat();
    Scenario s = StartupScenario();
    // Choice has already passed the text through ShapeNamed, so the second call has a value to
    // dereference. The colours below are read in the same way.
    if (const auto shape = read.Choice(
            "shape", [](const std::string& t) { return ShapeNamed(t).has_value(); },
            "\"line\" or \"circle\""))
        s.shape = *ShapeNamed(*shape);
    read.Coordinate("x0", s.x0);
    read.Coordinate("y0", s.y0);
    read.Coordinate("x1", s.x1);
    read.Int16("y1", s.y1);
    read.Int16("radius", s.radius);
    if (auto algorithm = read.Choice(
            "algorithm", [](const std::string& t) { return IsLineAlgorithm(t); },
            "\"Simple Algorithm\", \"DDA Algorithm\" or \"Bresenhams Algorithm\""))
        s.algorithm = std::move(*algorithm);
    if (auto pen = read.Choice(
            "pen", [](const std::string& t) { return IsPen(t); },
            "\"Pixel Replication\" or \"Rectangular Pen\""))
        s.pen = std::move(*pen);
    // Int16 admits values up to 32767, so the pen's own limit needs a separate test once the value
    // is in.
    read.Int16("thickness", s.thickness);
    // A wider pen is more than the program can hold, and would take ages.
    if (s.thickness > kWidestPen)
        Fail(Kind::BadValue, source,
             "\"thickness\" is " + std::to_string(s.thickness) + "; a pen is at most " +
                 std::to_string(kWidestPen) + " pixels wide");
    const auto isColour = [](const std::string& t) { return ColourNamed(t).has_value(); };
    if (const auto colour = read.Choice("background", isColour, "a colour written #rrggbb"))
        s.background = *ColourNamed(*colour);
    if (const auto colour = read.Choice("drawing", isColour, "a colour written #rrggbb"))
        s.drawing = *ColourNamed(*colour);
    return s;
}

Scenario ScenarioFromText(std::string_view text, const std::string& source) {
    // The parsed object is a temporary that lives until the end of this statement, long enough for
    // the reader's reference to it.
    return ScenarioFromJson(json::ObjectOf(text, source), source);
}

Scenario ReadScenario(const std::string& path) {
    return ScenarioFromText(ReadWholeFile(path, kMaxFileBytes), path);
}

// Nothing is written here; path only names the file in messages.
std::string ScenarioText(const Scenario& s, const std::string& path) {
    // A text the reader would refuse is refused here, so that every saved file opens.
    for (const auto& [name, c] : {std::pair{"x0", &s.x0}, std::pair{"y0", &s.y0}, std::pair{"x1", &s.x1}}) {
        const auto* text = std::get_if<std::string>(c);
        if (text && json::TextBoxLength(*text) > static_cast<std::size_t>(kMaxTextLength))
            Fail(Kind::TextTooLong, path,
                 std::string("cannot be written: \"") + name + "\" is longer than the " +
                     std::to_string(kMaxTextLength) + " characters a typed value holds");
    }
    // An array keeps the fields in this order in the file, where a json object would sort them by
    // name. A field added here needs a matching read in ScenarioFromJson, or it is lost on
    // opening.
    const std::pair<const char*, Value> fields[] = {
        {"format", kScenarioFormat},
        {"version", kScenarioVersion},
        {"shape", ShapeName(s.shape)},
        {"x0", CoordinateJson(s.x0)},
        {"y0", CoordinateJson(s.y0)},
        {"x1", CoordinateJson(s.x1)},
        {"y1", s.y1},
        {"radius", s.radius},
        {"algorithm", s.algorithm},
        {"pen", s.pen},
        {"thickness", s.thickness},
        {"background", ColourText(s.background)},
        {"drawing", ColourText(s.drawing)},
    };
    std::string text = "{\n";
    for (const auto& [name, value] : fields) {
        // The text starts with two characters, "{" and a line break, so a greater length means a
        // field is already there. The comma thus goes before each field but the first, and none
        // trails the last.
        if (text.size() > 2) text += ",\n";
        // dump throws a type_error for a string that is not valid UTF-8. Catching it around each
        // field lets the message name the one at fault.
        try {
            text += std::string("  \"") + name + "\": " + value.dump();
        } catch (const nlohmann::json::type_error&) {
            Fail(Kind::CannotWrite, path,
                 std::string("cannot be written: \"") + name + "\" holds bytes that are not text");
        }
    }
    return text + "\n}\n";
}

void WriteScenario(const Scenario& scenario, const std::string& path) {
    // The text is complete before WriteWholeFile is called, so a scenario that ScenarioText
    // refuses leaves a file already at that path as it was.
    WriteWholeFile(path, ScenarioText(scenario, path));
}

}  // namespace rastrel::scenario
