// The main window driven as a user drives it: clicks, menus, keys and the
// Modify Data dialog, with the slope warning, the colour chooser and the
// failure message answered by a stand-in. The picture is checked pixel by
// pixel, relative to where the axes cross.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "frmDrawTestSupport.h"
#include "widgets/ColourSwatch.h"
#include "widgets/LineDecoration.h"

namespace rastrel::ui::testing {
namespace {

// A missing label gives a text such as "<no lblRadius>", which fails the comparison and names the
// label instead of crashing the test. It also differs from the empty text of a label not yet
// filled.
QString LabelText(const TestWindow& t, const char* name) {
    const auto* label = t.Find<QLabel>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// The pixels of the start-up line (0,0)-(100,100) and circle (radius 50 about (0,0)).
bool HasDefaultLine(const TestWindow& t) {
    // The loop starts at 1 because (0, 0) is where the axes cross and is black without any line.
    for (int k = 1; k <= 100; ++k)
        if (t.At(k, k) != kBlack) return false;
    // The pixel after the end has to be background, so a line that runs on past (100, 100) does
    // not count. This holds for the start-up background only.
    return t.At(101, 101) == kGrey;
}
// The eight images of the circle's second point (1, r), none of them on an axis.
bool HasCircle(const TestWindow& t, int r, Rgb colour = kBlack) {
    // A point such as (0, r) lies on an axis and is black before any circle is drawn, so it would
    // prove nothing. With r = 50 the points are (1, 50), (50, 1) and their mirror images. Other
    // drawings on the canvas do not disturb the result unless they cover one of the eight.
    return t.At(1, r) == colour && t.At(r, 1) == colour && t.At(r, -1) == colour && t.At(1, -r) == colour &&
           t.At(-1, -r) == colour && t.At(-r, -1) == colour && t.At(-r, 1) == colour && t.At(-1, r) == colour;
}

TEST(MainWindowStartUp, OpensInCircleModeWithOnlyTheAxesAndTheCanvasFocused) {
    TestWindow t;
    ASSERT_TRUE(t.exposed);

    EXPECT_EQ(t.window->windowTitle(), "Rastrel ");
    EXPECT_EQ(t.params.ShapeMode, "Circle");
    EXPECT_EQ(t.params.LineAlgo, "Bresenhams Algorithm");
    EXPECT_EQ(t.params.PenPrimitive, "Rectangular Pen");
    EXPECT_EQ(t.params.Radius, 50);
    EXPECT_EQ(t.params.Thickness, 1);

    EXPECT_TRUE(t.Find<QRadioButton>("optCircle")->isChecked());
    EXPECT_FALSE(t.Find<QRadioButton>("optLine")->isChecked());
    EXPECT_FALSE(t.Find("frameLine")->isVisible());
    EXPECT_TRUE(t.Find("frameCircle")->isVisible());
    EXPECT_FALSE(t.Find("cmdDrawLine")->isEnabled());
    EXPECT_TRUE(t.Find("cmdDrawCircle")->isEnabled());
    EXPECT_FALSE(t.Action("mnuLine")->isEnabled());
    EXPECT_TRUE(t.Action("mnuCircle")->isEnabled());
    EXPECT_TRUE(t.Action("mnuClear")->isEnabled());
    EXPECT_TRUE(t.Action("mnuExit")->isEnabled());
    EXPECT_TRUE(t.Action("mnuModify")->isEnabled());

    EXPECT_EQ(LabelText(t, "lblRadius"), "50");
    EXPECT_EQ(LabelText(t, "lblCentre"), "(0,0)");
    EXPECT_EQ(LabelText(t, "lblCircleAlgo"), "Eight - Way Symmetry");
    EXPECT_EQ(LabelText(t, "lblWidth"), "1");
    EXPECT_EQ(t.Find<LineDecoration>("lineThick")->LineWidth(), 1);
    // The hidden line panel has not been filled yet.
    EXPECT_EQ(LabelText(t, "lblX0Y0"), "");
    EXPECT_EQ(LabelText(t, "lblLineAlgo"), "");

    EXPECT_EQ(t.Find<ColourSwatch>("picBG")->Colour(), QColor(224, 224, 224));
    EXPECT_EQ(t.Find<ColourSwatch>("picFG")->Colour(), QColor(Qt::black));

    // The first activation set the origin from the canvas and drew the axes.
    EXPECT_FLOAT_EQ(ToFloat32(t.params.OriginX), static_cast<float>(t.Canvas().Width()) / 2);
    EXPECT_FLOAT_EQ(ToFloat32(t.params.OriginY), static_cast<float>(t.Canvas().Height()) / 2);
    EXPECT_TRUE(t.OnlyAxes(kGrey));

    // A widget has the application's focus only while its window is active, so the test waits for
    // that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.window.get()));
    EXPECT_EQ(QApplication::focusWidget(), t.Find("picArea"));
}

// The origin comes from the canvas size and is set at the first activation. Until then it is empty
// rather than zero, while the mode already has its start-up value.
TEST(MainWindowStartUp, TheOriginBeforeTheFirstShowIsEmpty) {
    TestWindow t(false, QSize());  // built, not shown
    EXPECT_TRUE(t.params.OriginX.IsEmpty());
    EXPECT_TRUE(t.params.OriginY.IsEmpty());
    EXPECT_EQ(t.params.ShapeMode, "Circle");
}

// The mode table: the option buttons switch the mode, nothing else does.
TEST(MainWindowModes, EachModeEnablesItsOwnControlsOnly) {
    TestWindow t;
    // The window opens in circle mode, so each of the three passes is a real change, and the last
    // one shows that line mode can be entered again after leaving it.
    for (bool line : {true, false, true}) {
        SCOPED_TRACE(line ? "line mode" : "circle mode");
        t.Click(line ? "optLine" : "optCircle");
        EXPECT_EQ(t.params.ShapeMode, line ? "Line" : "Circle");
        EXPECT_EQ(t.Find<QRadioButton>("optLine")->isChecked(), line);
        EXPECT_EQ(t.Find<QRadioButton>("optCircle")->isChecked(), !line);
        EXPECT_EQ(t.Find("frameLine")->isVisible(), line);
        EXPECT_EQ(t.Find("frameCircle")->isVisible(), !line);
        EXPECT_EQ(t.Find("cmdDrawLine")->isEnabled(), line);
        // A menu item follows the same rule as the button for its command, so both ways to draw
        // are open or closed together.
        EXPECT_EQ(t.Action("mnuLine")->isEnabled(), line);
        EXPECT_EQ(t.Find("cmdDrawCircle")->isEnabled(), !line);
        EXPECT_EQ(t.Action("mnuCircle")->isEnabled(), !line);
    }
}

TEST(MainWindowModes, SwitchingFillsThatShapesPanelFromTheParametersAndLeavesTheWidthAlone) {
    TestWindow t;
    // What the dialog would have stored, written straight into the parameters.
    t.params.X0 = VariantValue::Text("abc");
    // The leading space has to survive into the label, which is expected to read "(abc, 7)". Text
    // that is not a number is shown as well; it matters only when something is drawn.
    t.params.Y0 = VariantValue::Text(" 7");
    t.params.X1 = VariantValue::Text("12.5");
    t.params.Y1 = -7;
    t.params.Radius = 120;
    t.params.LineAlgo = "DDA Algorithm";
    t.params.Thickness = 9;

    t.LineMode();
    EXPECT_EQ(LabelText(t, "lblX0Y0"), "(abc, 7)");
    EXPECT_EQ(LabelText(t, "lblX1Y1"), "(12.5,-7)");
    EXPECT_EQ(LabelText(t, "lblLineAlgo"), "DDA Algorithm");
    EXPECT_EQ(LabelText(t, "lblRadius"), "50");  // the circle panel is left as it was
    EXPECT_EQ(LabelText(t, "lblCentre"), "(0,0)");

    // Going back to circle mode reads the same parameters again, so the radius and centre that the
    // first switch left alone are now up to date.
    t.Click("optCircle");
    EXPECT_EQ(LabelText(t, "lblRadius"), "120");
    EXPECT_EQ(LabelText(t, "lblCentre"), "(abc, 7)");
    EXPECT_EQ(LabelText(t, "lblCircleAlgo"), "Eight - Way Symmetry");

    // The width belongs to neither shape's panel, so both switches leave its label and sample at 1
    // although the parameter is 9.
    EXPECT_EQ(LabelText(t, "lblWidth"), "1");
    EXPECT_EQ(t.Find<LineDecoration>("lineThick")->LineWidth(), 1);
    EXPECT_EQ(t.params.Thickness, 9);
}

// What each control and menu item does when clicked, one fresh window per row.
enum class Effect { Line, Circle, Clear, Dialog, ToLine, ToCircle, Chooser, Exit, Nothing };

// One row of the event table: the object to click or the menu action to trigger, the mode to be in
// beforehand, and the single effect expected. The same source may appear in both modes with
// different effects.
struct EventRow {
    const char* source;
    bool isAction;
    bool inLineMode;
    Effect effect;
    QPoint at;  // where to click; the centre when null
};

// GoogleTest prints a parameter with this operator when a case fails; without it the row would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const EventRow& r) { return os << r.source; }

class MainWindowEvents : public ::testing::TestWithParam<EventRow> {};

// Every row is checked for all the effects, not only its own: a dialog, a colour chooser, a closed
// window, a changed picture or a changed mode counts as a failure wherever the row does not expect
// it.
TEST_P(MainWindowEvents, EachSourceRunsItsActionAndNothingElse) {
    const EventRow& row = GetParam();
    TestWindow t;
    if (row.inLineMode) t.LineMode();
    // Clearing shows only on a canvas with something on it, so a circle is drawn first. It is
    // drawn through the window's own method, so the step does not depend on a button under test.
    if (row.effect == Effect::Clear) {
        t.window->DrawCircle();
        ASSERT_TRUE(HasCircle(t, 50));
    }
    const QImage before = t.Picture();
    const std::string modeBefore = t.params.ShapeMode;

    // Without a callback the closer just closes whatever modal dialog appears and notes its name.
    // It has to exist before the click, because the click does not return while a dialog is open.
    ModalCloser closer;
    if (row.isAction)
        t.Trigger(row.source);
    else
        t.Click(row.source, row.at);
    QTest::qWait(20);  // let the closer look once more

    // Exactly one dialog of the right name counts, so a second one or a different one fails a row
    // that expects Modify Data.
    const bool dialog = closer.seen.size() == 1 && closer.seen[0] == "frmInput";
    EXPECT_EQ(dialog, row.effect == Effect::Dialog) << "dialogs seen: " << closer.seen.size();
    EXPECT_EQ(t.fake->initials.size(), row.effect == Effect::Chooser ? 1u : 0u);
    EXPECT_EQ(t.window->isVisible(), row.effect != Effect::Exit);
    EXPECT_TRUE(t.fake->failures.empty());
    switch (row.effect) {
        case Effect::Line:
            EXPECT_TRUE(HasDefaultLine(t));
            // The other shape is checked as well, so a command wired to the wrong drawing, or to
            // both, is caught.
            EXPECT_FALSE(HasCircle(t, 50));
            break;
        case Effect::Circle:
            EXPECT_TRUE(HasCircle(t, 50));
            EXPECT_FALSE(HasDefaultLine(t));
            break;
        case Effect::Clear:
            EXPECT_TRUE(t.OnlyAxes(kGrey));
            break;
        case Effect::ToLine:
            EXPECT_EQ(t.params.ShapeMode, "Line");
            break;
        case Effect::ToCircle:
            EXPECT_EQ(t.params.ShapeMode, "Circle");
            break;
        // The remaining effects need nothing here: the dialog, the chooser and the exit were
        // checked above, and Nothing is the sum of the common checks.
        default:
            break;
    }
    // Only drawing and clearing may touch the canvas. Switching the mode, opening a dialog or
    // closing the window leaves every pixel alone.
    if (row.effect != Effect::Line && row.effect != Effect::Circle && row.effect != Effect::Clear) {
        EXPECT_EQ(t.Picture(), before);
    }
    if (row.effect != Effect::ToLine && row.effect != Effect::ToCircle) {
        EXPECT_EQ(t.params.ShapeMode, modeBefore);
    }
}

// The frames are clicked at (4, 4) to miss their contents: the first control in each starts at
// 120, 240 twips, which is pixel 8, 16. The rows with a null point click the centre.
INSTANTIATE_TEST_SUITE_P(
    EventTable, MainWindowEvents,
    ::testing::Values(EventRow{"cmdDrawLine", false, true, Effect::Line, {}},
                      EventRow{"mnuLine", true, true, Effect::Line, {}},
                      EventRow{"cmdDrawCircle", false, false, Effect::Circle, {}},
                      EventRow{"mnuCircle", true, false, Effect::Circle, {}},
                      EventRow{"cmdRefresh", false, false, Effect::Clear, {}},
                      EventRow{"mnuClear", true, false, Effect::Clear, {}},
                      EventRow{"mnuModify", true, false, Effect::Dialog, {}},
                      EventRow{"lblX0Y0", false, true, Effect::Dialog, {}},
                      EventRow{"lblX1Y1", false, true, Effect::Dialog, {}},
                      EventRow{"lblLineAlgo", false, true, Effect::Dialog, {}},
                      EventRow{"lblRadius", false, false, Effect::Dialog, {}},
                      EventRow{"lblCentre", false, false, Effect::Dialog, {}},
                      EventRow{"lblCircleAlgo", false, false, Effect::Dialog, {}},
                      EventRow{"lblWidth", false, false, Effect::Dialog, {}},
                      EventRow{"optLine", false, false, Effect::ToLine, {}},
                      EventRow{"optCircle", false, true, Effect::ToCircle, {}},
                      EventRow{"picBG", false, false, Effect::Chooser, {}},
                      EventRow{"picFG", false, false, Effect::Chooser, {}},
                      EventRow{"mnuExit", true, false, Effect::Exit, {}},
                      // Inert: the canvas, static labels, frames and lines.
                      EventRow{"picArea", false, false, Effect::Nothing, {}},
                      EventRow{"Label4", false, false, Effect::Nothing, {}},
                      EventRow{"Label5", false, false, Effect::Nothing, {}},
                      EventRow{"Label8", false, false, Effect::Nothing, {}},
                      EventRow{"Label12", false, false, Effect::Nothing, {}},
                      EventRow{"Label14", false, false, Effect::Nothing, {}},
                      EventRow{"Label6", false, true, Effect::Nothing, {}},
                      EventRow{"Label10", false, true, Effect::Nothing, {}},
                      EventRow{"frameData", false, false, Effect::Nothing, {4, 4}},
                      EventRow{"frameToDraw", false, false, Effect::Nothing, {4, 4}},
                      EventRow{"frameCircle", false, false, Effect::Nothing, {4, 4}},
                      EventRow{"frameLine", false, true, Effect::Nothing, {4, 4}},
                      EventRow{"lineThick", false, false, Effect::Nothing, {}},
                      EventRow{"Line3", false, false, Effect::Nothing, {}},
                      // A disabled command does nothing.
                      EventRow{"cmdDrawLine", false, false, Effect::Nothing, {}},
                      EventRow{"mnuCircle", true, true, Effect::Nothing, {}}),
    [](const ::testing::TestParamInfo<EventRow>& info) {
        // cmdDrawLine and mnuCircle appear once in each mode, and test names have to be unique, so
        // the mode is part of the name. Only letters, digits and underscores are used, as
        // GoogleTest requires.
        return std::string(info.param.source) + (info.param.inLineMode ? "_inLineMode" : "_inCircleMode");
    });

TEST(MainWindowDrawing, DrawingsAccumulateUntilRefreshOrClear) {
    TestWindow t;
    t.Click("cmdDrawCircle");
    t.params.Radius = 80;  // as the dialog would store it
    t.Click("cmdDrawCircle");
    // Both circles are there, so drawing does not clear the canvas first.
    EXPECT_TRUE(HasCircle(t, 50));
    EXPECT_TRUE(HasCircle(t, 80));
    t.LineMode();
    t.Click("cmdDrawLine");
    EXPECT_TRUE(HasDefaultLine(t));
    EXPECT_TRUE(HasCircle(t, 50));

    t.Click("cmdRefresh");
    EXPECT_TRUE(t.OnlyAxes(kGrey));

    // Something is drawn again so that the menu item has its own work to do after the button has
    // cleared the canvas.
    t.Click("cmdDrawLine");
    t.Trigger("mnuClear");
    EXPECT_TRUE(t.OnlyAxes(kGrey));
}

TEST(MainWindowDrawing, ALineAwayFromTheOriginLandsRelativeToWhereTheAxesCross) {
    TestWindow t;
    t.LineMode();
    // With a start away from (0, 0), forgetting the origin, or adding it twice, would move the
    // line.
    t.LineEnds(5, 3, 15, 7);
    t.Click("cmdDrawLine");
    // The pixels of (0,0)-(10,4) moved by (5,3).
    const int ys[] = {0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4};
    // The slope is 4 / 10, so column k holds 0.4k rounded: 0.8 gives 1 at k = 2, 1.2 gives 1 at k
    // = 3 and 2.4 gives 2 at k = 6.
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(t.At(5 + k, 3 + ys[k]), kBlack) << "column " << k;
    // One column past the end (15, 7) is still background.
    EXPECT_EQ(t.At(16, 7), kGrey);
    EXPECT_EQ(t.fake->warnings, 0);
}

TEST(MainWindowColours, ANewBackgroundClearsTheCanvasAndDrawsTheAxes) {
    TestWindow t;
    t.Click("cmdDrawCircle");
    t.fake->answers.push_back(QColor(200, 30, 40));
    t.Click("picBG");
    EXPECT_TRUE(t.OnlyAxes(Rgb{200, 30, 40}));
    EXPECT_EQ(t.Find<ColourSwatch>("picBG")->Colour(), QColor(200, 30, 40));
    EXPECT_EQ(t.Find<ColourSwatch>("picFG")->Colour(), QColor(Qt::black));
    // Refresh clears to the new background.
    t.Click("cmdDrawCircle");
    // A circle is drawn and cleared once more to show that the chosen background is remembered and
    // not just painted once.
    t.Click("cmdRefresh");
    EXPECT_TRUE(t.OnlyAxes(Rgb{200, 30, 40}));
}

TEST(MainWindowColours, ANewDrawingColourKeepsThePictureAndOnlyLaterPixelsTakeIt) {
    TestWindow t;
    t.Click("cmdDrawCircle");
    t.fake->answers.push_back(QColor(0, 0, 255));
    t.Click("picFG");
    EXPECT_EQ(t.Find<ColourSwatch>("picFG")->Colour(), QColor(0, 0, 255));
    // A different radius keeps the circles apart, so the old black pixels and the new blue ones
    // can be checked separately.
    t.params.Radius = 30;
    t.Click("cmdDrawCircle");

    EXPECT_TRUE(HasCircle(t, 50, kBlack));
    EXPECT_TRUE(HasCircle(t, 30, Rgb{0, 0, 255}));
    // Drawn after the colour change, the new circle's pixels on the axes are
    // blue; the axes themselves stay black.
    EXPECT_EQ(t.At(0, 30), (Rgb{0, 0, 255}));
    // 200 is outside both radii, 50 and 30, so these pixels belong to the axes alone.
    EXPECT_EQ(t.At(200, 0), kBlack);
    EXPECT_EQ(t.At(0, -200), kBlack);
}

TEST(MainWindowColours, ACancelChangesNothingAtAll) {
    TestWindow t;
    t.fake->answers.push_back(QColor(10, 120, 10));
    t.Click("picFG");
    // The circle gives the picture something to lose: a cancelled background that still cleared
    // the canvas would change it.
    t.Click("cmdDrawCircle");
    const QImage before = t.Picture();

    t.Click("picBG");  // no answer left: cancelled
    t.Click("picFG");
    EXPECT_EQ(t.Picture(), before);
    EXPECT_EQ(t.Find<ColourSwatch>("picBG")->Colour(), QColor(224, 224, 224));
    EXPECT_EQ(t.Find<ColourSwatch>("picFG")->Colour(), QColor(10, 120, 10));
    // And the chooser still opens with the last colour actually chosen.
    ASSERT_EQ(t.fake->initials.size(), 3u);
    EXPECT_EQ(t.fake->initials[1], QColor(10, 120, 10));
    EXPECT_EQ(t.fake->initials[2], QColor(10, 120, 10));
}

TEST(MainWindowColours, TheChooserOpensWithTheLastColourChosenByEitherSwatch) {
    TestWindow t;
    // The answers are used one per click: a colour, a cancel and another colour. The fourth click
    // finds none left, which also counts as a cancel, but the colour it opens with is still noted.
    t.fake->answers = {QColor(1, 2, 3), std::nullopt, QColor(9, 8, 7)};
    t.Click("picBG");
    t.Click("picFG");
    t.Click("picBG");
    t.Click("picFG");
    ASSERT_EQ(t.fake->initials.size(), 4u);
    EXPECT_EQ(t.fake->initials[0], QColor(Qt::black));  // before the first choice
    EXPECT_EQ(t.fake->initials[1], QColor(1, 2, 3));    // FG opens at the background just chosen
    EXPECT_EQ(t.fake->initials[2], QColor(1, 2, 3));    // the cancel changed nothing
    EXPECT_EQ(t.fake->initials[3], QColor(9, 8, 7));
}

TEST(MainWindowSlopeWarning, ComesBeforeTheFirstPixelAndTheLineIsDrawnAfterIt) {
    TestWindow t;
    t.LineMode();
    // The line rises 30 rows over 10 columns, so it is steep enough to bring up the warning.
    t.LineEnds(5, 5, 15, 35);  // slope 3
    t.params.LineAlgo = "DDA Algorithm";
    bool canvasUntouched = false;
    // The callback runs while the warning is being shown, which is the only time that can tell
    // whether a pixel was drawn before it. The flag starts as false, so a warning that never comes
    // also fails.
    t.fake->onWarn = [&] { canvasUntouched = t.At(5, 5) == kGrey && t.OnlyAxes(kGrey); };
    t.Click("cmdDrawLine");
    EXPECT_EQ(t.fake->warnings, 1);
    EXPECT_TRUE(canvasUntouched);
    // The DDA line has one pixel in each column and climbs 3 rows a step: (5, 5), (6, 8) and so on
    // to (15, 35). The rows between stay empty.
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(t.At(5 + k, 5 + 3 * k), kBlack) << k;
}

TEST(MainWindowFailure, OneMessageNamesTheValueAndTheProgramStaysUsable) {
    TestWindow t;
    t.LineMode();
    t.params.X0 = VariantValue::Text("abc");
    const QImage before = t.Picture();
    t.Click("cmdDrawLine");
    ASSERT_EQ(t.fake->failures.size(), 1u);
    EXPECT_TRUE(t.fake->failures[0].contains("X0 'abc' is not a number")) << t.fake->failures[0].toStdString();
    // The value is refused before drawing starts, so not a single pixel has changed.
    EXPECT_EQ(t.Picture(), before);

    // The text "0" is as good as the number, so the next try draws the start-up line and adds no
    // second message.
    t.params.X0 = VariantValue::Text("0");
    t.Click("cmdDrawLine");
    EXPECT_EQ(t.fake->failures.size(), 1u);
    EXPECT_TRUE(HasDefaultLine(t));
}

TEST(MainWindowFailure, WhatWasDrawnBeforeTheFailureStays) {
    TestWindow t;
    t.LineMode();
    t.params.X1 = VariantValue::Int16(100);
    t.params.Y1 = 300;  // Bresenham's decision value leaves the 16-bit range at x = 81
    std::vector<bool> drawnWhenTold;
    // The pixel is read while the message is up, so the part already drawn has to be on the canvas
    // by then and not only after the message is closed.
    t.fake->onFailure = [&] { drawnWhenTold.push_back(t.At(40, 40) == kBlack); };
    t.Click("cmdDrawLine");
    EXPECT_EQ(t.fake->warnings, 1);
    ASSERT_EQ(t.fake->failures.size(), 1u);
    // The decision value starts at 2 x 300 - 100 = 500 and grows by 2 x (300 - 100) = 400 a
    // column. At x = 80 it is 32500, which still fits below 32767; at x = 81 it would be 32900.
    EXPECT_TRUE(t.fake->failures[0].contains("32900")) << t.fake->failures[0].toStdString();
    EXPECT_TRUE(t.fake->failures[0].contains("x = 81")) << t.fake->failures[0].toStdString();
    EXPECT_EQ(drawnWhenTold, std::vector<bool>{true});
    // The value is positive all the way, so y rises by one in every column and the pixels lie on
    // the diagonal although the slope is 3. The last one drawn is (80, 80).
    for (int k = 1; k <= 80; ++k) EXPECT_EQ(t.At(k, k), kBlack) << k;
    EXPECT_EQ(t.At(81, 81), kGrey);

    // A circle drawn afterwards, with no further message, shows that the failure left the window
    // usable.
    t.Click("optCircle");
    t.Click("cmdDrawCircle");
    EXPECT_TRUE(HasCircle(t, 50));
    EXPECT_EQ(t.fake->failures.size(), 1u);
}

TEST(MainWindowFailure, ACircleThatLeavesThe16BitRangeSaysSo) {
    TestWindow t;
    // In circle mode X0 is the centre. 32767 still fits in 16 bits, but 32767 + 50 = 32817, the
    // value the message has to name, does not.
    t.params.X0 = VariantValue::Text("32767");
    t.Click("cmdDrawCircle");
    ASSERT_EQ(t.fake->failures.size(), 1u);
    EXPECT_TRUE(t.fake->failures[0].startsWith("Drawing the circle stopped")) << t.fake->failures[0].toStdString();
    EXPECT_TRUE(t.fake->failures[0].contains("32817")) << t.fake->failures[0].toStdString();
}

// The Modify Data dialog, for real, closed from a timer once edited.
TEST(MainWindowModifyData, ThePanelShowsTheNewValuesAndTheCanvasKeepsItsDrawing) {
    TestWindow t;
    t.fake->answers.push_back(QColor(255, 0, 0));
    t.Click("picFG");
    t.Click("cmdDrawCircle");  // red, crossing both axes at (0, 50) and (50, 0)
    ASSERT_TRUE(HasCircle(t, 50, Rgb{255, 0, 0}));
    ASSERT_EQ(t.At(0, 50), (Rgb{255, 0, 0}));

    // The dialog is modal, so the click on lblRadius returns only once it is closed. All the
    // editing therefore has to happen in this callback.
    ModalCloser closer([](QWidget* dialog) {
        auto* x = dialog->findChild<QLineEdit*>("txtX");
        auto* radius = dialog->findChild<QSlider*>("sliderRadius");
        auto* width = dialog->findChild<QSlider*>("sliderWidth");
        auto* ok = dialog->findChild<QPushButton*>("cmdDone");
        // If a control is missing the dialog is closed anyway, since the test would otherwise hang
        // in it. The void() makes the returned expression void, in line with the lambda's other
        // way out.
        if (!x || !radius || !width || !ok) return dialog->close(), void();
        // The old text is selected first so that typing replaces it instead of adding to it.
        x->selectAll();
        QTest::keyClicks(x, "12");
        QTest::keyClick(radius, Qt::Key_PageUp);  // 50 + 5
        QTest::keyClick(width, Qt::Key_Right);
        QTest::keyClick(width, Qt::Key_Right);  // 3
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    t.Click("lblRadius");
    ASSERT_EQ(closer.seen, std::vector<QString>{"frmInput"});

    EXPECT_EQ(LabelText(t, "lblCentre"), "(12,0)");
    EXPECT_EQ(LabelText(t, "lblRadius"), "55");
    EXPECT_EQ(LabelText(t, "lblWidth"), "3");
    EXPECT_EQ(t.Find<LineDecoration>("lineThick")->LineWidth(), 3);
    // Both panels refreshed, the hidden one too.
    EXPECT_EQ(LabelText(t, "lblX0Y0"), "(12,0)");
    EXPECT_EQ(LabelText(t, "lblX1Y1"), "(100,100)");
    EXPECT_EQ(LabelText(t, "lblLineAlgo"), "Bresenhams Algorithm");
    EXPECT_EQ(t.params.ShapeMode, "Circle");

    // The drawing stays, the axes are drawn again over it, nothing new is drawn.
    EXPECT_TRUE(HasCircle(t, 50, Rgb{255, 0, 0}));
    // This pixel was red before the dialog. It is black now because the axes were drawn again over
    // the circle, while the points off the axes kept their colour.
    EXPECT_EQ(t.At(0, 50), kBlack);
    EXPECT_EQ(t.At(50, 0), kBlack);
    // (12, 55) would be the top of a circle with the new centre and radius, so a grey pixel shows
    // that the new values are not drawn by themselves.
    EXPECT_EQ(t.At(12, 55), kGrey);
    EXPECT_TRUE(QTest::qWaitForWindowActive(t.window.get()));
}

TEST(MainWindowModifyData, OpeningAndClosingLeavesTheValuesAsTextWithTheSameNumbers) {
    TestWindow t;
    t.LineMode();
    ModalCloser closer([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    t.Trigger("mnuModify");
    ASSERT_EQ(closer.seen, std::vector<QString>{"frmInput"});
    // The dialog works on text fields, so it leaves these three values as text even when nobody
    // edited them. Y1 is compared as a number below.
    EXPECT_TRUE(t.params.X0.IsText());
    EXPECT_TRUE(t.params.Y0.IsText());
    EXPECT_TRUE(t.params.X1.IsText());
    EXPECT_EQ(ToText(t.params.X0), "0");
    EXPECT_EQ(ToText(t.params.X1), "100");
    EXPECT_EQ(t.params.Y1, 100);
    EXPECT_EQ(LabelText(t, "lblX0Y0"), "(0,0)");
    EXPECT_EQ(LabelText(t, "lblX1Y1"), "(100,100)");
    // The values in text form still convert to the same numbers, so the line is the start-up one.
    t.Click("cmdDrawLine");
    EXPECT_TRUE(HasDefaultLine(t));
}

TEST(MainWindowModifyData, ThePanelKeepsTheOldWidthAfterTheSquarePenRaisedItUntilTheDialogCloses) {
    TestWindow t;
    {
        // The inner block ends this closer before the second one is made, so only one of them
        // answers each dialog. Three steps to the right take the width from 1 to 4, and just
        // closing the dialog keeps it.
        ModalCloser closer([](QWidget* dialog) {
            if (auto* width = dialog->findChild<QSlider*>("sliderWidth"))
                for (int i = 0; i < 3; ++i) QTest::keyClick(width, Qt::Key_Right);  // 4
            dialog->close();
        });
        t.Click("lblWidth");
    }
    ASSERT_EQ(LabelText(t, "lblWidth"), "4");

    t.Click("cmdDrawCircle");  // the rectangular pen makes the width odd
    EXPECT_EQ(t.params.Thickness, 5);
    // Drawing changes the parameter but does not refresh the panel, so the label and the sample
    // still show 4 while the width in use is 5.
    EXPECT_EQ(LabelText(t, "lblWidth"), "4");
    EXPECT_EQ(t.Find<LineDecoration>("lineThick")->LineWidth(), 4);

    ModalCloser plainCloser;
    t.Click("lblWidth");
    // Nothing is edited this time: closing the dialog is enough to bring the panel up to date.
    EXPECT_EQ(LabelText(t, "lblWidth"), "5");
    EXPECT_EQ(t.Find<LineDecoration>("lineThick")->LineWidth(), 5);
}

TEST(MainWindowModifyData, TheWidthSampleIsThicknessPixelsThick) {
    TestWindow t;
    auto* sample = t.Find<LineDecoration>("lineThick");
    // One pixel, an even width and a large odd one are tried, because an even line has no middle
    // row and rounding could make it too thick or too thin.
    for (int width : {1, 4, 15}) {
        sample->SetLineWidth(width);
        const QImage shot = sample->grab().toImage();
        int dark = 0;
        // The dark rows are counted down the middle column, away from the ends of the line.
        for (int y = 0; y < shot.height(); ++y)
            if (qGray(shot.pixel(shot.width() / 2, y)) < 64) ++dark;
        EXPECT_EQ(dark, width);
    }
}

// Access keys and the keyboard focus.
TEST(MainWindowKeyboard, AccessKeysRunTheCommandsOfTheCurrentMode) {
    TestWindow t;
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.window.get()));
    // A button's access key clicks it as a short animation, so the command
    // runs a moment later.
    const auto soon = [](const std::function<bool()>& done) { return QTest::qWaitFor(done, 2000); };
    t.Key(Qt::Key_L, Qt::AltModifier);  // Draw Line is disabled in circle mode
    // A command that must not run gives nothing to wait for, so the test allows a fixed time in
    // which the animated click would have shown its effect.
    QTest::qWait(300);
    EXPECT_TRUE(t.OnlyAxes(kGrey));
    t.Key(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(soon([&] { return HasCircle(t, 50); }));
    // This also clears the circle, so the check at the end can tell whether Alt+C drew a new one.
    t.Key(Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(soon([&] { return t.OnlyAxes(kGrey); }));

    t.LineMode();
    t.Key(Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(soon([&] { return HasDefaultLine(t); }));
    t.Key(Qt::Key_C, Qt::AltModifier);  // Draw Circle is disabled in line mode
    QTest::qWait(300);
    EXPECT_FALSE(HasCircle(t, 50));
}

TEST(MainWindowKeyboard, RepeatedAltDMovesBetweenTheDataAndTheDrawMenus) {
    TestWindow t;
    t.LineMode();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.window.get()));
    // Both menus answer to Alt+D, so each press moves on to the other one instead of opening the
    // same menu twice.
    auto* data = t.Find<QMenu>("mnuData");
    auto* draw = t.Find<QMenu>("mnuDraw");

    t.Key(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), data);
    t.Key(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), draw);
    t.Key(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), data);
    t.Key(Qt::Key_D, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), draw);
    // With the menu open, the letter alone picks the item. The menu closes, and the line is drawn
    // by the same command as the button's.
    t.Key(Qt::Key_L);  // &Line
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(HasDefaultLine(t));

    ModalCloser closer;
    // With no menu open the round starts again at the Data menu, although the Draw menu was the
    // last one used.
    t.Key(Qt::Key_D, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), data);
    t.Key(Qt::Key_M);  // &Modify
    QTest::qWait(20);
    EXPECT_EQ(closer.seen, std::vector<QString>{"frmInput"});
}

TEST(MainWindowKeyboard, TheFrameMenuClearsAndExits) {
    TestWindow t;
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.window.get()));
    t.window->DrawCircle();
    t.Key(Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), t.Find<QMenu>("mnuFrame"));
    // Inside this menu C means Clear, while Alt+C on the window draws a circle, so the canvas ends
    // up with the axes alone.
    t.Key(Qt::Key_C);
    EXPECT_TRUE(t.OnlyAxes(kGrey));
    t.Key(Qt::Key_F, Qt::AltModifier);
    t.Key(Qt::Key_X);
    EXPECT_FALSE(t.window->isVisible());
}

std::vector<QString> TabRound(TestWindow& t, int presses) {
    std::vector<QString> names;
    for (int i = 0; i < presses; ++i) {
        t.Key(Qt::Key_Tab);
        names.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "<none>");
    }
    return names;
}

TEST(MainWindowKeyboard, TabFollowsTheDesignedFocusOrder) {
    TestWindow t;
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.window.get()));
    ASSERT_EQ(QApplication::focusWidget(), t.Find("picArea"));
    // Circle mode: Draw Line is disabled and skipped.
    EXPECT_EQ(TabRound(t, 6), (std::vector<QString>{"picBG", "picFG", "optCircle", "cmdRefresh", "cmdDrawCircle",
                                                    "picArea"}));
    t.LineMode();
    // Switching the mode clicked an option button, so the focus is put back on the canvas to start
    // the second round from the same place.
    t.Find("picArea")->setFocus();
    // Draw Line now comes first and Draw Circle is skipped. Of the two option buttons only the
    // checked one takes part, so again six presses lead back to the canvas.
    EXPECT_EQ(TabRound(t, 6),
              (std::vector<QString>{"cmdDrawLine", "picBG", "picFG", "optLine", "cmdRefresh", "picArea"}));
}

}  // namespace
}  // namespace rastrel::ui::testing
