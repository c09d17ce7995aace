#pragma once

#include <string>

#include "scenario/TraceScenario.h"

namespace rastrel::trace {

// What --scenario=<path> starts the drawing from. The file is read by
// ReadInputFile, so that a pipe with no writer or a silent one fails after a
// bounded wait instead of hanging the tool. Throws a scenario::ScenarioError
// naming the file.
scenario::TraceStart ReadScenarioStart(const std::string& path);

}  // namespace rastrel::trace
