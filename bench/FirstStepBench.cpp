// Step Through as the user waits on it: from F10 (frmDraw::StepThrough) until
// the first step is shown, the view painted with it, and from there Escape
// (StepThrough::Leave) until the whole drawing is shown, and Compare (Ctrl+M,
// frmDraw::Compare: the three line algorithms, or the two pens of the
// circle, at the case's width) until the comparison window shows its figures
// and its canvas is painted, in the main window of
// 1920 x 1080 on Qt's offscreen platform. Wall-clock time: the recording may
// run on a thread of its own while the window keeps answering. Between two
// presses the canvas is cleared (not timed), so every press records the
// same drawing on the same picture.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <memory>
#include <stdexcept>
#include <string>

#include "DesktopBench.h"
#include "StepCases.h"
#include "compare/CompareWindow.h"
#include "model/DrawingParams.h"
#include "stepping/StepThrough.h"
#include "view/CanvasView.h"
#include "window/frmDraw.h"

namespace {

using namespace rastrel;

using bench::StepCase;

// The cases of the stepping benchmarks that the window is timed on.
const StepCase& Case(const char* name) {
    for (const StepCase& c : bench::kStepCases)
        if (std::string(c.name) == name) return c;
    throw std::invalid_argument(name);
}
const StepCase* const kCases[] = {&Case("circle_r50_thin"), &Case("line1600_bresenham_rect15"), &Case("line32767_bresenham_rect15"), &Case("circle_r32760_rect15")};

struct Window {
    DrawingParams params;
    std::unique_ptr<frmDraw> window;
    QImage target{1920, 1080, QImage::Format_RGB32};
    Window() {
        window = std::make_unique<frmDraw>(params);
        window->resize(1920, 1080);
        window->show();
        QCoreApplication::processEvents();
    }
};

std::unique_ptr<Window> theWindow;

// The window in the case's mode, with its values, on a cleared canvas.
void SetUp(Window& w, const StepCase& c) {
    frmDraw& window = *w.window;
    window.ClearCanvas();
    if (c.line)
        window.SelectLineMode();
    else
        window.SelectCircleMode();
    DrawingParams& p = w.params;
    p.X0 = VariantValue::Text(c.x0);
    p.Y0 = VariantValue::Text(c.y0);
    p.X1 = VariantValue::Text(c.x1);
    p.Y1 = static_cast<std::int16_t>(c.y1);
    p.Radius = static_cast<std::int16_t>(c.radius);
    if (c.line) p.LineAlgo = c.algo;
    p.Thickness = static_cast<std::int16_t>(c.thickness);
    p.PenPrimitive = c.pen;
    QCoreApplication::processEvents();
}

// Presses F10 and waits until the first step is shown.
void StepThroughAndWait(Window& w, ui::StepThrough& stepping) {
    w.window->StepThrough();
    if (!stepping.Active()) {
        QEventLoop loop;
        QObject::connect(&stepping, &ui::StepThrough::started, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// What is timed: F10 until the first step is shown; from there, Escape
// until the whole drawing is shown; or Ctrl+M until the comparison window
// shows its figures.
enum class Timed { FirstStep, Leave, Compare };

// Presses Ctrl+M and waits until the comparison window has its figures.
void CompareAndWait(frmDraw& window) {
    window.Compare();
    ui::CompareWindow* c = window.Comparison();
    while (c && c->Pending()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

void Run(benchmark::State& state, const StepCase& c, Timed timed) {
    if (!theWindow) theWindow = std::make_unique<Window>();
    Window& w = *theWindow;
    auto* stepping = w.window->findChild<ui::StepThrough*>();
    auto* view = w.window->findChild<ui::CanvasView*>("picArea");
    if (!stepping || !view) {
        state.SkipWithError("no Step Through or no canvas in the window");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        SetUp(w, c);
        if (timed == Timed::Leave) StepThroughAndWait(w, *stepping);
        state.ResumeTiming();
        switch (timed) {
            case Timed::FirstStep:
                StepThroughAndWait(w, *stepping);
                break;
            case Timed::Leave:
                stepping->Leave();
                break;
            case Timed::Compare:
                CompareAndWait(*w.window);
                w.window->Comparison()->View()->viewport()->render(&w.target);
                continue;
        }
        view->viewport()->render(&w.target);
        benchmark::DoNotOptimize(w.target.constBits());
    }
}

}  // namespace

namespace rastrel::bench {

void RegisterFirstStep() {
    for (const StepCase* each : kCases) {
        const StepCase& c = *each;
        benchmark::RegisterBenchmark((std::string("first_step/") + c.name).c_str(),
                                     [&c](benchmark::State& s) { Run(s, c, Timed::FirstStep); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("leave_stepping/") + c.name).c_str(),
                                     [&c](benchmark::State& s) { Run(s, c, Timed::Leave); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("compare_window/") + c.name).c_str(),
                                     [&c](benchmark::State& s) { Run(s, c, Timed::Compare); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

void ReleaseFirstStep() { theWindow.reset(); }

}  // namespace rastrel::bench
