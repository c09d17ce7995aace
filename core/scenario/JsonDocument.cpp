#include "scenario/JsonDocument.h"

#include <string>

#include "model/FloatChars.h"
#include "model/ShownText.h"
#include "scenario/Scenario.h"

namespace rastrel::scenario::json {

namespace {

using Kind = ScenarioError::Kind;

// The library's message without its own prefix ("[json.exception...] parse
// error at line 1, column 5: "), which the character position replaces, and
// without the text it last read, which can be long and holds the file's own
// characters unescaped.
std::string ParseProblem(const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    if (const auto colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
    if (const auto read = what.find("; last read: "); read != std::string::npos) what.erase(read);
    return "is not JSON: " + what + " at character " + std::to_string(e.byte);
}

}  // namespace

Value ObjectOf(std::string_view text, const std::string& source) {
    // The callback sees each container as it opens, so a deep one is refused
    // there, without building (or later tearing down) what lies inside.
    const auto limitDepth = [&](int depth, nlohmann::json::parse_event_t event, Value&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= kMaxDepth)
            throw ScenarioError(Kind::NotJson, source,
                                "is nested more than " + std::to_string(kMaxDepth) +
                                    " levels deep, deeper than any scenario or gallery");
        return true;
    };
    Value document;
    try {
        document = Value::parse(text.begin(), text.end(), limitDepth);
    } catch (const nlohmann::json::parse_error& e) {
        throw ScenarioError(Kind::NotJson, source, ParseProblem(e));
    }
    if (!document.is_object())
        throw ScenarioError(Kind::NotAScenario, source, "is JSON but not one object in braces { }");
    return document;
}

std::string Quoted(const std::string& text) { return "\"" + ShortenForMessage(text) + "\""; }

std::string Describe(const Value& v) {
    switch (v.type()) {
        case Value::value_t::null:
            return "null";
        case Value::value_t::boolean:
            return v.get<bool>() ? "true" : "false";
        case Value::value_t::number_integer:
            return std::to_string(v.get<std::int64_t>());
        case Value::value_t::number_unsigned:
            return std::to_string(v.get<std::uint64_t>());
        case Value::value_t::number_float:
            return WriteGeneral(v.get<double>(), 17);
        case Value::value_t::string:
            return "the text " + Quoted(v.get<std::string>());
        case Value::value_t::array:
            return "a list";
        case Value::value_t::object:
            return "an object";
        default:
            return "nothing";
    }
}

std::size_t TextBoxLength(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++units;  // each character starts once
        if ((byte & 0xF8) == 0xF0) ++units;  // and one past U+FFFF takes two units
    }
    return units;
}

}  // namespace rastrel::scenario::json
