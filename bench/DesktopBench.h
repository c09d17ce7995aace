#pragma once

// The benchmarks of rastrel-view-bench, a Qt Widgets program of its own: the
// paint of the magnified canvas, the SVG of a full view and the time until
// Step Through shows its first step. Each file registers its cases, and
// releases its widgets before the application object goes.

#include <QSize>

namespace rastrel::ui {
class CanvasView;
}

namespace rastrel::bench {

// Zooms the view to `factor` and sizes it so that its visible area is `size`
// (scroll bars aside), centred on the picture's centre.
void ShowAt(ui::CanvasView& view, int factor, QSize size);

void RegisterPaint();
void ReleasePaint();
void RegisterSvg();
void ReleaseSvg();
void RegisterFirstStep();
void ReleaseFirstStep();

}  // namespace rastrel::bench
