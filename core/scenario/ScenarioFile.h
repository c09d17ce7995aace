#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "scenario/Scenario.h"

namespace rastrel::scenario {

inline constexpr const char* kScenarioFormat = "rastrel-scenario";
inline constexpr int kScenarioVersion = 1;
// The suffix of a scenario file's name.
inline constexpr const char* kScenarioSuffix = ".rastrel.json";

// Reads a scenario file. A file that cannot be read, or is not a scenario of
// this version, throws a ScenarioError that names the file and the fault.
Scenario ReadScenario(const QString& path);

// Writes a scenario file through a temporary file that replaces the old file
// only once it is complete, so a failed save leaves the old file as it was.
// Throws a ScenarioError when the file cannot be written.
void WriteScenario(const Scenario& scenario, const QString& path);

// Writes `bytes` to `path` through a temporary file that replaces the old
// file only once it is complete, so that a failed save leaves the old file as
// it was. Throws a ScenarioError (CannotWrite) naming the file.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

// The scenario a JSON object describes, every field left out at its start-up
// value and unknown fields ignored. `source` names the object in messages.
Scenario ScenarioFromJson(const QJsonObject& object, const QString& source);

// The text of a scenario file: one field a line, "format" and "version" first.
QByteArray ScenarioText(const Scenario& scenario);

// The JSON object a file holds, read whole after its size has been checked.
QJsonObject ReadJsonObject(const QString& path);

}  // namespace rastrel::scenario
