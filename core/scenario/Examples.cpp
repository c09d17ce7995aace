/*
 * Builds the list of gallery examples from JSON text, whether that text is built in or read from a
 * file. Both sources end in ExamplesFromText, which checks the outer object first, then takes the
 * entries in order and hands the scenario inside each one to ScenarioFromJson. The first problem
 * throws a ScenarioError, so a caller gets the whole gallery or nothing.
 */
#include "scenario/Examples.h"

#include "scenario/JsonDocument.h"
#include "scenario/ScenarioFile.h"
#include "scenario/WholeFile.h"

namespace rastrel::scenario {

namespace {

using Kind = ScenarioError::Kind;

[[noreturn]] void Fail(Kind kind, const std::string& source, const std::string& problem) {
    throw ScenarioError(kind, source, problem);
}

// A missing field, one of another type and an empty text all give the same message, so callers get
// a text with at least one character.
std::string RequiredText(const json::Value& o, const char* name, const std::string& source) {
    const auto it = o.find(name);
    if (it == o.end() || !it->is_string() || it->get<std::string>().empty())
        Fail(Kind::WrongType, source, std::string("needs a text \"") + name + "\"");
    return it->get<std::string>();
}

}  // namespace

std::vector<Example> ExamplesFromText(std::string_view text, const std::string& source) {
    const json::Value root = json::ObjectOf(text, source);
    const auto format = root.find("format");
    if (format == root.end() || !format->is_string() || format->get<std::string>() != kExamplesFormat)
        Fail(Kind::NotAScenario, source,
             std::string("is not a gallery of examples (\"format\": \"") + kExamplesFormat + "\")");
    // Compared as a double, so a version written 1.0 counts as 1.
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number() || version->get<double>() != kScenarioVersion)
        Fail(Kind::WrongVersion, source,
             "is not version " + std::to_string(kScenarioVersion) + " of a gallery");
    const auto list = root.find("examples");
    if (list == root.end() || !list->is_array()) Fail(Kind::WrongType, source, "needs a list \"examples\"");

    std::vector<Example> examples;
    for (const json::Value& entry : *list) {
        // Each finished entry has been appended, so the size plus one is this entry's position
        // from 1: with two examples stored, the message says "example 3".
        const std::string at = source + ", example " + std::to_string(examples.size() + 1);
        if (!entry.is_object()) Fail(Kind::WrongType, at, "is not an object");
        Example e;
        e.group = RequiredText(entry, "group", at);
        e.name = RequiredText(entry, "name", at);
        e.note = RequiredText(entry, "note", at);
        const auto scenario = entry.find("scenario");
        if (scenario == entry.end() || !scenario->is_object())
            Fail(Kind::WrongType, at, "needs an object \"scenario\"");
        // The inner object needs its own "format" and "version", as a scenario file does.
        e.scenario = ScenarioFromJson(*scenario, at + " (" + e.name + ")");
        examples.push_back(std::move(e));
    }
    return examples;
}

std::vector<Example> ReadExamples(const std::string& path) {
    return ExamplesFromText(ReadWholeFile(path, kMaxFileBytes), path);
}

std::vector<Example> LoadExamples() { return ExamplesFromText(BuiltInExamplesText(), kBuiltInExamples); }

}  // namespace rastrel::scenario
