/*
 * Keeps a grid canvas's pixels in a vector and swaps in a new buffer when the size changes.
 */
#include "canvas/MemorySurface.h"

#include <algorithm>
#include <cstddef>

namespace rastrel {

void MemorySurface::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size keeps its buffer; an empty one goes on, so the first call from the
    // constructor always sets the grid up.
    if (!pixels_.empty() && width == Width() && height == Height()) return;
    std::vector<std::uint32_t> next(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    MoveTo(next.data(), width, height, width);
    // Moving the vector keeps its heap address, so the pointer handed to MoveTo stays good; the
    // old buffer lives until this line.
    pixels_ = std::move(next);
}

}  // namespace rastrel
