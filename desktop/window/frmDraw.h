#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSize>

#include "draw/Draw.h"
#include "model/DrawingParams.h"
#include "scenario/Scenario.h"
#include "widgets/Interaction.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QScreen;

namespace rastrel {
class QImageSurface;
}

namespace rastrel::ui {
class CanvasView;
class ClickLabel;
class ColourSwatch;
class CompareWindow;
class ExamplesMenu;
class FileCommands;
class LineDecoration;
class Presentation;
class StepThrough;
class ViewMenu;
}  // namespace rastrel::ui

// The main window: the canvas picArea on the left, the side panel frameData
// with the colours, the mode, the pen width and the current shape's values on
// the right, three buttons above the panel and the menus. It works on the
// program's one set of drawing parameters, which it is given and does not own.
class frmDraw : public QMainWindow {
    Q_OBJECT
public:
    // Load: the defaults, then circle mode. `interaction` answers the slope
    // warning, the colour chooser and the failure message; by default the
    // real dialogs.
    explicit frmDraw(rastrel::DrawingParams& params,
                     std::unique_ptr<rastrel::ui::Interaction> interaction = nullptr, QWidget* parent = nullptr);
    ~frmDraw() override;

    // Opens the window maximised. Where no window manager maximises it, it
    // still covers the screen's available area. From then on the window
    // keeps to that area: the maximised state taken away is given back, the
    // picture keeps its size meanwhile, and the window fits itself again
    // when the screen's available area changes.
    void ShowMaximised();
    // Takes `available` (a screen's available area, frame included) as the
    // area the window fills: where nothing holds the window maximised, sizes
    // it to fill the area and moves it there. The canvas keeps every pixel
    // of its picture that still fits, about the canvas centre.
    void FitToScreen(const QRect& available);
    // Fits the window's frame, as the window manager has it now, into the
    // area the window was last fitted to.
    void FitFrame();

    // The window's procedures.
    void SelectLineMode();
    void SelectCircleMode();
    void ModifyData();
    // The Activate steps: layout, the origin rule, the axes.
    void Activate();
    void DrawLine();
    void DrawCircle();
    // Draws the shape from the parameters, as its Draw command does.
    void Draw(rastrel::Shape shape);
    // Step Through: the drawing of the current mode, recorded and shown one step at a time.
    void StepThrough();
    // Compare: a window of its own that draws the current shape two or three
    // ways, apart from the canvas; a new comparison replaces an open one.
    void Compare();
    rastrel::ui::CompareWindow* Comparison() const;
    // Refresh and Clear: the canvas to its background colour, then the axes.
    void ClearCanvas();
    void PickBackColour();
    void PickDrawColour();
    void DrawAxes();
    // Takes a scenario: its parameters, mode and colours, on a cleared canvas.
    void ApplyScenario(const rastrel::scenario::Scenario& scenario);
    // Reads a scenario file and takes it. A file that cannot be used changes
    // nothing: the user is told which file and why, and false is returned.
    bool OpenScenarioFile(const QString& path);

    // Presentation mode: full screen, the controls at twice their size.
    bool Presenting() const;
    // Presenting or just back from it: the picture keeps its size.
    bool HoldsPicture() const;

    // The picture on the canvas.
    const rastrel::QImageSurface& Canvas() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void BuildControls();
    // Follows the screen the window is on, so that it fits again when that
    // screen's available area changes.
    void FollowScreen(QScreen* screen);
    void BuildMenus();
    // Accessible names for every control, and a focus ring for those whose
    // look shows no focus of its own.
    void MakeAccessible();
    // Places the controls for the client area as it is now.
    void LayOut();
    // Lays out for the client area's new size, and gives the picture that
    // size once the window has the size it was fitted to (or is not fitted):
    // sizes it passes through on the way never cut the picture.
    void FollowClientSize();
    // Maximised again when the window manager's maximised state was taken away.
    void KeepMaximised();
    QSize NominalClientSize() const;
    // Presentation fills the screen, free of the fit to the available area,
    // and gives the window back as it was.
    void EnterFullScreen();
    void LeaveFullScreen();
    void UpdateOptionTabStop();
    // The values of one shape's panel, from the parameters.
    void ShowLineValues();
    void ShowCircleValues();
    void PickColour(rastrel::ui::ColourSwatch* swatch, bool background);
    // Runs a drawing; one that fails stops there, keeps what it drew and
    // tells the user what failed.
    void RunDrawing(rastrel::Shape shape, const std::function<void()>& draw);
    void ReportFailure(rastrel::Shape shape, const std::string& what);
    // The last drawing, for the exact shape over it and for fitting it in the view.
    void NoteDrawing(rastrel::Shape shape);
    void ForgetDrawing();
    std::optional<QRect> LastDrawingPixels() const;

    rastrel::DrawingParams& params_;
    std::unique_ptr<rastrel::ui::Interaction> interaction_;
    rastrel::ui::CanvasView* picArea_;  // owned by the window's client area
    QColor chooserColour_{Qt::black};  // the colour last chosen through the chooser
    bool activated_ = false;
    QSize activatedSize_;  // the client area, without status bar and docks, at the last activation
    struct LastDrawing {
        rastrel::DrawingParams params;  // as they were when it started
        rastrel::Shape shape = rastrel::Shape::Line;
        QSize canvas;                        // the canvas it was drawn on
        mutable std::optional<QString> description;  // worked out when first asked for
    };
    std::optional<LastDrawing> lastDrawing_;
    // What the canvas's accessible description says of the last drawing. It
    // draws the shape once more, so it is worked out when first read.
    QString DrawingDescription() const;
    rastrel::ui::ViewMenu* view_ = nullptr;
    rastrel::ui::StepThrough* stepping_ = nullptr;
    QPointer<rastrel::ui::CompareWindow> compare_;
    rastrel::ui::FileCommands* files_ = nullptr;
    rastrel::ui::ExamplesMenu* examples_ = nullptr;
    rastrel::ui::Presentation* presentation_ = nullptr;
    struct BeforeFullScreen {
        bool fitted = false;
        QRect geometry;
        QSize minimum, maximum;
        Qt::WindowStates states;
    };
    BeforeFullScreen beforeFullScreen_;
    bool fitted_ = false;  // the size is held to the screen's available area
    QRect fittedTo_;       // that area
    QSize fittedClient_;   // the window's size that fills it
    QMetaObject::Connection screenWatch_;

    QWidget* client_ = nullptr;
    QPushButton* cmdRefresh_ = nullptr;
    QPushButton* cmdDrawCircle_ = nullptr;
    QPushButton* cmdDrawLine_ = nullptr;
    QFrame* frameData_ = nullptr;
    rastrel::ui::ColourSwatch* picBG_ = nullptr;
    rastrel::ui::ColourSwatch* picFG_ = nullptr;
    QFrame* frameToDraw_ = nullptr;
    QRadioButton* optLine_ = nullptr;
    QRadioButton* optCircle_ = nullptr;
    rastrel::ui::ClickLabel* lblWidth_ = nullptr;
    rastrel::ui::LineDecoration* lineThick_ = nullptr;
    QFrame* frameCircle_ = nullptr;
    rastrel::ui::ClickLabel* lblRadius_ = nullptr;
    rastrel::ui::ClickLabel* lblCentre_ = nullptr;
    rastrel::ui::ClickLabel* lblCircleAlgo_ = nullptr;
    QFrame* frameLine_ = nullptr;
    rastrel::ui::ClickLabel* lblX0Y0_ = nullptr;
    rastrel::ui::ClickLabel* lblX1Y1_ = nullptr;
    rastrel::ui::ClickLabel* lblLineAlgo_ = nullptr;

    QMenu* mnuFrame_ = nullptr;
    QMenu* mnuData_ = nullptr;
    QMenu* mnuDraw_ = nullptr;
    QAction* mnuClear_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuModify_ = nullptr;
    QAction* mnuLine_ = nullptr;
    QAction* mnuCircle_ = nullptr;
    QAction* mnuStepThrough_ = nullptr;
};
