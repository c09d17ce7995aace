// How the main window keeps to the screen once it has been shown maximised.

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "window/frmDraw.h"

namespace {

// Calls back after each expose of a window: by then the window manager has
// framed it and told the frame's extents, which need not come with a move
// or a resize of the window.
class ExposeWatch : public QObject {
  public:
    ExposeWatch(QWindow& window, std::function<void()> exposed)
        : QObject(&window), exposed_(std::move(exposed)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) QTimer::singleShot(0, this, exposed_);
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> exposed_;
};

}  // namespace

void frmDraw::ShowMaximised() {
    // A screen with no area (its output turned off) gives nothing to fill:
    // the window keeps its size until the screen has an area again.
    if (const QScreen* s = screen(); s && !s->availableGeometry().isEmpty())
        setGeometry(s->availableGeometry());
    showMaximized();
    fitted_ = true;
    if (QWindow* w = windowHandle()) {
        connect(w, &QWindow::screenChanged, this, &frmDraw::FollowScreen, Qt::UniqueConnection);
        if (!w->findChild<ExposeWatch*>()) new ExposeWatch(*w, [this] { FitFrame(); });
    }
    FollowScreen(screen());
}

void frmDraw::FollowScreen(QScreen* s) {
    disconnect(screenWatch_);
    if (!s) return;
    screenWatch_ = connect(s, &QScreen::availableGeometryChanged, this, &frmDraw::FitToScreen);
    FitToScreen(s->availableGeometry());
}

void frmDraw::FitToScreen(const QRect& available) {
    if (available.isEmpty()) return;  // a screen on its way out
    fittedTo_ = available;
    if (Presenting()) return;  // full screen now; the fit comes back with the window
    // The frame the window manager puts around the window is known only once
    // it has done so; until then it counts as none.
    const QSize frame = frameGeometry().size() - geometry().size();
    fittedClient_ = (available.size() - frame).expandedTo(QSize(0, 0));
    // A window that the window system holds maximised is where it should
    // be: it is left alone, since asking for a move or resize meanwhile
    // loses the maximised state (under openbox). Nor is its size fixed: window
    // managers do not maximise a window whose least and largest sizes are
    // equal. A window not maximised (no window manager, or the user took
    // the state away) is moved over the area, through the window rather
    // than the widget, which would count itself as no longer maximised.
    QWindow* w = windowHandle();
    if (w && !(w->windowStates() & Qt::WindowMaximized)) {
        if (size() != fittedClient_) w->resize(fittedClient_);
        if (frameGeometry().topLeft() != available.topLeft()) w->setFramePosition(available.topLeft());
    }
    FollowClientSize();
}

void frmDraw::KeepMaximised() {
    // The user took the maximised state away (openbox draws its maximise
    // box whatever the window asks for, and its minimise box): maximised
    // again, where that fills the area the window is fitted to. Meanwhile
    // the picture keeps its size (FollowClientSize).
    QTimer::singleShot(0, this, [this] {
        const Qt::WindowStates away = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
        if (fitted_ && !Presenting() && isVisible() && !(windowState() & away) && screen() &&
            screen()->availableGeometry() == fittedTo_)
            showMaximized();
    });
}

void frmDraw::EnterFullScreen() {
    beforeFullScreen_ = {fitted_, geometry(), minimumSize(), maximumSize(), windowState()};
    fitted_ = false;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
}

void frmDraw::LeaveFullScreen() {
    const BeforeFullScreen& b = beforeFullScreen_;
    if (b.fitted || b.states.testFlag(Qt::WindowMaximized))
        showMaximized();
    else
        showNormal();
    if (b.fitted) {
        fitted_ = true;
        FitToScreen(screen() ? screen()->availableGeometry() : fittedTo_);
        return;
    }
    setMinimumSize(b.minimum);
    setMaximumSize(b.maximum);
    setGeometry(b.geometry);
}

bool frmDraw::event(QEvent* e) {
    const bool handled = QMainWindow::event(e);
    // The window manager has framed the window, or framed it anew: fit the
    // frame into the area again.
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize) FitFrame();
    if (e->type() == QEvent::WindowStateChange && e->spontaneous() && fitted_) KeepMaximised();
    return handled;
}

void frmDraw::FitFrame() {
    // The fit changes the window only where it is out of place.
    if (fitted_) FitToScreen(fittedTo_);
}
