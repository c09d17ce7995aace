#include "window/frmInput.h"

#include <algorithm>
#include <string>

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>

#include "model/ComputationError.h"
#include "model/TypedValues.h"
#include "model/VariantValue.h"
#include "widgets/AccessibleNames.h"
#include "widgets/DesignedLayout.h"
#include "widgets/Units.h"

namespace {

using rastrel::ui::Design;
using rastrel::ui::FitCaption;
using rastrel::ui::TwipsToPixels;

// The captions of the option arrays, by index. They are the very texts that
// LineAlgo and PenPrimitive hold and that the drawing code compares.
constexpr std::array<const char*, 3> kAlgoCaptions = {rastrel::choice::kSimple, rastrel::choice::kDDA,
                                                      rastrel::choice::kBresenham};
constexpr std::array<const char*, 2> kPrimitiveCaptions = {rastrel::choice::kPixelReplication,
                                                           rastrel::choice::kRectangularPen};

// The designed client size, in twips.
constexpr int kClientWidth = 6045;
constexpr int kClientHeight = 2835;

// The look of the frames and of a box whose text is not used as it stands.
// The frames have a thin border; a captioned one carries its caption on its
// top border line, so the design's first row sits clear inside it. A box with
// the property "textUnused" gets a red frame on a tinted background.
constexpr const char* kTextUnused = "textUnused";
constexpr const char* kDialogStyle =
    "#frameLine, #Frame1, #frameThickness { border: 1px solid palette(mid); border-radius: 2px; }"
    "#frameAlgorithm, #frameCircle, #framePrimitive {"
    " border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
    "#frameAlgorithm::title, #frameCircle::title, #framePrimitive::title {"
    " subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0px 2px; }"
    "QLineEdit[textUnused=\"true\"] { border: 1px solid #c00000; border-radius: 2px;"
    " background-color: #ffe4e4; padding: 0px 1px; }";

// Shows whether the box's text is used as it stands; a text that is not
// gets the mark and a tooltip saying what the box needs.
void ShowTextUsed(QLineEdit* box, bool used, const QString& need) {
    box->setToolTip(used ? QString() : need);
    if (box->property(kTextUnused).toBool() == !used) return;
    box->setProperty(kTextUnused, !used);
    box->style()->unpolish(box);
    box->style()->polish(box);
    box->update();
}

// The Change of a box: the core stores the text as the value rules say, and
// the box shows whether the text is used as it stands.
void Store(QLineEdit* box, rastrel::DrawingParams& params, rastrel::Field field) {
    const rastrel::Stored stored = rastrel::StoreTyped(params, field, box->text().toStdString());
    ShowTextUsed(box, stored.used, QString::fromStdString(stored.need));
}

QSlider* Slider(QSlider* slider, int maximum, int tickInterval) {
    slider->setRange(1, maximum);
    slider->setPageStep(5);
    slider->setSingleStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(tickInterval);
    return slider;
}

std::int16_t Narrow(int position) { return rastrel::ToInt16(rastrel::Number::Int32(position)); }

}  // namespace

frmInput::frmInput(rastrel::DrawingParams& params, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      params_(params) {
    setObjectName(QStringLiteral("frmInput"));
    setWindowTitle(QStringLiteral("Modify Data"));
    setFixedSize(TwipsToPixels(kClientWidth, logicalDpiX()), TwipsToPixels(kClientHeight, logicalDpiY()));
    setStyleSheet(QString::fromLatin1(kDialogStyle));
    Build();
    SetTabOrder();
    rastrel::ui::NameControls(this, {{"Label1", "txtX0"},
                                     {"Label3", "txtY0"},
                                     {"Label2", "txtX1"},
                                     {"Label4", "txtY1"},
                                     {"lblX", "txtX"},
                                     {"lblY", "txtY"},
                                     {"lblRadius", "sliderRadius"},
                                     {"Label5", "sliderWidth"}});
    Load();
}

void frmInput::Build() {
    // The line group.
    frameLine_ = Design(new QFrame(this), "frameLine", 120, 0, 2535, 2655);
    frameLine_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    frameAlgorithm_ = Design(new QGroupBox(QStringLiteral("Line"), frameLine_), "frameAlgorithm", 0, 0, 2535, 1335);
    optAlgoGroup_ = new QButtonGroup(this);
    optAlgoGroup_->setObjectName(QStringLiteral("optAlgo"));
    const int algoTop[] = {240, 600, 960};
    const int algoWidth[] = {1695, 1335, 1935};
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const QByteArray name = "optAlgo(" + QByteArray::number(i) + ")";
        optAlgo_[u] = Design(new QRadioButton(QString::fromLatin1(kAlgoCaptions[u]), frameAlgorithm_), name.constData(),
                             120, algoTop[i], algoWidth[i], 195);
        FitCaption(optAlgo_[u]);
        optAlgoGroup_->addButton(optAlgo_[u], i);
    }
    FitCaption(Design(new QLabel(QStringLiteral("X0"), frameLine_), "Label1", 120, 1680, 255, 255));
    txtX0_ = Design(new QLineEdit(frameLine_), "txtX0", 360, 1560, 855, 375);
    FitCaption(Design(new QLabel(QStringLiteral("Y0"), frameLine_), "Label3", 1320, 1680, 255, 255));
    txtY0_ = Design(new QLineEdit(frameLine_), "txtY0", 1560, 1560, 855, 375);
    FitCaption(Design(new QLabel(QStringLiteral("X1"), frameLine_), "Label2", 120, 2040, 255, 255));
    txtX1_ = Design(new QLineEdit(frameLine_), "txtX1", 360, 2040, 855, 405);
    FitCaption(Design(new QLabel(QStringLiteral("Y1"), frameLine_), "Label4", 1320, 2160, 255, 255));
    txtY1_ = Design(new QLineEdit(frameLine_), "txtY1", 1560, 2040, 855, 375);

    // The circle group.
    frameCircle_ = Design(new QGroupBox(QStringLiteral("Circle"), this), "frameCircle", 2760, 0, 3255, 1215);
    FitCaption(Design(new QLabel(QStringLiteral("Centre :"), frameCircle_), "Label6", 120, 360, 615, 255));
    Frame1_ = Design(new QFrame(frameCircle_), "Frame1", 720, 0, 2535, 735);
    Frame1_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    FitCaption(Design(new QLabel(QStringLiteral("X"), Frame1_), "lblX", 120, 360, 135, 255));
    txtX_ = Design(new QLineEdit(Frame1_), "txtX", 360, 240, 855, 375);
    FitCaption(Design(new QLabel(QStringLiteral("Y"), Frame1_), "lblY", 1320, 360, 135, 255));
    txtY_ = Design(new QLineEdit(Frame1_), "txtY", 1560, 240, 855, 375);
    FitCaption(Design(new QLabel(QStringLiteral("Radius :"), frameCircle_), "lblRadius", 120, 840, 615, 255));
    sliderRadius_ = Slider(Design(new QSlider(Qt::Horizontal, frameCircle_), "sliderRadius", 720, 720, 2415, 390),
                           300, 25);

    // The pen group.
    frameThickness_ = Design(new QFrame(this), "frameThickness", 2760, 1200, 2535, 1455);
    frameThickness_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    framePrimitive_ =
        Design(new QGroupBox(QStringLiteral("Primitive"), frameThickness_), "framePrimitive", 0, 0, 2535, 975);
    optPrimitiveGroup_ = new QButtonGroup(this);
    optPrimitiveGroup_->setObjectName(QStringLiteral("optPrimitive"));
    const int primitiveTop[] = {240, 600};
    const int primitiveWidth[] = {1695, 1575};
    for (int i = 0; i < 2; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const QByteArray name = "optPrimitive(" + QByteArray::number(i) + ")";
        optPrimitive_[u] = Design(new QRadioButton(QString::fromLatin1(kPrimitiveCaptions[u]), framePrimitive_),
                                  name.constData(), 120, primitiveTop[i], primitiveWidth[i], 195);
        FitCaption(optPrimitive_[u]);
        optPrimitiveGroup_->addButton(optPrimitive_[u], i);
    }
    FitCaption(Design(new QLabel(QStringLiteral("Width:"), frameThickness_), "Label5", 120, 1080, 495, 255));
    sliderWidth_ = Slider(Design(new QSlider(Qt::Horizontal, frameThickness_), "sliderWidth", 600, 960, 1695, 390),
                          15, 1);

    cmdDone_ = Design(new QPushButton(QStringLiteral("OK"), this), "cmdDone", 5400, 2040, 615, 615);
    QFont doneFont = cmdDone_->font();
    doneFont.setBold(true);
    doneFont.setPointSizeF(9.75);
    cmdDone_->setFont(doneFont);
    cmdDone_->setDefault(true);

    // The handlers. A fill from Load goes through the same Change handlers.
    connect(txtX0_, &QLineEdit::textChanged, this, &frmInput::txtX0_Change);
    connect(txtY0_, &QLineEdit::textChanged, this, &frmInput::txtY0_Change);
    connect(txtX1_, &QLineEdit::textChanged, this, &frmInput::txtX1_Change);
    connect(txtY1_, &QLineEdit::textChanged, this, &frmInput::txtY1_Change);
    connect(txtX_, &QLineEdit::textChanged, this, &frmInput::txtX_Change);
    connect(txtY_, &QLineEdit::textChanged, this, &frmInput::txtY_Change);
    // A member's Click comes whenever it becomes selected: by the mouse, by
    // the arrow keys within its group, or by Load.
    connect(optAlgoGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) optAlgo_Click(id);
    });
    connect(optPrimitiveGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) optPrimitive_Click(id);
    });
    // Every change the user makes to a slider (mouse, keys, wheel) stores its
    // position at once, and so does a press on it that moves nothing; Load
    // sets the positions with the signals held back.
    connect(sliderRadius_, &QSlider::valueChanged, this, &frmInput::sliderRadius_Click);
    connect(sliderRadius_, &QSlider::sliderPressed, this, &frmInput::sliderRadius_Click);
    connect(sliderWidth_, &QSlider::valueChanged, this, &frmInput::sliderWidth_Click);
    connect(sliderWidth_, &QSlider::sliderPressed, this, &frmInput::sliderWidth_Click);
    connect(cmdDone_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmInput::SetTabOrder() {
    QWidget* order[] = {cmdDone_,         optAlgo_[0],      optAlgo_[1], optAlgo_[2], txtX0_,
                        txtY0_,           txtX1_,           txtY1_,      txtX_,       txtY_,
                        sliderRadius_,    optPrimitive_[0], optPrimitive_[1], sliderWidth_};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    cmdDone_->setFocus();
}

void frmInput::Load() {
    // A fill counts as an edit of its box even when the text stays the same,
    // so the handler is called once, by hand.
    auto fill = [this](QLineEdit* box, const rastrel::VariantValue& value, void (frmInput::*change)()) {
        {
            const QSignalBlocker quiet(box);
            box->setText(QString::fromStdString(rastrel::ToText(value)));
        }
        (this->*change)();
    };
    auto select = [](const auto& buttons, const auto& captions, const std::string& text) {
        for (std::size_t i = 0; i < captions.size(); ++i)
            if (text == captions[i]) buttons[i]->setChecked(true);
    };

    if (params_.ShapeMode == rastrel::choice::kLine) {
        frameCircle_->setEnabled(false);
        fill(txtX0_, params_.X0, &frmInput::txtX0_Change);
        fill(txtY0_, params_.Y0, &frmInput::txtY0_Change);
        fill(txtX1_, params_.X1, &frmInput::txtX1_Change);
        fill(txtY1_, rastrel::VariantValue::Int16(params_.Y1), &frmInput::txtY1_Change);
        select(optAlgo_, kAlgoCaptions, params_.LineAlgo);
    } else if (params_.ShapeMode == rastrel::choice::kCircle) {
        frameLine_->setEnabled(false);
        frameAlgorithm_->setEnabled(false);
        fill(txtX_, params_.X0, &frmInput::txtX_Change);
        fill(txtY_, params_.Y0, &frmInput::txtY_Change);
        const QSignalBlocker quiet(sliderRadius_);
        sliderRadius_->setValue(params_.Radius);
    }
    select(optPrimitive_, kPrimitiveCaptions, params_.PenPrimitive);
    const QSignalBlocker quiet(sliderWidth_);
    sliderWidth_->setValue(params_.Thickness);

    // Tab enters an option group at its selected member. Qt moves the group's
    // tab stop to a member when it gets the focus; do the same for the
    // member that Load selected.
    for (const QButtonGroup* group : {optAlgoGroup_, optPrimitiveGroup_}) {
        const QAbstractButton* selected = group->checkedButton();
        if (!selected) continue;
        for (QAbstractButton* member : group->buttons())
            if (member != selected) member->setFocusPolicy(Qt::ClickFocus);
    }
}

void frmInput::reject() { accept(); }

void frmInput::txtX0_Change() { Store(txtX0_, params_, rastrel::Field::X0); }
void frmInput::txtY0_Change() { Store(txtY0_, params_, rastrel::Field::Y0); }
void frmInput::txtX1_Change() { Store(txtX1_, params_, rastrel::Field::X1); }
void frmInput::txtX_Change() { Store(txtX_, params_, rastrel::Field::X0); }
void frmInput::txtY_Change() { Store(txtY_, params_, rastrel::Field::Y0); }
// Y1 is a 16-bit number: it keeps its last value until the box holds one again.
void frmInput::txtY1_Change() { Store(txtY1_, params_, rastrel::Field::Y1); }

void frmInput::optAlgo_Click(int index) { params_.LineAlgo = kAlgoCaptions[static_cast<std::size_t>(index)]; }

void frmInput::optPrimitive_Click(int index) {
    params_.PenPrimitive = kPrimitiveCaptions[static_cast<std::size_t>(index)];
}

void frmInput::sliderRadius_Click() { params_.Radius = Narrow(sliderRadius_->value()); }
void frmInput::sliderWidth_Click() { params_.Thickness = Narrow(sliderWidth_->value()); }
