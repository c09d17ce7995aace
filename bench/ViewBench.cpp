// Paint of the magnified canvas: a 1920 x 1080 view of the program's canvas
// (a 1920 x 1080 picture with the axes and the start-up circle, radius 50
// about the origin), centred on the origin, painted whole into an offscreen
// image, as the window paints it when it is exposed or zoomed. Cases: the
// factor (grid from 8, centre dots from 16) and the exact shape over the
// pixels (the circle, or a long line across the view).
//
// Runs on Qt's offscreen platform: QT_QPA_PLATFORM is set to offscreen
// unless the caller set it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <cstdio>
#include <memory>

#include "canvas/Plotting.h"
#include "model/DrawingParams.h"
#include "raster/CircleDraw.h"
#include "view/CanvasView.h"
#include "view/ExactShape.h"

namespace {

using namespace rastrel;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Bench {
    ui::CanvasView view;
    DrawingParams params;
    QImage target{kWidth, kHeight, QImage::Format_RGB32};

    Bench() {
        view.SetPictureSize({kWidth, kHeight});
        SetOrigin(params, view.Surface());
        view.SetOriginPixel({kWidth / 2, kHeight / 2});
        DrawAxes(view.Surface());
        InitDefaults(params);
        CircleDraw circles({params, view.Surface()});
        DrawCircle(circles);
        view.show();
    }
    // The view's visible area made exactly 1920 x 1080 at the factor.
    void At(int factor, const std::optional<ui::ExactShape>& exact) {
        view.ZoomKeepingCentre(factor);
        view.resize(kWidth, kHeight);
        for (int i = 0; i < 3 && view.ViewSize() != QSize(kWidth, kHeight); ++i) {
            const int across =
                view.verticalScrollBar()->isVisible() ? view.verticalScrollBar()->width() : 0;
            const int down =
                view.horizontalScrollBar()->isVisible() ? view.horizontalScrollBar()->height() : 0;
            view.resize(kWidth + across, kHeight + down);
        }
        view.CentreOn(QPointF(kWidth / 2 + 0.5, kHeight / 2 + 0.5));
        view.SetExactShape(exact);
    }
};

Bench& TheBench() {
    static Bench b;
    return b;
}

void Paint(benchmark::State& state, int factor, int shape) {
    Bench& b = TheBench();
    std::optional<ui::ExactShape> exact;
    if (shape == 1) exact = ui::ExactCircleOf(b.params);
    if (shape == 2)
        exact = ui::ExactShape{ui::ExactShape::Kind::Segment, -3000.25, -1000, 3000, 1200.5, 0};
    b.At(factor, exact);
    if (b.view.ViewSize() != QSize(kWidth, kHeight)) {
        state.SkipWithError("the view is not 1920 x 1080");
        return;
    }
    for (auto _ : state) {
        b.view.viewport()->render(&b.target);
        benchmark::ClobberMemory();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    struct Case {
        const char* name;
        int factor, shape;
    };
    for (const Case c :
         {Case{"view_x1", 1, 0}, Case{"view_x4_circle", 4, 1}, Case{"view_x8_grid", 8, 0},
          Case{"view_x8_grid_circle", 8, 1}, Case{"view_x16_grid_dots", 16, 0},
          Case{"view_x16_grid_dots_circle", 16, 1}, Case{"view_x16_grid_dots_line", 16, 2},
          Case{"view_x64_grid_dots_circle", 64, 1}}) {
        benchmark::RegisterBenchmark(c.name, [c](benchmark::State& s) {
            Paint(s, c.factor, c.shape);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
