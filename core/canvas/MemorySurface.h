#pragma once

#include <cstdint>
#include <vector>

#include "canvas/GridSurface.h"

namespace rastrel {

// A canvas in plain memory, for drawing without a window system.
class MemorySurface : public GridSurface {
public:
    MemorySurface(int width, int height) { Resize(width, height); }
    void Resize(int width, int height) override;

private:
    std::vector<std::uint32_t> pixels_;
};

}  // namespace rastrel
