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
        words_.resize(words_.size() + slot_, 0);
        const unsigned tx = tile / kTiles, ty = tile % kTiles;
        rowsOf_[tx * (kTiles / 64) + ty / 64] |= std::uint64_t{1} << (ty % 64);
    }
    return (slot - 1) * slot_;
}

bool PixelPlanes::Has(std::size_t d, int x, int y) const {
    if (x < -32768 || x > 32767 || y < -32768 || y > 32767) return false;
    const unsigned ux = static_cast<unsigned>(x + 32768), uy = static_cast<unsigned>(y + 32768);
    const std::uint32_t slot = directory_[(ux / kTile) * kTiles + uy / kTile];
    if (slot == 0) return false;
    const std::uint64_t word = words_[(slot - 1) * slot_ + d * 2 * kTile + ux % kTile];
    return (word >> (uy % kTile)) & 1;
}

}  // namespace rastrel::inspect
