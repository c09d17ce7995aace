#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "inspect/Recording.h"
#include "inspect/StepPlayer.h"
#include "model/DrawingParams.h"
#include "view/ViewMapping.h"

class QDockWidget;
class QMainWindow;
class QPainter;

namespace rastrel::ui {

class CanvasView;
class LongAction;
class StepsPanel;
class ViewMenu;

// Stepping through a drawing: the drawing is recorded once, for real, on
// the canvas, and the canvas then shows a prefix of it, step by step, with
// the current step's pixels and choices drawn over the view. The steps panel
// (a dock, hidden until asked for) holds the controls and the step table;
// while stepping, the keys Right, Left, Home, End, Space and Escape on the
// canvas do the same. Leaving shows the last step, which leaves the canvas
// exactly as the drawing itself left it. A long recording runs on a thread of
// its own, on copies of the canvas and the parameters, behind a progress
// dialog whose Cancel leaves everything as it was; the result is then copied
// over the canvas, which the recording leaves exactly as drawing it would.
class StepThrough : public QObject {
    Q_OBJECT
  public:
    StepThrough(QMainWindow& window, DrawingParams& params, CanvasView& view, ViewMenu& viewMenu);
    ~StepThrough() override;

    // Asked before the first pixel of a line whose slope is out of range.
    std::function<void()> warnSlope;
    // Told once when the drawing failed: the shape and the reason.
    std::function<void(inspect::Shape shape, const std::string& reason)> reportFailure;
    // Asked before Next shows the step after the current one: true holds it
    // back (and pauses play); whoever held it shows it later with GoTo.
    std::function<bool(std::size_t next)> holdNext;
    // Offered a click on a picture pixel before it selects a step: true when taken.
    std::function<bool(QPoint pixel)> takeClick;
    // Paints over what the step overlay shows, while stepping.
    std::function<void(QPainter&, const ViewMapping&, const QRect& exposed)> paintOver;

    // Records the drawing of the shape and shows step 0, paused, with the
    // canvas focused and the panel shown; `recorded` is called once the
    // recording is in, before anything is shown. A recording that takes
    // long goes on after Start returns (Pending), and a cancel of it does
    // nothing at all.
    void Start(inspect::Shape shape, std::function<void()> recorded = {});
    // Goes to the last step and leaves the step mode, or drops a pending
    // recording; nothing when neither.
    void Leave();
    bool Active() const { return player_ != nullptr; }
    bool Pending() const;
    LongAction& Recorder() const { return *recorder_; }

    void GoTo(std::size_t k);
    void Next();
    void Previous();
    void First();
    void Last();
    void TogglePlay();
    bool Playing() const { return timer_.isActive(); }

    // The step that first plotted a picture pixel, while stepping.
    std::optional<std::size_t> StepAtPixel(QPoint pixel) const;
    const inspect::Recording* Recorded() const { return recording_ ? &*recording_ : nullptr; }
    std::size_t Current() const { return player_ ? player_->Current() : 0; }

    QDockWidget* Dock() const { return dock_; }
    StepsPanel* Panel() const { return panel_; }

  signals:
    void started();
    void stepShown(std::size_t k);
    void left();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Shows the recording that came in: its drawing on the canvas, step 0.
    void Show(inspect::Shape shape, inspect::Recording recording);
    void ShowCurrent();
    void Pause();
    QString StepText(std::size_t k) const;

    QMainWindow& window_;
    DrawingParams& params_;
    CanvasView& view_;
    ViewMenu& viewMenu_;
    QDockWidget* dock_ = nullptr;
    StepsPanel* panel_ = nullptr;
    std::optional<inspect::Recording> recording_;
    std::unique_ptr<inspect::StepPlayer> player_;
    LongAction* recorder_ = nullptr;
    QTimer timer_;
};

}  // namespace rastrel::ui
