#pragma once

#include <string>
#include <string_view>

#include "canvas/Rgb.h"
#include "model/DrawingParams.h"
#include "scenario/Scenario.h"

namespace rastrel::scenario {

// What the trace tool draws from a scenario: the shape, the parameters (every
// field the file leaves out at its start-up value, the origin left empty for
// the tool's canvas to set) and the canvas colours. The tool applies its own
// flags over these: a shape argument or a flag given wins over the file.
struct TraceStart {
    bool line = false;
    DrawingParams params;
    Rgb background;
    Rgb drawing;
};

TraceStart TraceStartOf(const Scenario& scenario);

// Reads the file given to --scenario; throws a ScenarioError naming the file.
TraceStart LoadTraceStart(const std::string& path);

}  // namespace rastrel::scenario
