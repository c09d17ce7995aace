// A scenario saved by the window and drawn by the trace tool: one reader and
// writer for both, so the tool draws the very picture the window drew.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "frmDrawTestSupport.h"
#include "model/DrawingParams.h"

namespace rastrel::ui::testing {
namespace {

// QImage equality needs matching formats, and a loaded PNG may have another than the window's
// picture, so both sides are converted before comparing.
QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

TEST(SavedScenario, TheTraceToolDrawsAFileTheWindowSavedAsTheWindowDrewIt) {
    const QTemporaryDir dir;
    // Three coordinates are text, so the file has to carry spellings such as " -3.5 " with its
    // blanks and "4e1", which reads as 40.
    const struct {
        bool line;
        const char* x0;
        const char* y0;
        const char* x1;
        std::int16_t y1, radius, thickness;
        const char* algorithm;
        const char* pen;
    } cases[] = {
        {true, " -3.5 ", "2.5", "4e1", 17, 50, 3, choice::kDDA, choice::kPixelReplication},
        {true, "-30", "0", "30", 45, 50, 4, choice::kSimple, choice::kRectangularPen},  // steep, even pen
        {false, "1.5", "-2.5", "0", 0, 21, 2, choice::kBresenham, choice::kPixelReplication},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x0);
        TestWindow w(false, QSize(420, 300));
        ASSERT_TRUE(w.exposed);
        if (c.line) w.LineMode();
        w.params.X0 = VariantValue::Text(c.x0);
        w.params.Y0 = VariantValue::Text(c.y0);
        w.params.X1 = VariantValue::Text(c.x1);
        w.params.Y1 = c.y1;
        w.params.Radius = c.radius;
        w.params.Thickness = c.thickness;
        w.params.LineAlgo = c.algorithm;
        w.params.PenPrimitive = c.pen;
        const QString file = dir.filePath("case.rastrel.json");
        // Queued before the command runs, because the fake answers the file dialog from this list.
        w.fake->files.push_back(ChosenFile{file, 0});
        // Saving comes before drawing, since drawing can change the parameters: the square pen's
        // width 4 is saved as 4, then raised to 5, and the tool has to raise it likewise.
        w.Trigger("mnuSaveScenario");
        ASSERT_TRUE(w.fake->failures.empty()) << w.fake->failures.front().toStdString();
        c.line ? w.window->DrawLine() : w.window->DrawCircle();
        // Without this, two empty canvases would match and the comparison would prove nothing.
        ASSERT_FALSE(w.OnlyAxes(kCanvasGrey));

        const QString png = dir.filePath("traced.png");
        QProcess trace;
        // The canvas size is passed on because images of different sizes never compare equal.
        trace.start(RASTREL_TRACE_PATH,
                    {"--scenario=" + file, "--png=" + png,
                     QString("--canvas=%1x%2").arg(w.Canvas().Width()).arg(w.Canvas().Height())});
        // False also when the tool could not be started.
        ASSERT_TRUE(trace.waitForFinished(20000));
        EXPECT_EQ(trace.exitCode(), 0) << trace.readAllStandardError().toStdString();
        const QImage traced(png);
        ASSERT_FALSE(traced.isNull());
        EXPECT_EQ(Rgb32(traced), Rgb32(w.Picture()));
    }
}

}  // namespace
}  // namespace rastrel::ui::testing
