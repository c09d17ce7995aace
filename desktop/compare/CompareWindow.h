#pragma once

#include <QSize>
#include <QWidget>

#include "inspect/Comparison.h"
#include "model/DrawingParams.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace rastrel {
class GridSurface;
}

namespace rastrel::ui {

class CanvasView;

// The comparison window: two or three drawings of the current shape side by
// side, each run as Draw would run it but on a copy of the parameters and on
// a canvas of its own, so that neither the parameters nor the picture change.
// A chooser picks what differs (the algorithms, the pens or two widths); a
// magnified canvas shows the drawings' pixels together, each drawing in its
// own colour and marker; a legend explains them and a table gives each
// drawing's figures. It does not block the main window; closing it ends the
// comparison. It follows the overlay style: presenting, its text, samples
// and size at the presentation scale; in high contrast, the high-contrast
// looks.
class CompareWindow : public QWidget {
    Q_OBJECT
  public:
    // Compares drawings of `shape` with the parameters as they are now, on a
    // canvas of the size of `canvas` with the parameters' origin.
    CompareWindow(inspect::Shape shape, const DrawingParams& params, const GridSurface& canvas,
                  QWidget* parent = nullptr);
    ~CompareWindow() override;

    // Sets the chooser to `choice` and compares again. A choice of fewer than
    // two algorithms leaves the algorithms as they were.
    void Choose(const inspect::CompareChoice& choice);
    inspect::CompareChoice Choice() const;
    const inspect::Comparison& Result() const { return result_; }
    CanvasView* View() const { return view_; }

    // The largest factor at which every drawn pixel on the picture fits the
    // view, centred on them.
    void FitDrawings();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* BuildChooser();
    QWidget* BuildCanvas();
    QWidget* BuildSide();
    void LockLastAlgorithms();
    void ShowPixel(QPoint pixel);
    // The window's size within nine tenths of the screen's available area.
    QSize Fitted(QSize size) const;
    void FollowStyle();
    void ShowChooserFor(inspect::CompareBy by);
    void Rerun();
    void ShowTable();
    void ShowLegend();
    void ShowNote();
    QString Caption(std::size_t drawing) const;

    inspect::Shape shape_;
    DrawingParams params_;  // the copy every drawing starts from
    QSize canvasSize_;
    inspect::Comparison result_;
    bool fitted_ = false;
    bool choosing_ = false;  // the chooser is being set from code
    double scale_ = 1.0;     // the presentation scale the window is laid out for
    QSize usualSize_;        // its size before it was scaled

    CanvasView* view_ = nullptr;
    QComboBox* cboCompareBy_ = nullptr;
    QCheckBox* chkAlgorithms_[3] = {};
    QLabel* lblPenWidth_ = nullptr;
    QSpinBox* spnPenWidth_ = nullptr;
    QLabel* lblWidths_ = nullptr;
    QSpinBox* spnWidthA_ = nullptr;
    QSpinBox* spnWidthB_ = nullptr;
    QCheckBox* chkExact_ = nullptr;
    QLabel* lblFactor_ = nullptr;
    QLabel* lblPixel_ = nullptr;
    QWidget* legend_ = nullptr;  // holds the legend's current entries
    QWidget* entries_ = nullptr;
    QTableWidget* tblCompare_ = nullptr;
    QLabel* lblNote_ = nullptr;
};

}  // namespace rastrel::ui
