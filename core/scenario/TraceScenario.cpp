/*
 * Builds the trace tool's starting values from a scenario in memory or on disk, both by the same
 * conversion.
 */
#include "scenario/TraceScenario.h"

#include "scenario/ScenarioFile.h"

namespace rastrel::scenario {

TraceStart TraceStartOf(const Scenario& scenario) {
    TraceStart start;
    start.line = scenario.shape == Shape::Line;
    // Comes before ApplyTo, so that the scenario's values land over the defaults.
    InitDefaults(start.params);
    ApplyTo(scenario, start.params);
    start.background = scenario.background;
    start.drawing = scenario.drawing;
    return start;
}

TraceStart LoadTraceStart(const std::string& path) { return TraceStartOf(ReadScenario(path)); }

}  // namespace rastrel::scenario
