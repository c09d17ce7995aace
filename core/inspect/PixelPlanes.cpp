/*
 * Gives tiles their storage on first use: a zeroed slot is appended to the words and the tile's
 * row is marked in its column's bitmap.
 */
#include "inspect/PixelPlanes.h"

namespace rastrel::inspect {

PixelPlanes::PixelPlanes(std::size_t drawings)
    : drawings_(drawings),
      slot_(drawings * 2 * kTile),
      directory_(static_cast<std::size_t>(kTiles) * kTiles, 0),
      rowsOf_(static_cast<std::size_t>(kTiles) * kTiles / 64, 0) {}

std::size_t PixelPlanes::Base(unsigned tile) {
    std::uint32_t& slot = directory_[tile];
    if (slot == 0) {
        slot = static_cast<std::uint32_t>(words_.size() / slot_ + 1);
        // Growing may move the words, so callers keep the returned index, not a pointer.
        words_.resize(words_.size() + slot_, 0);
        const unsigned tx = tile / kTiles, ty = tile % kTiles;
        rowsOf_[tx * (kTiles / 64) + ty / 64] |= std::uint64_t{1} << (ty % 64);
    }
    return (slot - 1) * slot_;
}

}  // namespace rastrel::inspect
