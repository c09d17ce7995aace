/*
 * Builds the View menu and the status bar, and passes the user's choices on to the canvas view.
 * Zoom commands set the view's factor, while hover signals come back from the view to fill the
 * position label. Zoom factor, stepping and note together decide whether the bar shows, and all
 * changes to its visibility after construction go through ShowStatusBarFor().
 */
#include "view/ViewMenu.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "view/CanvasView.h"
#include "widgets/ElidedLabel.h"
#include "inspect/Magnification.h"
#include "widgets/MenuTable.h"

namespace rastrel::ui {

// The window becomes the QObject parent and so owns this object. The view is held by reference and
// must stay alive as long as it is used here.
ViewMenu::ViewMenu(QMainWindow& window, CanvasView& view)
    : QObject(&window), window_(window), view_(view) {
    menu_ = window.menuBar()->addMenu("&View");
    menu_->setObjectName("mnuView");
    menu_->menuAction()->setObjectName("mnuView");
    AddMenuItems(
        menu_,
        {
            {"mnuZoomIn",
             "Zoom &In",
             {QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")},
             [this] { ZoomIn(); }},
            {"mnuZoomOut", "Zoom &Out", {QKeySequence("Ctrl+-")}, [this] { ZoomOut(); }},
            {"mnuActualSize", "&Actual Size", {QKeySequence("Ctrl+0")}, [this] { ActualSize(); }},
            {"mnuFitDrawing", "&Fit Drawing", {QKeySequence("Ctrl+9")}, [this] { FitDrawing(); }},
        });
    menu_->addSeparator();
    const std::vector<QAction*> toggles =
        AddMenuItems(menu_, {
                                {"mnuShowGrid", "Show &Grid", {}, nullptr, true, true},
                                {"mnuShowExact", "Show &Exact Shape", {}, nullptr, true, true},
                            });
    // The indexes follow the order of the table above, so reordering its rows means changing these
    // connections as well.
    connect(toggles[0], &QAction::toggled, &view_, &CanvasView::SetShowGrid);
    connect(toggles[1], &QAction::toggled, &view_, &CanvasView::SetShowExactShape);
    menu_->addSeparator();
    steps_ = AddMenuItems(
        menu_, {{"mnuSteps", "&Steps", {QKeySequence(Qt::Key_F9)}, nullptr, true, false}})[0];

    QStatusBar* bar = window.statusBar();
    bar->setObjectName("statusBar");
    bar->setSizeGripEnabled(false);
    position_ = new QLabel(bar);
    position_->setObjectName("lblPosition");
    position_->setTextFormat(Qt::PlainText);
    position_->setAccessibleName("Pixel under the cursor");
    // The label keeps one height whatever it shows, so that a new text never
    // resizes the status bar (and with it the view).
    position_->setText(QStringLiteral("(0, 0)"));
    position_->setFixedHeight(position_->sizeHint().height());
    position_->clear();
    bar->addWidget(position_, 1);
    note_ = new ElidedLabel(bar);
    note_->setObjectName("lblNote");
    note_->setAccessibleName("Note");
    // setFixedHeight() also sets the maximum height, so this reads back the height fixed for the
    // position label and gives both the same.
    note_->setFixedHeight(position_->maximumHeight());
    bar->addWidget(note_, 3);
    bar->hide();

    // The hook uses the factor it is handed, not view_.Factor(), so the bar can be settled for a
    // factor the view does not have yet.
    view_.beforeZoom = [this](int factor) { ShowStatusBarFor(factor); };
    connect(&view_, &CanvasView::hovered, this, &ViewMenu::ShowPosition);
    connect(&view_, &CanvasView::hoverLeft, position_, &QLabel::clear);
}

void ViewMenu::ZoomIn() { view_.ZoomKeepingCentre(rastrel::inspect::NextZoomFactor(view_.Factor())); }

void ViewMenu::ZoomOut() { view_.ZoomKeepingCentre(rastrel::inspect::PreviousZoomFactor(view_.Factor())); }

void ViewMenu::ActualSize() { view_.ZoomKeepingCentre(1); }

void ViewMenu::FitDrawing() {
    const std::optional<QRect> pixels = drawingPixels ? drawingPixels() : std::nullopt;
    // With no callback, no drawing or an empty rectangle, the view stays as it is.
    if (!pixels || pixels->isEmpty()) return;
    // The status bar takes its room first, so that the fit is for the view that is left.
    ShowStatusBarFor(rastrel::inspect::kZoomFactors.back());
    // Measured at the same factor the bar was just set for, so that the room and the bar agree.
    const QSize room = view_.ViewSizeAt(rastrel::inspect::kZoomFactors.back());
    const int factor =
        rastrel::inspect::FitZoomFactor(pixels->width(), pixels->height(), room.width(), room.height());
    view_.ZoomKeepingCentre(factor);
    // Centring comes after the zoom, which keeps the old centre. The conversion to QRectF gives
    // the exact middle: a drawing 4 pixels wide from 0 has its centre at 2, where QRect would say
    // 1.
    view_.CentreOn(QRectF(*pixels).center());
}

void ViewMenu::SetStepping(bool on) {
    stepping_ = on;
    ShowStatusBarFor(view_.Factor());
}

// The text must be stored before the bar is updated, since ShowStatusBarFor() reads it back from
// the label.
void ViewMenu::ShowNote(const QString& note) {
    note_->SetFullText(note);
    note_->setAccessibleDescription(note);
    ShowStatusBarFor(view_.Factor());
}

QString ViewMenu::Note() const { return note_->FullText(); }

void ViewMenu::ShowStatusBarFor(int factor) {
    QStatusBar* bar = window_.statusBar();
    const bool show = factor > 1 || stepping_ || !note_->FullText().isEmpty();
    // isVisibleTo() tells whether the bar would show with its window, so the comparison also holds
    // before the window itself is shown. Without a change there is no new layout.
    if (bar->isVisibleTo(&window_) == show) return;
    bar->setVisible(show);
    // Otherwise an old position would still be there when the bar comes back.
    if (!show) position_->clear();
    // Lay the window out now, so that the view has its new size at once.
    if (QLayout* l = window_.layout()) l->activate();
}

// Shows Cartesian coordinates, with y growing upwards: for the origin (100, 80), the pixel (103,
// 82) reads (3, -2). The callback still gets the picture pixel, not the converted point.
void ViewMenu::ShowPosition(QPoint pixel) {
    if (!window_.statusBar()->isVisible()) return;
    const QPoint c = view_.Mapping().PixelToCartesian(pixel);
    QString text = QStringLiteral("(%1, %2)").arg(c.x()).arg(c.y());
    if (pixelNote) {
        const QString note = pixelNote(pixel);
        if (!note.isEmpty()) text += QStringLiteral(" \u00b7 ") + note;
    }
    position_->setText(text);
}

}  // namespace rastrel::ui
