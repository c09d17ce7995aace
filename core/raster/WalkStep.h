#pragma once

#include <cstdint>
#include <functional>

namespace rastrel {

// One row of a rasteriser's walk, for whoever wants to show how it went:
// for a decision-value algorithm the value tested, the branch taken and the
// value after; for the direct line algorithms the exact y before rounding.
struct WalkStep {
    // The fields are ordered so that a step packs into 48 bytes: a recording
    // keeps one per step.
    double x = 0;                  // the column (line) or x offset (circle) of this step
    double tested = 0;             // the decision value tested
    double after = 0;              // the decision value after the step
    double exactY = 0;             // the unrounded y (Simple and DDA)
    const char* branch = nullptr;  // "p < 0" or "p >= 0"
    std::int16_t px = 0, py = 0;   // the point plotted (offsets, for the circle)
    bool start = false;            // the start point, before any test
    bool hasDecision = false;      // tested / branch / after are set
};

using StepObserver = std::function<void(const WalkStep&)>;

}  // namespace rastrel
