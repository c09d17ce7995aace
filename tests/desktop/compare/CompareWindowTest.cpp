// The comparison window: its figures against counts worked out here from
// hand-made pixel lists, a drawing that fails beside one that does not, the
// real picture and parameters left alone, and each drawing's colour and
// marker on a grabbed view at a known factor and pan.

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <utility>

#include "frmDrawTestSupport.h"
#include "view/CanvasView.h"
#include "compare/CompareWindow.h"

namespace rastrel::ui::testing {
namespace {

using Pixel = std::pair<int, int>;
using PixelList = std::vector<Pixel>;

// The figures of one drawing, counted the plain way from its list of plotted
// pixels (repeats included) and the other drawings' lists.
struct Figures {
    std::size_t plotted = 0, distinct = 0, repeated = 0, onlyHere = 0;
    double maxDistance = 0, meanDistance = 0;
    std::size_t emptyColumns = 0, emptyRows = 0, breaks = 0;
};

Figures CountFigures(const PixelList& plotted, const std::vector<PixelList>& others,
                     const std::function<double(Pixel)>& distance, Pixel columns, Pixel rows) {
    Figures f;
    f.plotted = plotted.size();
    std::multiset<Pixel> all(plotted.begin(), plotted.end());
    const std::set<Pixel> distinct(plotted.begin(), plotted.end());
    f.distinct = distinct.size();
    double sum = 0;
    for (const Pixel& p : distinct) {
        if (all.count(p) > 1) ++f.repeated;
        bool elsewhere = false;
        for (const PixelList& o : others)
            elsewhere = elsewhere || std::find(o.begin(), o.end(), p) != o.end();
        if (!elsewhere) ++f.onlyHere;
        f.maxDistance = std::max(f.maxDistance, distance(p));
        sum += distance(p);
    }
    f.meanDistance = sum / static_cast<double>(distinct.size());
    for (int x = columns.first; x <= columns.second; ++x)
        f.emptyColumns += std::none_of(distinct.begin(), distinct.end(),
                                       [x](const Pixel& p) { return p.first == x; });
    for (int y = rows.first; y <= rows.second; ++y)
        f.emptyRows += std::none_of(distinct.begin(), distinct.end(),
                                    [y](const Pixel& p) { return p.second == y; });
    // 8-connected groups, one flood fill per group.
    std::set<Pixel> left = distinct;
    std::size_t groups = 0;
    while (!left.empty()) {
        ++groups;
        std::vector<Pixel> todo{*left.begin()};
        left.erase(left.begin());
        while (!todo.empty()) {
            const Pixel p = todo.back();
            todo.pop_back();
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (left.erase({p.first + dx, p.second + dy}))
                        todo.push_back({p.first + dx, p.second + dy});
        }
    }
    f.breaks = groups - 1;
    return f;
}

// The eight images of octant points about (cx, cy), in plotting order.
PixelList EightWays(const PixelList& octant, int cx, int cy) {
    PixelList out;
    for (const auto& [x, y] : octant)
        for (const Pixel& p :
             PixelList{{x, y}, {y, x}, {y, -x}, {x, -y}, {-x, -y}, {-y, -x}, {-y, x}, {-x, y}})
            out.push_back({cx + p.first, cy + p.second});
    return out;
}

struct CompareRig : TestWindow {
    // Ctrl+M in the main window.
    CompareWindow* Open() {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Key(Qt::Key_M, Qt::ControlModifier);
        CompareWindow* c = window->Comparison();
        EXPECT_NE(c, nullptr);
        if (c) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(c));
        }
        return c;
    }
    static QTableWidget* Table(CompareWindow* c) {
        return c->findChild<QTableWidget*>("tblCompare");
    }
    // The cell of a figure (found by its caption) in a drawing's column.
    static QTableWidgetItem* Cell(CompareWindow* c, const QString& figure, int drawing) {
        QTableWidget* t = Table(c);
        for (int row = 0; row < t->rowCount(); ++row)
            if (t->verticalHeaderItem(row)->text() == figure) return t->item(row, drawing);
        ADD_FAILURE() << "no row " << figure.toStdString();
        return nullptr;
    }
    static QVariant Value(CompareWindow* c, const char* figure, int drawing) {
        const QTableWidgetItem* item = Cell(c, figure, drawing);
        return item ? item->data(Qt::UserRole) : QVariant();
    }
    static void ExpectFigures(CompareWindow* c, int drawing, const Figures& f) {
        SCOPED_TRACE(::testing::Message() << "drawing " << drawing);
        EXPECT_EQ(Value(c, "Pixels plotted", drawing).toULongLong(), f.plotted);
        EXPECT_EQ(Value(c, "Distinct pixels", drawing).toULongLong(), f.distinct);
        EXPECT_EQ(Value(c, "Plotted more than once", drawing).toULongLong(), f.repeated);
        EXPECT_EQ(Value(c, "Only in this drawing", drawing).toULongLong(), f.onlyHere);
        EXPECT_NEAR(Value(c, "Largest distance", drawing).toDouble(), f.maxDistance, 1e-12);
        EXPECT_NEAR(Value(c, "Mean distance", drawing).toDouble(), f.meanDistance, 1e-12);
        EXPECT_EQ(Value(c, "  empty columns", drawing).toULongLong(), f.emptyColumns);
        EXPECT_EQ(Value(c, "  empty rows", drawing).toULongLong(), f.emptyRows);
        EXPECT_EQ(Value(c, "  breaks in 8-connectivity", drawing).toULongLong(), f.breaks);
        EXPECT_EQ(Value(c, "Gaps", drawing).toULongLong(), f.emptyColumns + f.emptyRows + f.breaks);
        EXPECT_EQ(Cell(c, "Largest distance", drawing)->text(),
                  QString::number(f.maxDistance, 'f', 3));
    }
    // The drawings' pixels as the window holds them, against a list.
    static void ExpectPixels(CompareWindow* c, unsigned drawing, const PixelList& want) {
        const std::set<Pixel> expected(want.begin(), want.end());
        std::set<Pixel> got;
        for (const inspect::MarkedPixel& p : c->Result().pixels)
            if (p.members & (1u << drawing)) got.insert({p.at.x, p.at.y});
        EXPECT_EQ(got, expected) << "drawing " << drawing;
    }
};

// Everything a drawing reads, as text, so that two sets of parameters compare whole.
std::string Described(const DrawingParams& p) {
    const auto v = [](const VariantValue& x) {
        return std::to_string(static_cast<int>(x.Kind())) + ":" + ToText(x);
    };
    return v(p.X0) + "," + v(p.Y0) + "," + v(p.X1) + "," + std::to_string(p.Y1) + "," +
           std::to_string(p.Radius) + "," + std::to_string(p.Thickness) + "," + v(p.OriginX) + "," +
           v(p.OriginY) + "," + p.ShapeMode + "," + p.LineAlgo + "," + p.PenPrimitive;
}

// A grabbed view of the compared drawings; saved to RASTREL_GRAB_DIR when set.
QImage Grab(CompareWindow* c, const char* name) {
    QImage shot = c->View()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const char* dir = std::getenv("RASTREL_GRAB_DIR")) {
        shot.save(QStringLiteral("%1/compare-%2.png").arg(dir, name));
        c->grab().save(QStringLiteral("%1/compare-%2-window.png").arg(dir, name));
    }
    return shot;
}

TEST(CompareWindow, FiguresMatchCountsOfHandMadePixelLists) {
    {
        SCOPED_TRACE("circle of radius 10 about (20, 20): its octant ends on x = y at (7, 7)");
        CompareRig t;
        t.params.X0 = VariantValue::Int16(20);
        t.params.Y0 = VariantValue::Int16(20);
        t.params.Radius = 10;
        CompareWindow* c = t.Open();
        ASSERT_NE(c, nullptr);
        // Both pens at width 1 draw the thin circle: the same pixels twice over.
        c->Choose({inspect::CompareBy::Pens, {}, 1, {1, 2}});
        const PixelList circle =
            EightWays({{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 9}, {5, 9}, {6, 8}, {7, 7}}, 20, 20);
        const auto radial = [](Pixel p) {
            return std::abs(std::hypot(p.first - 20, p.second - 20) - 10);
        };
        const Figures f = CountFigures(circle, {circle}, radial, {10, 30}, {10, 30});
        EXPECT_EQ(f.repeated, 8u);  // the seam pixels (+-7, +-7) and the four axis pixels
        for (int d : {0, 1}) {
            t.ExpectPixels(c, static_cast<unsigned>(d), circle);
            t.ExpectFigures(c, d, f);
        }
        EXPECT_EQ(t.Value(c, "Thinnest width", 0), QVariant());
        Grab(c, "circle");
    }
    {
        SCOPED_TRACE("Simple against Bresenham on the steep line (0, 0)-(10, 20)");
        CompareRig t;
        t.LineMode();
        t.params.X1 = VariantValue::Int16(10);
        t.params.Y1 = 20;
        CompareWindow* c = t.Open();
        ASSERT_NE(c, nullptr);
        c->Choose(
            {inspect::CompareBy::Algorithms, {choice::kSimple, choice::kBresenham}, 5, {1, 2}});
        PixelList simple, bresenham;
        for (int k = 0; k <= 10; ++k) {
            simple.push_back({k, 2 * k});
            bresenham.push_back({k, k});
        }
        const auto vertical = [](Pixel p) { return std::abs(p.second - 2.0 * p.first); };
        t.ExpectPixels(c, 0, simple);
        t.ExpectPixels(c, 1, bresenham);
        t.ExpectFigures(c, 0, CountFigures(simple, {bresenham}, vertical, {0, 10}, {0, 20}));
        t.ExpectFigures(c, 1, CountFigures(bresenham, {simple}, vertical, {0, 10}, {0, 20}));
        // The slope warning is a note in the window, not a message box per drawing.
        EXPECT_EQ(t.fake->warnings, 0);
        EXPECT_TRUE(c->findChild<QLabel*>("lblNote")->text().contains("May Not Work Properly!!!"));
        c->Choose({inspect::CompareBy::Widths, {}, 5, {1, 3}});
        EXPECT_TRUE(c->Result().slopeWarning);
    }
}

TEST(CompareWindow, AFailingDrawingShowsItsMessageAndTheOthersTheirFigures) {
    // Bresenham's decision value leaves the 16-bit range on (0, 0)-(100, 300)
    // at x = 81; Simple draws the whole line.
    CompareRig t;
    t.LineMode();
    t.params.X1 = VariantValue::Int16(100);
    t.params.Y1 = 300;
    t.params.LineAlgo = choice::kBresenham;
    // What Draw says of the same line.
    t.Click("cmdDrawLine");
    ASSERT_EQ(t.fake->failures.size(), 1u);
    const QString reason = t.fake->failures[0].section('\n', 1);

    CompareWindow* c = t.Open();
    ASSERT_NE(c, nullptr);
    c->Choose({inspect::CompareBy::Algorithms, {choice::kSimple, choice::kBresenham}, 5, {1, 2}});
    EXPECT_EQ(t.Cell(c, "Result", 0)->text(), "Drawn");
    EXPECT_EQ(t.Cell(c, "Result", 1)->text(), "Stopped: " + reason);
    EXPECT_EQ(t.Value(c, "Pixels plotted", 0).toULongLong(), 101u);
    EXPECT_EQ(t.Value(c, "Pixels plotted", 1).toULongLong(),
              81u);  // what it plotted before it stopped
    PixelList bresenham;
    for (int k = 0; k <= 80; ++k) bresenham.push_back({k, k});
    t.ExpectPixels(c, 1, bresenham);
    EXPECT_EQ(t.fake->failures.size(), 1u);  // no message box from the comparison
    Grab(c, "failing");

    // A start point that is no number stops every drawing before its first pixel.
    t.params.X0 = VariantValue::Text("abc");
    const QPointer<CompareWindow> first = c;
    CompareWindow* bad = t.Open();
    ASSERT_NE(bad, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());  // the new comparison replaced the open one
    for (int d : {0, 1, 2}) {
        EXPECT_EQ(t.Cell(bad, "Result", d)->text(), "Stopped: X0 'abc' is not a number.");
        EXPECT_EQ(t.Value(bad, "Pixels plotted", d).toULongLong(), 0u);
        EXPECT_EQ(t.Cell(bad, "Largest distance", d)->text(), "\u2014");
    }
}

TEST(CompareWindow, LeavesThePictureAndTheParametersAsTheyWere) {
    CompareRig t;
    t.Click("cmdDrawCircle");
    t.LineMode();
    t.params.PenPrimitive = choice::kRectangularPen;
    t.params.Thickness = 4;  // the rectangular pen raises an even width
    t.params.X0 = VariantValue::Text("-3.5");
    const QImage picture = t.Picture();
    const std::string params = Described(t.params);

    CompareWindow* c = t.Open();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_GT(c->View()->Factor(), 1);  // fitted to the drawings
    Grab(c, "open");
    for (const auto& choice :
         {inspect::CompareChoice{inspect::CompareBy::Algorithms,
                                 {choice::kSimple, choice::kDDA, choice::kBresenham},
                                 4,
                                 {4, 6}},
          inspect::CompareChoice{inspect::CompareBy::Pens, {}, 4, {4, 6}},
          inspect::CompareChoice{inspect::CompareBy::Widths, {}, 4, {4, 6}}}) {
        c->Choose(choice);
        EXPECT_EQ(t.Cell(c, "Pen width", choice.by == inspect::CompareBy::Pens ? 1 : 0)->text(),
                  "5 (raised from 4)");
        EXPECT_EQ(Described(t.params), params);
        EXPECT_EQ(t.Picture(), picture);
    }
    // The chooser's own controls: two widths, the second one typed.
    auto* by = c->findChild<QComboBox*>("cboCompareBy");
    by->setCurrentIndex(by->findText("Two pen widths"));
    c->findChild<QSpinBox*>("spnWidthB")->setValue(7);
    EXPECT_EQ(t.Table(c)->horizontalHeaderItem(1)->text(), "B\nWidth 7");
    EXPECT_EQ(t.Cell(c, "Pen width", 1)->text(), "7");
    EXPECT_EQ(Described(t.params), params);
    // Back to the algorithms: two of them stay checked at least.
    by->setCurrentIndex(by->findText("The line algorithms"));
    auto* dda = c->findChild<QCheckBox*>("chkDDA");
    dda->click();
    EXPECT_EQ(c->Result().drawings.size(), 2u);
    EXPECT_FALSE(c->findChild<QCheckBox*>("chkSimple")->isEnabled());
    EXPECT_FALSE(c->findChild<QCheckBox*>("chkBresenham")->isEnabled());
    dda->click();
    EXPECT_EQ(c->Result().drawings.size(), 3u);
    EXPECT_TRUE(c->findChild<QCheckBox*>("chkSimple")->isEnabled());

    // The main window still works while the comparison is open.
    t.Click("cmdDrawLine");
    EXPECT_NE(t.Picture(), picture);
    const QImage drawn = t.Picture();
    t.params.Thickness = 4;
    QTest::keyClick(c, Qt::Key_Escape);
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(t.window->Comparison(), nullptr);
    EXPECT_EQ(t.Picture(), drawn);
}

TEST(CompareWindow, EachDrawingHasItsColourAndMarkerOnTheMagnifiedView) {
    // Simple and Bresenham from (20, 20) to (30, 40): both plot (20, 20), Simple
    // (21, 22), Bresenham (21, 21), and nobody (20, 21).
    CompareRig t;
    t.LineMode();
    t.LineEnds(20, 20, 30, 40);
    CompareWindow* c = t.Open();
    ASSERT_NE(c, nullptr);
    c->findChild<QCheckBox*>("chkExact")->setChecked(false);
    c->Choose({inspect::CompareBy::Algorithms, {choice::kSimple, choice::kBresenham}, 5, {1, 2}});
    CanvasView* view = c->View();
    while (view->Factor() < 16) c->findChild<QPushButton*>("btnZoomIn")->click();
    while (view->Factor() > 16) c->findChild<QPushButton*>("btnZoomOut")->click();
    ASSERT_EQ(view->Factor(), 16);
    const QPoint axes(view->Surface().Width() / 2, view->Surface().Height() / 2);
    view->CentreOn(QPointF(axes + QPoint(21, -21)) + QPointF(0.3, 0.7));
    const QPoint scroll(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    const QImage shot = Grab(c, "two");
    // The top-left device pixel of a Cartesian pixel's block.
    const auto corner = [&](int x, int y) { return (axes + QPoint(x, -y)) * 16 - scroll; };
    const auto at = [&](QPoint p) { return QColor(shot.pixel(p)); };
    const QColor blue(0, 114, 178), orange(230, 159, 0), white(255, 255, 255), black(0, 0, 0);
    const QColor gridOnWhite =
        at(corner(20, 21) + QPoint(0, 8));  // a grid line over the background
    EXPECT_NE(gridOnWhite, white);
    EXPECT_EQ(at(corner(20, 21) + QPoint(8, 0)), gridOnWhite);

    struct Probe {
        const char* what;
        QPoint offset;  // from the block's top-left device pixel
        QColor want;
    };
    const auto probe = [&](const QImage& image, int x, int y, std::initializer_list<Probe> probes) {
        for (const Probe& p : probes) {
            SCOPED_TRACE(::testing::Message() << "(" << x << ", " << y << ") " << p.what);
            EXPECT_EQ(QColor(image.pixel(corner(x, y) + p.offset)), p.want);
        }
    };
    // A block's first row and column are the grid's; inside, 15 x 15 from
    // (1, 1), a drawing alone has its marker in the 9 x 9 square from (4, 4),
    // and two drawings split it at 7 | 8.
    probe(shot, 21, 22,
          {{"grid column", {0, 8}, gridOnWhite},
           {"first inside", {1, 1}, blue},
           {"last inside", {15, 15}, blue},
           {"disc at the centre", {8, 8}, white},
           {"beside the disc, in its square's corner", {4, 4}, blue},
           {"last before the right edge", {15, 8}, blue},
           {"the next block's grid column", {16, 8}, gridOnWhite},
           {"the next block, Bresenham's (22, 22)", {17, 8}, orange}});
    probe(shot, 21, 21,
          {{"grid row", {8, 0}, gridOnWhite},
           {"first inside", {1, 1}, orange},
           {"last inside", {15, 15}, orange},
           {"square at the centre", {8, 8}, black},
           {"square's corner", {4, 4}, black},
           {"just outside the square", {3, 3}, orange},
           {"square's far corner", {12, 12}, black},
           {"just past it", {13, 13}, orange},
           {"below the bottom edge, in no drawing", {8, 17}, white}});
    probe(shot, 20, 20,
          {{"first inside", {1, 1}, blue},
           {"last of A's half", {7, 1}, blue},
           {"first of B's half", {8, 1}, orange},
           {"last inside", {15, 15}, orange},
           {"A's disc", {4, 8}, white},
           {"B's square", {11, 8}, black}});
    probe(shot, 20, 21, {{"inside, in no drawing", {3, 3}, white}});

    // All three algorithms: Bresenham is now C, (20, 20) is split in thirds
    // of 5 device pixels, and (21, 21) is C's alone.
    c->Choose({inspect::CompareBy::Algorithms,
               {choice::kSimple, choice::kDDA, choice::kBresenham},
               5,
               {1, 2}});
    const QImage three = Grab(c, "three");
    const QColor green(0, 158, 115);
    probe(three, 20, 20,
          {{"A's third", {1, 1}, blue},
           {"A's last", {5, 1}, blue},
           {"B's first", {6, 1}, orange},
           {"B's last", {10, 1}, orange},
           {"C's first", {11, 1}, green},
           {"C's last", {15, 15}, green},
           {"A's disc", {3, 8}, white},
           {"B's square", {8, 8}, black},
           {"C's triangle", {13, 8}, black}});
    // The triangle points up: its base fills the square's bottom row, its tip
    // leaves the top corners to the fill.
    probe(three, 21, 21,
          {{"fill", {1, 1}, green},
           {"top corner of the triangle's square", {5, 5}, green},
           {"bottom corner", {5, 12}, black},
           {"centre", {8, 8}, black}});

    // Too small to split, a shared pixel is dark grey; one drawing's keeps its colour.
    while (view->Factor() > 3) c->findChild<QPushButton*>("btnZoomOut")->click();
    view->CentreOn(QPointF(axes + QPoint(21, -21)));
    const QPoint small(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    const QImage tiny = Grab(c, "small");
    const auto block = [&](int x, int y) { return (axes + QPoint(x, -y)) * 3 - small; };
    EXPECT_EQ(QColor(tiny.pixel(block(20, 20))), QColor(64, 64, 64));
    EXPECT_EQ(QColor(tiny.pixel(block(20, 20) + QPoint(2, 2))), QColor(64, 64, 64));
    EXPECT_EQ(QColor(tiny.pixel(block(20, 20) + QPoint(3, 0))), white);
    EXPECT_EQ(QColor(tiny.pixel(block(21, 22) + QPoint(2, 2))),
              QColor(64, 64, 64));  // Simple and DDA
    EXPECT_EQ(QColor(tiny.pixel(block(21, 21) + QPoint(2, 2))), green);
}

}  // namespace
}  // namespace rastrel::ui::testing
