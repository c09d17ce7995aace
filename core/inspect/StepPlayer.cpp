#include "inspect/StepPlayer.h"

#include <algorithm>
#include <cmath>

namespace rastrel::inspect {

StepPlayer::StepPlayer(const Recording& recording, GridSurface& canvas)
    : recording_(recording),
      canvas_(canvas),
      current_(recording.steps.empty() ? 0 : recording.steps.size() - 1) {}

void StepPlayer::GoTo(std::size_t k) {
    if (Count() == 0) return;
    k = std::min(k, Count() - 1);
    const auto& writes = recording_.writes;
    const std::size_t from = recording_.steps[current_].end, to = recording_.steps[k].end;
    if (to < from) {
        // Undo, newest first, so that a pixel written twice gets back what it
        // showed before its first write.
        const int w = canvas_.Width(), h = canvas_.Height();
        for (std::size_t i = from; i-- > to;) {
            const PixelWrite& p = writes[i];
            if (p.canvasX >= 0 && p.canvasX < w && p.canvasY >= 0 && p.canvasY < h)
                canvas_.SetPixel(static_cast<float>(p.canvasX), static_cast<float>(p.canvasY),
                                 p.before);
        }
    } else {
        const Rgb colour = recording_.colour;
        for (std::size_t i = from; i < to; ++i)
            canvas_.SetPixel(static_cast<float>(writes[i].canvasX),
                             static_cast<float>(writes[i].canvasY), colour);
    }
    current_ = k;
}

void StepPlayer::BuildIndex() const {
    const int w = canvas_.Width(), h = canvas_.Height();
    firstStep_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), -1);
    const auto& steps = recording_.steps;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        for (std::size_t i = steps[s].begin; i < steps[s].end; ++i) {
            const PixelWrite& p = recording_.writes[i];
            if (p.canvasX < 0 || p.canvasX >= w || p.canvasY < 0 || p.canvasY >= h) continue;
            std::int32_t& first =
                firstStep_[static_cast<std::size_t>(p.canvasY) * static_cast<std::size_t>(w) +
                           static_cast<std::size_t>(p.canvasX)];
            if (first < 0) first = static_cast<std::int32_t>(s);
        }
    }
    indexed_ = true;
}

std::optional<std::size_t> StepPlayer::StepAtCanvas(int canvasX, int canvasY) const {
    const int w = canvas_.Width(), h = canvas_.Height();
    if (canvasX < 0 || canvasX >= w || canvasY < 0 || canvasY >= h) return std::nullopt;
    if (!indexed_) BuildIndex();
    const std::int32_t s =
        firstStep_[static_cast<std::size_t>(canvasY) * static_cast<std::size_t>(w) +
                   static_cast<std::size_t>(canvasX)];
    if (s < 0) return std::nullopt;
    return static_cast<std::size_t>(s);
}

std::optional<std::size_t> StepPlayer::StepAt(Px p) const {
    // The canvas pixel of a Cartesian point: the origin's pixel plus the offset.
    const int cx = static_cast<int>(std::floor(recording_.originX)) + p.x;
    const int cy = static_cast<int>(std::floor(recording_.originY)) - p.y;
    if (cx >= 0 && cx < canvas_.Width() && cy >= 0 && cy < canvas_.Height())
        return StepAtCanvas(cx, cy);
    const auto& steps = recording_.steps;
    for (std::size_t s = 0; s < steps.size(); ++s)
        for (std::size_t i = steps[s].begin; i < steps[s].end; ++i)
            if (recording_.writes[i].x == p.x && recording_.writes[i].y == p.y) return s;
    return std::nullopt;
}

}  // namespace rastrel::inspect
