#include "inspect/StepPlayer.h"

#include <algorithm>
#include <cmath>

namespace rastrel::inspect {

StepPlayer::StepPlayer(const Recording& recording, GridSurface& canvas)
    : recording_(recording),
      canvas_(canvas),
      grid_(canvas.PixelMemory()),
      current_(recording.steps.empty() ? 0 : recording.steps.size() - 1) {
    const std::size_t w = static_cast<std::size_t>(grid_.width);
    before_.resize(w * static_cast<std::size_t>(grid_.height));
    for (int y = 0; y < grid_.height; ++y)
        std::copy_n(grid_.bits + y * grid_.stride, w, before_.begin() + static_cast<std::ptrdiff_t>(y * w));
    for (const ReplacedPixel& p : recording.replaced) before_[p.offset] = p.pixel;
}

template <class Put>
void StepPlayer::OnCanvas(std::size_t from, std::size_t to, Put put) const {
    const Recording& r = recording_;
    const int w = grid_.width, h = grid_.height;
    for (std::size_t k = from; k < to; ++k) {
        if (!r.MayReachCanvas(k)) continue;
        r.ForEachPoint(k, [&](int x, int y) {
            const int cx = r.originPixelX + x, cy = r.originPixelY - y;
            if (cx >= 0 && cx < w && cy >= 0 && cy < h) put(cx, cy);
        });
    }
}

void StepPlayer::GoTo(std::size_t k) {
    if (Count() == 0) return;
    k = std::min(k, Count() - 1);
    const GridSurface::Memory now = canvas_.PixelMemory();
    if (now.width != grid_.width || now.height != grid_.height) return;
    grid_ = now;
    const auto& steps = recording_.steps;
    const std::uint32_t pixel = recording_.colour.Pixel();
    const std::size_t w = static_cast<std::size_t>(grid_.width);
    const auto at = [&](int x, int y) -> std::uint32_t& { return grid_.bits[y * grid_.stride + x]; };
    const auto offset = [w](int x, int y) {
        return static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
    };
    if (k > current_) {
        OnCanvas(current_ + 1, k + 1, [&](int x, int y) { at(x, y) = pixel; });
    } else if (k < current_) {
        const std::size_t between = steps[current_].end - steps[k].end;
        if (between > before_.size()) {
            // Cheaper to start again from the picture before the drawing.
            for (int y = 0; y < grid_.height; ++y)
                std::copy_n(before_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w), w,
                            grid_.bits + y * grid_.stride);
            OnCanvas(0, k + 1, [&](int x, int y) { at(x, y) = pixel; });
        } else {
            // Each pixel of the steps undone shows the drawing colour when a
            // step up to k wrote it, and what it showed before otherwise.
            if (!indexed_) BuildIndex();
            const auto shown = static_cast<std::int32_t>(k);
            OnCanvas(k + 1, current_ + 1, [&](int x, int y) {
                const std::size_t o = offset(x, y);
                const std::int32_t first = firstStep_[o];
                at(x, y) = first >= 0 && first <= shown ? pixel : before_[o];
            });
        }
    }
    current_ = k;
}

void StepPlayer::BuildIndex() const {
    firstStep_.assign(before_.size(), -1);
    for (std::size_t s = 0; s < recording_.steps.size(); ++s)
        OnCanvas(s, s + 1, [&](int x, int y) {
            std::int32_t& first = firstStep_[static_cast<std::size_t>(y) *
                                                 static_cast<std::size_t>(grid_.width) +
                                             static_cast<std::size_t>(x)];
            if (first < 0) first = static_cast<std::int32_t>(s);
        });
    indexed_ = true;
}

std::optional<std::size_t> StepPlayer::StepAtCanvas(int canvasX, int canvasY) const {
    const int w = grid_.width, h = grid_.height;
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
    const int cx = recording_.originPixelX + p.x;
    const int cy = recording_.originPixelY - p.y;
    if (cx >= 0 && cx < grid_.width && cy >= 0 && cy < grid_.height) return StepAtCanvas(cx, cy);
    for (std::size_t s = 0; s < recording_.steps.size(); ++s) {
        bool found = false;
        recording_.ForEachPoint(s, [&](int x, int y) { found = found || (x == p.x && y == p.y); });
        if (found) return s;
    }
    return std::nullopt;
}

}  // namespace rastrel::inspect
