/*
 * Moves a canvas between the steps of a recorded drawing. Going forward writes pixels in the
 * drawing colour. Going back either restores single pixels from tables that BuildIndex makes on
 * first need, or undoes the whole drawing and writes the prefix again, whichever counts fewer
 * pixels. The same tables tell which step first wrote a pixel. All of this relies on current_
 * matching what the canvas shows, so GoTo sets it last.
 */
#include "inspect/StepPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace rastrel::inspect {

// The tables come from calloc, so they must go back through free and not delete[].
void StepPlayer::Free::operator()(void* p) const { std::free(p); }

StepPlayer::StepPlayer(const Recording& recording, GridSurface& canvas)
    : recording_(recording),
      canvas_(canvas),
      grid_(canvas.PixelMemory()),
      current_(recording.steps.empty() ? 0 : recording.steps.size() - 1) {}

template <class Put>
void StepPlayer::OnCanvas(std::size_t from, std::size_t to, Put put) const {
    const Recording& r = recording_;
    const int w = grid_.width, h = grid_.height;
    for (std::size_t k = from; k < to; ++k) {
        if (!r.MayReachCanvas(k)) continue;
        r.ForEachPoint(k, [&](int x, int y) {
            // Cartesian y grows upwards and canvas rows grow downwards: with the origin at (100,
            // 80), point (3, 4) lands on column 103, row 76.
            const int cx = r.originPixelX + x, cy = r.originPixelY - y;
            if (cx >= 0 && cx < w && cy >= 0 && cy < h) put(cx, cy);
        });
    }
}

void StepPlayer::GoTo(std::size_t k) {
    if (Count() == 0) return;
    k = std::min(k, Count() - 1);
    const GridSurface::Memory now = canvas_.PixelMemory();
    // The offsets in replaced and in the tables are based on the starting width, so with another
    // size they would name other pixels.
    if (now.width != grid_.width || now.height != grid_.height) return;
    grid_ = now;
    const auto& steps = recording_.steps;
    const std::uint32_t pixel = recording_.colour.Pixel();
    const auto at = [&](int x, int y) -> std::uint32_t& { return grid_.bits[y * grid_.stride + x]; };
    const auto write = [&](int x, int y) { at(x, y) = pixel; };
    if (k > current_) {
        OnCanvas(current_ + 1, k + 1, write);
    } else if (k < current_) {
        // Step ends are running totals of points. With ends 10, 25 and 400 and 300 replaced
        // pixels, going from step 2 to 0 costs 390 one way and 310 the other, so the drawing is
        // rewritten.
        const std::size_t between = steps[current_].end - steps[k].end;
        const std::size_t again = recording_.replaced.size() + steps[k].end;
        if (again < between) {
            // Less work to put back what the drawing replaced and write 0..k again.
            const std::size_t w = static_cast<std::size_t>(grid_.width);
            // Offsets are counted without row padding: at width 100, offset 205 is row 2, column
            // 5.
            for (const ReplacedPixel& p : recording_.replaced)
                grid_.bits[static_cast<std::ptrdiff_t>(p.offset / w) * grid_.stride +
                           static_cast<std::ptrdiff_t>(p.offset % w)] = p.pixel;
            // This must follow the restore, which also wiped the pixels of steps 0..k.
            OnCanvas(0, k + 1, write);
        } else {
            if (!indexed_) BuildIndex();
            const auto shown = static_cast<std::uint32_t>(k) + 1;
            OnCanvas(k + 1, current_ + 1, [&](int x, int y) {
                const std::size_t o = Offset(x, y);
                // With k = 4, shown is 5: a pixel first written by step 2 holds 3 and keeps the
                // drawing colour, one first written by step 7 holds 8 and gets its old colour
                // back.
                at(x, y) = firstStep_[o] <= shown || !changed_[o] ? pixel : before_[o];
            });
        }
    }
    current_ = k;
}

void StepPlayer::BuildIndex() const {
    const std::size_t pixels =
        static_cast<std::size_t>(grid_.width) * static_cast<std::size_t>(grid_.height);
    const auto zeroed = [pixels](std::size_t size) {
        // calloc may return null for zero elements, which would look like a failure, so at least
        // one is asked for.
        void* p = std::calloc(pixels ? pixels : 1, size);
        if (!p) throw std::bad_alloc();
        return p;
    };
    before_ = Pixels(static_cast<std::uint32_t*>(zeroed(sizeof(std::uint32_t))));
    firstStep_ = Pixels(static_cast<std::uint32_t*>(zeroed(sizeof(std::uint32_t))));
    changed_ = Flags(static_cast<std::uint8_t*>(zeroed(1)));
    for (const ReplacedPixel& p : recording_.replaced) {
        before_[p.offset] = p.pixel;
        changed_[p.offset] = 1;
    }
    for (std::size_t s = 0; s < recording_.steps.size(); ++s)
        OnCanvas(s, s + 1, [&](int x, int y) {
            std::uint32_t& first = firstStep_[Offset(x, y)];
            // Steps run in ascending order, so the first writer stays. The added 1 keeps step 0
            // apart from "none".
            if (first == 0) first = static_cast<std::uint32_t>(s) + 1;
        });
    // Set last, so that an exception above leaves the index to be built afresh.
    indexed_ = true;
}

std::optional<std::size_t> StepPlayer::StepAtCanvas(int canvasX, int canvasY) const {
    if (canvasX < 0 || canvasX >= grid_.width || canvasY < 0 || canvasY >= grid_.height)
        return std::nullopt;
    if (!indexed_) BuildIndex();
    const std::uint32_t first = firstStep_[Offset(canvasX, canvasY)];
    if (first == 0) return std::nullopt;
    return first - 1;
}

std::optional<std::size_t> StepPlayer::StepAt(Px p) const {
    // The canvas pixel of a Cartesian point: the origin's pixel plus the offset.
    const int cx = recording_.originPixelX + p.x;
    const int cy = recording_.originPixelY - p.y;
    if (cx >= 0 && cx < grid_.width && cy >= 0 && cy < grid_.height) return StepAtCanvas(cx, cy);
    // The tables cover canvas pixels only, so points outside it are searched step by step.
    for (std::size_t s = 0; s < recording_.steps.size(); ++s) {
        bool found = false;
        recording_.ForEachPoint(s, [&](int x, int y) { found = found || (x == p.x && y == p.y); });
        if (found) return s;
    }
    return std::nullopt;
}

}  // namespace rastrel::inspect
