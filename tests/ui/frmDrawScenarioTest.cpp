// The main window taking a scenario: parameters, mode, panel and colours.

#include <QLabel>
#include <QRadioButton>

#include "frmDrawTestSupport.h"
#include "scenario/Scenario.h"
#include "ui/ColourSwatch.h"
#include "ui/LineDecoration.h"

namespace rastrel::ui::testing {
namespace {

using scenario::Scenario;
using scenario::Shape;

// Coordinates mix typed text and plain numbers, so a test can tell whether text reaches the
// parameters and labels unchanged. Both tests share this scenario, and the second changes only its
// shape.
Scenario TypedLine() {
    Scenario s = scenario::StartupScenario();
    s.shape = Shape::Line;
    s.x0 = std::string("-12.5");
    // The spaces are part of the text: the labels must show them, while drawing must still read
    // the value as 3.
    s.y0 = std::string(" 3 ");
    s.x1 = std::string("40");
    s.y1 = 17;
    // A line has no use for the radius; it is set for the circle panel's label and for the circle
    // test.
    s.radius = 7;
    s.thickness = 4;
    s.algorithm = choice::kDDA;
    s.pen = choice::kPixelReplication;
    s.background = {10, 20, 30};
    s.drawing = {255, 255, 0};
    return s;
}

QString LabelText(const TestWindow& w, const char* name) { return w.Find<QLabel>(name)->text(); }

TEST(frmDrawScenario, ALineScenarioSetsTheParametersTheModeThePanelAndTheColours) {
    TestWindow w;
    ASSERT_TRUE(w.exposed);
    w.Click("cmdDrawCircle");  // something on the canvas that the scenario clears away
    w.window->ApplyScenario(TypedLine());

    EXPECT_EQ(w.params.ShapeMode, choice::kLine);
    EXPECT_EQ(ToText(w.params.X0), "-12.5");
    EXPECT_EQ(w.params.Thickness, 4);
    EXPECT_TRUE(w.Find<QRadioButton>("optLine")->isChecked());
    EXPECT_TRUE(w.Find("cmdDrawLine")->isEnabled());
    EXPECT_FALSE(w.Find("cmdDrawCircle")->isEnabled());
    // The label joins the two texts with a bare comma, so the blanks around 3 come from the typed
    // text.
    EXPECT_EQ(LabelText(w, "lblX0Y0"), "(-12.5, 3 )");
    EXPECT_EQ(LabelText(w, "lblX1Y1"), "(40,17)");
    EXPECT_EQ(LabelText(w, "lblLineAlgo"), "DDA Algorithm");
    EXPECT_EQ(LabelText(w, "lblCentre"), "(-12.5, 3 )");  // the hidden panel too
    EXPECT_EQ(LabelText(w, "lblRadius"), "7");
    EXPECT_EQ(LabelText(w, "lblWidth"), "4");
    EXPECT_EQ(w.Find<LineDecoration>("lineThick")->LineWidth(), 4);
    EXPECT_EQ(w.Find<ColourSwatch>("picBG")->Colour(), QColor(10, 20, 30));
    EXPECT_EQ(w.Find<ColourSwatch>("picFG")->Colour(), QColor(255, 255, 0));
    // Applying the scenario repaints the background but draws no line until the button is clicked.
    EXPECT_TRUE(w.OnlyAxes(Rgb{10, 20, 30}));

    w.Click("cmdDrawLine");
    EXPECT_TRUE(w.fake->failures.empty());
    // X0 '-12.5' rounds half to even to -12; the run of width 4 reaches y + 2.
    EXPECT_EQ(w.At(-12, 5), (Rgb{255, 255, 0}));
    // The start row is 3, so the run ends at row 5 and row 6 keeps the background.
    EXPECT_EQ(w.At(-12, 6), (Rgb{10, 20, 30}));
    // Rounding -12.5 away from zero would have painted this column.
    EXPECT_EQ(w.At(-13, 3), (Rgb{10, 20, 30}));
}

TEST(frmDrawScenario, ACircleScenarioSwitchesBackToCircleMode) {
    TestWindow w;
    ASSERT_TRUE(w.exposed);
    // Starting in line mode makes the switch to circle mode a real change.
    w.LineMode();
    Scenario s = TypedLine();
    // The circle takes its centre from x0 and y0, and x1 and y1 play no part in the checks.
    s.shape = Shape::Circle;
    w.window->ApplyScenario(s);
    EXPECT_EQ(w.params.ShapeMode, choice::kCircle);
    EXPECT_TRUE(w.Find<QRadioButton>("optCircle")->isChecked());
    EXPECT_TRUE(w.Find("frameCircle")->isVisible());
    EXPECT_FALSE(w.Find("frameLine")->isVisible());
    EXPECT_EQ(LabelText(w, "lblRadius"), "7");
    w.Click("cmdDrawCircle");
    EXPECT_EQ(w.At(-12, 3 + 7), (Rgb{255, 255, 0}));  // the top of the circle about (-12, 3)
}

}  // namespace
}  // namespace rastrel::ui::testing
