#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "canvas/GridSurface.h"
#include "inspect/Recording.h"

namespace rastrel::inspect {

// Shows a prefix of a recording on the canvas it was drawn on. The canvas
// must hold the picture the recording left (the player starts at the last
// step) and must not be changed by anyone else while the player is used.
// Both the recording and the canvas must outlive the player.
class StepPlayer {
  public:
    StepPlayer(const Recording& recording, GridSurface& canvas);

    // Number of steps; 0 when the drawing made no step (nothing to show).
    std::size_t Count() const { return recording_.steps.size(); }
    // The step shown last: the canvas shows the picture before the drawing
    // plus every write of steps 0..Current(). Count() - 1 at the start.
    std::size_t Current() const { return current_; }

    // Shows steps 0..k (k beyond the last step means the last step). Only the
    // writes between the current and the target step are undone (in reverse
    // order, each restoring the exact colour it replaced) or done again, so
    // one step forward or back costs that step's pixels. GoTo(Count() - 1)
    // leaves the canvas exactly as the drawing itself left it.
    void GoTo(std::size_t k);
    void Next() { GoTo(current_ + 1); }
    void Previous() { GoTo(current_ > 0 ? current_ - 1 : 0); }
    void First() { GoTo(0); }
    void Last() { GoTo(Count() > 0 ? Count() - 1 : 0); }

    // The first step that wrote the canvas pixel, or none. The index is built
    // at the first call, in one pass over the writes; every call after costs
    // one load.
    std::optional<std::size_t> StepAtCanvas(int canvasX, int canvasY) const;
    // The same for a Cartesian pixel (off-canvas pixels included).
    std::optional<std::size_t> StepAt(Px p) const;

    const Recording& Rec() const { return recording_; }

  private:
    void BuildIndex() const;

    const Recording& recording_;
    GridSurface& canvas_;
    std::size_t current_ = 0;
    mutable std::vector<std::int32_t> firstStep_;  // per canvas pixel, -1 when none
    mutable bool indexed_ = false;
};

}  // namespace rastrel::inspect
