/*
 * Records a drawing on a worker thread and then lets the user walk through its steps on the
 * canvas. Start records on a copy, and Show takes the result over, builds the player and opens the
 * panel. Buttons, keys, clicks and the play timer all end in GoTo, and ShowCurrent then updates
 * the panel, the canvas and the listeners. A step mode is on exactly while player_ is set, so most
 * methods test it first. Leave undoes what Show set up.
 */
#include "stepping/StepThrough.h"

#include <QAction>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMainWindow>
#include <algorithm>
#include <cstdint>

#include "background/LongAction.h"
#include "draw/Draw.h"
#include "inspect/StepTable.h"
#include "view/CanvasView.h"
#include "stepping/StepOverlay.h"
#include "stepping/StepsPanel.h"
#include "view/ViewMenu.h"

namespace rastrel::ui {

StepThrough::StepThrough(QMainWindow& window, DrawingParams& params, CanvasView& view,
                         ViewMenu& viewMenu)
    : QObject(&window), window_(window), params_(params), view_(view), viewMenu_(viewMenu) {
    dock_ = new QDockWidget("Steps", &window);
    dock_->setObjectName("dockSteps");
    dock_->setAccessibleName("Steps panel");
    panel_ = new StepsPanel(dock_);
    dock_->setWidget(panel_);
    window.addDockWidget(Qt::RightDockWidgetArea, dock_);
    dock_->hide();

    // The menu entry and the dock follow each other, so closing the dock by its own button also
    // clears the check mark.
    QAction* steps = viewMenu.StepsAction();
    connect(steps, &QAction::toggled, dock_, &QDockWidget::setVisible);
    connect(dock_, &QDockWidget::visibilityChanged, steps, [this, steps](bool) {
        // Only the dock's own state: a dock tabbed away still counts as shown.
        steps->setChecked(!dock_->isHidden());
    });

    connect(panel_, &StepsPanel::firstClicked, this, &StepThrough::First);
    connect(panel_, &StepsPanel::previousClicked, this, &StepThrough::Previous);
    connect(panel_, &StepsPanel::nextClicked, this, &StepThrough::Next);
    connect(panel_, &StepsPanel::lastClicked, this, &StepThrough::Last);
    connect(panel_, &StepsPanel::playClicked, this, &StepThrough::TogglePlay);
    connect(panel_, &StepsPanel::rowChosen, this,
            [this](int row) { GoTo(static_cast<std::size_t>(row)); });
    // The speed counts steps per second and the timer wants milliseconds: speed 4 gives 250. The
    // speed must not be 0.
    connect(panel_, &StepsPanel::speedChanged, this,
            [this](int v) { timer_.setInterval(1000 / v); });
    timer_.setInterval(1000 / panel_->Speed());
    connect(&timer_, &QTimer::timeout, this, [this] {
        // With 10 steps the last index is 9, and 9 + 1 >= 10 stops the playing there.
        if (!player_ || player_->Current() + 1 >= player_->Count()) {
            Pause();
            return;
        }
        Next();
    });

    connect(&view_, &CanvasView::pixelClicked, this, [this](QPoint pixel) {
        // The hook has the first say; if it takes the click, the click does not also jump to a
        // step.
        if (player_ && takeClick && takeClick(pixel)) return;
        if (const std::optional<std::size_t> k = StepAtPixel(pixel)) GoTo(*k);
    });
    view_.installEventFilter(this);

    recorder_ = new LongAction(window, "Recording the drawing for Step Through...", this);
    connect(recorder_, &LongAction::failed, this, [this](const QString& what) {
        if (reportFailure) reportFailure(ShapeOf(params_), what.toStdString());
    });
}

StepThrough::~StepThrough() = default;

namespace {

// What a recording on its own thread gives back: the recording, and the
// picture and the pen width it left.
struct Outcome {
    inspect::Recording recording;
    QImage picture;
    std::int16_t thickness = 0;
};

// Copies the picture's pixels onto the canvas of its size.
void CopyPixels(const QImage& picture, GridSurface& canvas) {
    // Goes row by row because the two row lengths in memory may differ. The canvas sets the
    // extent, so the picture must have 32-bit pixels and be at least as wide and high.
    const GridSurface::Memory m = canvas.PixelMemory();
    for (int y = 0; y < m.height; ++y)
        std::copy_n(reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y)), m.width,
                    m.bits + y * m.stride);
}

}  // namespace

bool StepThrough::Pending() const { return recorder_->Running(); }

void StepThrough::Start(inspect::Shape shape, std::function<void()> recorded) {
    // Comes before the snapshot: it cancels a recording still running and brings an open step mode
    // to its last step, so the copy does not start from a half-shown drawing.
    Leave();
    // The drawing runs on a copy of the canvas and of the parameters; the
    // result counts only while the canvas is as it was.
    const QImageSurface& canvas = view_.Surface();
    const QImage before = canvas.Snapshot();
    const Rgb back = canvas.BackColour(), draw = canvas.DrawColour();
    // An empty function stands in for an unset hook, so the worker can call it without a test.
    const std::function<void()> warn = warnSlope ? warnSlope : [] {};
    recorder_->Start<Outcome>(
        [shape, params = params_, before, back, draw, warn](LongAction::Worker& worker) {
            // The colours first, while there is nothing to clear.
            QImageSurface copy(0, 0);
            copy.SetBackColour(back);
            copy.SetDrawColour(draw);
            copy.Resize(before.width(), before.height());
            CopyPixels(before, copy);
            DrawingParams p = params;
            Outcome r;
            r.recording =
                inspect::Record(shape, p, copy, [&worker, &warn] { worker.OnGuiThread(warn); });
            r.picture = copy.Image();
            r.thickness = p.Thickness;
            return r;
        },
        [this, shape, before, recorded = std::move(recorded)](Outcome r) {
            // Equal images also have equal sizes, which CopyPixels below relies on. If they
            // differ, the recording is dropped and recorded is not called.
            if (view_.Surface().Image() != before) return;  // the canvas changed meanwhile
            if (recorded) recorded();  // with the parameters as the drawing found them
            CopyPixels(r.picture, view_.Surface());
            params_.Thickness = r.thickness;
            Show(shape, std::move(r.recording));
        });
}

void StepThrough::Show(inspect::Shape shape, inspect::Recording recording) {
    GridSurface& canvas = view_.Surface();
    recording_ = std::move(recording);
    if (recording_->steps.empty()) {
        // Nothing to step through (a text that is no number fails before step 0).
        if (recording_->failure && reportFailure)
            reportFailure(shape, recording_->failure->message);
        recording_.reset();
        view_.UpdatePicture();
        return;
    }
    // The canvas already holds the finished drawing at this point; the player takes over from
    // there.
    player_ = std::make_unique<inspect::StepPlayer>(*recording_, canvas);
    panel_->SetRecording(&*recording_);
    // The overlay reads player_ at each painting, so a new step needs only a repaint. The hook
    // paints last and therefore on top.
    view_.SetOverlay([this](QPainter& painter, const ViewMapping& m, const QRect& exposed) {
        if (!player_) return;
        PaintStep(painter, m, exposed, *recording_, player_->Current());
        if (paintOver) paintOver(painter, m, exposed);
    });
    viewMenu_.SetStepping(true);
    dock_->show();
    // Moves the player directly and not by GoTo, so that started goes out before the first
    // stepShown and listeners can reset their state in between.
    player_->First();
    emit started();
    ShowCurrent();
    view_.setFocus(Qt::OtherFocusReason);
    if (recording_->failure && reportFailure)
        reportFailure(shape, recording_->failure->message);
}

void StepThrough::Leave() {
    // Stands before the test of player_, since a recording may be running while no step mode is
    // on.
    recorder_->Cancel();
    if (!player_) return;
    Pause();
    // Shows the last step again, so the canvas keeps the whole drawing and not the step the user
    // stopped at.
    player_->Last();
    player_.reset();
    view_.SetOverlay(nullptr);
    // The panel was given a pointer to recording_, so it lets go before recording_ is reset.
    panel_->SetRecording(nullptr);
    view_.setAccessibleDescription(QString());  // the drawing's own description again
    recording_.reset();
    viewMenu_.SetStepping(false);
    view_.UpdatePicture();
    // Sent last, so listeners find the step mode already ended.
    emit left();
}

// Does not ask holdNext, so jumps and an answered guess show their step at once.
void StepThrough::GoTo(std::size_t k) {
    if (!player_) return;
    player_->GoTo(k);
    ShowCurrent();
}

void StepThrough::Next() {
    if (!player_) return;
    const std::size_t next = player_->Current() + 1;
    // The hook is asked only about a step that exists. If it holds the step, the current one stays
    // and playing stops until the user goes on.
    if (next < player_->Count() && holdNext && holdNext(next)) {
        Pause();
        return;
    }
    GoTo(next);
}

void StepThrough::Previous() {
    // The index is unsigned, so going back from 0 would wrap to a huge number.
    if (player_ && player_->Current() > 0) GoTo(player_->Current() - 1);
}

void StepThrough::First() { GoTo(0); }

void StepThrough::Last() {
    // Show makes a player only for a recording with steps, so there is a last one to go to.
    if (player_) GoTo(player_->Count() - 1);
}

void StepThrough::TogglePlay() {
    if (!player_) return;
    if (timer_.isActive()) {
        Pause();
        return;
    }
    // At the last step the timer would stop at its first tick.
    if (player_->Current() + 1 >= player_->Count()) First();  // play again from the start
    timer_.start();
    panel_->SetPlaying(true);
}

// Also called when nothing plays, as by Leave; it then only confirms the stopped state.
void StepThrough::Pause() {
    timer_.stop();
    panel_->SetPlaying(false);
}

QString StepThrough::StepText(std::size_t k) const {
    return QString::fromStdString(inspect::StepDescription(*recording_, k));
}

// Needs a player. The signal goes last, so a listener such as GuessMode can replace the
// description set here.
void StepThrough::ShowCurrent() {
    const std::size_t k = player_->Current();
    const QString text = StepText(k);
    panel_->ShowStep(k, player_->Count(), text);
    view_.setAccessibleDescription(text);
    view_.UpdatePicture();
    emit stepShown(k);
}

std::optional<std::size_t> StepThrough::StepAtPixel(QPoint pixel) const {
    if (!player_) return std::nullopt;
    return player_->StepAtCanvas(pixel.x(), pixel.y());
}

bool StepThrough::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_ || !player_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Combinations with Ctrl or Alt are left to the view and to shortcuts.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // The keys the view takes while stepping, and what each does.
    static constexpr struct {
        int key;
        void (StepThrough::*act)();
    } kKeys[] = {
        {Qt::Key_Right, &StepThrough::Next},       {Qt::Key_Left, &StepThrough::Previous},
        {Qt::Key_Home, &StepThrough::First},       {Qt::Key_End, &StepThrough::Last},
        {Qt::Key_Space, &StepThrough::TogglePlay}, {Qt::Key_Escape, &StepThrough::Leave},
    };
    for (const auto& k : kKeys)
        if (key->key() == k.key) {
            (this->*k.act)();
            // The key counts as used even if the step did not change, as with Left on step 0, so
            // the view does not act on it as well.
            return true;
        }
    return false;
}

}  // namespace rastrel::ui
