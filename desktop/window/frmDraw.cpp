/*
 * Runs the main window: it builds the controls and menus, keeps them in step with the drawing
 * parameters in params_, and draws on the canvas's surface. Menu items, buttons and swatches lead
 * to a few methods that leave step-through first, change the parameters or the surface, then
 * refresh the view. Activate sizes the picture and sets the origin, while LayOut just moves
 * controls. lastDrawing_ remembers what was drawn last, for the canvas's accessible description
 * and for finding its pixels.
 */
#include "window/frmDraw.h"

#include <cstdint>
#include <string>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "canvas/Plotting.h"
#include "model/ComputationError.h"
#include "inspect/DrawingSummary.h"
#include "inspect/Messages.h"
#include "widgets/AccessibleNames.h"
#include "view/CanvasAccessible.h"
#include "view/CanvasView.h"
#include "widgets/ClickAtOnce.h"
#include "widgets/ClickLabel.h"
#include "widgets/ColourSwatch.h"
#include "widgets/DesignedLayout.h"
#include "compare/CompareWindow.h"
#include "files/ExamplesMenu.h"
#include "files/FileCommands.h"
#include "view/ExactShape.h"
#include "view/FocusRing.h"
#include "stepping/GuessMode.h"
#include "widgets/LineDecoration.h"
#include "window/MainWindowLayout.h"
#include "widgets/MenuTable.h"
#include "appearance/Presentation.h"
#include "widgets/ShownText.h"
#include "stepping/StepThrough.h"
#include "stepping/StepsPanel.h"
#include "widgets/Units.h"
#include "view/ViewMenu.h"
#include "window/frmInput.h"

using rastrel::ui::CanvasView;
using rastrel::ui::ClickLabel;
using rastrel::ui::ColourSwatch;
using rastrel::ui::LineDecoration;

namespace {

constexpr const char* kCircleAlgorithm = "Eight - Way Symmetry";

QString Text(const rastrel::VariantValue& v) { return QString::fromStdString(rastrel::ToText(v)); }

// "(" + x + "," + y + ")"
QString Pair(const QString& x, const QString& y) { return "(" + x + "," + y + ")"; }

// A point's label: "(" + ToText(x) + "," + ToText(y) + ")", with each value
// shown shortened and escaped in the tooltip.
void ShowPoint(ClickLabel* label, const QString& x, const QString& y) {
    label->SetValue(Pair(x, y), Pair(rastrel::ui::ShownValue(x), rastrel::ui::ShownValue(y)));
}

// Gives the widget a solid background of the colour.
void FillWith(QWidget* w, const QColor& colour) {
    // The palette is copied, changed and set again, so its other colours stay as they were.
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), colour);
    w->setPalette(p);
    // Without this a child widget would let its parent show through instead of painting the
    // colour.
    w->setAutoFillBackground(true);
}

// The alpha channel is dropped.
rastrel::Rgb ToRgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

}  // namespace

// A null interaction gets the real dialogs; tests pass their own.
frmDraw::frmDraw(rastrel::DrawingParams& params, std::unique_ptr<rastrel::ui::Interaction> interaction,
                 QWidget* parent)
    : QMainWindow(parent),
      params_(params),
      interaction_(interaction ? std::move(interaction) : std::make_unique<rastrel::ui::DialogInteraction>()),
      picArea_(new CanvasView) {
    setObjectName("frmDraw");
    // Before anything asks the canvas for its accessible interface.
    rastrel::ui::DescribeCanvasOnDemand(picArea_, [this] { return DrawingDescription(); });
    setWindowTitle("Rastrel ");
    // A caption with a close box, no minimise and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    FillWith(this, Qt::white);

    // The order counts: the menus' helpers take the canvas and the panel that BuildControls makes,
    // and MakeAccessible looks up controls by name, so both builders must have run.
    BuildControls();
    BuildMenus();
    MakeAccessible();
    rastrel::ui::ClickAtOnce(*this);  // the buttons here and in the steps panel

    // The designed client size, as a starting point until the window is maximised.
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    // At 96 DPI this is 562 x 352 pixels, with the menu bar's height added because the design
    // measures the client area alone.
    resize(rastrel::ui::TwipsToPixels(8430, dpiX),
           rastrel::ui::TwipsToPixels(5280, dpiY) + menuBar()->sizeHint().height());

    // Load.
    rastrel::InitDefaults(params_);
    // Runs after InitDefaults because it shows the parameters' values in the labels, and sets
    // ShapeMode to match the selected button.
    SelectCircleMode();
}

frmDraw::~frmDraw() = default;

// Creates the controls at their designed places. Those directly on client_ are moved by LayOut
// once the window is shown; those inside the frames are placed here relative to their frame.
void frmDraw::BuildControls() {
    const auto twips = [this](int left, int top, int width, int height) {
        return rastrel::ui::TwipsRect(this, left, top, width, height);
    };
    const auto point = [this](int x, int y) { return rastrel::ui::TwipsPoint(this, x, y); };
    const QColor windowBackground = palette().color(QPalette::Base);
    const QColor windowText = palette().color(QPalette::Text);

    client_ = new QWidget(this);
    client_->setObjectName("client");
    FillWith(client_, Qt::white);
    setCentralWidget(client_);
    // The client area can change size while the window does not, as when a dock opens, so its own
    // resize events are watched in eventFilter.
    client_->installEventFilter(this);

    const auto staticLabel = [&](QWidget* parent, const char* name, const char* caption, QRect at) {
        auto* label = new QLabel(caption, parent);
        label->setObjectName(name);
        label->setGeometry(at);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        FillWith(label, Qt::white);
        return label;
    };
    // A box that shows one parameter. A click on any of them opens the same dialog as the Modify
    // menu item.
    const auto valueLabel = [&](QWidget* parent, const char* name, const char* caption, QRect at) {
        auto* label = new ClickLabel(parent);
        label->setObjectName(name);
        label->setGeometry(at);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        FillWith(label, windowBackground);
        // Read again after FillWith, so that setting the text colour keeps the background just
        // given.
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, windowText);
        label->setPalette(p);
        label->SetValue(caption);
        connect(label, &ClickLabel::clicked, this, &frmDraw::ModifyData);
        return label;
    };
    const auto frame = [&](QWidget* parent, const char* name, QRect at, QFrame::Shadow shadow,
                           const QColor& background) {
        auto* f = new QFrame(parent);
        f->setObjectName(name);
        f->setGeometry(at);
        f->setFrameStyle(QFrame::Box | shadow);
        FillWith(f, background);
        return f;
    };
    const auto button = [&](const char* name, const char* caption, QRect at) {
        auto* b = new QPushButton(caption, client_);
        b->setObjectName(name);
        b->setGeometry(at);
        b->setAutoDefault(false);
        return b;
    };
    const auto line = [&](QWidget* parent, const char* name, QPoint from, QPoint to) {
        auto* l = new LineDecoration(from, to, parent);
        l->setObjectName(name);
        return l;
    };

    picArea_->setParent(client_);
    picArea_->setObjectName("picArea");
    picArea_->setGeometry(twips(225, 225, 6000, 4500));
    // The picture is measured in device pixels, the widget in logical ones: 6000 x 4500 twips are
    // 400 x 300 at 96 DPI, so 800 x 600 at a device pixel ratio of 2. Activate replaces this size
    // when the window first shows.
    picArea_->SetPictureSize(picArea_->size() * picArea_->devicePixelRatioF());

    cmdRefresh_ = button("cmdRefresh", "&Refresh", twips(960, 960, 1095, 375));
    cmdDrawCircle_ = button("cmdDrawCircle", "Draw &Circle", twips(960, 480, 1095, 375));
    cmdDrawLine_ = button("cmdDrawLine", "Draw &Line", twips(960, 1440, 1095, 375));
    connect(cmdRefresh_, &QPushButton::clicked, this, &frmDraw::ClearCanvas);
    connect(cmdDrawCircle_, &QPushButton::clicked, this, &frmDraw::DrawCircle);
    connect(cmdDrawLine_, &QPushButton::clicked, this, &frmDraw::DrawLine);

    frameData_ = frame(client_, "frameData", twips(2880, 600, 1695, 4335), QFrame::Sunken, Qt::white);
    staticLabel(frameData_, "Label4", "BG Color:", twips(120, 240, 735, 255));
    picBG_ = new ColourSwatch(QColor(224, 224, 224), frameData_);
    picBG_->setObjectName("picBG");
    picBG_->setGeometry(twips(840, 240, 735, 255));
    staticLabel(frameData_, "Label5", "FG Color:", twips(120, 600, 735, 255));
    picFG_ = new ColourSwatch(Qt::black, frameData_);
    picFG_->setObjectName("picFG");
    picFG_->setGeometry(twips(840, 600, 735, 255));
    connect(picBG_, &ColourSwatch::clicked, this, &frmDraw::PickBackColour);
    connect(picFG_, &ColourSwatch::clicked, this, &frmDraw::PickDrawColour);

    line(frameData_, "Line3", point(0, 1080), point(1680, 1080));
    frameToDraw_ = frame(frameData_, "frameToDraw", twips(120, 1200, 1455, 855), QFrame::Sunken, Qt::white);
    optLine_ = new QRadioButton("LINE", frameToDraw_);
    optLine_->setObjectName("optLine");
    optLine_->setGeometry(twips(120, 240, 1215, 195));
    FillWith(optLine_, Qt::white);
    optCircle_ = new QRadioButton("CIRCLE", frameToDraw_);
    optCircle_->setObjectName("optCircle");
    optCircle_->setGeometry(twips(120, 480, 1215, 195));
    FillWith(optCircle_, Qt::white);
    // An option button's Click comes when it becomes selected, by the user or from code.
    connect(optLine_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SelectLineMode();
    });
    connect(optCircle_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SelectCircleMode();
    });

    line(frameData_, "Line4", point(0, 2160), point(1680, 2160));
    staticLabel(frameData_, "Label8", "Thickness:", twips(120, 2280, 855, 255));
    // The caption "1" stands until ModifyData writes the current thickness here and into the
    // sample line below.
    lblWidth_ = valueLabel(frameData_, "lblWidth", "1", twips(960, 2280, 615, 255));
    lineThick_ = line(frameData_, "lineThick", point(120, 2640), point(1560, 2640));
    line(frameData_, "Line5", point(0, 2880), point(1680, 2880));

    frameCircle_ = frame(frameData_, "frameCircle", twips(120, 3000, 1455, 1215), QFrame::Plain, windowBackground);
    staticLabel(frameCircle_, "Label12", "Radius", twips(120, 240, 615, 255));
    lblRadius_ = valueLabel(frameCircle_, "lblRadius", "", twips(720, 240, 615, 255));
    staticLabel(frameCircle_, "Label14", "Centre", twips(120, 480, 615, 255));
    lblCentre_ = valueLabel(frameCircle_, "lblCentre", "", twips(720, 480, 615, 255));
    lblCircleAlgo_ = valueLabel(frameCircle_, "lblCircleAlgo", "", twips(0, 720, 1455, 495));

    // Lies exactly over frameCircle_. SelectLineMode and SelectCircleMode show one of the two and
    // hide the other.
    frameLine_ = frame(frameData_, "frameLine", twips(120, 3000, 1455, 1215), QFrame::Plain, windowBackground);
    staticLabel(frameLine_, "Label6", "X0,Y0", twips(120, 240, 495, 255));
    lblX0Y0_ = valueLabel(frameLine_, "lblX0Y0", "", twips(600, 240, 735, 255));
    staticLabel(frameLine_, "Label10", "X1,Y1", twips(120, 480, 495, 255));
    lblX1Y1_ = valueLabel(frameLine_, "lblX1Y1", "", twips(600, 480, 735, 255));
    lblLineAlgo_ = valueLabel(frameLine_, "lblLineAlgo", "", twips(0, 720, 1455, 495));

    // Keyboard focus order; the option pair is one stop, Tab goes to the selected one.
    setTabOrder(picArea_, cmdDrawLine_);
    // Each call puts its second widget right after its first, so the calls have to follow the
    // chain from the canvas to Draw Circle.
    setTabOrder(cmdDrawLine_, picBG_);
    setTabOrder(picBG_, picFG_);
    setTabOrder(picFG_, optLine_);
    setTabOrder(optLine_, optCircle_);
    setTabOrder(optCircle_, cmdRefresh_);
    setTabOrder(cmdRefresh_, cmdDrawCircle_);
}

// Builds the menus, then the helpers behind them. Their order follows what they need: step-through
// takes the view menu, guess mode takes step-through, and the presentation takes both the view
// menu and step-through's dock.
void frmDraw::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");

    mnuFrame_ = bar->addMenu("&Frame");
    mnuFrame_->setObjectName("mnuFrame");
    mnuFrame_->menuAction()->setObjectName("mnuFrame");
    mnuClear_ = mnuFrame_->addAction("&Clear", this, &frmDraw::ClearCanvas);
    mnuClear_->setObjectName("mnuClear");
    files_ = new rastrel::ui::FileCommands(*this, *mnuFrame_, params_, *picArea_, *interaction_);
    mnuFrame_->addSeparator()->setObjectName("mnuBreak");
    mnuExit_ = mnuFrame_->addAction("E&xit", this, &QWidget::close);
    mnuExit_->setObjectName("mnuExit");

    mnuData_ = bar->addMenu("&Data");
    mnuData_->setObjectName("mnuData");
    mnuData_->menuAction()->setObjectName("mnuData");
    mnuModify_ = mnuData_->addAction("&Modify", this, &frmDraw::ModifyData);
    mnuModify_->setObjectName("mnuModify");

    mnuDraw_ = bar->addMenu("&Draw");
    mnuDraw_->setObjectName("mnuDraw");
    mnuDraw_->menuAction()->setObjectName("mnuDraw");
    mnuLine_ = mnuDraw_->addAction("&Line", this, &frmDraw::DrawLine);
    mnuLine_->setObjectName("mnuLine");
    mnuCircle_ = mnuDraw_->addAction("&Circle", this, &frmDraw::DrawCircle);
    mnuCircle_->setObjectName("mnuCircle");
    // Stays disabled until the constructor's closing SelectCircleMode enables it and disables
    // mnuLine_ instead.
    mnuCircle_->setEnabled(false);
    // The table has one row, so element 0 is its action.
    mnuStepThrough_ = rastrel::ui::AddMenuItems(
        mnuDraw_, {{"mnuStepThrough", "Ste&p Through", {QKeySequence(Qt::Key_F10)}, [this] { StepThrough(); }}})[0];
    rastrel::ui::AddMenuItems(
        mnuDraw_, {{"mnuCompare", "Co&mpare...", {QKeySequence("Ctrl+M")}, [this] { Compare(); }}});

    view_ = new rastrel::ui::ViewMenu(*this, *picArea_);
    // The helpers reach the window through callbacks such as this one, which is asked afresh at
    // each use and so follows a new or forgotten drawing.
    view_->drawingPixels = [this] { return LastDrawingPixels(); };
    stepping_ = new rastrel::ui::StepThrough(*this, params_, *picArea_, *view_);
    stepping_->warnSlope = [this] { interaction_->WarnSlope(this); };
    stepping_->reportFailure = [this](rastrel::Shape shape, const std::string& reason) {
        ReportFailure(shape, reason);
    };
    new rastrel::ui::GuessMode(*stepping_, *picArea_, *mnuDraw_);
    examples_ = new rastrel::ui::ExamplesMenu(*this, *mnuData_, *view_, *interaction_);
    connect(stepping_->Panel(), &rastrel::ui::StepsPanel::exportClicked, this, [this] {
        // Without a recording there is nothing to export and the click does nothing.
        if (const rastrel::inspect::Recording* r = stepping_->Recorded()) files_->ExportSteps(*r);
    });
    view_->pixelNote = [this](QPoint pixel) {
        const std::optional<std::size_t> k = stepping_->StepAtPixel(pixel);
        // An empty note stands for a pixel that belongs to no step, or for no recording at all.
        if (!k || !stepping_->Recorded()) return QString();
        return QStringLiteral("step %1 of %2").arg(*k).arg(stepping_->Recorded()->steps.size());
    };

    // The callbacks enter full screen, leave it, lay the controls out, and leave step-through. The
    // last one returns whether there was a step-through to leave, so its caller can tell if
    // anything happened.
    presentation_ = new rastrel::ui::Presentation(
        *this, *picArea_, *view_, *frameData_, *stepping_->Dock(),
        {[this] { EnterFullScreen(); }, [this] { LeaveFullScreen(); }, [this] { LayOut(); },
         [this] {
             if (!stepping_->Active()) return false;
             stepping_->Leave();
             return true;
         }});

    // "&Data" and "&Draw" share the access key D: the menu bar moves from one
    // to the other at each Alt+D, so both stay reachable from the keyboard.
}

void frmDraw::MakeAccessible() {
    // The controls whose own look shows the focus faintly or not at all get a ring.
    for (QWidget* w : {static_cast<QWidget*>(picArea_), static_cast<QWidget*>(picBG_),
                       static_cast<QWidget*>(picFG_), findChild<QWidget*>("lblStepText"),
                       findChild<QWidget*>("tblSteps")})
        if (w) new rastrel::ui::FocusRing(w);
    // These have no caption beside them in the window to take a name from, so they are named
    // directly.
    picArea_->setAccessibleName("Canvas");
    lblCircleAlgo_->setAccessibleName("Circle algorithm");
    lblLineAlgo_->setAccessibleName("Line algorithm");
    // Each pair holds the object names of a caption and of the control it stands beside. They must
    // match the names given in BuildControls, so renaming a control there means changing it here
    // too.
    rastrel::ui::NameControls(this, {{"Label4", "picBG"},
                                     {"Label5", "picFG"},
                                     {"Label8", "lblWidth"},
                                     {"Label12", "lblRadius"},
                                     {"Label14", "lblCentre"},
                                     {"Label6", "lblX0Y0"},
                                     {"Label10", "lblX1Y1"}});
}

const rastrel::QImageSurface& frmDraw::Canvas() const { return picArea_->Surface(); }

// Sizes the picture and draws the axes at the first show. Later shows return early, so hiding and
// showing the window again does not disturb the picture.
void frmDraw::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (activated_) return;
    // The first activation.
    activated_ = true;
    Activate();
    picArea_->setFocus(Qt::OtherFocusReason);
    activateWindow();
}

bool frmDraw::eventFilter(QObject* watched, QEvent* event) {
    // Resizes before the first show are ignored, since Activate is still to come. The event is
    // passed on in either case, so client_ handles it as usual.
    if (watched == client_ && event->type() == QEvent::Resize && activated_) FollowClientSize();
    return QMainWindow::eventFilter(watched, event);
}

void frmDraw::FollowClientSize() {
    // The window manager may size the window after it first showed (a
    // maximise that comes late) or the user may resize it: lay out again.
    // When only the status bar or a dock took or gave back room, the
    // controls move but the picture stays as it is, as it does while
    // presenting and on the way back, and while a fitted window is on its
    // way back to being maximised or to the size it was fitted to.
    const bool settled = !fitted_ || isMaximized() || size() == fittedClient_;
    // A dock 200 pixels wide narrows client_ but not the window, so the nominal size still equals
    // activatedSize_ and the controls alone move. Dragging the window's border changes the nominal
    // size, and then the picture is set up anew.
    if (activated_ && settled && NominalClientSize() != activatedSize_ && !HoldsPicture()) {
        stepping_->Leave();  // the picture is about to move
        Activate();
    }
    else
        LayOut();
}

QSize frmDraw::NominalClientSize() const {
    // The client area as it is without the status bar and the docks: the
    // window below its menu bar.
    const QWidget* bar = menuWidget();
    // A hidden menu bar takes no room and counts as zero.
    const int menuHeight = bar && bar->isVisible() ? bar->height() : 0;
    return {width(), height() - menuHeight};
}

// No presentation object counts as not presenting, here and in HoldsPicture.
bool frmDraw::Presenting() const { return presentation_ && presentation_->Active(); }

bool frmDraw::HoldsPicture() const { return presentation_ && presentation_->HoldsPicture(); }

// Places the controls for the present size of client_: pixels to points, the layout in points,
// then back to pixels. It leaves the picture's size and origin alone, so it may run at any resize.
void frmDraw::LayOut() {
    const double dpiX = client_->logicalDpiX();
    const double dpiY = client_->logicalDpiY();
    const double width = rastrel::ui::PixelsToPoints(client_->width(), dpiX);
    const double height = rastrel::ui::PixelsToPoints(client_->height(), dpiY);
    // Presenting on a small screen, the controls grow only as far as they fit.
    const double scale = rastrel::ui::FittingScale(
        width, height, presentation_ ? presentation_->Scale() : 1.0);
    // The presentation learns the scale that really fitted before the controls are placed at it.
    if (presentation_) presentation_->ShrinkTo(scale);
    const rastrel::ui::MainWindowLayout l = rastrel::ui::LayOutMainWindow(width, height, scale);
    frameData_->setGeometry(rastrel::ui::ToPixels(l.frameData, dpiX, dpiY));
    cmdDrawLine_->setGeometry(rastrel::ui::ToPixels(l.cmdDrawLine, dpiX, dpiY));
    cmdDrawCircle_->setGeometry(rastrel::ui::ToPixels(l.cmdDrawCircle, dpiX, dpiY));
    cmdRefresh_->setGeometry(rastrel::ui::ToPixels(l.cmdRefresh, dpiX, dpiY));
    picArea_->setGeometry(rastrel::ui::ToPixels(l.picArea, dpiX, dpiY));
}

// Lays out the controls and gets the picture ready for drawing, either at its present size or at a
// new one. The second path records activatedSize_, which FollowClientSize compares with later to
// decide whether a resize calls for this again.
void frmDraw::Activate() {
    LayOut();
    if (HoldsPicture()) {
        // The picture keeps its size and every pixel: the origin, the axes.
        rastrel::SetOrigin(params_, picArea_->Surface());
        DrawAxes();
        return;
    }
    // The picture takes the canvas's size in device pixels as the client
    // area gives it without the status bar and the docks, which only narrow
    // the view.
    activatedSize_ = NominalClientSize();
    const double dpiX = client_->logicalDpiX();
    const double dpiY = client_->logicalDpiY();
    // Laid out at scale 1, whatever the presentation's scale. A nominal 1200 x 900 pixels at 96
    // DPI is 900 x 675 points; the canvas spans 11.25 to 786.5 across and 11.25 to 656.25 down,
    // which gives a picture of 1034 x 860 before the device pixel ratio.
    const rastrel::ui::MainWindowLayout nominal = rastrel::ui::LayOutMainWindow(
        rastrel::ui::PixelsToPoints(activatedSize_.width(), dpiX),
        rastrel::ui::PixelsToPoints(activatedSize_.height(), dpiY));
    picArea_->SetPictureSize(rastrel::ui::ToPixels(nominal.picArea, dpiX, dpiY).size() *
                             picArea_->devicePixelRatioF());
    // The origin is taken from the surface, so this has to follow SetPictureSize.
    rastrel::SetOrigin(params_, picArea_->Surface());
    // The middle by integer division: a surface of 1034 x 860 has it at 517, 430.
    picArea_->SetOriginPixel(QPoint(picArea_->Surface().Width() / 2, picArea_->Surface().Height() / 2));
    DrawAxes();
}

void frmDraw::DrawAxes() {
    // Painting on the surface does not show by itself; UpdatePicture afterwards brings it to the
    // screen.
    rastrel::DrawAxes(picArea_->Surface());
    picArea_->UpdatePicture();
}

// The option pair is one stop of the focus order: Tab goes to the selected
// button, the arrow keys move between the two.
void frmDraw::UpdateOptionTabStop() {
    // Tab skips a widget with ClickFocus, which leaves the checked button as the pair's single
    // stop.
    for (QRadioButton* b : {optLine_, optCircle_}) b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void frmDraw::SelectLineMode() {
    // When the button was not checked yet, this emits toggled, whose handler calls this method
    // again. The inner call finds the button checked, so nothing is emitted a second time and the
    // recursion ends; the outer call then repeats the same settings harmlessly.
    optLine_->setChecked(true);
    // Reads which button is checked, so it has to follow setChecked.
    UpdateOptionTabStop();
    params_.ShapeMode = rastrel::choice::kLine;
    mnuLine_->setEnabled(true);
    mnuCircle_->setEnabled(false);
    frameCircle_->hide();
    frameLine_->show();
    cmdDrawLine_->setEnabled(true);
    cmdDrawCircle_->setEnabled(false);
    // The line panel's labels are filled each time it is shown, because the parameters may have
    // changed while it was hidden.
    ShowLineValues();
}

void frmDraw::SelectCircleMode() {
    // Calls itself once through toggled, as SelectLineMode does.
    optCircle_->setChecked(true);
    UpdateOptionTabStop();
    params_.ShapeMode = rastrel::choice::kCircle;
    mnuCircle_->setEnabled(true);
    mnuLine_->setEnabled(false);
    frameCircle_->show();
    frameLine_->hide();
    cmdDrawLine_->setEnabled(false);
    cmdDrawCircle_->setEnabled(true);
    ShowCircleValues();
}

void frmDraw::ShowLineValues() {
    ShowPoint(lblX0Y0_, Text(params_.X0), Text(params_.Y0));
    // Y1 is a plain number here, while X0, Y0 and X1 go through ToText as variants.
    ShowPoint(lblX1Y1_, Text(params_.X1), QString::number(params_.Y1));
    lblLineAlgo_->SetValue(QString::fromStdString(params_.LineAlgo));
}

void frmDraw::ShowCircleValues() {
    lblRadius_->SetValue(QString::number(params_.Radius));
    // The centre is the same X0 and Y0 that the line panel shows as its first point.
    ShowPoint(lblCentre_, Text(params_.X0), Text(params_.Y0));
    lblCircleAlgo_->SetValue(kCircleAlgorithm);
}

// Opens the modal dialog on the parameters and then brings the whole window into line with them.
// Step-through is left first, since its recording was made with the old values.
void frmDraw::ModifyData() {
    stepping_->Leave();
    view_->ShowNote({});
    {
        frmInput dialog(params_, this);
        // The result is not looked at: the labels are refreshed and the picture activated after a
        // cancel too.
        dialog.exec();
    }
    // Both shape panels, the hidden one too, and the width.
    ShowLineValues();
    // X0 and Y0 appear in both panels, so a change made for one shape has to reach the other's
    // labels as well.
    ShowCircleValues();
    lblWidth_->SetValue(QString::number(params_.Thickness));
    // The sample shows a thickness below 1 as one pixel, while lblWidth_ shows the number as it
    // is.
    lineThick_->SetLineWidth(params_.Thickness);
    // The window is active again now that the dialog has gone.
    activateWindow();
    Activate();
}

// The same message for a recorded drawing that failed, from the error's text.
void frmDraw::ReportFailure(rastrel::Shape shape, const std::string& what) {
    interaction_->ShowFailure(
        this, QString::fromStdString(rastrel::inspect::DrawingFailureMessage(shape, what)));
}

// Runs a drawing and shows its result. A ComputationError ends in a message to the user; any other
// exception passes through to the caller, and then the view is not updated here.
void frmDraw::RunDrawing(rastrel::Shape shape, const std::function<void()>& draw) {
    try {
        draw();
    } catch (const rastrel::ComputationError& e) {
        // Comes before the message because that is modal: the user sees the partial drawing behind
        // it.
        picArea_->UpdatePicture();  // what was drawn before the failure stays
        ReportFailure(shape, e.what());
        return;
    }
    picArea_->UpdatePicture();
}

void frmDraw::StepThrough() {
    // Held by value in the callback below, so it stays valid whenever the recording finishes.
    const rastrel::Shape shape = rastrel::ShapeOf(params_);
    stepping_->Leave();
    // Noted once the recording is in: a cancelled one leaves the last drawing as it was.
    stepping_->Start(shape, [this, shape] { NoteDrawing(shape); });
}

void frmDraw::Compare() {
    // An earlier comparison is closed before compare_ is pointed at the new one, so Comparison
    // gives the latest.
    if (compare_) compare_->close();
    compare_ = new rastrel::ui::CompareWindow(rastrel::ShapeOf(params_), params_, picArea_->Surface(), this);
    compare_->show();
    compare_->raise();
    compare_->activateWindow();
}

rastrel::ui::CompareWindow* frmDraw::Comparison() const { return compare_; }

void frmDraw::DrawLine() { Draw(rastrel::Shape::Line); }

void frmDraw::DrawCircle() { Draw(rastrel::Shape::Circle); }

// Draws the shape with the current parameters. The drawing is noted before it runs, so one that
// fails part of the way is still described and its pixels can still be found, unlike a cancelled
// step-through, which is not noted.
void frmDraw::Draw(rastrel::Shape shape) {
    stepping_->Leave();
    NoteDrawing(shape);
    rastrel::DrawOptions options;
    options.warning = [this] { interaction_->WarnSlope(this); };
    // Capturing by reference is enough, because RunDrawing calls the function before it returns.
    RunDrawing(shape, [&] { rastrel::Draw(shape, {params_, picArea_->Surface()}, options); });
}

// Records the parameters, shape and canvas size as they are now, so that a later change in the
// dialog does not alter what is said about the picture. The empty last field means that the
// description has yet to be worked out. The canvas also gets the exact shape, and assistive
// technologies hear of the change.
void frmDraw::NoteDrawing(rastrel::Shape shape) {
    lastDrawing_ = LastDrawing{params_, shape, {picArea_->Surface().Width(), picArea_->Surface().Height()}, {}};
    picArea_->SetExactShape(shape == rastrel::Shape::Line ? rastrel::ui::ExactSegmentOf(params_)
                                                          : rastrel::ui::ExactCircleOf(params_));
    rastrel::ui::TellDescriptionChanged(picArea_);
}

QString frmDraw::DrawingDescription() const {
    if (!lastDrawing_) return QString();
    const LastDrawing& d = *lastDrawing_;
    // Worked out at the first request and kept for the next ones, so drawing costs nothing extra
    // when nobody asks. NoteDrawing replaces the whole record, which drops the old text.
    if (!d.description)
        d.description = QString::fromStdString(rastrel::inspect::DescribeDrawing(
            d.shape, d.params,
            d.canvas.width(), d.canvas.height()));
    return *d.description;
}

// The reverse of NoteDrawing: the record, the exact shape and the description go together, so none
// of them outlives the picture it belongs to.
void frmDraw::ForgetDrawing() {
    lastDrawing_.reset();
    picArea_->SetExactShape(std::nullopt);
    rastrel::ui::TellDescriptionChanged(picArea_);
}

// Finds the box around the last drawing's pixels on the present surface, or nothing when no
// drawing is noted or its footprint has no box. It uses the surface's size of now, not the one
// noted with the drawing.
std::optional<QRect> frmDraw::LastDrawingPixels() const {
    if (!lastDrawing_) return std::nullopt;
    rastrel::DrawingParams p = lastDrawing_->params;
    p.OriginX = params_.OriginX;  // the picture moves with the origin
    p.OriginY = params_.OriginY;
    const int w = picArea_->Surface().Width(), h = picArea_->Surface().Height();
    const std::optional<rastrel::inspect::PixelBox> box =
        rastrel::inspect::FootprintOf(lastDrawing_->shape, p, w, h).box;
    if (!box) return std::nullopt;
    // QRect counts both corners as inside: a box from 10 to 12 is 3 pixels wide.
    return QRect(QPoint(box->left, box->top), QPoint(box->right, box->bottom));
}

void frmDraw::ClearCanvas() {
    stepping_->Leave();
    view_->ShowNote({});
    ForgetDrawing();
    // The axes are drawn after this, since clearing would wipe them; DrawAxes also updates the
    // view.
    picArea_->Surface().Clear();
    DrawAxes();
}

void frmDraw::PickBackColour() { PickColour(picBG_, true); }

void frmDraw::PickDrawColour() { PickColour(picFG_, false); }

void frmDraw::PickColour(ColourSwatch* swatch, bool background) {
    // Both swatches share chooserColour_, so the chooser opens on the colour chosen last for
    // either: after red for the background, it offers red for the foreground too.
    const std::optional<QColor> chosen = interaction_->ChooseColour(this, chooserColour_);
    if (!chosen) return;  // a cancel changes nothing at all
    // Waits until a colour is chosen, so that a cancel does not end a step-through.
    stepping_->Leave();
    chooserColour_ = *chosen;
    if (background) {
        ForgetDrawing();  // the new background clears the canvas
        picArea_->Surface().SetBackColour(ToRgb(*chosen));
    }
    else {
        // What is already drawn remains, so the last drawing stays noted and keeps its
        // description.
        picArea_->Surface().SetDrawColour(ToRgb(*chosen));
    }
    swatch->SetColour(*chosen);
    // Puts the axes back after a new background and, for either colour, updates the view.
    DrawAxes();
}
