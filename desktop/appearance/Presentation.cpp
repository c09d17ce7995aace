#include "appearance/Presentation.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>

#include "view/CanvasView.h"
#include "widgets/ClickLabel.h"
#include "widgets/LineDecoration.h"
#include "widgets/MenuTable.h"
#include "view/OverlayStyle.h"
#include "view/ViewMenu.h"

namespace rastrel::ui {

Presentation::Presentation(QMainWindow& window, CanvasView& view, ViewMenu& viewMenu,
                           QWidget& panel, QWidget& stepsDock, Hooks hooks)
    : QObject(&window),
      window_(window),
      view_(view),
      viewMenu_(viewMenu),
      panel_(panel),
      stepsDock_(stepsDock),
      hooks_(std::move(hooks)) {
    QMenu* menu = viewMenu.Menu();
    menu->addSeparator();
    const std::vector<QAction*> items = AddMenuItems(
        menu, {
                  {"mnuPresentation", "&Presentation", {QKeySequence(Qt::Key_F11)}, nullptr, true},
                  {"mnuHighContrast", "High &Contrast", {}, nullptr, true},
              });
    presentation_ = items[0];
    highContrast_ = items[1];
    connect(presentation_, &QAction::toggled, this, [this](bool on) { on ? Enter() : Leave(); });
    connect(highContrast_, &QAction::toggled, this, &Presentation::SetHighContrast);

    // Escape leaves presentation; it is taken only while presenting, so that
    // elsewhere it keeps its usual meaning.
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape_->setObjectName("escapePresentation");
    escape_->setContext(Qt::WindowShortcut);
    escape_->setEnabled(false);
    connect(escape_, &QShortcut::activated, this, [this] {
        if (hooks_.escapeInner && hooks_.escapeInner()) return;
        Leave();
    });
    // The steps panel takes its room while presenting, or gives it back: the
    // view fits the last drawing again in what is left.
    if (auto* dock = qobject_cast<QDockWidget*>(&stepsDock))
        connect(dock, &QDockWidget::visibilityChanged, this, [this](bool) {
            if (!active_) return;
            QTimer::singleShot(0, this, [this] {
                if (!active_) return;
                WidenDock();
                if (QLayout* layout = window_.layout()) layout->activate();
                SettleView();
            });
        });
    connect(&view, &CanvasView::factorChanged, this, [this] {
        if (!settlingNow_) restoring_ = false;  // the user zoomed
    });
    window.installEventFilter(this);
    viewport_ = view.viewport();
    viewport_->installEventFilter(this);
}

void Presentation::SetHighContrast(bool on) {
    if (highContrast_->isChecked() != on) highContrast_->setChecked(on);  // comes back here
    OverlayStyle style = CurrentOverlayStyle();
    style.highContrast = on;
    SetOverlayStyle(style);
}

void Presentation::Enter() {
    if (active_) return;
    factor_ = view_.Factor();
    windowSize_ = window_.size();
    viewSize_ = view_.ViewSize();
    restoring_ = false;
    centre_ = view_.ViewCentre();
    auto* dock = qobject_cast<QDockWidget*>(&stepsDock_);
    dockWidth_ = dock && dock->isVisible() ? dock->width() : 0;
    active_ = true;
    scale_ = kPresentationScale;
    if (!presentation_->isChecked()) presentation_->setChecked(true);
    escape_->setEnabled(true);

    ScaleControls();
    hooks_.enterFullScreen();
    WidenDock();
    hooks_.layOut();
    settleTo_ = window_.screen() ? window_.screen()->geometry().size() : QSize();
    SettleView();
}

void Presentation::Leave() {
    if (!active_) return;
    active_ = false;
    restoring_ = true;  // from here on, whatever sizes the window passes through
    if (presentation_->isChecked()) presentation_->setChecked(false);
    escape_->setEnabled(false);

    ScaleControls();
    auto* dock = qobject_cast<QDockWidget*>(&stepsDock_);
    if (dock && dock->isVisible())
        window_.resizeDocks({dock},
                            {dockWidth_ > 0 ? dockWidth_ : dock->widget()->sizeHint().width()},
                            Qt::Horizontal);
    hooks_.leaveFullScreen();
    hooks_.layOut();
    settleTo_ = QSize();
    SettleView();
}

void Presentation::ShrinkTo(double scale) {
    if (!active_ || scale >= scale_ || !window_.screen() ||
        window_.size() != window_.screen()->geometry().size())
        return;  // not presenting, or the window does not fill the screen yet
    scale_ = scale;
    // Not from inside the layout that found the controls too large.
    QTimer::singleShot(0, this, [this] { ApplyScale(); });
}

void Presentation::ApplyScale() {
    if (!active_) return;
    ScaleControls();
    WidenDock();
    hooks_.layOut();
    SettleView();
}

void Presentation::ScaleControls() {
    OverlayStyle style = CurrentOverlayStyle();
    style.scale = Scale();
    SetOverlayStyle(style);
    ScalePanel(Scale());
    ApplyFonts();
}

void Presentation::WidenDock() {
    auto* dock = qobject_cast<QDockWidget*>(&stepsDock_);
    if (!active_ || !dock || !dock->isVisible()) return;
    // The panel's own hint already follows the larger font.
    const int usual =
        dockWidth_ > 0 ? dockWidth_ : qRound(dock->widget()->sizeHint().width() / scale_);
    const int room = window_.screen() ? window_.screen()->geometry().width() * 2 / 5 : usual * 2;
    window_.resizeDocks({dock}, {std::min(qRound(usual * scale_), room)}, Qt::Horizontal);
}

void Presentation::ScalePanel(double scale) {
    const QList<QWidget*> controls = panel_.findChildren<QWidget*>();
    if (scale != 1.0 && designed_.isEmpty())
        for (QWidget* w : controls) designed_.insert(w, w->geometry());
    for (QWidget* w : controls) {
        if (auto* line = qobject_cast<LineDecoration*>(w)) {
            line->SetScale(scale);  // places itself from its designed ends
            continue;
        }
        const auto at = designed_.constFind(w);
        if (at == designed_.constEnd()) continue;
        const QRect d = *at;
        const auto s = [scale](int v) { return qRound(v * scale); };
        w->setGeometry(QRect(QPoint(s(d.left()), s(d.top())),
                             QPoint(s(d.right() + 1) - 1, s(d.bottom() + 1) - 1)));
    }
    if (scale == 1.0) designed_.clear();
}

void Presentation::ApplyFonts() {
    // Menus and messages are windows of their own: they take the main
    // window's font only when asked to.
    for (QMenu* menu : window_.findChildren<QMenu*>()) menu->setAttribute(Qt::WA_WindowPropagation);
    window_.setFont(active_ ? ScaledFont(Scale()) : QFont());
    for (ClickLabel* label : window_.findChildren<ClickLabel*>()) label->FitFont();
    // The status bar's position keeps one height whatever it shows, for the
    // font it has.
    if (auto* position = window_.findChild<QLabel*>("lblPosition")) {
        if (positionHeight_ == 0) positionHeight_ = position->height();
        position->setFixedHeight(qRound(positionHeight_ * Scale()));
    }
    // The status bar measures its items again now: it keeps the height of
    // the tallest item it last measured, and it is asked to measure again
    // only when an item changes after that, as the position's text does at
    // the next mouse move.
    if (auto* bar = window_.findChild<QStatusBar*>()) {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(bar, &request);
    }
    // The menu bar takes its new height now, before the window changes size,
    // so that the client area is never measured with the old one.
    if (QLayout* layout = window_.layout()) layout->activate();
}

void Presentation::SettleView() {
    if (active_)
        viewMenu_.FitDrawing();
    else if (restoring_) {
        settlingNow_ = true;
        view_.ZoomKeepingCentre(factor_);
        view_.CentreOn(centre_);
        settlingNow_ = false;
        // Done once the window and the view have their old sizes (a steps panel opened
        // meanwhile may keep it narrower: then at the user's first zoom or
        // click on the canvas).
        if (view_.ViewSize() == viewSize_ && window_.size() == windowSize_ &&
            !window_.isFullScreen())
            restoring_ = false;
    }
}

bool Presentation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel))
        restoring_ = false;  // the user takes over
    if (event->type() != QEvent::Resize) return QObject::eventFilter(watched, event);
    if (watched == &window_ && settleTo_.isValid()) {
        // Once the window manager has given the window its new size, and
        // the window has laid itself out for it.
        if (window_.size() == settleTo_) settleTo_ = QSize();
        QTimer::singleShot(0, this, [this] { SettleView(); });
    }
    if (watched == viewport_ && restoring_) QTimer::singleShot(0, this, [this] { SettleView(); });
    return QObject::eventFilter(watched, event);
}

}  // namespace rastrel::ui
