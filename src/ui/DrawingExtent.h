#pragma once

#include <optional>

#include "model/DrawingParams.h"

namespace rastrel::ui {

// A rectangle of canvas pixels, both ends included.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Which canvas pixels a drawing with these parameters plots on a canvas of
// the given size: the box around them, or nothing when it plots none there.
// The drawing runs on a canvas that keeps no pixels (no warning is shown,
// the parameters given are a copy); one that fails counts what it plotted
// up to the failure.
std::optional<PixelBox> LineExtent(DrawingParams params, int width, int height);
std::optional<PixelBox> CircleExtent(DrawingParams params, int width, int height);

}  // namespace rastrel::ui
