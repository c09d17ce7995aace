// Save Picture as SVG of a full view: the whole document the file gets
// (ViewSvg: the pixels in sight as one path per colour, then the grid, the
// exact shape and the ticks), for a 1920 x 1080 view of a 1920 x 1080 canvas
// with the axes. Cases: what is drawn and the factor; each reports the
// file's size in bytes ("bytes") and the number of pixels in sight.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <memory>

#include "DesktopBench.h"
#include "DrawCases.h"
#include "canvas/Plotting.h"
#include "files/PictureFiles.h"
#include "model/DrawingParams.h"
#include "view/CanvasView.h"
#include "view/ExactShape.h"

namespace {

using namespace rastrel;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// What the canvas shows.
enum class Picture {
    StartUp,     // the axes and the start-up circle
    Thick,       // the axes, the radius-300 circle and the 1600-column line with the 15-wide square
    EveryPixel,  // a checkerboard of two colours over the whole canvas: no two neighbours alike
};

struct SvgBench {
    ui::CanvasView view;
    DrawingParams params;
    SvgBench() {
        view.SetPictureSize({kWidth, kHeight});
        view.SetOriginPixel({kWidth / 2, kHeight / 2});
        view.show();
    }
    void Draw(Picture picture) {
        QImageSurface& canvas = view.Surface();
        canvas.Clear();
        DrawAxes(canvas);
        InitDefaults(params);
        SetOrigin(params, canvas);
        const auto draw = [&](const char* name) {
            for (const bench::DrawCase& c : bench::Cases())
                if (std::string(c.name) == name) {
                    bench::Configure(params, canvas, c);
                    bench::DrawFull({params, canvas}, c);
                }
        };
        switch (picture) {
            case Picture::StartUp:
                draw("circle_r50_thin");
                break;
            case Picture::Thick:
                draw("circle_r300_rect15");
                draw("line1600_bresenham_rect15");
                break;
            case Picture::EveryPixel: {
                const GridSurface::Memory m = canvas.PixelMemory();
                for (int y = 0; y < m.height; ++y)
                    for (int x = 0; x < m.width; ++x)
                        m.bits[y * m.stride + x] = (x + y) % 2 ? 0xff0000ffu : 0xffff8000u;
                break;
            }
        }
        view.SetExactShape(picture == Picture::StartUp ? std::optional(ui::ExactCircleOf(params))
                                                       : std::nullopt);
    }
};

std::unique_ptr<SvgBench> theBench;

void Save(benchmark::State& state, Picture picture, int factor) {
    if (!theBench) theBench = std::make_unique<SvgBench>();
    SvgBench& b = *theBench;
    b.Draw(picture);
    bench::ShowAt(b.view, factor, QSize(kWidth, kHeight));
    if (b.view.ViewSize() != QSize(kWidth, kHeight)) {
        state.SkipWithError("the view is not 1920 x 1080");
        return;
    }
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray svg = ui::ViewSvg(b.view);
        bytes = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["pixels"] = static_cast<double>(ui::SvgPixels(b.view).width()) *
                               ui::SvgPixels(b.view).height();
}

}  // namespace

namespace rastrel::bench {

void RegisterSvg() {
    struct Case {
        const char* name;
        Picture picture;
        int factor;
    };
    for (const Case c : {Case{"svg_x1_startup", Picture::StartUp, 1},
                         Case{"svg_x8_grid_startup", Picture::StartUp, 8},
                         Case{"svg_x1_thick", Picture::Thick, 1},
                         Case{"svg_x1_every_pixel", Picture::EveryPixel, 1}}) {
        benchmark::RegisterBenchmark(c.name, [c](benchmark::State& s) {
            Save(s, c.picture, c.factor);
        })->Unit(benchmark::kMillisecond)->UseRealTime();
    }
}

void ReleaseSvg() { theBench.reset(); }

}  // namespace rastrel::bench
