#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>

class QAction;
class QMainWindow;
class QShortcut;
class QWidget;

namespace rastrel::ui {

class CanvasView;
class ViewMenu;

// How much larger everything is while presenting.
inline constexpr double kPresentationScale = 2.0;

// Presentation mode and the high-contrast overlays, with their two items of
// the View menu. Presenting, the window fills the whole screen and its side
// panel, buttons, menus, messages and steps panel are laid out at twice their
// size, the overlays drawn thicker, and the canvas fits the last drawing;
// leaving gives back the window as it was, with the picture, the zoom and
// the part of the picture in view. The picture itself is never touched.
class Presentation : public QObject {
    Q_OBJECT
  public:
    // What the window does for the mode.
    struct Hooks {
        std::function<void()> enterFullScreen;  // fill the screen, free of the usual fit
        std::function<void()> leaveFullScreen;  // the window's place and size as before
        std::function<void()> layOut;           // place the controls at Scale()
        // Escape while presenting: leaves a mode inside presentation first
        // (true when it did), so that the next Escape leaves presentation.
        std::function<bool()> escapeInner;
    };

    // `panel` is the side panel, whose controls are placed from their
    // designed sizes; `stepsDock` the steps panel's dock.
    Presentation(QMainWindow& window, CanvasView& view, ViewMenu& viewMenu, QWidget& panel,
                 QWidget& stepsDock, Hooks hooks);

    bool Active() const { return active_; }
    double Scale() const { return active_ ? scale_ : 1.0; }
    // A screen too small for the controls at Scale(): once the window fills
    // it, everything is laid out again at `scale` (only ever smaller while
    // presenting), so that the controls keep their proportions to the panel,
    // its texts and the menus.
    void ShrinkTo(double scale);
    // While presenting, and after it until the view is back as it was (or
    // the user takes over), the picture keeps its size and every pixel
    // whatever size the window passes through.
    bool HoldsPicture() const { return active_ || restoring_; }
    void Enter();
    void Leave();
    void SetHighContrast(bool on);

    QAction* PresentationAction() const { return presentation_; }
    QAction* HighContrastAction() const { return highContrast_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ApplyScale();
    // The overlays, the side panel and the fonts at Scale().
    void ScaleControls();
    void ScalePanel(double scale);
    void ApplyFonts();
    void SettleView();
    // The steps panel twice its usual width, within two fifths of the screen
    // so that the canvas keeps the larger part.
    void WidenDock();

    QMainWindow& window_;
    CanvasView& view_;
    ViewMenu& viewMenu_;
    QWidget& panel_;
    QWidget& stepsDock_;
    Hooks hooks_;
    QAction* presentation_ = nullptr;
    QAction* highContrast_ = nullptr;
    QShortcut* escape_ = nullptr;
    QWidget* viewport_ = nullptr;  // the view's, known by address while the window goes
    bool active_ = false;
    double scale_ = kPresentationScale;
    QHash<QWidget*, QRect> designed_;  // the panel's controls as placed before presenting
    // The view before presenting, given back on leaving.
    int factor_ = 1;
    QPointF centre_;
    int dockWidth_ = 0;
    int positionHeight_ = 0;  // the status bar's position label, as designed
    QSize windowSize_;
    QSize viewSize_;
    bool restoring_ = false;  // until the view has its old size again
    bool settlingNow_ = false;
    // The window's size is settling after entering (the window system may
    // take its time): the view is fitted again at each new size.
    QSize settleTo_;
};

}  // namespace rastrel::ui
