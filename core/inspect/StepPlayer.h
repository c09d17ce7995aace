#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

    // Shows steps 0..k (k beyond the last step means the last step); nothing
    // happens once the canvas has another size than at the start. Going
    // forward writes the steps between. Going back puts back, on the pixels
    // of the steps between, what they showed after step k (the drawing
    // colour where a step up to k wrote them first, what they showed before
    // the drawing otherwise); or, when that is more work, puts back the
    // colours the drawing replaced and writes steps 0..k again. Only the
    // steps whose pixels may lie on the canvas are worked out, so one step
    // forward or back costs that step's pixels, and the first step costs
    // the pixels the drawing changed. GoTo(Count() - 1) leaves the canvas
    // exactly as the drawing itself left it.
    void GoTo(std::size_t k);
    void Next() { GoTo(current_ + 1); }
    void Previous() { GoTo(current_ > 0 ? current_ - 1 : 0); }
    void First() { GoTo(0); }
    void Last() { GoTo(Count() > 0 ? Count() - 1 : 0); }

    // The first step that wrote the canvas pixel, or none. The index is built
    // at the first call (or the first step back that needs it), in one pass
    // over the steps that reach the canvas; every call after costs one load.
    std::optional<std::size_t> StepAtCanvas(int canvasX, int canvasY) const;
    // The same for a Cartesian pixel (off-canvas pixels included).
    std::optional<std::size_t> StepAt(Px p) const;

    const Recording& Rec() const { return recording_; }

  private:
    void BuildIndex() const;
    // Calls put(x, y) for every canvas pixel that steps [from, to) write.
    template <class Put>
    void OnCanvas(std::size_t from, std::size_t to, Put put) const;
    std::size_t Offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(grid_.width) +
               static_cast<std::size_t>(x);
    }

    struct Free {
        void operator()(void* p) const;
    };
    using Pixels = std::unique_ptr<std::uint32_t[], Free>;

    const Recording& recording_;
    GridSurface& canvas_;
    GridSurface::Memory grid_;  // as it was at the start; read again at every step
    std::size_t current_ = 0;
    // Per canvas pixel, taken zeroed from the system so that only the pages
    // of the drawing's pixels are ever touched: 1 + the first step that
    // wrote it (0: none), whether the drawing changed its colour, and the
    // colour it showed before (a pixel the drawing did not change showed
    // the drawing colour already).
    using Flags = std::unique_ptr<std::uint8_t[], Free>;
    mutable Pixels before_, firstStep_;
    mutable Flags changed_;
    mutable bool indexed_ = false;
};

}  // namespace rastrel::inspect
