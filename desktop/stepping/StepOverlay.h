#pragma once

#include <QRect>
#include <cstddef>

#include "inspect/Recording.h"
#include "view/ViewMapping.h"

class QPainter;

namespace rastrel::ui {

// Paints over the view what step k of a recording did: its pixels outlined,
// and what it chose between: for Bresenham the two candidates outlined and
// the chosen one marked, with the decision value; for the direct line
// algorithms the exact y and the pixel it rounds to; for the circle the
// computed octant point, its seven images and the decision value.
void PaintStep(QPainter& painter, const ViewMapping& m, const QRect& view,
               const inspect::Recording& recording, std::size_t k);

}  // namespace rastrel::ui
