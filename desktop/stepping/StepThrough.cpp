#include "stepping/StepThrough.h"

#include <QAction>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMainWindow>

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
    connect(panel_, &StepsPanel::speedChanged, this,
            [this](int v) { timer_.setInterval(1000 / v); });
    timer_.setInterval(1000 / panel_->Speed());
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!player_ || player_->Current() + 1 >= player_->Count()) {
            Pause();
            return;
        }
        Next();
    });

    connect(&view_, &CanvasView::pixelClicked, this, [this](QPoint pixel) {
        if (player_ && takeClick && takeClick(pixel)) return;
        if (const std::optional<std::size_t> k = StepAtPixel(pixel)) GoTo(*k);
    });
    view_.installEventFilter(this);
}

StepThrough::~StepThrough() = default;

void StepThrough::Start(inspect::Shape shape) {
    Leave();
    GridSurface& canvas = view_.Surface();
    recording_ = inspect::Record(
        shape, params_, canvas, warnSlope ? warnSlope : [] {});
    if (recording_->steps.empty()) {
        // Nothing to step through (a text that is no number fails before step 0).
        if (recording_->failure && reportFailure)
            reportFailure(shape == inspect::Shape::Line ? "line" : "circle",
                          recording_->failure->message);
        recording_.reset();
        view_.UpdatePicture();
        return;
    }
    player_ = std::make_unique<inspect::StepPlayer>(*recording_, canvas);
    panel_->SetRecording(&*recording_);
    view_.SetOverlay([this](QPainter& painter, const ViewMapping& m, const QRect& exposed) {
        if (!player_) return;
        PaintStep(painter, m, exposed, *recording_, player_->Current());
        if (paintOver) paintOver(painter, m, exposed);
    });
    viewMenu_.SetStepping(true);
    dock_->show();
    player_->First();
    emit started();
    ShowCurrent();
    view_.setFocus(Qt::OtherFocusReason);
    if (recording_->failure && reportFailure)
        reportFailure(shape == inspect::Shape::Line ? "line" : "circle",
                      recording_->failure->message);
}

void StepThrough::Leave() {
    if (!player_) return;
    Pause();
    player_->Last();
    player_.reset();
    view_.SetOverlay(nullptr);
    panel_->SetRecording(nullptr);
    view_.setAccessibleDescription(QString());  // the drawing's own description again
    recording_.reset();
    viewMenu_.SetStepping(false);
    view_.UpdatePicture();
    emit left();
}

void StepThrough::GoTo(std::size_t k) {
    if (!player_) return;
    player_->GoTo(k);
    ShowCurrent();
}

void StepThrough::Next() {
    if (!player_) return;
    const std::size_t next = player_->Current() + 1;
    if (next < player_->Count() && holdNext && holdNext(next)) {
        Pause();
        return;
    }
    GoTo(next);
}

void StepThrough::Previous() {
    if (player_ && player_->Current() > 0) GoTo(player_->Current() - 1);
}

void StepThrough::First() { GoTo(0); }

void StepThrough::Last() {
    if (player_) GoTo(player_->Count() - 1);
}

void StepThrough::TogglePlay() {
    if (!player_) return;
    if (timer_.isActive()) {
        Pause();
        return;
    }
    if (player_->Current() + 1 >= player_->Count()) First();  // play again from the start
    timer_.start();
    panel_->SetPlaying(true);
}

void StepThrough::Pause() {
    timer_.stop();
    panel_->SetPlaying(false);
}

QString StepThrough::StepText(std::size_t k) const {
    return QString::fromStdString(inspect::StepDescription(*recording_, k));
}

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
            return true;
        }
    return false;
}

}  // namespace rastrel::ui
