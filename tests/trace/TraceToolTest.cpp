// Runs rastrel-trace as a user would and checks what it prints and saves.

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TraceRun {
    int status = -1;
    std::vector<std::string> out;  // stdout, line by line
    std::string err;
};

TraceRun Trace(const QStringList& args) {
    QProcess process;
    process.start(RASTREL_TRACE_PATH, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << "rastrel-trace did not finish";
    TraceRun run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        run.out.push_back(line.toStdString());
    run.err = process.readAllStandardError().toStdString();
    return run;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST(TraceTool, PrintsEveryPixelInOrderThenTheWidth) {
    const TraceRun run = Trace({"line", "--x1=10", "--y1=4", "--algo=DDA Algorithm"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Joined(run.out),
              "0 0\n1 0\n2 1\n3 1\n4 2\n5 2\n6 2\n7 3\n8 3\n9 4\n10 4\nthickness 1\n");
}

TEST(TraceTool, WarningComesBeforeAnyPixel) {
    const TraceRun run = Trace({"line", "--x1=10", "--y1=20", "--algo=Bresenhams Algorithm"});
    EXPECT_EQ(run.status, 0);
    ASSERT_GE(run.out.size(), 3u);
    EXPECT_EQ(run.out.front().rfind("warning", 0), 0u) << run.out.front();
    EXPECT_EQ(run.out[1], "0 0");
    EXPECT_EQ(run.out[run.out.size() - 2], "10 10");  // Bresenham stops short above slope 1
}

TEST(TraceTool, FailureKeepsWhatWasPlottedAndSaysWhatFailed) {
    const TraceRun run = Trace({"line", "--x1=100", "--y1=300"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "error: the decision value p = 32900 left the 16-bit range at x = 81\n");
    ASSERT_EQ(run.out.size(), 83u);  // the warning (slope 3), the start pixel, columns 1..80, the width
    EXPECT_EQ(run.out[0].rfind("warning", 0), 0u);
    EXPECT_EQ(run.out[81], "80 80");
    EXPECT_EQ(run.out.back(), "thickness 1");
}

TEST(TraceTool, WidthAfterTheDrawingIsPrintedAlsoAfterAFailure) {
    const TraceRun run = Trace({"circle", "--x0=abc", "--thickness=4"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "error: X0 'abc' is not a number\n");
    EXPECT_EQ(Joined(run.out), "thickness 4\n");

    const TraceRun drawn = Trace({"circle", "--radius=0", "--thickness=4"});
    EXPECT_EQ(drawn.status, 0);
    EXPECT_EQ(drawn.out.back(), "thickness 5");  // the rectangular pen made it odd
}

TEST(TraceTool, UsageErrors) {
    for (const QStringList& args : {QStringList{}, QStringList{"square"}, QStringList{"line", "--y1=-"},
                                    QStringList{"line", "--y1=40000"}, QStringList{"circle", "--radius=1.5"},
                                    QStringList{"circle", "--thickness=70000"},
                                    QStringList{"circle", "--canvas=big"}}) {
        const TraceRun run = Trace(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_NE(run.err.find("Usage"), std::string::npos) << run.err;
    }
}

TEST(TraceTool, TypedTextAndUnknownChoicesBehaveAsInTheProgram) {
    // Texts are stored as typed; Y1 is rounded half to even on the way in.
    const TraceRun typed = Trace({"line", "--x0=0.5", "--x1=4.5", "--y0=0", "--y1=4", "--algo=Simple Algorithm"});
    EXPECT_EQ(Joined(typed.out), "0 0\n2 1\n2 2\n4 3\n4 4\nthickness 1\n");
    const TraceRun unknown = Trace({"line", "--algo=bresenhams algorithm"});
    EXPECT_EQ(unknown.status, 0);
    EXPECT_EQ(Joined(unknown.out), "thickness 1\n");
}

TEST(TraceTool, StepsTableFollowsTheWalk) {
    const TraceRun run = Trace({"circle", "--radius=5", "--steps"});
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.out.size(), 7u) << Joined(run.out);  // header, start, 4 steps, width
    EXPECT_NE(run.out[0].find("p tested"), std::string::npos);
    EXPECT_NE(run.out[1].find("-3.75"), std::string::npos);
    for (const char* expected : {"(0, 5)", "(1, 5)", "(2, 5)", "(3, 4)", "(4, 3)"}) {
        const std::string all = Joined(run.out);
        EXPECT_NE(all.find(expected), std::string::npos) << expected;
    }
    EXPECT_NE(run.out[4].find("p >= 0"), std::string::npos) << run.out[4];
}

TEST(TraceTool, PngShowsTheDrawingOnTheCanvasWithItsAxes) {
    QTemporaryDir dir;
    const QString file = dir.filePath("circle.png");
    const TraceRun run = Trace({"circle", "--radius=20", "--canvas=101x61", "--png=" + file});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(file);
    ASSERT_EQ(image.size(), QSize(101, 61));
    // Origin (50.5, 30.5): the pixel that contains it is (50, 30).
    EXPECT_EQ(image.pixel(50, 30), qRgb(0, 0, 0));           // axes cross
    EXPECT_EQ(image.pixel(50, 30 - 20), qRgb(0, 0, 0));      // top of the circle, on the axis
    EXPECT_EQ(image.pixel(50 + 14, 30 - 14), qRgb(0, 0, 0)); // near the diagonal
    EXPECT_EQ(image.pixel(3, 3), qRgb(224, 224, 224));       // background
}

}  // namespace
