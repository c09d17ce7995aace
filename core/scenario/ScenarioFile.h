#pragma once

#include <string>
#include <string_view>

#include "scenario/JsonDocument.h"
#include "scenario/Scenario.h"

namespace rastrel::scenario {

inline constexpr const char* kScenarioFormat = "rastrel-scenario";
inline constexpr int kScenarioVersion = 1;
// The suffix of a scenario file's name.
inline constexpr const char* kScenarioSuffix = ".rastrel.json";

// Reads a scenario file. A file that cannot be read, or is not a scenario of
// this version, throws a ScenarioError that names the file and the fault.
Scenario ReadScenario(const std::string& path);

// The scenario a file's text describes; `source` names the file in messages.
// Every front end reads a file's text through this, so that the same file
// gives the same values, or the same refusal, everywhere.
Scenario ScenarioFromText(std::string_view text, const std::string& source);

// Writes a scenario file through a temporary file that replaces the old file
// only once it is complete, so a failed save leaves the old file as it was.
// Throws a ScenarioError when the file cannot be written.
void WriteScenario(const Scenario& scenario, const std::string& path);

// The scenario a JSON object describes, every field left out at its start-up
// value and unknown fields ignored. `source` names the object in messages.
Scenario ScenarioFromJson(const json::Value& object, const std::string& source);

// The text of a scenario file: one field a line, "format" and "version" first.
// Throws a ScenarioError (CannotWrite) naming `path` for a scenario the reader
// would refuse, so that every saved file opens.
std::string ScenarioText(const Scenario& scenario, const std::string& path = "scenario");

}  // namespace rastrel::scenario
