// Files taken away and brought in from the main window: scenarios saved and
// opened through the Frame menu, bad scenario files, the picture as PNG (1:1
// and as shown) and as SVG, the view on the clipboard, the step table as CSV,
// and saves that fail.

#include <sys/resource.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <csignal>
#include <cstdlib>
#include <map>
#include <sstream>

#include "HeldBack.h"
#include "Soon.h"
#include "files/FileCommands.h"
#include "files/PictureFiles.h"
#include "frmDrawTestSupport.h"
#include "inspect/StepTable.h"
#include "scenario/Scenario.h"
#include "view/CanvasView.h"
#include "stepping/StepThrough.h"

namespace rastrel::ui::testing {
namespace {

// Runs the window's file commands with scripted dialog answers and compares what lands on disk or
// the clipboard with what the window holds. Most tests take a temporary Folder and a FileWindow
// with a known line drawn, queue a path with Answer, then trigger the menu item or button that
// uses it. Outcomes come back through the files, through fake->fileRequests for what was asked,
// and through fake->failures for the messages shown. The answer has to be queued before the
// command runs, because a command that finds none behaves as if the dialog was cancelled. The last
// two tests look at the real dialog and at the menu itself.
const Rgb kRed{200, 0, 0};
const Rgb kNavy{0, 0, 90};

// The directory and its contents are deleted with this object, so the tests declare it before the
// window, which is then destroyed first.
struct Folder {
    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Replaces a file already there, since WriteOnly truncates. The QFile closes on return, so the
    // bytes are on disk before the caller uses the path.
    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(bytes);
        return Path(name);
    }
    // A missing file and an empty one both give an empty array, so a test that cares about the
    // difference has to check for it separately.
    QByteArray Contents(const QString& name) const {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

// A window answering every file dialog from a script, in line mode with
// typed texts, a red pen on navy and the line drawn.
struct FileWindow : TestWindow {
    // Starts from the startup scenario, so whatever is not set here, such as the radius of 50 seen
    // in the labels, keeps its startup value.
    FileWindow() {
        view = Find<CanvasView>("picArea");
        scenario::Scenario s = scenario::StartupScenario();
        s.shape = scenario::Shape::Line;
        // The coordinates given as strings stand for typed text and must survive as typed: the
        // blank in " 2" is looked for again after a save and an open.
        s.x0 = std::string("-3.5");
        s.y0 = std::string(" 2");
        s.x1 = std::string("25");
        s.y1 = 9;
        s.thickness = 3;
        s.pen = choice::kPixelReplication;
        s.algorithm = choice::kDDA;
        s.background = kNavy;
        s.drawing = kRed;
        window->ApplyScenario(s);
        window->DrawLine();
    }
    // For the picture command, filter picks the kind: 0 is the 1:1 PNG, 1 the view as PNG, 2 the
    // view as SVG. The other commands are used with 0.
    void Answer(const QString& path, int filter = 0) {
        fake->files.push_back(ChosenFile{path, filter});
    }
    // Grabs the viewport alone, without the rulers beside it. The fixed format matters because
    // QImages of different formats compare unequal.
    QImage ViewShot() const {
        return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    void ZoomTo(int factor) {
        while (view->Factor() < factor) Trigger("mnuZoomIn");
        // A factor that is not one of the zoom steps is overshot and caught here. The assertion
        // leaves only this method; the calling test goes on.
        ASSERT_EQ(view->Factor(), factor);
    }
    std::vector<QString> Labels() const {
        std::vector<QString> texts;
        for (const char* name :
             {"lblX0Y0", "lblX1Y1", "lblLineAlgo", "lblWidth", "lblCentre", "lblRadius"})
            texts.push_back(Find<QLabel>(name)->text());
        return texts;
    }
    // Belongs to the window; held here only for quick access.
    CanvasView* view = nullptr;
};

// Images loaded from PNG or taken from the clipboard may come in another format, which alone would
// make an equality check fail.
QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

TEST(FileCommands, AScenarioSavedThenOpenedGivesTheSameTextsAndTheSamePicture) {
    const Folder folder;
    FileWindow a;
    ASSERT_TRUE(a.exposed);
    a.Answer(folder.Path("week3"));  // the suffix is added
    a.Trigger("mnuSaveScenario");
    // The streamed text is evaluated only when the assertion fails, that is when the list has an
    // entry, so front() is never called on an empty list.
    ASSERT_TRUE(a.fake->failures.empty()) << a.fake->failures.front().toStdString();
    ASSERT_EQ(a.fake->fileRequests.size(), 1u);
    EXPECT_EQ(a.fake->fileRequests[0].action, FileAction::Save);
    EXPECT_TRUE(a.fake->fileRequests[0].suggested.endsWith("scenario.rastrel.json"));
    ASSERT_TRUE(QFile::exists(folder.Path("week3.rastrel.json")));

    // A plain TestWindow, not a FileWindow, so the line's values can reach it only through the
    // file.
    TestWindow b;
    ASSERT_TRUE(b.exposed);
    b.fake->files.push_back(ChosenFile{folder.Path("week3.rastrel.json"), 0});
    b.Trigger("mnuOpenScenario");
    ASSERT_TRUE(b.fake->failures.empty()) << b.fake->failures.front().toStdString();
    EXPECT_EQ(b.fake->fileRequests.at(0).action, FileAction::Open);
    EXPECT_EQ(ToText(b.params.X0), "-3.5");
    EXPECT_EQ(ToText(b.params.Y0), " 2");
    EXPECT_EQ(ToText(b.params.X1), "25");
    EXPECT_TRUE(b.Find<QRadioButton>("optLine")->isChecked());
    std::vector<QString> labels;
    for (const char* name :
         {"lblX0Y0", "lblX1Y1", "lblLineAlgo", "lblWidth", "lblCentre", "lblRadius"})
        labels.push_back(b.Find<QLabel>(name)->text());
    EXPECT_EQ(labels, a.Labels());
    EXPECT_EQ(labels, (std::vector<QString>{"(-3.5, 2)", "(25,9)", "DDA Algorithm", "3",
                                            "(-3.5, 2)", "50"}));
    // Draws explicitly, as the FileWindow constructor does after applying its scenario, so that
    // both pictures hold the line.
    b.window->DrawLine();
    EXPECT_EQ(b.Picture(), a.Picture());
    EXPECT_EQ(b.At(-4, 2), kRed);  // '-3.5' rounds to -4; the pen's run covers y - 1 to y + 1
    EXPECT_EQ(b.At(-4, 3), kRed);
    // With a thickness of 3 around y = 2 the run covers 1, 2 and 3, so 4 is already background, as
    // is the column left of the start.
    EXPECT_EQ(b.At(-4, 4), kNavy);
    EXPECT_EQ(b.At(-5, 2), kNavy);

    // A cancelled dialog does nothing; the next dialog opens in the folder last chosen in.
    b.Trigger("mnuOpenScenario");
    // No answer is queued for either command, which stands for a cancel. The requests are still
    // recorded, giving three with the earlier open.
    b.Trigger("mnuSaveScenario");
    EXPECT_TRUE(b.fake->failures.empty());
    EXPECT_EQ(b.Picture(), a.Picture());
    ASSERT_EQ(b.fake->fileRequests.size(), 3u);
    // Opening proposes just the folder, while saving proposes a default file name in it. Absolute
    // paths are compared so that the spelling of the folder does not matter.
    EXPECT_EQ(QFileInfo(b.fake->fileRequests[1].suggested).absoluteFilePath(),
              QFileInfo(folder.dir.path()).absoluteFilePath());
    EXPECT_EQ(b.fake->fileRequests[2].suggested, folder.Path("scenario.rastrel.json"));
}

TEST(FileCommands, EveryBadScenarioFileIsNamedAndChangesNothing) {
    const Folder folder;
    // Left without its closing brace: each case adds one last member and closes the object, so the
    // fault lies in that member alone.
    const QByteArray head = R"({"format": "rastrel-scenario", "version": 1, )";
    QByteArray huge = head + R"("radius": 7})";
    // The padding is blanks after complete JSON, so the content stays valid and only the size,
    // just over 1024 * 1024 = 1048576 bytes, is wrong.
    huge += QByteArray(1024 * 1024, ' ');
    struct Case {
        const char* name;
        QByteArray text;
        QString problem;  // what the message says after the file's name
    };
    // The long text has 32768 characters, one more than the 32767 allowed, so it tests the limit
    // exactly.
    const Case cases[] = {
        {"notes.rastrel.json", "not JSON at all", "is not JSON"},
        {"v2.rastrel.json", R"({"format": "rastrel-scenario", "version": 2})",
         "is version 2; this program reads version 1"},
        {"type.rastrel.json", head + R"("y1": "12"})",
         "\"y1\" must be a whole number from -32768 to 32767, not the text \"12\""},
        {"long.rastrel.json", head + "\"x0\": \"" + QByteArray(32768, '1') + "\"}",
         "\"x0\" is 32768 characters long; a typed value holds at most 32767"},
        {"huge.rastrel.json", huge, "1048"},
    };
    FileWindow w;
    ASSERT_TRUE(w.exposed);
    // The snapshots are taken once, before the loop, so a change made by one case would also show
    // up in the cases after it.
    const QImage before = w.Picture();
    const std::vector<QString> labels = w.Labels();
    // Shape and colours are passed in as constants, so this comparison covers the parameters only;
    // the labels and the picture are compared separately.
    const scenario::Scenario set =
        scenario::ScenarioOf(w.params, scenario::Shape::Line, kNavy, kRed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the count of one below belongs to this file.
        w.fake->failures.clear();
        w.Answer(folder.Write(c.name, c.text));
        w.Trigger("mnuOpenScenario");
        ASSERT_EQ(w.fake->failures.size(), 1u);
        const QString& shown = w.fake->failures[0];
        EXPECT_TRUE(shown.startsWith("The scenario cannot be opened.\n")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString(c.name) + ": ")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(c.problem)) << shown.toStdString();
        EXPECT_EQ(scenario::ScenarioOf(w.params, scenario::Shape::Line, kNavy, kRed), set);
        EXPECT_EQ(w.Labels(), labels);
        EXPECT_EQ(w.Picture(), before);
    }
    // Still usable: a good file opens after them.
    w.fake->failures.clear();
    // Uses the same head as the bad cases and gives just a radius, which shows that the head is
    // accepted and that the other members may be left out.
    w.Answer(folder.Write("good.rastrel.json", head + R"("radius": 7})"));
    w.Trigger("mnuOpenScenario");
    EXPECT_TRUE(w.fake->failures.empty());
    EXPECT_EQ(w.params.Radius, 7);
}

// The suffix rule looks at the file's own name: in a folder whose name holds
// a dot, a name without a suffix still gets the type's.
TEST(FileCommands, ANameWithoutASuffixGetsTheTypesInAFolderWhoseNameHoldsADot) {
    const Folder folder;
    ASSERT_TRUE(QDir(folder.dir.path()).mkdir("a.b"));
    FileWindow w;
    ASSERT_TRUE(w.exposed);
    w.Key(Qt::Key_F10);  // a step table to export
    struct Case {
        const char* action;
        const char* name;
        int filter;
        const char* saved;
    };
    for (const Case& c : {Case{"mnuSavePicture", "a.b/week3", 0, "a.b/week3.png"},
                          Case{"mnuSavePicture", "a.b/week4", 1, "a.b/week4.png"},
                          Case{"mnuSavePicture", "a.b/week5", 2, "a.b/week5.svg"},
                          Case{"mnuSaveScenario", "a.b/week6", 0, "a.b/week6.rastrel.json"},
                          Case{"cmdExportSteps", "a.b/week7", 0, "a.b/week7.csv"}}) {
        SCOPED_TRACE(c.name);
        w.Answer(folder.Path(c.name), c.filter);
        // Names starting with "cmd" are push buttons and are clicked; those starting with "mnu"
        // are menu actions and are triggered.
        if (c.action[0] == 'c')
            w.Click(c.action);
        else
            w.Trigger(c.action);
        EXPECT_TRUE(w.fake->failures.empty()) << w.fake->failures.front().toStdString();
        EXPECT_TRUE(QFile::exists(folder.Path(c.saved)));
        // The file must exist under the completed name only, not under the bare one as well.
        EXPECT_FALSE(QFile::exists(folder.Path(c.name)));
    }
}

TEST(FileCommands, ThePictureAtOnePixelPerPixelIsTheCanvasImage) {
    const Folder folder;
    FileWindow w;
    ASSERT_TRUE(w.exposed);
    w.ZoomTo(8);  // the view's magnification does not reach the 1:1 picture
    w.Answer(folder.Path("line"), 0);
    w.Trigger("mnuSavePicture");
    ASSERT_TRUE(w.fake->failures.empty()) << w.fake->failures.front().toStdString();
    EXPECT_EQ(w.fake->fileRequests.at(0).filters.size(), 3);
    QImage saved;
    ASSERT_TRUE(saved.load(folder.Path("line.png"), "PNG"));
    EXPECT_EQ(saved.size(), QSize(w.Canvas().Width(), w.Canvas().Height()));
    EXPECT_EQ(Rgb32(saved), Rgb32(w.Canvas().Image()));
    // Image rows count downwards, so the drawing's point (-4, 2) lies two rows above the axes'
    // crossing.
    EXPECT_EQ(Rgb::FromPixel(saved.pixel(w.AxesCross() + QPoint(-4, -2))), kRed);
}

TEST(FileCommands, TheViewAsShownIsSavedAndCopiedAsTheScreenShowsIt) {
    const Folder folder;
    FileWindow w;
    ASSERT_TRUE(w.exposed);
    w.ZoomTo(16);
    w.Key(Qt::Key_F10);  // stepping: the current step is outlined over the view
    ASSERT_TRUE(w.Find("dockSteps")->isVisible());
    w.Key(Qt::Key_Right);
    // Taken after the last key press, so the saved file and the clipboard are both compared with
    // the same state of the view.
    const QImage shot = ViewAsShown(*w.view);
    w.Answer(folder.Path("view.png"), 1);
    w.Trigger("mnuSavePicture");
    ASSERT_TRUE(w.fake->failures.empty()) << w.fake->failures.front().toStdString();
    QImage saved;
    ASSERT_TRUE(saved.load(folder.Path("view.png"), "PNG"));
    // The view with the rulers beside it, as the screen shows them.
    const QMargins rulers = w.view->RulerMargins(16);
    ASSERT_GT(rulers.left(), 0);
    ASSERT_GT(rulers.top(), 0);
    EXPECT_EQ(saved.size(), w.view->ViewSize() + QSize(rulers.left(), rulers.top()));
    // Cutting off the rulers' margins must leave exactly what the viewport shows.
    EXPECT_EQ(Rgb32(saved).copy(QRect(QPoint(rulers.left(), rulers.top()), w.view->ViewSize())),
              w.ViewShot());
    EXPECT_EQ(Rgb32(saved), shot);
    // Guards against the 1:1 canvas picture having been written in place of the view.
    EXPECT_NE(saved.size(), QSize(w.Canvas().Width(), w.Canvas().Height()));

    // Emptied first, so an image left from before cannot pass for the copied one.
    QGuiApplication::clipboard()->clear();
    w.Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Rgb32(QGuiApplication::clipboard()->image()), shot);
}

// The picture pixels' squares an SVG fills, by their top-left corner, with
// their fill: every rectangle "Mx yhWvHh-Wz" of the pixel paths cut into
// factor x factor squares. Counts the paths and sets the document's size.
std::map<std::pair<int, int>, QString> Squares(const QByteArray& svg, int factor, QSize* size,
                                               int* paths) {
    std::map<std::pair<int, int>, QString> squares;
    QXmlStreamReader xml(svg);
    *paths = 0;
    // atEnd() also turns true on a parse error, so malformed XML ends the loop and is reported by
    // the hasError() check after it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"svg") {
            const QStringList box = a.value("viewBox").toString().split(' ');
            // Without a four-part viewBox the size keeps the caller's value, which then fails the
            // caller's comparison.
            if (box.size() == 4) *size = QSize(box[2].toInt(), box[3].toInt());
        }
        // Paths with no fill attribute or with fill "none" are not pixel squares and are not
        // counted.
        if (xml.name() != u"path" || !a.hasAttribute("fill") || a.value("fill") == u"none")
            continue;
        ++*paths;
        const QString fill = a.value("fill").toString();
        // With a factor of 4, "M8 0h4v8h-4z" is a rectangle at (8, 0), 4 wide and 8 high, and
        // gives the squares (8, 0) and (8, 4).
        static const QRegularExpression kBlock(R"(M(\d+) (\d+)h(\d+)v(\d+)h-(\d+)z)");
        const QString d = a.value("d").toString();
        // Adds up the matched lengths. The pattern is not anchored, so text between rectangles
        // would be skipped silently; the total then falls short of the path's length.
        qsizetype matched = 0;
        for (auto it = kBlock.globalMatch(d); it.hasNext();) {
            const QRegularExpressionMatch b = it.next();
            matched += b.capturedLength();
            const int x = b.captured(1).toInt(), y = b.captured(2).toInt();
            const int w = b.captured(3).toInt(), h = b.captured(4).toInt();
            // The stroke back must be as long as the stroke out, or the shape is not a rectangle.
            EXPECT_EQ(b.captured(5).toInt(), w);
            // None of the remainders can be negative, so the sum is zero only when all four values
            // are multiples of the factor.
            EXPECT_EQ(x % factor + y % factor + w % factor + h % factor, 0) << b.captured().toStdString();
            // emplace reports false for a corner already present, so two rectangles that overlap
            // fail here, even in different colours.
            for (int j = y; j < y + h; j += factor)
                for (int i = x; i < x + w; i += factor)
                    EXPECT_TRUE(squares.emplace(std::pair(i, j), fill).second) << i << "," << j;
        }
        EXPECT_EQ(matched, d.size()) << "path data not made of pixel rectangles";
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return squares;
}

TEST(FileCommands, TheSvgFillsTheSquareOfEveryPlottedPixelInSightInItsColourWithOnePathPerColour) {
    const Folder folder;
    FileWindow w;
    ASSERT_TRUE(w.exposed);
    const int f = 8;
    w.ZoomTo(f);
    w.view->CentreOn(QPointF(w.AxesCross() + QPoint(10, -5)));
    w.Trigger("mnuShowExact");  // nothing over the squares but the grid
    w.Answer(folder.Path("slide.png"), 2);  // the proposed name's suffix follows the type
    w.Trigger("mnuSavePicture");
    ASSERT_TRUE(w.fake->failures.empty()) << w.fake->failures.front().toStdString();
    const QByteArray svg = folder.Contents("slide.svg");
    ASSERT_FALSE(svg.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.Path("slide.png")));
    // With the variable set, a copy is kept for looking at, since the folder goes away with the
    // test. QFile::copy does not overwrite an earlier one.
    if (const char* dir = std::getenv("RASTREL_GRAB_DIR"))
        QFile::copy(folder.Path("slide.svg"), QString(dir) + "/slide.svg");

    // The pixels whose squares are in sight, worked out from the scroll bars.
    const QPoint scroll(w.view->horizontalScrollBar()->value(),
                        w.view->verticalScrollBar()->value());
    const QSize v = w.view->ViewSize();
    // Dividing down includes a pixel that is only partly in sight: with a scroll of 20 and f = 8
    // the first is 2, and a view 100 wide ends at (20 + 99) / 8 = 14.
    const QPoint first(scroll.x() / f, scroll.y() / f);
    const QPoint last(std::min((scroll.x() + v.width() - 1) / f, w.Canvas().Width() - 1),
                      std::min((scroll.y() + v.height() - 1) / f, w.Canvas().Height() - 1));
    std::map<std::pair<int, int>, QString> want;
    for (int y = first.y(); y <= last.y(); ++y)
        for (int x = first.x(); x <= last.x(); ++x) {
            const Rgb c = w.Canvas().PixelAt(x, y);
            // Background pixels are left out because the SVG covers them with a single rectangle,
            // and Squares reads paths only.
            if (c != kNavy)
                want[{(x - first.x()) * f, (y - first.y()) * f}] = QColor(c.r, c.g, c.b).name();
        }
    QSize size;
    int paths = 0;
    const std::map<std::pair<int, int>, QString> got = Squares(svg, f, &size, &paths);
    EXPECT_EQ(paths, 2);  // one per colour: the line and the axes
    // The squares, and the rulers above and left of them as thick as the view's.
    const QSize area = QSize(last.x() - first.x() + 1, last.y() - first.y() + 1) * f;
    const QPoint rulers(w.view->RulerMargins(f).left(), w.view->RulerMargins(f).top());
    ASSERT_GT(rulers.x(), 0);
    EXPECT_EQ(size, area + QSize(rulers.x(), rulers.y()));
    EXPECT_EQ(got, want);
    // The red pixels and the black axes are both there.
    const QPoint start = w.AxesCross() + QPoint(-4, -2) - first;
    EXPECT_EQ(got.at({start.x() * f, start.y() * f}), QColor(200, 0, 0).name());
    // The top row at the crossing's column belongs to the vertical axis.
    EXPECT_EQ(got.at({(w.AxesCross().x() - first.x()) * f, 0}), QColor(0, 0, 0).name());

    // Qt SVG renders it: a pixel's square comes out in its colour.
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage rendered(size, QImage::Format_RGB32);
    QPainter painter(&rendered);
    renderer.render(&painter);
    // Ends the painting before the pixels are read back.
    painter.end();
    // For f = 8 this is 6 units into the square both ways, away from its edges, where the grid
    // runs.
    const QPoint inside = rulers + QPoint(start.x() * f + f / 2 + 2, start.y() * f + f / 2 + 2);
    EXPECT_EQ(Rgb::FromPixel(rendered.pixel(inside)), kRed);
    // Every square shows its colour inside the grid: no tick label hides one.
    int hidden = 0;
    for (int y = first.y(); y <= last.y(); ++y)
        for (int x = first.x(); x <= last.x(); ++x) {
            const QPoint square = rulers + (QPoint(x, y) - first) * f;
            // For f = 8 the four points are (2, 2), (6, 2), (2, 6) and (6, 6). Misses are summed,
            // so a fault gives one failure instead of thousands.
            for (const QPoint at : {QPoint(2, 2), QPoint(f - 2, 2), QPoint(2, f - 2), QPoint(f - 2, f - 2)})
                hidden += Rgb::FromPixel(rendered.pixel(square + at)) != w.Canvas().PixelAt(x, y);
        }
    EXPECT_EQ(hidden, 0);
}

// At 1:1 the view shows only the pixels: Qt SVG's rendering of the file is
// the view's picture, pixel for pixel, and the file stays small.
TEST(FileCommands, TheSvgAtActualSizeRendersToTheViewPixelForPixel) {
    const Folder folder;
    FileWindow w;
    ASSERT_TRUE(w.exposed);
    ASSERT_EQ(w.view->Factor(), 1);
    w.Answer(folder.Path("whole.svg"), 2);
    w.Trigger("mnuSavePicture");
    ASSERT_TRUE(w.fake->failures.empty()) << w.fake->failures.front().toStdString();
    const QByteArray svg = folder.Contents("whole.svg");
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    const QImage shot = w.ViewShot();
    // Equal sizes also mean that no rulers are added at this factor.
    ASSERT_EQ(renderer.viewBox().size(), shot.size());
    QImage rendered(shot.size(), QImage::Format_RGB32);
    // A new QImage is uninitialised. White makes any spot the SVG leaves unpainted differ from the
    // navy background predictably.
    rendered.fill(Qt::white);
    QPainter painter(&rendered);
    renderer.render(&painter);
    painter.end();
    EXPECT_EQ(rendered, shot);
    EXPECT_LT(svg.size(), 64 * 1024);
}

// An SVG that takes long to put together: the window answers meanwhile, a
// cancel leaves the old file as it was, and otherwise the file is the view's SVG.
TEST(FileCommands, AnSvgTakingLongLeavesTheWindowAnsweringAndACancelWritesNothing) {
    const Folder folder;
    FileWindow w;
    ASSERT_TRUE(w.exposed);
    // Existing content makes an early or unwanted write visible: it must still read "old" until a
    // save has completed.
    const QString path = folder.Write("slide.svg", "old");
    LongAction& saver = w.window->findChild<FileCommands*>()->SvgSaver();
    {
        const HeldBack held;
        w.Answer(path, 2);
        w.Trigger("mnuSavePicture");
        ASSERT_TRUE(saver.Running());
        bool fired = false;
        // A zero timer fires only when the event loop runs, so this shows that the window still
        // handles events while the save is pending.
        QTimer::singleShot(0, [&] { fired = true; });
        EXPECT_TRUE_SOON(fired, 2000);
        ASSERT_NE(saver.Progress(), nullptr);
        EXPECT_TRUE_SOON(saver.Progress()->isVisible(), 2000);
        saver.Progress()->findChild<QAbstractButton*>()->click();
        EXPECT_FALSE(saver.Running());
        // Lets the work go on after the cancel, then waits a little, so that a late write would
        // have time to show.
        held.Release();
        QTest::qWait(100);
        EXPECT_EQ(folder.Contents("slide.svg"), "old");
    }
    // A second hold, made after the first has gone with its block; this time the save is left to
    // finish.
    const HeldBack held;
    w.Answer(path, 2);
    w.Trigger("mnuSavePicture");
    EXPECT_EQ(folder.Contents("slide.svg"), "old");
    held.Release();
    EXPECT_FALSE_SOON(saver.Running(), 5000);
    // The expected SVG is made from the view now, so nothing may change the view between the
    // command and this line.
    EXPECT_EQ(folder.Contents("slide.svg"), ViewSvg(*w.view));
    EXPECT_TRUE(w.fake->failures.empty());
}

TEST(FileCommands, TheStepTableIsExportedAsTheTraceColumnsInCsv) {
    const Folder folder;
    FileWindow w;
    ASSERT_TRUE(w.exposed);
    auto* exportSteps = w.Find<QPushButton>("cmdExportSteps");
    ASSERT_NE(exportSteps, nullptr);
    EXPECT_FALSE(exportSteps->isEnabled());  // nothing stepped through yet
    w.Key(Qt::Key_F10);
    ASSERT_TRUE(exportSteps->isEnabled());
    w.Answer(folder.Path("steps"));
    w.Click("cmdExportSteps");
    ASSERT_TRUE(w.fake->failures.empty()) << w.fake->failures.front().toStdString();
    const QByteArray csv = folder.Contents("steps.csv");
    std::istringstream in(csv.toStdString());
    // Reading the file back and comparing cells tests the quoting and separators together with the
    // values.
    const std::vector<std::vector<std::string>> rows = inspect::ReadCsv(in);
    const StepThrough* stepping = w.window->findChild<StepThrough*>();
    ASSERT_NE(stepping, nullptr);
    ASSERT_NE(stepping->Recorded(), nullptr);
    EXPECT_EQ(rows, inspect::TraceTable(*stepping->Recorded()));
    // A header, the start at x = -3.5, then x from X0 + 1 = -2.5 by ones up to 24.5.
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows[1][0], "-3.5");
    EXPECT_EQ(rows[2][0], "-2.5");
    // From -2.5 to 24.5 by ones makes 28 rows; with the header and the start row that is 30.
    EXPECT_EQ(rows.back()[0], "24.5");
    // The last row ends with a line break too, not just the rows before it.
    EXPECT_TRUE(csv.endsWith("\r\n"));
}

TEST(FileCommands, ASaveThatFailsSaysSoNamingTheFileAndKeepsTheOldFile) {
    const Folder folder;
    FileWindow w;
    ASSERT_TRUE(w.exposed);
    folder.Write("plain", "keep");  // a regular file in place of a folder stops root too
    // Without a recorded step table the export button is disabled, and its case could not reach
    // the failing write.
    w.Key(Qt::Key_F10);
    struct Case {
        const char* action;
        const char* name;
        int filter;
        const char* what;
    };
    for (const Case& c : {Case{"mnuSavePicture", "plain/p.png", 0, "The picture"},
                          Case{"mnuSavePicture", "plain/v.png", 1, "The picture"},
                          Case{"mnuSavePicture", "plain/s.svg", 2, "The picture"},
                          Case{"mnuSaveScenario", "plain/s.rastrel.json", 0, "The scenario"},
                          Case{"cmdExportSteps", "plain/s.csv", 0, "The step table"}}) {
        SCOPED_TRACE(c.name);
        w.fake->failures.clear();
        w.Answer(folder.Path(c.name), c.filter);
        if (c.action[0] == 'c')
            w.Click(c.action);
        else
            w.Trigger(c.action);
        ASSERT_EQ(w.fake->failures.size(), 1u);
        const QString& shown = w.fake->failures[0];
        EXPECT_TRUE(shown.startsWith(QString(c.what) + " cannot be saved.\n"))
            << shown.toStdString();
        // Messages name a file by its path, or by its own name when the path
        // is longer than 40 characters (as a temporary folder's may be).
        const QString path = folder.Path(c.name);
        // A path of exactly 40 characters is still shown in full; from 41 on only the file's own
        // name is.
        const QString named = path.size() <= 40 ? path : QFileInfo(path).fileName();
        EXPECT_TRUE(shown.startsWith(QString(c.what) + " cannot be saved.\n" + named +
                                     ": cannot be written: "))
            << shown.toStdString();
    }
    EXPECT_EQ(folder.Contents("plain"), "keep");

    // A write cut short (a file size limit binds root too) leaves the old picture.
    const QByteArray old = "an older picture";
    folder.Write("kept.png", old);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write beyond the limit return an
    // error that the program can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers only the soft limit; the hard one stays, so the old value can be set again without
    // privileges.
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    w.fake->failures.clear();
    w.Answer(folder.Path("kept.png"), 1);
    w.Trigger("mnuSavePicture");
    // Limit and handler go back before the assertions, since a failing ASSERT returns at once and
    // would leave them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(w.fake->failures.size(), 1u);
    EXPECT_TRUE(w.fake->failures[0].contains("kept.png: cannot be written: "))
        << w.fake->failures[0].toStdString();
    EXPECT_EQ(folder.Contents("kept.png"), old);
    // Nothing else may remain, such as a partly written temporary file.
    EXPECT_EQ(QDir(folder.dir.path()).entryList(QDir::Files), (QStringList{"kept.png", "plain"}));
}

TEST(FileCommands, TheRealFileDialogOffersThePictureKindsAndACancelChangesNothing) {
    TestWindow t(true);
    ASSERT_TRUE(t.exposed);
    QStringList filters;
    bool saving = false;
    // Has to be in place before the command is triggered, because the modal dialog holds up that
    // call until something closes it.
    ModalCloser closer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            filters = dialog->nameFilters();
            saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        }
        // Closing without accepting counts as a cancel.
        modal->close();
    });
    const QImage before = t.Picture();
    t.Trigger("mnuSavePicture");
    // Exactly one modal window was seen, so the cancel brought up no message box after the dialog.
    EXPECT_EQ(closer.seen, std::vector<QString>{"cdFile"});
    EXPECT_TRUE(saving);
    ASSERT_EQ(filters.size(), 3);
    EXPECT_TRUE(filters[0].endsWith("(*.png)"));
    EXPECT_TRUE(filters[1].endsWith("(*.png)"));
    EXPECT_TRUE(filters[2].endsWith("(*.svg)"));
    EXPECT_EQ(t.Picture(), before);
}

TEST(FileCommands, TheFrameMenuHasTheNewItemsWithUniqueAccessKeys) {
    TestWindow t;
    auto* frame = t.Find<QMenu>("mnuFrame");
    ASSERT_NE(frame, nullptr);
    std::vector<QString> items;
    QString keys;
    for (QAction* a : frame->actions()) {
        if (a->isSeparator()) continue;
        items.push_back(a->text());
        // Takes the letter after the ampersand: "Save Scenario &As..." gives "a". Lower case,
        // because access keys ignore case.
        const QChar key = a->text()[a->text().indexOf('&') + 1].toLower();
        EXPECT_FALSE(keys.contains(key)) << a->text().toStdString();
        keys += key;
    }
    EXPECT_EQ(items, (std::vector<QString>{"&Clear", "&Open Scenario...", "Save Scenario &As...",
                                           "&Save Picture...", "Cop&y View", "E&xit"}));
    EXPECT_EQ(t.Action("mnuSavePicture")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(t.Action("mnuCopyView")->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(t.Action("mnuOpenScenario")->shortcut(), QKeySequence("Ctrl+O"));
}

}  // namespace
}  // namespace rastrel::ui::testing
