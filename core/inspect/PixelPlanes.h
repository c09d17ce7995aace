#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rastrel::inspect {

// The pixels of a few drawings over the whole 16-bit plane, as bits: one
// plane per drawing of the pixels it plotted, and one of those it plotted
// again. Only the 64 x 64 tiles that hold a pixel take memory (a kilobyte
// per drawing), so the memory follows the area drawn, not the number of
// writes, and adding a pixel or asking for one costs a few loads whatever
// came before. The pixels come out in the order of points, x then y.
class PixelPlanes {
  public:
    static constexpr int kTile = 64;
    static constexpr int kTiles = 65536 / kTile;  // along each axis

    explicit PixelPlanes(std::size_t drawings);

    std::size_t Drawings() const { return drawings_; }
    // Notes that drawing d plotted the point (x, y), both 16-bit.
    void Add(std::size_t d, int x, int y) {
        const unsigned ux = static_cast<unsigned>(x + 32768), uy = static_cast<unsigned>(y + 32768);
        const unsigned tile = (ux / kTile) * kTiles + uy / kTile;
        if (tile != lastTile_) {
            lastTile_ = tile;
            lastBase_ = Base(tile);
        }
        std::uint64_t* word = &words_[lastBase_ + d * 2 * kTile + ux % kTile];
        const std::uint64_t bit = std::uint64_t{1} << (uy % kTile);
        word[(*word & bit) ? kTile : 0] |= bit;
    }
    // Notes that drawing d plotted the points (x, bottom)..(x, top) once each.
    void AddRun(std::size_t d, int x, int bottom, int top) {
        const unsigned ux = static_cast<unsigned>(x + 32768);
        unsigned from = static_cast<unsigned>(bottom + 32768);
        const unsigned to = static_cast<unsigned>(top + 32768);
        while (from <= to) {
            const unsigned row = from / kTile, last = std::min(to, row * kTile + kTile - 1);
            const unsigned tile = (ux / kTile) * kTiles + row;
            if (tile != lastTile_) {
                lastTile_ = tile;
                lastBase_ = Base(tile);
            }
            std::uint64_t* word = &words_[lastBase_ + d * 2 * kTile + ux % kTile];
            const std::uint64_t bits = (~std::uint64_t{0} >> (kTile - 1 - last % kTile)) &
                                       (~std::uint64_t{0} << (from % kTile));
            word[kTile] |= word[0] & bits;
            word[0] |= bits;
            from = last + 1;
        }
    }
    // Whether drawing d plotted (x, y); false beyond the 16-bit range.
    bool Has(std::size_t d, int x, int y) const {
        if (x < -32768 || x > 32767 || y < -32768 || y > 32767) return false;
        const unsigned ux = static_cast<unsigned>(x + 32768), uy = static_cast<unsigned>(y + 32768);
        const std::uint32_t slot = directory_[(ux / kTile) * kTiles + uy / kTile];
        if (slot == 0) return false;
        const std::uint64_t word = words_[(slot - 1) * slot_ + d * 2 * kTile + ux % kTile];
        return (word >> (uy % kTile)) & 1;
    }

    // One tile of a column of tiles: its tile row (y / 64 from -32768) and
    // where its words start.
    struct TileAt {
        int row;
        std::size_t base;
    };
    // The tile columns that hold a pixel, left to right, each with its tiles
    // bottom to top: f(tileColumn, tiles).
    template <class F>
    void ForEachTileColumn(F f) const;
    // The bits of column c (0..63) of a tile for drawing d: once, or plotted again.
    std::uint64_t Once(const TileAt& t, std::size_t d, int c) const {
        return words_[t.base + d * 2 * kTile + static_cast<std::size_t>(c)];
    }
    std::uint64_t Again(const TileAt& t, std::size_t d, int c) const {
        return words_[t.base + d * 2 * kTile + kTile + static_cast<std::size_t>(c)];
    }
    // The bytes held.
    std::size_t Bytes() const {
        return words_.capacity() * sizeof(std::uint64_t) + directory_.size() * sizeof(std::uint32_t) +
               rowsOf_.size() * sizeof(std::uint64_t);
    }

  private:
    std::size_t Base(unsigned tile);  // allocates the tile on first use

    std::size_t drawings_, slot_;
    std::vector<std::uint32_t> directory_;  // per tile, its slot + 1; 0 for none
    std::vector<std::uint64_t> words_;      // per slot: per drawing 64 words once, 64 again
    std::vector<std::uint64_t> rowsOf_;     // per tile column, a bit per tile row in use
    unsigned lastTile_ = ~0u;
    std::size_t lastBase_ = 0;
};

template <class F>
void PixelPlanes::ForEachTileColumn(F f) const {
    constexpr int kWords = kTiles / 64;
    std::vector<TileAt> tiles;
    for (int tx = 0; tx < kTiles; ++tx) {
        tiles.clear();
        for (int w = 0; w < kWords; ++w) {
            std::uint64_t bits = rowsOf_[static_cast<std::size_t>(tx * kWords + w)];
            while (bits) {
                const int ty = w * 64 + __builtin_ctzll(bits);
                bits &= bits - 1;
                const std::uint32_t slot =
                    directory_[static_cast<std::size_t>(tx) * kTiles + static_cast<std::size_t>(ty)];
                tiles.push_back({ty, (slot - 1) * slot_});
            }
        }
        if (!tiles.empty()) f(tx, tiles);
    }
}

}  // namespace rastrel::inspect
