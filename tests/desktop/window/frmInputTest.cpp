// The Modify Data dialog driven through its real widgets: what Load fills
// and writes back, typing, option buttons by mouse and keyboard, sliders by
// every kind of user action, closing, focus order and the marks on boxes
// whose text is not used.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "model/DrawingParams.h"
#include "widgets/Units.h"
#include "window/frmInput.h"

namespace {

using rastrel::DrawingParams;
using rastrel::ValueKind;
using rastrel::VariantValue;

// Searches the whole tree below parent by object name and by type, so a control of another type
// under the same name counts as missing too. It throws instead of returning null, which lets the
// tests dereference the result directly.
template <class T>
T* Child(const QWidget& parent, const QString& name) {
    T* w = parent.findChild<T*>(name);
    if (!w) throw std::runtime_error("no control named " + name.toStdString());
    return w;
}

// Every parameter the dialog can touch, with the kinds of X0, Y0 and X1.
std::string Describe(const DrawingParams& p) {
    // The array is indexed by the numeric value of ValueKind, so its order must match the
    // enumeration's, and a new kind needs its word at the same position.
    static const char* const kinds[] = {"empty", "int16", "int32", "single", "double", "text"};
    // The kind is written beside the text because ToText alone cannot tell a number from typed
    // text: an untouched X1 reads int16 '100', and the same value written back from its box reads
    // text '100'.
    auto value = [](const VariantValue& v) {
        return std::string(kinds[static_cast<int>(v.Kind())]) + " '" + rastrel::ToText(v) + "'";
    };
    return "X0 " + value(p.X0) + ", Y0 " + value(p.Y0) + ", X1 " + value(p.X1) + ", Y1 " + std::to_string(p.Y1) +
           ", Radius " + std::to_string(p.Radius) + ", Thickness " + std::to_string(p.Thickness) + ", " +
           p.ShapeMode + ", " + p.LineAlgo + ", " + p.PenPrimitive;
}

// The mark is a dynamic property of the box. A box on which it was never set yields an invalid
// QVariant, which toBool turns into false, so it counts as unmarked.
bool Marked(const QLineEdit* box) { return box->property("textUnused").toBool(); }

// Where the slider's thumb is, by the slider's own style.
QRect HandleRect(const QSlider* s) {
    // The option is filled by hand because QSlider's own initStyleOption is protected. The style
    // computes the thumb from range, position and orientation, so these must mirror the slider's
    // present state. The result is in the slider's coordinates and goes stale once the slider
    // moves.
    QStyleOptionSlider option;
    option.initFrom(s);
    option.orientation = s->orientation();
    option.minimum = s->minimum();
    option.maximum = s->maximum();
    option.sliderPosition = s->sliderPosition();
    option.sliderValue = s->value();
    option.singleStep = s->singleStep();
    option.pageStep = s->pageStep();
    option.tickPosition = s->tickPosition();
    option.tickInterval = s->tickInterval();
    option.subControls = QStyle::SC_All;
    return s->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, s);
}

// Sends one wheel event over the thumb. The angle is in eighths of a degree, so 120 is one notch
// of a usual mouse wheel and the sign gives the direction. sendEvent returns after the slider has
// handled the event, so callers can check the stored value at once.
void Wheel(QSlider* s, int angle) {
    const QPointF at = HandleRect(s).center();
    QWheelEvent event(at, s->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(s, &event);
}

// Runs the dialog modally; whileOpen runs once it is up and active. A guard
// ends the dialog with -1 should nothing else close it.
int RunModal(QDialog& dialog, const std::function<void()>& whileOpen) {
    // Shows afterwards that the callback really ran; without it a dialog that closed too early
    // would skip the checks in whileOpen unnoticed.
    bool ran = false;
    // exec() blocks until the dialog closes, so the actions are queued first and run from the
    // dialog's own event loop. The order matters: queued after exec(), they would come too late.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        ran = true;
        whileOpen();
    });
    // The dialog is the timer's context, so a guard still pending when the dialog is destroyed
    // does not fire into a later test. The result -1 differs from both Accepted (1) and Rejected
    // (0), so a timeout shows up in the caller's check of the result.
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
    const int result = dialog.exec();
    EXPECT_TRUE(ran);
    return result;
}

// Gives each test its own parameters, preset by InitDefaults. The dialogs write into params while
// they are open, so a test changes params before it builds a dialog and reads them afterwards.
// Being a member, params outlives the dialogs, which are locals of the test bodies.
class FrmInputTest : public ::testing::Test {
protected:
    void SetUp() override { rastrel::InitDefaults(params); }

    // Waits until the window is active, since keyboard focus and key handling depend on that.
    // Tests that only call setText or read controls do without it. The method must return void
    // because ASSERT_TRUE leaves it with a plain return.
    void OpenShown(frmInput& d) {
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }

    DrawingParams params;
};

// --- Load --------------------------------------------------------------------

TEST_F(FrmInputTest, OpensInCircleModeWithTheDefaults) {
    // The controls are read without show(), so these checks rely on the constructor having done
    // the whole load.
    frmInput d(params);
    EXPECT_EQ(d.windowTitle(), "Modify Data");

    EXPECT_EQ(Child<QLineEdit>(d, "txtX")->text(), "0");
    EXPECT_EQ(Child<QLineEdit>(d, "txtY")->text(), "0");
    EXPECT_EQ(Child<QSlider>(d, "sliderRadius")->value(), 50);
    EXPECT_TRUE(Child<QGroupBox>(d, "frameCircle")->isEnabled());

    // In circle mode the line half is disabled and stays unfilled, although the parameters do hold
    // line values. Its boxes are empty yet unmarked, because a mark comes from an edit or a fill
    // and these boxes had neither.
    EXPECT_FALSE(Child<QFrame>(d, "frameLine")->isEnabled());
    EXPECT_FALSE(Child<QGroupBox>(d, "frameAlgorithm")->isEnabled());
    for (const char* box : {"txtX0", "txtY0", "txtX1", "txtY1"}) {
        EXPECT_TRUE(Child<QLineEdit>(d, box)->text().isEmpty()) << box;
        EXPECT_FALSE(Child<QLineEdit>(d, box)->isEnabled()) << box;
        EXPECT_FALSE(Marked(Child<QLineEdit>(d, box))) << box;
    }
    // checkedId() gives -1 when no button of the group is checked. LineAlgo still holds its
    // default, as the description at the end of the test confirms.
    EXPECT_EQ(Child<QButtonGroup>(d, "optAlgo")->checkedId(), -1);

    EXPECT_TRUE(Child<QFrame>(d, "frameThickness")->isEnabled());
    EXPECT_TRUE(Child<QRadioButton>(d, "optPrimitive(1)")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(d, "optPrimitive(0)")->isChecked());
    EXPECT_EQ(Child<QSlider>(d, "sliderWidth")->value(), 1);

    // The centre was written back from its boxes as text; X1 was not shown.
    EXPECT_EQ(Describe(params),
              "X0 text '0', Y0 text '0', X1 int16 '100', Y1 100, Radius 50, Thickness 1, "
              "Circle, Bresenhams Algorithm, Rectangular Pen");
}

TEST_F(FrmInputTest, OpensInLineModeWithTheDefaults) {
    // The mode must be set before the dialog is built, because the load chooses by it which half
    // to fill. Compared with circle mode, X1 now turns from int16 into text, since its box is
    // shown and written back; Y1 stays a plain integer.
    params.ShapeMode = rastrel::choice::kLine;
    frmInput d(params);

    EXPECT_EQ(Child<QLineEdit>(d, "txtX0")->text(), "0");
    EXPECT_EQ(Child<QLineEdit>(d, "txtY0")->text(), "0");
    EXPECT_EQ(Child<QLineEdit>(d, "txtX1")->text(), "100");
    EXPECT_EQ(Child<QLineEdit>(d, "txtY1")->text(), "100");
    EXPECT_EQ(Child<QButtonGroup>(d, "optAlgo")->checkedId(), 2);
    EXPECT_TRUE(Child<QRadioButton>(d, "optAlgo(2)")->isChecked());
    EXPECT_TRUE(Child<QFrame>(d, "frameLine")->isEnabled());

    EXPECT_FALSE(Child<QGroupBox>(d, "frameCircle")->isEnabled());
    EXPECT_TRUE(Child<QLineEdit>(d, "txtX")->text().isEmpty());
    EXPECT_TRUE(Child<QLineEdit>(d, "txtY")->text().isEmpty());
    // The slider stands at its minimum of 1 while Radius stays 50, so the radius is neither loaded
    // into the disabled slider nor overwritten from it.
    QSlider* radius = Child<QSlider>(d, "sliderRadius");
    EXPECT_FALSE(radius->isEnabled());
    EXPECT_EQ(radius->value(), radius->minimum()) << "stays at its designed position";

    EXPECT_TRUE(Child<QRadioButton>(d, "optPrimitive(1)")->isChecked());
    EXPECT_EQ(Child<QSlider>(d, "sliderWidth")->value(), 1);
    EXPECT_EQ(Describe(params),
              "X0 text '0', Y0 text '0', X1 text '100', Y1 100, Radius 50, Thickness 1, "
              "Line, Bresenhams Algorithm, Rectangular Pen");
}

// Each fill is an edit of its box, also when the box's text does not change
// (an empty value into an empty box), and a text kept from an earlier edit
// comes back exactly, with its mark when it is no number.
TEST_F(FrmInputTest, LoadWritesEveryShownValueBackFromItsBox) {
    params.ShapeMode = rastrel::choice::kLine;
    params.X0 = VariantValue::Text(" 007 ");
    // An empty value and an empty text look the same in the box. Only the kind in the description,
    // text instead of empty, proves the write-back, which cannot rest on textChanged alone because
    // QLineEdit does not emit it when the text stays the same.
    params.Y0 = VariantValue();  // empty
    params.X1 = VariantValue::Int16(-32768);
    params.Y1 = -7;
    frmInput d(params);

    EXPECT_EQ(Child<QLineEdit>(d, "txtX0")->text(), " 007 ");
    EXPECT_EQ(Child<QLineEdit>(d, "txtY0")->text(), "");
    EXPECT_EQ(Child<QLineEdit>(d, "txtX1")->text(), "-32768");
    EXPECT_EQ(Child<QLineEdit>(d, "txtY1")->text(), "-7");
    EXPECT_EQ(Describe(params),
              "X0 text ' 007 ', Y0 text '', X1 text '-32768', Y1 -7, Radius 50, Thickness 1, "
              "Line, Bresenhams Algorithm, Rectangular Pen");
    // Surrounding spaces and leading zeros still make a number, so ' 007 ' carries no mark
    // although it is kept character for character.
    EXPECT_FALSE(Marked(Child<QLineEdit>(d, "txtX0")));
    EXPECT_TRUE(Marked(Child<QLineEdit>(d, "txtY0"))) << "an empty Y0 cannot be drawn";
}

// A choice text that matches no caption exactly selects nothing and is left
// as it is.
TEST_F(FrmInputTest, UnknownChoiceTextsSelectNone) {
    struct Case {
        const char* algo;
        const char* primitive;
    };
    // The cases differ from the captions by letter case, by a trailing space, by being only the
    // beginning of a caption, and by being empty. Matching is therefore on the whole text, without
    // trimming or folding case.
    for (const Case c : {Case{"bresenhams algorithm", "rectangular pen"}, Case{"DDA Algorithm ", "Pixel"},
                         Case{"", ""}}) {
        SCOPED_TRACE(std::string("'") + c.algo + "' / '" + c.primitive + "'");
        DrawingParams p;
        rastrel::InitDefaults(p);
        p.ShapeMode = rastrel::choice::kLine;
        p.LineAlgo = c.algo;
        p.PenPrimitive = c.primitive;
        frmInput d(p);
        EXPECT_EQ(Child<QButtonGroup>(d, "optAlgo")->checkedId(), -1);
        EXPECT_EQ(Child<QButtonGroup>(d, "optPrimitive")->checkedId(), -1);
        EXPECT_EQ(p.LineAlgo, c.algo);
        EXPECT_EQ(p.PenPrimitive, c.primitive);
    }
}

// Setting the slider positions from Load stores nothing: values the sliders
// cannot show stay in the parameters.
TEST_F(FrmInputTest, LoadSetsTheSlidersWithoutStoring) {
    // Both values lie outside their sliders' ranges: 400 is above the radius maximum of 300, and 0
    // is below the thickness minimum of 1. The sliders clamp what they show, and the parameters
    // must not pick up the clamped values.
    params.Radius = 400;
    params.Thickness = 0;
    frmInput d(params);
    EXPECT_EQ(Child<QSlider>(d, "sliderRadius")->value(), 300);
    EXPECT_EQ(Child<QSlider>(d, "sliderWidth")->value(), 1);
    EXPECT_EQ(params.Radius, 400);
    EXPECT_EQ(params.Thickness, 0);

    // A press on the thumb is a click on the slider: it stores the position.
    QSlider* width = Child<QSlider>(d, "sliderWidth");
    OpenShown(d);
    // The slider already stands at 1, so this click changes no value and valueChanged is not
    // emitted. Thickness still has to go from 0 to 1, so storing must hang on the user's action
    // and not only on a change of value.
    QTest::mouseClick(width, Qt::LeftButton, {}, HandleRect(width).center());
    EXPECT_EQ(width->value(), 1);
    EXPECT_EQ(params.Thickness, 1);
    EXPECT_EQ(params.Radius, 400) << "only the slider touched stores";
}

// --- Text boxes ---------------------------------------------------------------

TEST_F(FrmInputTest, TypingIntoX0StoresTheTextAtEveryKeystroke) {
    params.ShapeMode = rastrel::choice::kLine;
    frmInput d(params);
    OpenShown(d);
    QLineEdit* box = Child<QLineEdit>(d, "txtX0");
    box->setFocus();
    box->selectAll();
    // The whole text is selected, so one Backspace empties the box. The parameter then holds an
    // empty text, not the empty kind, and is marked as no number.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(params.X0.Kind(), ValueKind::Text);
    EXPECT_EQ(rastrel::ToText(params.X0), "");
    EXPECT_TRUE(Marked(box));

    QTest::keyClick(box, Qt::Key_1);
    EXPECT_EQ(params.X0.Kind(), ValueKind::Text);
    EXPECT_EQ(rastrel::ToText(params.X0), "1");
    EXPECT_FALSE(Marked(box));
    QTest::keyClick(box, Qt::Key_2);
    EXPECT_EQ(rastrel::ToText(params.X0), "12");
    EXPECT_EQ(rastrel::ToInt16(params.X0), 12);
}

// X0, Y0 and X1 keep any text exactly as typed; a text that no drawing can
// use is marked and says what it needs, and the mark goes as soon as the text
// is a number.
TEST_F(FrmInputTest, CoordinateBoxesKeepAnyTextAndMarkNonNumbers) {
    params.ShapeMode = rastrel::choice::kLine;
    frmInput d(params);
    struct Case {
        const char* text;
        bool number;
    };
    // Exponents and surrounding spaces are accepted. '1e400' is refused because it exceeds the
    // range of a double, and '1,5' because a comma is no decimal separator here. An unusable text
    // is stored all the same; only the mark and the tooltip differ.
    const Case cases[] = {{"abc", false}, {"12.5", true}, {" 007 ", true}, {"", false},  {"-", false},
                          {"2.5E-1", true}, {"1e400", false}, {"1,5", false},  {"-3", true}};
    struct Box {
        const char* name;
        VariantValue* target;
    };
    // Each target points into params, which the open dialog writes to, so reading through it after
    // setText gives the value just stored.
    for (const Box b : {Box{"txtX0", &params.X0}, Box{"txtY0", &params.Y0}, Box{"txtX1", &params.X1}}) {
        QLineEdit* box = Child<QLineEdit>(d, b.name);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(b.name) + " '" + c.text + "'");
            box->setText(QString::fromLatin1(c.text));
            EXPECT_EQ(b.target->Kind(), ValueKind::Text);
            EXPECT_EQ(rastrel::ToText(*b.target), c.text);
            EXPECT_EQ(Marked(box), !c.number);
            EXPECT_EQ(box->toolTip().isEmpty(), c.number);
        }
    }
    EXPECT_EQ(params.Y1, 100) << "no other parameter moved";
}

TEST_F(FrmInputTest, Y1StoresItsTextRoundedAndKeepsItsLastValueMeanwhile) {
    params.ShapeMode = rastrel::choice::kLine;
    frmInput d(params);
    OpenShown(d);
    QLineEdit* box = Child<QLineEdit>(d, "txtY1");
    box->setFocus();

    box->selectAll();
    QTest::keyClicks(box, "12.5");
    // Halves round to the even neighbour, so 12.5 gives 12 and not 13.
    EXPECT_EQ(params.Y1, 12);
    EXPECT_FALSE(Marked(box));

    // '-7' typed key by key into the cleared box: the empty box and the lone
    // '-' keep 12 and are marked, the '7' stores -7 and clears the mark.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(params.Y1, 12);
    EXPECT_TRUE(Marked(box));
    QTest::keyClick(box, Qt::Key_Minus);
    EXPECT_EQ(box->text(), "-");
    EXPECT_EQ(params.Y1, 12);
    EXPECT_TRUE(Marked(box));
    EXPECT_TRUE(box->toolTip().contains("-32768")) << box->toolTip().toStdString();
    // This check cannot be met by the lower limit in the same tooltip, since '-32768' does not
    // contain '12'. Another kept value might not have that property.
    EXPECT_TRUE(box->toolTip().contains("12")) << "names the value kept";
    QTest::keyClick(box, Qt::Key_7);
    EXPECT_EQ(params.Y1, -7);
    EXPECT_FALSE(Marked(box));
    EXPECT_TRUE(box->toolTip().isEmpty());
}

TEST_F(FrmInputTest, Y1ConvertsUnderTheValueRules) {
    params.ShapeMode = rastrel::choice::kLine;
    frmInput d(params);
    QLineEdit* box = Child<QLineEdit>(d, "txtY1");
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Rounding comes before the
    // range check: 32767.5 becomes 32768 and is refused, while -32768.5 becomes -32768 and just
    // fits. Refused texts keep the previous value, so reordering the cases changes the expected
    // numbers.
    struct Case {
        const char* text;
        int y1;  // what Y1 holds afterwards
        bool used;
    };
    // Each case follows the one before, so a text that is not used shows
    // the value of the previous line kept.
    const Case cases[] = {
        {"2.5", 2, true},        {"3.5", 4, true},       {"-2.5", -2, true},    {" 41 ", 41, true},
        {"abc", 41, false},      {"32767.4", 32767, true}, {"32767.5", 32767, false}, {"-32768.5", -32768, true},
        {"40000", -32768, false}, {"1e400", -32768, false}, {"1e2", 100, true},     {"", 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        box->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(params.Y1, c.y1);
        EXPECT_EQ(Marked(box), !c.used);
    }
}

// The circle's centre and the line's start point are the same parameters.
TEST_F(FrmInputTest, CentreAndStartPointAreTheSamePoint) {
    {
        // The block destroys this dialog before the mode changes and the next one is built. The
        // values pass from one dialog to the other through params alone.
        frmInput d(params);
        Child<QLineEdit>(d, "txtX")->setText("7");
        Child<QLineEdit>(d, "txtY")->setText("-3.5");
    }
    EXPECT_EQ(rastrel::ToText(params.X0), "7");
    EXPECT_EQ(rastrel::ToText(params.Y0), "-3.5");

    params.ShapeMode = rastrel::choice::kLine;
    {
        frmInput d(params);
        EXPECT_EQ(Child<QLineEdit>(d, "txtX0")->text(), "7");
        EXPECT_EQ(Child<QLineEdit>(d, "txtY0")->text(), "-3.5");
        Child<QLineEdit>(d, "txtX0")->setText("abc");
        Child<QLineEdit>(d, "txtY0")->setText("9");
    }
    params.ShapeMode = rastrel::choice::kCircle;
    frmInput d(params);
    EXPECT_EQ(Child<QLineEdit>(d, "txtX")->text(), "abc");
    // The mark comes from the load itself here: nobody typed into this dialog, but the text filled
    // in is no number.
    EXPECT_TRUE(Marked(Child<QLineEdit>(d, "txtX")));
    EXPECT_EQ(Child<QLineEdit>(d, "txtY")->text(), "9");
}

// --- Option buttons --------------------------------------------------------------

TEST_F(FrmInputTest, ClickingAnOptionStoresItsCaptionAtOnce) {
    params.ShapeMode = rastrel::choice::kLine;
    {
        frmInput d(params);
        OpenShown(d);
        // The default is option 2, so each of these clicks selects an option that was not selected
        // before. The last one leaves DDA Algorithm stored, which the second dialog must then show
        // as selected.
        QTest::mouseClick(Child<QRadioButton>(d, "optAlgo(1)"), Qt::LeftButton);
        EXPECT_EQ(params.LineAlgo, "DDA Algorithm");
        QTest::mouseClick(Child<QRadioButton>(d, "optPrimitive(0)"), Qt::LeftButton);
        EXPECT_EQ(params.PenPrimitive, "Pixel Replication");
        QTest::mouseClick(Child<QRadioButton>(d, "optAlgo(0)"), Qt::LeftButton);
        EXPECT_EQ(params.LineAlgo, "Simple Algorithm");
        QTest::mouseClick(Child<QRadioButton>(d, "optAlgo(1)"), Qt::LeftButton);
        EXPECT_EQ(params.LineAlgo, "DDA Algorithm");
    }
    frmInput again(params);
    EXPECT_TRUE(Child<QRadioButton>(again, "optAlgo(1)")->isChecked());
    EXPECT_EQ(Child<QButtonGroup>(again, "optAlgo")->checkedId(), 1);
    EXPECT_TRUE(Child<QRadioButton>(again, "optPrimitive(0)")->isChecked());
}

// Selecting with the arrow keys is a selection too, and stores.
TEST_F(FrmInputTest, SelectingAnOptionWithTheArrowKeysStores) {
    params.ShapeMode = rastrel::choice::kLine;
    frmInput d(params);
    OpenShown(d);
    QRadioButton* bresenham = Child<QRadioButton>(d, "optAlgo(2)");
    bresenham->setFocus();
    QTest::keyClick(bresenham, Qt::Key_Up);
    EXPECT_TRUE(Child<QRadioButton>(d, "optAlgo(1)")->isChecked());
    EXPECT_EQ(params.LineAlgo, "DDA Algorithm");
    // The arrow key moves the focus together with the selection, so the next key goes to whichever
    // button has the focus now and not to the one the test started from.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(params.LineAlgo, "Simple Algorithm");

    QRadioButton* rectangular = Child<QRadioButton>(d, "optPrimitive(1)");
    rectangular->setFocus();
    QTest::keyClick(rectangular, Qt::Key_Up);
    EXPECT_EQ(params.PenPrimitive, "Pixel Replication");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(params.PenPrimitive, "Rectangular Pen");
}

// --- Sliders -------------------------------------------------------------------

// Every change the user makes stores the position at once, whatever made it.
TEST_F(FrmInputTest, EveryKeyOnASliderStoresItsPosition) {
    frmInput d(params);
    OpenShown(d);
    QSlider* width = Child<QSlider>(d, "sliderWidth");
    width->setFocus();
    // Thickness starts at 1, so six single steps to the right end at 7, which is where the table
    // of keys below begins.
    for (int expected = 2; expected <= 7; ++expected) {
        QTest::keyClick(width, Qt::Key_Right);
        EXPECT_EQ(width->value(), expected);
        EXPECT_EQ(params.Thickness, expected);
    }
    struct Step {
        Qt::Key key;
        int value;
    };
    // The steps build on each other from 7: a page of 5 gives 12, End gives 15, a page back 10,
    // one left 9 and Home 1. Down at the minimum stays at 1. Changing the order changes the
    // expected values.
    for (const Step s : {Step{Qt::Key_PageUp, 12}, Step{Qt::Key_End, 15}, Step{Qt::Key_PageDown, 10},
                         Step{Qt::Key_Left, 9}, Step{Qt::Key_Home, 1}, Step{Qt::Key_Down, 1}}) {
        SCOPED_TRACE(QTest::toString(s.key));
        QTest::keyClick(width, s.key);
        EXPECT_EQ(width->value(), s.value);
        EXPECT_EQ(params.Thickness, s.value);
    }

    QSlider* radius = Child<QSlider>(d, "sliderRadius");
    radius->setFocus();
    QTest::keyClick(radius, Qt::Key_Left);
    // The radius runs from its default of 50: one step left gives 49, a page up 54, and End the
    // maximum of 300. Thickness is checked last to show that the other slider's value did not
    // move.
    EXPECT_EQ(params.Radius, 49);
    QTest::keyClick(radius, Qt::Key_PageUp);
    EXPECT_EQ(params.Radius, 54);
    QTest::keyClick(radius, Qt::Key_End);
    EXPECT_EQ(params.Radius, 300);
    EXPECT_EQ(params.Thickness, 1);
}

TEST_F(FrmInputTest, MouseAndWheelOnASliderStoreItsPosition) {
    frmInput d(params);
    OpenShown(d);
    QSlider* radius = Child<QSlider>(d, "sliderRadius");

    // A click on the track beside the thumb moves it by the large step.
    const QRect thumb = HandleRect(radius);
    // The click lands 3 pixels from the right edge, far from a thumb at 50 of 300, yet the value
    // moves by just one page, from 50 to 55. The click near the left edge takes it back to 50. The
    // thumb's own height is used so that both clicks hit the track.
    QTest::mouseClick(radius, Qt::LeftButton, {}, QPoint(radius->width() - 3, thumb.center().y()));
    EXPECT_EQ(radius->value(), 55);
    EXPECT_EQ(params.Radius, 55);
    QTest::mouseClick(radius, Qt::LeftButton, {}, QPoint(2, thumb.center().y()));
    EXPECT_EQ(radius->value(), 50);
    EXPECT_EQ(params.Radius, 50);

    // Dragging the thumb stores at every step of the drag.
    const QPoint from = HandleRect(radius).center();
    // Press, move and release are sent separately so that the parameter can be read in mid-drag.
    // How far 40 pixels carry the value depends on the slider's width and style, so the test asks
    // only for more than 50.
    QTest::mousePress(radius, Qt::LeftButton, {}, from);
    QTest::mouseMove(radius, from + QPoint(40, 0));
    EXPECT_GT(radius->value(), 50);
    EXPECT_EQ(params.Radius, radius->value()) << "stored while the button is still down";
    QTest::mouseRelease(radius, Qt::LeftButton, {}, from + QPoint(40, 0));
    EXPECT_EQ(params.Radius, radius->value());

    QSlider* width = Child<QSlider>(d, "sliderWidth");
    // The size of a notch depends on the system's scroll settings, so no exact value is expected
    // on the way up. The notch back must end at 1, the minimum, where it started.
    Wheel(width, 120);
    EXPECT_GT(width->value(), 1);
    EXPECT_EQ(params.Thickness, width->value());
    Wheel(width, -120);
    EXPECT_EQ(width->value(), 1);
    EXPECT_EQ(params.Thickness, 1);
}

// --- Closing and focus --------------------------------------------------------------

TEST_F(FrmInputTest, EnterRightAfterOpeningClosesWithOnlyLoadsFills) {
    for (const char* mode : {rastrel::choice::kCircle, rastrel::choice::kLine}) {
        SCOPED_TRACE(mode);
        DrawingParams p;
        rastrel::InitDefaults(p);
        p.ShapeMode = mode;
        frmInput d(p);
        // Taken after construction, because loading already rewrites the shown values as text.
        // Compared with the untouched defaults, the check at the end would fail even though Enter
        // changed nothing.
        const std::string afterLoad = Describe(p);
        const int result = RunModal(d, [&] {
            EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(d, "cmdDone"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Describe(p), afterLoad);
    }
}

// "OK", the close box and Escape all close the dialog the same way, and no
// edit is undone.
TEST_F(FrmInputTest, EveryWayOfClosingKeepsTheEdits) {
    struct Way {
        const char* name;
        // Each entry gets the open dialog and must close it; otherwise RunModal's guard ends it
        // with -1 and the check for Accepted fails.
        std::function<void(frmInput&)> close;
    };
    const Way ways[] = {
        {"OK", [](frmInput& d) { QTest::mouseClick(Child<QPushButton>(d, "cmdDone"), Qt::LeftButton); }},
        {"close box", [](frmInput& d) { d.close(); }},
        {"Escape", [](frmInput& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        DrawingParams p;
        rastrel::InitDefaults(p);
        frmInput d(p);
        const int result = RunModal(d, [&] {
            // One edit of each sort is made before closing: a text, a slider position and an
            // option. End takes the thickness to its maximum of 15.
            Child<QLineEdit>(d, "txtX")->setText("33");
            QTest::keyClick(Child<QSlider>(d, "sliderWidth"), Qt::Key_End);
            QTest::mouseClick(Child<QRadioButton>(d, "optPrimitive(0)"), Qt::LeftButton);
            way.close(d);
        });
        // QDialog normally reports Rejected for Escape and the close box. This dialog has to
        // report Accepted for them as well, since there is no cancelling.
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(Describe(p),
                  "X0 text '33', Y0 text '0', X1 int16 '100', Y1 100, Radius 50, Thickness 15, "
                  "Circle, Bresenhams Algorithm, Pixel Replication");
    }
}

// Tab walks cmdDone, the optAlgo group, the line boxes, the centre boxes,
// sliderRadius, the optPrimitive group and sliderWidth, skipping the disabled
// group; it enters an option group at its selected member.
TEST_F(FrmInputTest, TabWalksTheFocusOrder) {
    struct Mode {
        const char* shape;
        std::vector<const char*> order;
    };
    // Each list begins and ends with cmdDone, so the last stop proves that the order wraps around.
    // An option group takes one stop, at the member selected by default.
    const Mode modes[] = {
        {rastrel::choice::kLine,
         {"cmdDone", "optAlgo(2)", "txtX0", "txtY0", "txtX1", "txtY1", "optPrimitive(1)", "sliderWidth", "cmdDone"}},
        {rastrel::choice::kCircle,
         {"cmdDone", "txtX", "txtY", "sliderRadius", "optPrimitive(1)", "sliderWidth", "cmdDone"}},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.shape);
        DrawingParams p;
        rastrel::InitDefaults(p);
        p.ShapeMode = mode.shape;
        frmInput d(p);
        OpenShown(d);
        // Each round checks the current stop and then presses Tab to reach the next, so the first
        // check covers the focus right after opening. A null focus ends the test, because the
        // following lines dereference it.
        for (std::size_t i = 0; i < mode.order.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_EQ(focus->objectName().toStdString(), mode.order[i]) << "stop " << i;
            QTest::keyClick(focus, Qt::Key_Tab);
        }
    }
}

// With nothing selected in a group, Tab enters it at its first member, and
// Shift+Tab walks back.
TEST_F(FrmInputTest, TabEntersAGroupWithNothingSelectedAtItsFirstMember) {
    params.ShapeMode = rastrel::choice::kLine;
    // This text matches no caption, so the group opens with nothing selected.
    params.LineAlgo = "none of them";
    frmInput d(params);
    OpenShown(d);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "optAlgo(0)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtX0");
    // Two steps back from txtX0 pass through the option group to cmdDone. The group again counts
    // as one stop, even with nothing selected.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cmdDone");
    EXPECT_EQ(params.LineAlgo, "none of them") << "moving the focus selects nothing";
}

// --- The window ----------------------------------------------------------------

TEST_F(FrmInputTest, WindowAndControlsHaveTheirDesignedFrame) {
    frmInput d(params);
    const double dpiX = d.logicalDpiX();
    const double dpiY = d.logicalDpiY();
    using rastrel::ui::TwipsToPixels;
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel and the window measures 403 x 189
    // pixels. Widths use the horizontal resolution and heights the vertical one, as the two may
    // differ.
    EXPECT_EQ(d.size(), QSize(TwipsToPixels(6045, dpiX), TwipsToPixels(2835, dpiY)));
    // Equal minimum and maximum sizes mean that the user cannot resize the window, which suits
    // controls placed at fixed positions.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    const Qt::WindowFlags flags = d.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    struct Placed {
        const char* name;
        int left, top, width, height;  // twips, in the container
        const char* container;
    };
    const Placed placed[] = {
        {"frameLine", 120, 0, 2535, 2655, "frmInput"},     {"frameAlgorithm", 0, 0, 2535, 1335, "frameLine"},
        {"txtX0", 360, 1560, 855, 375, "frameLine"},       {"txtX1", 360, 2040, 855, 405, "frameLine"},
        {"txtY1", 1560, 2040, 855, 375, "frameLine"},      {"frameCircle", 2760, 0, 3255, 1215, "frmInput"},
        {"Frame1", 720, 0, 2535, 735, "frameCircle"},      {"txtY", 1560, 240, 855, 375, "Frame1"},
        {"sliderRadius", 720, 720, 2415, 390, "frameCircle"}, {"frameThickness", 2760, 1200, 2535, 1455, "frmInput"},
        {"framePrimitive", 0, 0, 2535, 975, "frameThickness"}, {"sliderWidth", 600, 960, 1695, 390, "frameThickness"},
        {"cmdDone", 5400, 2040, 615, 615, "frmInput"},
    };
    for (const Placed& c : placed) {
        SCOPED_TRACE(c.name);
        const QWidget* w = Child<QWidget>(d, c.name);
        // geometry() is relative to the parent widget, so the expected position means something
        // only inside the right container. For example, sliderWidth at 600, 960 twips sits at 40,
        // 64 pixels within frameThickness at 96 dpi, not within the window.
        EXPECT_EQ(w->parentWidget()->objectName(), c.container);
        EXPECT_EQ(w->geometry(), QRect(TwipsToPixels(c.left, dpiX), TwipsToPixels(c.top, dpiY),
                                       TwipsToPixels(c.width, dpiX), TwipsToPixels(c.height, dpiY)));
    }

    const QPushButton* done = Child<QPushButton>(d, "cmdDone");
    EXPECT_EQ(done->text(), "OK");
    EXPECT_TRUE(done->isDefault());
    EXPECT_TRUE(done->font().bold());
    EXPECT_EQ(done->font().family(), QApplication::font().family());
    // The caption must leave at least 8 pixels of the button's width free, measured with the bold
    // font the button really uses.
    EXPECT_LE(done->fontMetrics().boundingRect(done->text()).width(), done->width() - 8);

    const QSlider* radius = Child<QSlider>(d, "sliderRadius");
    const QSlider* width = Child<QSlider>(d, "sliderWidth");
    EXPECT_EQ(radius->orientation(), Qt::Horizontal);
    // The order is minimum, maximum, page step, single step. The key and mouse tests above take
    // their numbers from these: a page is 5 and an arrow key 1 on both sliders.
    EXPECT_EQ(std::vector<int>({radius->minimum(), radius->maximum(), radius->pageStep(), radius->singleStep()}),
              std::vector<int>({1, 300, 5, 1}));
    EXPECT_EQ(std::vector<int>({width->minimum(), width->maximum(), width->pageStep(), width->singleStep()}),
              std::vector<int>({1, 15, 5, 1}));

    // Captions and names are paired by index. A caption is also the text stored in the parameters
    // and matched on loading, so rewording one changes which saved choices are recognised.
    const char* const captions[] = {"Simple Algorithm", "DDA Algorithm", "Bresenhams Algorithm", "Pixel Replication",
                                    "Rectangular Pen"};
    const char* const names[] = {"optAlgo(0)", "optAlgo(1)", "optAlgo(2)", "optPrimitive(0)", "optPrimitive(1)"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Child<QRadioButton>(d, names[i])->text(), captions[i]);
    EXPECT_EQ(Child<QGroupBox>(d, "frameAlgorithm")->title(), "Line");
    EXPECT_EQ(Child<QGroupBox>(d, "frameCircle")->title(), "Circle");
    EXPECT_EQ(Child<QGroupBox>(d, "framePrimitive")->title(), "Primitive");
}

// No caption is cut off: every option button's indicator and caption, and
// every label's caption, fit inside the control, and the control inside its
// frame; with the application's font and with a wider one.
TEST_F(FrmInputTest, NoCaptionIsCutOff) {
    // The application font is shared by the whole process. The destructor puts it back even when
    // Child throws, so later tests are not measured with the wider font.
    struct RestoreFont {
        QFont font = QApplication::font();
        ~RestoreFont() { QApplication::setFont(font); }
    } restore;
    QFont wider = restore.font;
    wider.setPointSizeF(restore.font.pointSizeF() + 1);
    for (const QFont& font : {restore.font, wider}) {
        SCOPED_TRACE(font.toString().toStdString());
        QApplication::setFont(font);
        // The dialog is built after setFont, inside the loop, so that each round lays it out
        // afresh with the font under test.
        frmInput d(params);
        for (const QRadioButton* b : d.findChildren<QRadioButton*>()) {
            SCOPED_TRACE(b->objectName().toStdString());
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const QRect contents = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b);
            // The contents rectangle starts to the right of the indicator, so its left edge plus
            // the caption's width is where the text ends. A caption starting at 20 and 90 pixels
            // wide, say, needs a button at least 110 wide.
            EXPECT_LE(contents.left() + b->fontMetrics().horizontalAdvance(b->text()), b->width());
            EXPECT_LE(b->fontMetrics().height(), b->height());
            EXPECT_TRUE(b->parentWidget()->rect().contains(b->geometry()));
        }
        for (const QLabel* l : d.findChildren<QLabel*>()) {
            SCOPED_TRACE(l->objectName().toStdString());
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width());
            EXPECT_LE(l->fontMetrics().height(), l->height());
            // A widget's geometry and its parent's rect() share the parent's coordinates, so they
            // can be compared without mapping.
            EXPECT_TRUE(l->parentWidget()->rect().contains(l->geometry()));
        }
        // Pins the number of labels so that the loop above cannot pass by finding none or too few.
        // Adding or removing a label means changing this count.
        EXPECT_EQ(d.findChildren<QLabel*>().size(), 9);
    }
}

}  // namespace
