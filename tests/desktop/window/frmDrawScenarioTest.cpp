// The main window taking a scenario: parameters, mode, panel and colours.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>

#include "frmDrawTestSupport.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFile.h"
#include "widgets/ColourSwatch.h"
#include "widgets/LineDecoration.h"

namespace rastrel::ui::testing {
namespace {

using scenario::Scenario;
using scenario::Shape;

// The values mix text and numbers on purpose: a fraction, spaces around a digit and a plain
// integer show whether each is kept as it was typed. Each setting checked below differs from its
// start-up value, so one that was not applied is noticed.
Scenario TypedLine() {
    Scenario s = scenario::StartupScenario();
    s.shape = Shape::Line;
    s.x0 = std::string("-12.5");
    s.y0 = std::string(" 3 ");
    s.x1 = std::string("40");
    s.y1 = 17;
    s.radius = 7;
    s.thickness = 4;
    s.algorithm = choice::kDDA;
    s.pen = choice::kPixelReplication;
    s.background = {10, 20, 30};
    s.drawing = {255, 255, 0};
    return s;
}

// The name has to belong to an existing label, because the result of Find is used at once.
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
    // The text is shown as typed, with the fraction and both spaces; it becomes a number only for
    // drawing.
    EXPECT_EQ(LabelText(w, "lblX0Y0"), "(-12.5, 3 )");
    EXPECT_EQ(LabelText(w, "lblX1Y1"), "(40,17)");
    EXPECT_EQ(LabelText(w, "lblLineAlgo"), "DDA Algorithm");
    EXPECT_EQ(LabelText(w, "lblCentre"), "(-12.5, 3 )");  // the hidden panel too
    EXPECT_EQ(LabelText(w, "lblRadius"), "7");
    EXPECT_EQ(LabelText(w, "lblWidth"), "4");
    EXPECT_EQ(w.Find<LineDecoration>("lineThick")->LineWidth(), 4);
    EXPECT_EQ(w.Find<ColourSwatch>("picBG")->Colour(), QColor(10, 20, 30));
    EXPECT_EQ(w.Find<ColourSwatch>("picFG")->Colour(), QColor(255, 255, 0));
    // Applying a scenario clears the earlier circle to the new background and draws the axes, but
    // not yet the shape: that takes the click below.
    EXPECT_TRUE(w.OnlyAxes(Rgb{10, 20, 30}));

    w.Click("cmdDrawLine");
    EXPECT_TRUE(w.fake->failures.empty());
    // X0 '-12.5' rounds half to even to -12; the run of width 4 reaches y + 2.
    EXPECT_EQ(w.At(-12, 5), (Rgb{255, 255, 0}));
    // With y = 3 the run covers row 5 and stops before row 6. Column -13 stays clear too, so the
    // thick line does not begin before its first point.
    EXPECT_EQ(w.At(-12, 6), (Rgb{10, 20, 30}));
    EXPECT_EQ(w.At(-13, 3), (Rgb{10, 20, 30}));
}

TEST(frmDrawScenario, ACircleScenarioSwitchesBackToCircleMode) {
    TestWindow w;
    ASSERT_TRUE(w.exposed);
    // Starting from line mode makes the switch visible, since a new window is already in circle
    // mode.
    w.LineMode();
    Scenario s = TypedLine();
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

// Runs in a fresh folder, so that files are named as a user names them.
struct InFolder {
    // Members are initialised in the order of their declaration, so the temporary folder exists
    // before the body makes it the current one.
    InFolder() : before(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    // The body runs before the members are destroyed, so the process has left the folder by the
    // time QTemporaryDir removes it.
    ~InFolder() { QDir::setCurrent(before); }

    static void Write(const QString& path, const QByteArray& text) {
        // The parent folders are created first, which the case with the long folder name needs.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A failed ASSERT leaves only this function; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(text);
    }

    QTemporaryDir dir;
    QString before;
};

TEST(frmDrawScenario, AFileThatCannotBeOpenedIsNamedAndChangesNothing) {
    const InFolder folder;
    const QByteArray version2 = R"({"format": "rastrel-scenario", "version": 2})";
    const QString handouts = "handouts-for-the-third-week-of-term/";
    // A null text means that no file is written, which gives the cases where the file does not
    // exist.
    struct Case {
        QString path;
        QByteArray text;  // written unless null
        QString shown;    // the message after its first line
    };
    const Case cases[] = {
        {"missing.rastrel.json",
         {},
         "missing.rastrel.json: cannot be read: No such file or directory"},
        {"v2.rastrel.json", version2,
         "v2.rastrel.json: is version 2; this program reads version 1"},
        // A long path shows the file's own name; control characters are escaped.
        {handouts + "v2.rastrel.json", version2,
         "v2.rastrel.json: is version 2; this program reads version 1"},
        {"<b>\x1b[2J.rastrel.json",
         {},
         "<b>\\x1b[2J.rastrel.json: cannot be read: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        if (!c.text.isNull()) folder.Write(c.path, c.text);
        TestWindow w;
        ASSERT_TRUE(w.exposed);
        EXPECT_FALSE(w.window->OpenScenarioFile(c.path));
        EXPECT_EQ(w.fake->failures,
                  std::vector<QString>{"The scenario cannot be opened.\n" + c.shown});
        // The shape and the colours are passed in here rather than read from the parameters, so
        // the option button and the canvas are checked separately below.
        EXPECT_EQ(scenario::ScenarioOf(w.params, Shape::Circle, kGrey, kBlack),
                  scenario::StartupScenario());
        EXPECT_TRUE(w.Find<QRadioButton>("optCircle")->isChecked());
        EXPECT_TRUE(w.OnlyAxes(kGrey));
    }

    // The message box is the one every failure is shown in: plain text.
    TestWindow real(true);
    QString text;
    // This starts with a different value from the expected PlainText, so the check passes only if
    // a message box was really seen.
    Qt::TextFormat format = Qt::AutoText;
    // The text is copied before the box is closed. Closing it is also what lets OpenScenarioFile
    // return, because the box is modal.
    ModalCloser closer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            text = box->text();
            format = box->textFormat();
        }
        modal->close();
    });
    // Case 3 has "<b>" in its name, which a box of another text format could take for markup.
    EXPECT_FALSE(real.window->OpenScenarioFile(cases[3].path));
    EXPECT_EQ(closer.seen, std::vector<QString>{"drawingFailure"});
    EXPECT_EQ(text, "The scenario cannot be opened.\n" + cases[3].shown);
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(frmDrawScenario, APipeIsRefusedAtOnceInsteadOfWaitingForAWriter) {
    const InFolder folder;
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // here ever does. The mode 0600 lets the owner read it, so the refusal is due to the kind of
    // file and not to its permissions.
    ASSERT_EQ(::mkfifo("pipe.rastrel.json", 0600), 0);
    TestWindow w;
    ASSERT_TRUE(w.exposed);
    EXPECT_FALSE(w.window->OpenScenarioFile("pipe.rastrel.json"));
    EXPECT_EQ(w.fake->failures,
              std::vector<QString>{"The scenario cannot be opened.\n"
                                   "pipe.rastrel.json: cannot be read: it is not a regular file"});
    EXPECT_TRUE(w.OnlyAxes(kGrey));
}

TEST(frmDrawScenario, AFileThatOpensIsTaken) {
    const InFolder folder;
    folder.Write("week3.rastrel.json", QByteArray::fromStdString(ScenarioText(TypedLine())));
    TestWindow w;
    ASSERT_TRUE(w.exposed);
    EXPECT_TRUE(w.window->OpenScenarioFile("week3.rastrel.json"));
    EXPECT_TRUE(w.fake->failures.empty());
    // The scenario is written as text, read back and rebuilt from the parameters, so a value
    // changed on the way, such as the spaces in " 3 ", would show as a difference.
    EXPECT_EQ(scenario::ScenarioOf(w.params, Shape::Line, Rgb{10, 20, 30}, Rgb{255, 255, 0}),
              TypedLine());
    EXPECT_TRUE(w.Find<QRadioButton>("optLine")->isChecked());
    EXPECT_TRUE(w.OnlyAxes(Rgb{10, 20, 30}));
}

}  // namespace
}  // namespace rastrel::ui::testing
