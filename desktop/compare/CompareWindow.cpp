/*
 * A window that runs drawings of one shape against each other and shows the outcome as marked
 * pixels, a legend, a table of figures and a note. A change in the chooser leads to Rerun, which
 * reads the choice and hands copies of the data to the LongAction; the result comes back on the
 * GUI thread in ShowResult, which stores it and refreshes the views. result_ and shown_ belong
 * together and change together, so a cancelled or failed run can put the chooser back to what is
 * on show. choosing_ keeps changes made by code from starting a run.
 */
#include "compare/CompareWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

#include "background/LongAction.h"
#include "canvas/GridSurface.h"
#include "inspect/ComparisonTable.h"
#include "view/CanvasAccessible.h"
#include "view/CanvasView.h"
#include "compare/CompareMarks.h"
#include "files/CopyKeys.h"
#include "widgets/Interaction.h"
#include "inspect/Magnification.h"
#include "view/OverlayStyle.h"

namespace rastrel::ui {

namespace {

using inspect::CompareBy;
using inspect::ComparedDrawing;
using inspect::Metrics;

// These three arrays and chkAlgorithms_ share one index, so an algorithm has to be added or moved
// in all of them at once.
constexpr const char* kAlgorithms[] = {choice::kSimple, choice::kDDA, choice::kBresenham};
constexpr const char* kAlgorithmNames[] = {"chkSimple", "chkDDA", "chkBresenham"};
constexpr const char* kAlgorithmCaptions[] = {"&Simple Algorithm", "&DDA Algorithm",
                                              "&Bresenhams Algorithm"};
constexpr int kMostWidth = 15;   // the widest pen the Modify Data dialog offers
constexpr int kSampleSide = 24;  // the legend's samples, at the usual scale
const QSize kDesignedSize{1200, 760};
const QColor kAxesColour{200, 200, 200};

QString Letter(std::size_t drawing) { return QString::fromStdString(inspect::DrawingLetter(drawing)); }

// What the figures table shows of one drawing.
struct Column {
    // Holds references into the result: build it for one call and do not keep it.
    const ComparedDrawing& drawing;
    const Metrics& metrics;
    bool exactKnown;  // distances are measured from a known exact shape
};

// What a row of the figures table holds for a drawing as a value (a count,
// a distance, a text, or nothing), in the rows of the core's FigureTable.
struct Figure {
    QVariant (*value)(const Column&);
};

// One fixed integer type, whatever std::size_t is on the platform, so that readers of the table's
// values can count on it.
QVariant Count(std::size_t n) { return QVariant::fromValue(static_cast<qulonglong>(n)); }
QVariant Length(std::optional<double> v) { return v ? QVariant(*v) : QVariant(); }

// Without a known exact shape there is nothing to measure from, so the value is left invalid
// instead of reading as a distance of 0.
QVariant Distance(const Column& c, double d) { return c.exactKnown ? QVariant(d) : QVariant(); }

// ShowTable reads this array and the core's FigureTable with the same row number, so the entries
// must keep that table's order and count.
const Figure kFigures[] = {
    {[](const Column& c) { return QVariant(QString::fromStdString(inspect::ResultText(c.drawing))); }},
    {[](const Column& c) { return QVariant(QString::fromStdString(inspect::WidthText(c.drawing))); }},
    {[](const Column& c) { return Count(c.metrics.plotted); }},
    {[](const Column& c) { return Count(c.metrics.distinct); }},
    {[](const Column& c) { return Count(c.metrics.repeated); }},
    {[](const Column& c) { return Count(c.metrics.onlyHere); }},
    {[](const Column& c) { return Distance(c, c.metrics.maxDistance); }},
    {[](const Column& c) { return Distance(c, c.metrics.meanDistance); }},
    {[](const Column& c) { return Count(c.metrics.Gaps()); }},
    {[](const Column& c) { return Count(c.metrics.emptyColumns); }},
    {[](const Column& c) { return Count(c.metrics.emptyRows); }},
    {[](const Column& c) { return Count(c.metrics.breaks); }},
    {[](const Column& c) { return Length(c.metrics.thinnest); }},
    {[](const Column& c) { return Length(c.metrics.thickest); }},
};

// Clamped before narrowing, so that 0 becomes 1 and 20 becomes 15 and the cast cannot overflow.
std::int16_t Width(int w) { return static_cast<std::int16_t>(std::clamp(w, 1, kMostWidth)); }

QSpinBox* WidthBox(const char* name, const char* accessible, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    box->setRange(1, kMostWidth);
    return box;
}

}  // namespace

// The order matters. The three Build calls create the widgets that the later steps fill, the
// runner must exist before Choose starts the first comparison, and FollowStyle sets font and scale
// after the first resize, so that the size it may remember is the fitted one. Of the canvas only
// the size is taken; the window has a picture of its own.
CompareWindow::CompareWindow(inspect::Shape shape, const DrawingParams& params,
                             const GridSurface& canvas, QWidget* parent)
    : QWidget(parent, Qt::Window),
      shape_(shape),
      params_(params),
      canvasSize_(canvas.Width(), canvas.Height()) {
    setObjectName("frmCompare");
    // Closing the window destroys it, and the runner with it as its child, whose destructor drops
    // a comparison still under way.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(shape == inspect::Shape::Line ? "Compare Lines" : "Compare Circles");

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(BuildCanvas());
    splitter->addWidget(BuildSide());
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({620, 580});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildChooser());
    layout->addWidget(splitter, 1);

    // Both ways of ending without a result lead to GiveBack. A failure also leaves its message in
    // the note, where it stays until the next result replaces it.
    runner_ = new LongAction(*this, "Comparing the drawings...", this);
    connect(runner_, &LongAction::cancelled, this, &CompareWindow::GiveBack);
    connect(runner_, &LongAction::failed, this, [this](const QString& what) {
        GiveBack();
        if (lblNote_) lblNote_->setText("The comparison stopped: " + what + ".");
    });
    resize(Fitted(kDesignedSize));
    FollowStyle();
    connect(&OverlayStyleChanges(), &OverlayStyleSignals::changed, this,
            &CompareWindow::FollowStyle);
    // This may already bring in the first result, as Start waits a moment for short work;
    // ShowResult therefore has to work before the window is shown.
    Choose(inspect::FirstChoice(shape, params));
}

// Keeps a tenth of the screen's free area clear: with 1280 x 720 available the limit is 1152 x
// 648, so the designed 1200 x 760 is cut to that. Without a screen the size passes unchanged.
QSize CompareWindow::Fitted(QSize size) const {
    if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size() * 9 / 10);
    return size;
}

// Runs once from the constructor and then on each style change. The table and legend are rebuilt
// even when the scale stays, because their samples and texts also depend on the contrast setting.
void CompareWindow::FollowStyle() {
    const double scale = CurrentOverlayStyle().scale;
    const bool rescaled = scale != scale_;
    // Remembered only on leaving scale 1, so going from 1 to 1.5 to 2 and back to 1 restores the
    // size the user had at the start.
    if (rescaled && scale_ == 1.0) usualSize_ = size();
    scale_ = scale;
    if (rescaled) setFont(scale == 1.0 ? QFont() : ScaledFont(scale));
    ShowTable();
    ShowLegend();
    if (!rescaled) return;
    resize(scale == 1.0 ? usualSize_ : Fitted(kDesignedSize * scale));
    // The layout is brought up to date now, as FitDrawings measures the view and would otherwise
    // see its old size.
    if (QLayout* l = layout()) l->activate();
    if (fitted_) FitDrawings();
}

CompareWindow::~CompareWindow() = default;

QWidget* CompareWindow::BuildChooser() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel("Co&mpare:", box);
    cboCompareBy_ = new QComboBox(box);
    cboCompareBy_->setObjectName("cboCompareBy");
    label->setBuddy(cboCompareBy_);
    // Circles get no algorithm entry, so an entry's index differs between the shapes. The
    // comparison is therefore identified by the item's data and not by its index.
    if (shape_ == inspect::Shape::Line)
        cboCompareBy_->addItem("The line algorithms", static_cast<int>(CompareBy::Algorithms));
    cboCompareBy_->addItem("The two pens", static_cast<int>(CompareBy::Pens));
    cboCompareBy_->addItem("Two pen widths", static_cast<int>(CompareBy::Widths));
    row->addWidget(label);
    row->addWidget(cboCompareBy_);
    for (int i = 0; i < 3; ++i) {
        chkAlgorithms_[i] = new QCheckBox(kAlgorithmCaptions[i], box);
        chkAlgorithms_[i]->setObjectName(kAlgorithmNames[i]);
        row->addWidget(chkAlgorithms_[i]);
        chkAlgorithms_[i]->setToolTip("At least two algorithms take part.");
        // The lock follows each toggle, even one made by code, while a new run starts only outside
        // SetChooser.
        connect(chkAlgorithms_[i], &QCheckBox::toggled, this, [this] {
            LockLastAlgorithms();
            if (!choosing_) Rerun();
        });
    }
    lblPenWidth_ = new QLabel("&Pen width:", box);
    spnPenWidth_ = WidthBox("spnPenWidth", "Width of both pens", box);
    lblPenWidth_->setBuddy(spnPenWidth_);
    lblWidths_ = new QLabel("&Widths:", box);
    spnWidthA_ = WidthBox("spnWidthA", "Width A", box);
    spnWidthB_ = WidthBox("spnWidthB", "Width B", box);
    lblWidths_->setBuddy(spnWidthA_);
    for (QWidget* w : {static_cast<QWidget*>(lblPenWidth_), static_cast<QWidget*>(spnPenWidth_),
                       static_cast<QWidget*>(lblWidths_), static_cast<QWidget*>(spnWidthA_),
                       static_cast<QWidget*>(spnWidthB_)})
        row->addWidget(w);
    row->addStretch(1);
    for (QSpinBox* s : {spnPenWidth_, spnWidthA_, spnWidthB_})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            if (!choosing_) Rerun();
        });
    // Connected after the items went in: adding the first one changes the current index and would
    // call the handler on a half-built chooser.
    connect(cboCompareBy_, &QComboBox::currentIndexChanged, this, [this] {
        ShowChooserFor(Choice().by);
        if (!choosing_) Rerun();
    });
    return box;
}

QWidget* CompareWindow::BuildCanvas() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    view_ = new CanvasView(box);
    view_->setObjectName("picCompare");
    view_->setAccessibleName("Compared drawings");
    // A screen reader on the view hears what each drawing plotted.
    DescribeCanvasOnDemand(view_, [this] {
        QStringList parts;
        for (std::size_t i = 0; i < result_.drawings.size(); ++i) {
            const auto& failure = result_.drawings[i].failure;
            parts << Letter(i) + ": " + Caption(i) + ", " +
                         (failure ? "stopped: " + QString::fromStdString(failure->message)
                                  : QString::number(result_.metrics.at(i).distinct) + " pixels");
        }
        return parts.join("; ");
    });
    view_->SetPictureSize(canvasSize_);
    GridSurface& picture = view_->Surface();
    picture.SetBackColour(Rgb{255, 255, 255});
    const float w = static_cast<float>(picture.Width()), h = static_cast<float>(picture.Height());
    const Rgb axes{static_cast<std::uint8_t>(kAxesColour.red()),
                   static_cast<std::uint8_t>(kAxesColour.green()),
                   static_cast<std::uint8_t>(kAxesColour.blue())};
    // The axes are part of the picture itself, while the compared pixels are painted over it by
    // the overlay. A new result thus needs a repaint but no redrawing of the surface.
    picture.Line(0, h / 2, w, h / 2, axes);
    picture.Line(w / 2, 0, w / 2, h, axes);
    view_->SetOriginPixel(QPoint(picture.Width() / 2, picture.Height() / 2));
    // Reads result_ and chkExact_ at each call, so both take effect on the next repaint. chkExact_
    // is created further down: the view must not paint before that. The grid is always asked for
    // here, and PaintComparison leaves it out at small factors.
    view_->SetOverlay([this](QPainter& painter, const ViewMapping& m, const QRect& exposed) {
        const GridSurface& s = view_->Surface();
        PaintComparison(painter, m, exposed, QSize(s.Width(), s.Height()), result_, true,
                        chkExact_->isChecked());
    });
    column->addWidget(view_, 1);

    auto* bar = new QHBoxLayout;
    struct Button {
        const char* name;
        const char* caption;
        std::vector<QKeySequence> keys;
        std::function<void()> action;
    };
    const Button buttons[] = {
        {"btnZoomIn",
         "Zoom &In",
         {QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")},
         [this] { view_->ZoomKeepingCentre(rastrel::inspect::NextZoomFactor(view_->Factor())); }},
        {"btnZoomOut",
         "Zoom &Out",
         {QKeySequence("Ctrl+-")},
         [this] { view_->ZoomKeepingCentre(rastrel::inspect::PreviousZoomFactor(view_->Factor())); }},
        {"btnActualSize",
         "&Actual Size",
         {QKeySequence("Ctrl+0")},
         [this] { view_->ZoomKeepingCentre(1); }},
        {"btnFit", "&Fit Drawings", {QKeySequence("Ctrl+9")}, [this] { FitDrawings(); }},
    };
    for (const Button& b : buttons) {
        auto* button = new QPushButton(b.caption, box);
        button->setObjectName(b.name);
        button->setAutoDefault(false);
        // The button and the shortcut each keep a copy of the action, as `buttons` ends with this
        // method.
        connect(button, &QPushButton::clicked, this, b.action);
        // The shortcut is an action of the window, so it works wherever the focus is within it.
        auto* shortcut = new QAction(this);
        shortcut->setShortcuts(QList<QKeySequence>(b.keys.begin(), b.keys.end()));
        shortcut->setShortcutContext(Qt::WindowShortcut);
        connect(shortcut, &QAction::triggered, this, b.action);
        addAction(shortcut);
        bar->addWidget(button);
    }
    chkExact_ = new QCheckBox("Show &Exact Shape", box);
    chkExact_->setObjectName("chkExact");
    chkExact_->setChecked(true);
    connect(chkExact_, &QCheckBox::toggled, view_, &CanvasView::UpdatePicture);
    bar->addWidget(chkExact_);
    lblFactor_ = new QLabel(box);
    lblFactor_->setObjectName("lblFactor");
    bar->addWidget(lblFactor_);
    lblPixel_ = new QLabel(box);
    lblPixel_->setObjectName("lblPixel");
    lblPixel_->setTextFormat(Qt::PlainText);
    bar->addWidget(lblPixel_, 1);
    column->addLayout(bar);
    const auto showFactor = [this](int f) {
        lblFactor_->setText(QStringLiteral("\u00d7%1").arg(f));
    };
    // Set once by hand, as the signal reports only later changes of the factor.
    showFactor(view_->Factor());
    connect(view_, &CanvasView::factorChanged, this, showFactor);
    connect(view_, &CanvasView::hovered, this, &CompareWindow::ShowPixel);
    connect(view_, &CanvasView::hoverLeft, lblPixel_, &QLabel::clear);

    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    return box;
}

QWidget* CompareWindow::BuildSide() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    legend_ = new QWidget(box);
    legend_->setObjectName("wLegend");
    legend_->setAccessibleName("Legend");
    // Installs itself as the layout of legend_ and is owned by it. It stays for the window's life,
    // while ShowLegend swaps the one widget inside it.
    new QVBoxLayout(legend_);
    legend_->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(legend_);
    tblCompare_ = new QTableWidget(box);
    tblCompare_->setObjectName("tblCompare");
    tblCompare_->setAccessibleName("Figures of the compared drawings");
    tblCompare_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblCompare_->setWordWrap(true);
    tblCompare_->setIconSize(QSize(16, 16));
    CopySelectionOnCopyKey(*tblCompare_);
    // A long message wraps in its cell: the rows follow the columns' widths.
    connect(tblCompare_->horizontalHeader(), &QHeaderView::sectionResized, tblCompare_,
            &QTableView::resizeRowsToContents, Qt::QueuedConnection);
    column->addWidget(tblCompare_, 1);
    lblNote_ = new QLabel(box);
    lblNote_->setObjectName("lblNote");
    // The note can hold an exception's text, so characters such as < must show as they are and not
    // be taken for markup.
    lblNote_->setTextFormat(Qt::PlainText);
    lblNote_->setWordWrap(true);
    column->addWidget(lblNote_);
    return box;
}

// Hidden controls keep their values, so switching the comparison back and forth loses no setting.
void CompareWindow::ShowChooserFor(CompareBy by) {
    for (QCheckBox* c : chkAlgorithms_) c->setVisible(by == CompareBy::Algorithms);
    lblPenWidth_->setVisible(by == CompareBy::Pens);
    spnPenWidth_->setVisible(by == CompareBy::Pens);
    for (QWidget* w : {static_cast<QWidget*>(lblWidths_), static_cast<QWidget*>(spnWidthA_),
                       static_cast<QWidget*>(spnWidthB_)})
        w->setVisible(by == CompareBy::Widths);
}

// At least two algorithms take part: the last two checked cannot be unchecked.
void CompareWindow::LockLastAlgorithms() {
    const auto checked = std::count_if(std::begin(chkAlgorithms_), std::end(chkAlgorithms_),
                                       [](const QCheckBox* c) { return c->isChecked(); });
    // With two checked, those two are disabled and the third stays free; checking it makes three,
    // and all are enabled again.
    for (QCheckBox* c : chkAlgorithms_) c->setEnabled(!(c->isChecked() && checked <= 2));
}

// Reads all the controls, shown or hidden; `by` tells which part counts. The algorithms come out
// in the order of kAlgorithms, whatever order they were checked in.
inspect::CompareChoice CompareWindow::Choice() const {
    inspect::CompareChoice c;
    c.by = static_cast<CompareBy>(cboCompareBy_->currentData().toInt());
    for (int i = 0; i < 3; ++i)
        if (chkAlgorithms_[i]->isChecked()) c.algorithms.emplace_back(kAlgorithms[i]);
    c.penWidth = Width(spnPenWidth_->value());
    c.widths = {Width(spnWidthA_->value()), Width(spnWidthB_->value())};
    return c;
}

// Sets the controls without starting a run. The handlers still fire while choosing_ is set, but
// they stop short of Rerun; Choose is the way to set and run.
void CompareWindow::SetChooser(const inspect::CompareChoice& c) {
    choosing_ = true;
    const int at = cboCompareBy_->findData(static_cast<int>(c.by));
    // An entry this window lacks, such as the algorithms for a circle, is not found (-1) and falls
    // back to the first entry.
    cboCompareBy_->setCurrentIndex(std::max(at, 0));
    // Fewer than two algorithms leave the ones checked as they are: at least two always take part.
    if (c.algorithms.size() >= 2)
        for (int i = 0; i < 3; ++i)
            chkAlgorithms_[i]->setChecked(std::find(c.algorithms.begin(), c.algorithms.end(),
                                                    kAlgorithms[i]) != c.algorithms.end());
    spnPenWidth_->setValue(c.penWidth);
    spnWidthA_->setValue(c.widths[0]);
    spnWidthB_->setValue(c.widths[1]);
    // Called directly because the combo box signals nothing when its index stays the same. It asks
    // Choice() and not c.by, since the entry may have fallen back.
    ShowChooserFor(Choice().by);
    // The toggles above may have locked boxes on a passing state, so the lock is worked out again
    // from the final one.
    LockLastAlgorithms();
    choosing_ = false;
}

void CompareWindow::Choose(const inspect::CompareChoice& c) {
    SetChooser(c);
    Rerun();
}

// Can be false straight after Rerun, when the comparison ended within the moment Start waits.
bool CompareWindow::Pending() const { return runner_->Running(); }

// Starting drops a run still under way, so quick changes in the chooser leave just the last one to
// deliver. The work captures values and not `this`, because it may go on in the pool after the
// window is gone; `this` is used only in the step on the GUI thread, which a dropped run never
// reaches.
void CompareWindow::Rerun() {
    const GridSurface& s = view_->Surface();
    const inspect::CompareChoice choice = Choice();
    // The drawings run on copies of the parameters, on a canvas of their own.
    runner_->Start<inspect::Comparison>(
        [shape = shape_, params = params_, variants = inspect::VariantsOf(choice, params_),
         w = s.Width(), h = s.Height()](LongAction::Worker&) {
            return inspect::RunComparison(shape, params, variants, w, h);
        },
        [this, choice](inspect::Comparison result) { ShowResult(std::move(result), choice); });
}

// `choice` is the one the run started with, as the chooser may differ by now. Result and choice
// are both stored before anything is shown, because Caption combines them.
void CompareWindow::ShowResult(inspect::Comparison result, const inspect::CompareChoice& choice) {
    const bool first = !hasResult_;
    result_ = std::move(result);
    shown_ = choice;
    hasResult_ = true;
    ShowTable();
    ShowLegend();
    ShowNote();
    view_->UpdatePicture();
    TellDescriptionChanged(view_);
    // The first showEvent found no pixels to fit if it came before this result, so the fit is made
    // up for here. Later results leave the user's zoom and position alone.
    if (first && fitted_) FitDrawings();  // shown before the first figures came in
}

// Called when a run ends without a result. With nothing on show yet the window closes; otherwise
// the chooser returns to the choice behind the figures still displayed, without running it again.
void CompareWindow::GiveBack() {
    if (!hasResult_) {
        close();
        return;
    }
    SetChooser(shown_);
}

// Uses the choice that produced result_, not the current one, and throws for an index past the
// drawings.
QString CompareWindow::Caption(std::size_t drawing) const {
    return QString::fromStdString(inspect::DrawingCaption(shown_.by, result_.drawings.at(drawing).variant));
}

// Also runs before the first result, when there are no drawings and the table gets rows but no
// columns.
void CompareWindow::ShowTable() {
    const int columns = static_cast<int>(result_.drawings.size());
    const int rows = static_cast<int>(std::size(kFigures));
    tblCompare_->clear();
    tblCompare_->setRowCount(rows);
    tblCompare_->setColumnCount(columns);
    // The texts are the core's; each item also keeps its figure as a value.
    const std::vector<inspect::FigureRow> table = inspect::FigureTable(result_);
    QStringList figureCaptions;
    for (const inspect::FigureRow& r : table) figureCaptions << QString::fromStdString(r.caption);
    tblCompare_->setVerticalHeaderLabels(figureCaptions);
    // The header draws its icons at the style's small icon size, whatever the scale.
    const int iconSide = tblCompare_->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr,
                                                           tblCompare_->horizontalHeader());
    for (int col = 0; col < columns; ++col) {
        const auto d = static_cast<std::size_t>(col);
        // The mask 1u << d marks a pixel of drawing d alone, so the icon is its plain block. The
        // table takes ownership of the header and cell items.
        auto* header =
            new QTableWidgetItem(QIcon(SampleBlock(1u << d, iconSide, devicePixelRatioF())),
                                 Letter(d) + "\n" + Caption(d));
        tblCompare_->setHorizontalHeaderItem(col, header);
        for (int row = 0; row < rows; ++row) {
            const QVariant value =
                kFigures[row].value({result_.drawings[d], result_.metrics[d], result_.exact.known});
            const auto r = static_cast<std::size_t>(row);
            auto* item = new QTableWidgetItem(QString::fromStdString(table[r].cells[d]));
            // Keeps the number beside its formatted text; a figure that does not apply stays an
            // invalid value.
            item->setData(Qt::UserRole, value);
            item->setToolTip(item->text());
            item->setTextAlignment(table[r].text ? Qt::AlignLeft | Qt::AlignVCenter
                                                 : Qt::AlignRight | Qt::AlignVCenter);
            tblCompare_->setItem(row, col, item);
        }
    }
    tblCompare_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Comes after the columns are stretched, since the wrapped height of a row depends on their
    // widths.
    tblCompare_->resizeRowsToContents();
}

void CompareWindow::ShowLegend() {
    // Removes the former samples, labels and grid in one go, as they are all its children; on the
    // first call the pointer is null and nothing happens.
    delete entries_;
    entries_ = new QWidget(legend_);
    auto* grid = new QGridLayout(entries_);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](unsigned members, const QString& text) {
        auto* sample = new QLabel(entries_);
        // Follows the overlay scale: 24 at scale 1.5 gives 36, drawn at the screen's own pixel
        // ratio.
        sample->setPixmap(SampleBlock(members, qRound(kSampleSide * scale_), devicePixelRatioF()));
        auto* label = new QLabel(text, entries_);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        // rowCount is one past the last row, so each entry opens a new one.
        const int row = grid->rowCount();
        grid->addWidget(sample, row, 0);
        grid->addWidget(label, row, 1);
    };
    const std::size_t n = result_.drawings.size();
    for (std::size_t d = 0; d < n; ++d) {
        // Drawing d takes look d, and the looks are an array of three, so a result can hold three
        // drawings at the most.
        const DrawingLook& look = CurrentDrawingLooks()[d];
        add(1u << d, QStringLiteral("Only in %1 (%2, %3): %4")
                         .arg(Letter(d), QString::fromLatin1(look.colourName),
                              QString::fromLatin1(look.markerName), Caption(d)));
    }
    // Shared pixels get an entry only where they can occur. Among three drawings the mask 0b011
    // stands as the example for any pair, which spares two more entries.
    if (n == 2) add(0b11, QStringLiteral("In both A and B: one half each"));
    if (n == 3) {
        add(0b011, QStringLiteral("In A and B (and so for any two): one part each"));
        add(0b111, QStringLiteral("In all three"));
    }
    auto* small = new QLabel(QStringLiteral("Below \u00d7%1 a pixel of several drawings is %2.")
                                 .arg(kSplitFromFactor)
                                 .arg(CurrentOverlayStyle().highContrast ? "black" : "dark grey"),
                             entries_);
    small->setWordWrap(true);
    grid->addWidget(small, grid->rowCount(), 0, 1, 2);
    grid->setColumnStretch(1, 1);
    legend_->layout()->addWidget(entries_);
    // A child added to a parent already on screen stays hidden until it is shown.
    entries_->show();
}

void CompareWindow::ShowNote() { lblNote_->setText(QString::fromStdString(inspect::ComparisonNote(result_))); }

// Bit d of the mask means drawing d has the pixel: a mask of 0b101 at (3, -2) reads "(3, -2): in
// A, C".
void CompareWindow::ShowPixel(QPoint pixel) {
    const QPoint c = view_->Mapping().PixelToCartesian(pixel);
    const unsigned members = result_.MembersAt({c.x(), c.y()});
    QStringList in;
    for (std::size_t d = 0; d < result_.drawings.size(); ++d)
        if (members & (1u << d)) in << Letter(d);
    QString text = QStringLiteral("(%1, %2)").arg(c.x()).arg(c.y());
    text += in.isEmpty() ? QStringLiteral(": in no drawing") : ": in " + in.join(", ");
    lblPixel_->setText(text);
}

// Works in picture pixels, which the zoom does not change, so the box stays valid after the factor
// is set.
void CompareWindow::FitDrawings() {
    const GridSurface& s = view_->Surface();
    const QRect picture(0, 0, s.Width(), s.Height());
    const ViewMapping m = view_->Mapping();
    QRect box;
    for (const inspect::MarkedPixel& p : result_.pixels) {
        const QPoint pixel = m.CartesianToPixel(p.at.x, p.at.y);
        // Marks outside the picture are left out, as they are never painted and would only force a
        // smaller factor.
        if (picture.contains(pixel)) box |= QRect(pixel, QSize(1, 1));
    }
    // With nothing marked, the present zoom and position stay.
    if (box.isEmpty()) return;
    // Marks 21 pixels wide thus ask for room for 23.
    box.adjust(-1, -1, 1, 1);  // a pixel's room all round
    const QSize room = view_->ViewSizeAt(rastrel::inspect::kZoomFactors.back());  // magnified, beside its rulers
    view_->ZoomKeepingCentre(rastrel::inspect::FitZoomFactor(box.width(), box.height(), room.width(), room.height()));
    // Centring follows the zoom, which by itself would hold on to the old centre.
    view_->CentreOn(QRectF(box).center());
}

// The view has its real size only once the window is shown, so the first fit waits for this event.
// Showing the window again, say after it was minimised, keeps the user's zoom. fitted_ also tells
// ShowResult and FollowStyle that fitting makes sense from now on.
void CompareWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (fitted_) return;
    fitted_ = true;
    if (QLayout* l = layout()) l->activate();
    FitDrawings();
}

}  // namespace rastrel::ui
