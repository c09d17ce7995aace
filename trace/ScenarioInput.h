#pragma once

#include <string>

#include "scenario/TraceScenario.h"

namespace rastrel::trace {

// What --scenario=<path> starts the drawing from. A regular file is read by
// the core's reader; a pipe or a device (a named pipe, /dev/stdin, the
// <(command) of a shell), which the core does not read, by ReadInputFile, so
// that one with no writer or a silent one fails after a bounded wait instead
// of hanging the tool, and its text handed to the core's reader. Throws a
// scenario::ScenarioError naming the file.
scenario::TraceStart ReadScenarioStart(const std::string& path);

}  // namespace rastrel::trace
