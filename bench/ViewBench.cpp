// Paint of the magnified canvas: a 1920 x 1080 view of the program's canvas
// (a 1920 x 1080 picture with the axes and the start-up circle, radius 50
// about the origin), centred on the origin, painted whole into an offscreen
// image, as the window paints it when it is exposed or zoomed. Cases: the
// factor (grid from 8, centre dots from 16) and the exact shape over the
// pixels (the circle, or a long line across the view).
//
// This file holds the program's main; SvgBench.cpp and FirstStepBench.cpp
// add their cases. Runs on Qt's offscreen platform: QT_QPA_PLATFORM is set to offscreen
// unless the caller set it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>

#include "DesktopBench.h"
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
    void At(int factor, const std::optional<ui::ExactShape>& exact) {
        bench::ShowAt(view, factor, QSize(kWidth, kHeight));
        view.SetExactShape(exact);
    }
};

// Made when first used and released before the application object goes: a
// widget must not outlive it.
std::unique_ptr<Bench> theBench;

Bench& TheBench() {
    if (!theBench) theBench = std::make_unique<Bench>();
    return *theBench;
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

namespace rastrel::bench {

void ShowAt(ui::CanvasView& view, int factor, QSize size) {
    view.ZoomKeepingCentre(factor);
    // Magnified, the rulers take a margin beside the visible area.
    const QMargins rulers = view.RulerMargins(factor);
    const QSize whole = size + QSize(rulers.left() + rulers.right(), rulers.top() + rulers.bottom());
    view.resize(whole);
    for (int i = 0; i < 3 && view.ViewSize() != size; ++i) {
        const int across =
            view.verticalScrollBar()->isVisible() ? view.verticalScrollBar()->width() : 0;
        const int down =
            view.horizontalScrollBar()->isVisible() ? view.horizontalScrollBar()->height() : 0;
        view.resize(whole.width() + across, whole.height() + down);
    }
    const QSize picture(view.Surface().Width(), view.Surface().Height());
    view.CentreOn(QPointF(picture.width() / 2 + 0.5, picture.height() / 2 + 0.5));
}

void RegisterPaint() {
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
}

void ReleasePaint() { theBench.reset(); }

}  // namespace rastrel::bench

int main(int argc, char** argv) {
    // The offscreen platform's screen is 800 x 800 unless told otherwise, and
    // a canvas is never larger than its screen: one 3840 x 2160 screen holds
    // the 1920 x 1080 canvas and the 1920 x 1080 window.
    QTemporaryFile screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (!screens.open()) return 1;
        screens.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 3840,)"
                      R"( "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    rastrel::bench::RegisterPaint();
    rastrel::bench::RegisterSvg();
    rastrel::bench::RegisterFirstStep();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rastrel::bench::ReleaseFirstStep();
    rastrel::bench::ReleaseSvg();
    rastrel::bench::ReleasePaint();
    return 0;
}
