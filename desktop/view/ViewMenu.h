#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;

namespace rastrel::ui {

class CanvasView;
class ElidedLabel;

// The View menu and the status bar of the main window: zooming the canvas
// (keeping the point at the view's centre, or fitting the last drawing), the
// grid and the exact shape, the item that shows the steps panel, and the
// position of the pixel under the cursor. The status bar shows only while
// the canvas is magnified or a drawing is stepped through.
class ViewMenu : public QObject {
    Q_OBJECT
  public:
    ViewMenu(QMainWindow& window, CanvasView& view);

    // The last drawing's pixels, as a rectangle of picture pixels, when there
    // is one.
    std::function<std::optional<QRect>()> drawingPixels;
    // What the status bar adds for a picture pixel (which step plotted it),
    // or an empty text.
    std::function<QString(QPoint pixel)> pixelNote;

    void ZoomIn();
    void ZoomOut();
    void ActualSize();
    void FitDrawing();
    // Whether a drawing is being stepped through: the status bar shows then too.
    void SetStepping(bool on);
    // A note on what the canvas shows (an example's), kept in the status bar,
    // which shows while there is one; an empty text takes it away.
    void ShowNote(const QString& note);
    QString Note() const;

    QMenu* Menu() const { return menu_; }
    QAction* StepsAction() const { return steps_; }

  private:
    void ShowStatusBarFor(int factor);
    void ShowPosition(QPoint pixel);

    QMainWindow& window_;
    CanvasView& view_;
    QMenu* menu_ = nullptr;
    QAction* steps_ = nullptr;
    QLabel* position_ = nullptr;
    ElidedLabel* note_ = nullptr;
    bool stepping_ = false;
};

}  // namespace rastrel::ui
