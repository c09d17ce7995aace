/*
 * Builds the step controls and the step table, and shows the current step in a position label, a
 * text and a selected row. Clicks and speed changes leave as signals; the label and the text
 * follow only when ShowStep is called. SetRecording has to come before ShowStep, which selects a
 * row of the recording the model holds. The model keeps a pointer to that recording and makes the
 * cell texts as a view asks for them. A flag marks the selection made by ShowStep, so that it is
 * not reported as the user's choice.
 */
#include "stepping/StepsPanel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableView>

#include "inspect/StepTable.h"
#include "files/CopyKeys.h"
#include "widgets/LiveLabel.h"

namespace rastrel::ui {

// The column titles are copied here, while rows and cells are read from the recording at each
// request. The reset makes attached views drop what they held for the old one, so a recording that
// changes in place needs another call.
void StepTableModel::SetRecording(const inspect::Recording* recording) {
    beginResetModel();
    recording_ = recording;
    columns_ = recording ? inspect::StepColumns(recording->table) : std::vector<std::string>{};
    endResetModel();
}

// The table is flat: a valid parent is a cell, and cells have no children.
int StepTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !recording_ ? 0 : static_cast<int>(recording_->steps.size());
}

int StepTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant StepTableModel::data(const QModelIndex& index, int role) const {
    if (!recording_ || !index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // The whole row is built for each single cell asked for, once for the display and again for
    // the tooltip, so the cost of StepCells counts when the table scrolls.
    const std::vector<std::string> cells =
        inspect::StepCells(*recording_, static_cast<std::size_t>(index.row()));
    const auto column = static_cast<std::size_t>(index.column());
    // A row with fewer cells than there are columns shows blanks at its end.
    return column < cells.size() ? QString::fromStdString(cells[column]) : QString();
}

QVariant StepTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const auto column = static_cast<std::size_t>(section);
    // A negative section becomes a huge unsigned number here and fails the same check as one past
    // the end.
    return column < columns_.size() ? QString::fromStdString(columns_[column]) : QVariant();
}

namespace {

// One button of the top row; `clicked` is the panel's signal that passes the button's click on.
struct Control {
    const char* name;
    const char* caption;
    const char* accessibleName;
    void (StepsPanel::*clicked)();
};

}  // namespace

StepsPanel::StepsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("stepsPanel");
    auto* column = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    for (const Control& c : {
             Control{"cmdFirstStep", "F&irst", "First step", &StepsPanel::firstClicked},
             Control{"cmdPreviousStep", "&Previous", "Previous step", &StepsPanel::previousClicked},
             Control{"cmdPlay", "Pl&ay", "Play or pause", &StepsPanel::playClicked},
             Control{"cmdNextStep", "&Next", "Next step", &StepsPanel::nextClicked},
             Control{"cmdLastStep", "Las&t", "Last step", &StepsPanel::lastClicked},
         }) {
        auto* b = new QPushButton(c.caption, this);
        b->setObjectName(c.name);
        b->setAccessibleName(c.accessibleName);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::StrongFocus);
        connect(b, &QPushButton::clicked, this, c.clicked);
        buttons->addWidget(b);
        // This button is kept because SetPlaying changes its caption. The string_view compares
        // characters, where == on two plain pointers would compare addresses.
        if (std::string_view(c.name) == "cmdPlay") play_ = b;
    }

    auto* speedRow = new QHBoxLayout;
    column->addLayout(speedRow);
    speedText_ = new QLabel(this);
    speedText_->setObjectName("lblSpeed");
    speedText_->setTextFormat(Qt::PlainText);
    speed_ = new QSlider(Qt::Horizontal, this);
    speed_->setObjectName("sliderSpeed");
    speed_->setAccessibleName("Steps a second");
    speed_->setRange(1, 60);
    speed_->setValue(5);
    speed_->setPageStep(5);
    speedText_->setBuddy(speed_);
    const auto showSpeed = [this](int v) {
        speedText_->setText(QStringLiteral("Speed: %1 steps/s").arg(v));
    };
    // The value was set before the connections below exist, so the first text is written by hand.
    showSpeed(speed_->value());
    connect(speed_, &QSlider::valueChanged, this, showSpeed);
    connect(speed_, &QSlider::valueChanged, this, &StepsPanel::speedChanged);
    speedRow->addWidget(speedText_);
    speedRow->addWidget(speed_, 1);

    position_ = new LiveLabel(this);
    position_->setObjectName("lblStepOf");
    position_->setTextFormat(Qt::PlainText);
    position_->setAccessibleName("Current step");
    column->addWidget(position_);
    text_ = new LiveLabel(this);
    text_->setObjectName("lblStepText");
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAccessibleName("What the step did");
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFocusPolicy(Qt::StrongFocus);
    CopySelectionOnCopyKey(*text_);
    column->addWidget(text_);

    table_ = new QTableView(this);
    table_->setObjectName("tblSteps");
    table_->setAccessibleName("Step table");
    // setModel also makes the selection model that the last connection of this constructor listens
    // to, so it has to come first. Another setModel would bring a new selection model without that
    // connection.
    table_->setModel(&model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    table_->setTabKeyNavigation(false);  // Tab leaves the table; the arrow keys move in it
    table_->setTextElideMode(Qt::ElideRight);
    CopySelectionOnCopyKey(*table_);  // Ctrl+C copies the step here, and not the view
    column->addWidget(table_, 1);
    export_ = new QPushButton("&Export Steps...", this);
    export_->setObjectName("cmdExportSteps");
    export_->setAccessibleName("Export the step table as CSV");
    export_->setAutoDefault(false);
    // Stays off until SetRecording brings a recording to export.
    export_->setEnabled(false);
    connect(export_, &QPushButton::clicked, this, &StepsPanel::exportClicked);
    column->addWidget(export_, 0, Qt::AlignRight);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Row numbers are step numbers, both counted from 0. An invalid index means that
                // no row is current, which is not a choice.
                if (!showing_ && current.isValid()) emit rowChosen(current.row());
            });
}

QSize StepsPanel::sizeHint() const {
    // Wider as the panel's font grows (presenting).
    const double scale = std::max(1.0, font().pointSizeF() / QApplication::font().pointSizeF());
    // With the application's font at 10 points and the panel's at 15, the scale is 1.5 and the
    // hint 690 by 900. A smaller panel font leaves it at 460 by 600.
    return {qRound(460 * scale), qRound(600 * scale)};
}

void StepsPanel::SetRecording(const inspect::Recording* recording) {
    // The model changes first, because FitColumns measures the columns it has now.
    model_.SetRecording(recording);
    export_->setEnabled(recording != nullptr);
    FitColumns();
    if (!recording) {
        // Emptied as texts, not cleared: a cleared label no longer measures
        // itself again when the font changes (presenting ends), and would
        // keep the larger font's height.
        position_->SetLiveText({});
        text_->SetLiveText({});
    }
}

void StepsPanel::FitColumns() {
    // A long list of pixels shows whole in the cell's tooltip. The last
    // column stretches over the room left, and never below its header's
    // width: the table scrolls instead of cutting the header.
    const int columns = model_.columnCount();
    // Stops before the last column, which is sized below: of 4 columns it fits 0, 1 and 2. Without
    // a recording there are no columns, and both steps do nothing.
    for (int c = 0; c + 1 < columns; ++c) table_->resizeColumnToContents(c);
    QHeaderView* header = table_->horizontalHeader();
    if (columns > 0) header->resizeSection(columns - 1, header->sectionSizeHint(columns - 1));
}

void StepsPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A larger font (presenting) needs wider columns, a smaller one gives room back.
    if (event->type() == QEvent::FontChange) FitColumns();
}

void StepsPanel::ShowStep(std::size_t k, std::size_t count, const QString& text) {
    const QString position = QStringLiteral("step %1 of %2").arg(k).arg(count);
    // A screen reader reads the new position and the step's text as they
    // change, and the position label tells both.
    position_->SetLiveText(position);
    text_->SetLiveText(text);
    // The panel, the text and the table each carry the step's text, so it can be read from
    // whichever of them has the focus.
    for (QWidget* w : std::initializer_list<QWidget*>{this, text_, table_})
        w->setAccessibleDescription(text);
    position_->setAccessibleDescription(position + ": " + text);
    // The selection's signal arrives before setCurrentIndex returns, so the flag has to be up only
    // around these calls. Without it, showing a step would emit rowChosen for that same step.
    showing_ = true;
    const QModelIndex row = model_.index(static_cast<int>(k), 0);
    table_->selectionModel()->setCurrentIndex(
        row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(row);
    showing_ = false;
}

// Both captions keep the mnemonic on the letter A, so the same key plays and pauses.
void StepsPanel::SetPlaying(bool playing) { play_->setText(playing ? "P&ause" : "Pl&ay"); }

int StepsPanel::Speed() const { return speed_->value(); }

void StepsPanel::AddRow(QWidget* row) {
    row->setParent(this);
    // Index 0 is the button row, so the new row lands right below it and pushes the speed row
    // down. Of two rows added, the later one stands above the earlier. The panel owns the row from
    // here on.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, row);
}

}  // namespace rastrel::ui
