// Runs rastrel-trace as a user would and checks what it prints and saves.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Version.h"
#include "inspect/StepTable.h"

namespace {

// Standard output is kept twice because the split loses detail: `out` drops empty lines, while
// `raw` still has them. Tests about exact bytes, such as CRLF row ends, compare `raw`.
struct TraceRun {
    // Also -1 when the process crashed, which no normal exit status can equal.
    int status = -1;
    std::vector<std::string> out;  // stdout, line by line
    std::string raw;               // stdout as written
    std::string err;
};

// Runs rastrel-trace, in `folder` when one is given.
TraceRun Trace(const QStringList& args, const QString& folder = {}) {
    QProcess process;
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    process.start(RASTREL_TRACE_PATH, args);
    // EXPECT and not ASSERT: a failed ASSERT returns without a value, which does not compile in a
    // function that returns a TraceRun.
    EXPECT_TRUE(process.waitForFinished(30000)) << "rastrel-trace did not finish";
    TraceRun run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.raw = process.readAllStandardOutput().toStdString();
    for (const QString& line : QString::fromStdString(run.raw).split('\n', Qt::SkipEmptyParts))
        run.out.push_back(line.toStdString());
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// Gives each line its newline back, the last one included, so lists of lines can be compared with
// one text and shown whole in a failure message.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

// Runs rastrel-trace and hands each line of its output to `take` as it comes,
// without keeping the output; gives the exit status.
int TraceStreamed(const QStringList& args, const std::function<void(std::string_view)>& take) {
    QProcess process;
    process.setReadChannel(QProcess::StandardOutput);
    process.start(RASTREL_TRACE_PATH, args);
    QByteArray pending;  // a line not yet ended
    // Hands over the complete lines received so far and keeps the rest. With "1 0\n2" pending,
    // `take` gets "1 0" and "2" waits for its remainder. The views point into `pending` and go
    // stale at the remove below, so `take` must not store them.
    const auto drain = [&] {
        pending += process.readAllStandardOutput();
        const std::string_view all(pending.constData(), static_cast<std::size_t>(pending.size()));
        std::size_t from = 0;
        for (std::size_t end; (end = all.find('\n', from)) != std::string_view::npos;
             from = end + 1)
            take(all.substr(from, end - from));
        // `from` stands just after the last newline found, or at 0 when there was none, and then
        // nothing is removed.
        pending.remove(0, static_cast<qsizetype>(from));
    };
    // start() leaves the NotRunning state at once, so the loop is entered even before the tool is
    // up. The wait is bounded so that the state is looked at again when no output comes.
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(1000);
        drain();
    }
    // Picks up output that arrived together with the end of the process. A last line without a
    // newline is never handed to `take`.
    drain();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The largest resident size of any child of this test so far, in kilobytes.
long PeakChildKilobytes() {
    // RUSAGE_CHILDREN covers children that have ended and been waited for, so a run counts only
    // once it is over. The figure is a maximum and never falls: a small run after a large one
    // leaves it unchanged.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

TEST(TraceTool, PrintsEveryPixelInOrderThenTheWidth) {
    const TraceRun run = Trace({"line", "--x1=10", "--y1=4", "--algo=DDA Algorithm"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The slope is 4 / 10 = 0.4, so y runs 0, 0.4, 0.8, 1.2, 1.6, 2 and so on, which rounds to the
    // rows 0, 0, 1, 1, 2, 2.
    EXPECT_EQ(Joined(run.out),
              "0 0\n1 0\n2 1\n3 1\n4 2\n5 2\n6 2\n7 3\n8 3\n9 4\n10 4\nthickness 1\n");
}

TEST(TraceTool, WarningComesBeforeAnyPixel) {
    const TraceRun run = Trace({"line", "--x1=10", "--y1=20", "--algo=Bresenhams Algorithm"});
    EXPECT_EQ(run.status, 0);
    // Stops the test here when there are too few lines, since the checks below index from both
    // ends.
    ASSERT_GE(run.out.size(), 3u);
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    EXPECT_EQ(run.out.front().rfind("warning", 0), 0u) << run.out.front();
    EXPECT_EQ(run.out[1], "0 0");
    EXPECT_EQ(run.out[run.out.size() - 2], "10 10");  // Bresenham stops short above slope 1
}

TEST(TraceTool, FailureKeepsWhatWasPlottedAndSaysWhatFailed) {
    const TraceRun run = Trace({"line", "--x1=100", "--y1=300"});
    EXPECT_EQ(run.status, 1);
    // The decision value starts at 2 * 300 - 100 = 500 and grows by 2 * 300 - 2 * 100 = 400 a
    // column. At x = 80 it is 500 + 400 * 80 = 32500, which still fits 16 bits; at x = 81 it would
    // be 32900, above 32767.
    EXPECT_EQ(run.err, "error: the decision value p = 32900 left the 16-bit range at x = 81\n");
    ASSERT_EQ(run.out.size(),
              83u);  // the warning (slope 3), the start pixel, columns 1..80, the width
    EXPECT_EQ(run.out[0].rfind("warning", 0), 0u);
    // The warning takes index 0 and the start pixel index 1, so the pixel of column n is at index
    // n + 1.
    EXPECT_EQ(run.out[81], "80 80");
    EXPECT_EQ(run.out.back(), "thickness 1");
}

TEST(TraceTool, WidthAfterTheDrawingIsPrintedAlsoAfterAFailure) {
    const TraceRun run = Trace({"circle", "--x0=abc", "--thickness=4"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "error: X0 'abc' is not a number\n");
    // The even width stays 4 because the drawing failed before a pen was used; the run below shows
    // the same 4 turned into 5 by a drawing that completes.
    EXPECT_EQ(Joined(run.out), "thickness 4\n");

    const TraceRun drawn = Trace({"circle", "--radius=0", "--thickness=4"});
    EXPECT_EQ(drawn.status, 0);
    EXPECT_EQ(drawn.out.back(), "thickness 5");  // the rectangular pen made it odd
}

// The version is this build's, as the package and the desktop program carry it.
TEST(TraceTool, VersionIsTheBuildsAndComesAlone) {
    for (const char* option : {"--version", "-v"}) {
        const TraceRun run = Trace({option});
        EXPECT_EQ(run.status, 0) << option;
        // Compared with the raw output, so an extra empty line would be noticed too; the split
        // lines would hide it.
        EXPECT_EQ(run.raw, std::string("rastrel-trace ") + rastrel::kVersion + "\n") << option;
        EXPECT_EQ(run.err, "") << option;
    }
    // Asked together with a drawing, it still draws nothing.
    const TraceRun run = Trace({"line", "--x1=4", "--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::vector<std::string>{std::string("rastrel-trace ") + rastrel::kVersion});
}

// Status 2 stands for a request that is refused before drawing, such as a bad option or a bad
// scenario file. Status 1 is for a drawing that was started and failed.
TEST(TraceTool, UsageErrorsExitWithTwoAndSayWhatIsWrong) {
    struct Row {
        QStringList args;
        std::string message;  // the first line of standard error
    };
    const std::string anyNumber = "is not a number from -32768 to 32767";
    const std::string width =
        "is not a pen width from -32768 to 15 (1 or less draws one pixel wide)";
    const std::string size = "is not a size from 1x1 to 16384x16384 pixels, such as 640x480";
    const std::string algos =
        "is not one of \"Simple Algorithm\", \"DDA Algorithm\" or \"Bresenhams Algorithm\" (or "
        "simple, dda or bresenham in any case)";
    const std::string pens =
        "is not one of \"Pixel Replication\" or \"Rectangular Pen\" (or replication or rectangular "
        "in any case)";
    // Limits apply after rounding half to even. -32768.6 rounds to -32769 and is refused here,
    // while -32768.5 rounds to -32768 and is accepted as a width in a test below. In the same way
    // 15.5 becomes 16 and is refused, but 15.4999 passes as 15.
    const Row rows[] = {
        {{}, "say which shape to draw: line or circle"},
        {{"square"}, "'square' is not a shape: say line or circle"},
        {{"line", "circle"}, "draw one shape: line or circle"},
        {{"line", "--csv"}, "--csv writes the table of the walk: give it with --steps"},
        {{"circle", "--csv", "--png=unused.png"},
         "--csv writes the table of the walk: give it with --steps"},
        {{"line", "--scenario="}, "--scenario: say which file to draw from"},
        {{"--steps"}, "say which shape to draw: line or circle"},
        // The options are checked before the file is read.
        {{"--scenario=no-such-file.rastrel.json", "--y1=abc"}, "--y1: 'abc' " + anyNumber},
        {{"--scenario=no-such-file.rastrel.json", "square"},
         "'square' is not a shape: say line or circle"},
        {{"line", "--x0"}, "Missing value after '--x0'."},
        {{"line", "--y1=-"}, "--y1: '-' " + anyNumber},
        {{"line", "--y1=32767.5"}, "--y1: '32767.5' " + anyNumber},  // rounds to 32768
        {{"line", "--y1=-32768.6"}, "--y1: '-32768.6' " + anyNumber},
        {{"circle", "--radius=abc"}, "--radius: 'abc' " + anyNumber},
        {{"circle", "--radius=5,0"}, "--radius: '5,0' " + anyNumber},
        {{"circle", "--radius=32768"}, "--radius: '32768' " + anyNumber},
        {{"circle", "--thickness=16"}, "--thickness: '16' " + width},
        {{"circle", "--thickness=15.5"}, "--thickness: '15.5' " + width},  // rounds to 16
        {{"circle", "--thickness=32767"}, "--thickness: '32767' " + width},
        {{"circle", "--thickness=-32769"}, "--thickness: '-32769' " + width},
        {{"circle", "--thickness="}, "--thickness: '' " + width},
        {{"circle", "--canvas=big"}, "--canvas: 'big' " + size},
        {{"circle", "--canvas=16385x1"}, "--canvas: '16385x1' " + size},
        {{"circle", "--canvas=1x16385"}, "--canvas: '1x16385' " + size},
        {{"circle", "--canvas=0x480"}, "--canvas: '0x480' " + size},
        {{"circle", "--canvas=640x0"}, "--canvas: '640x0' " + size},
        {{"circle", "--canvas=+640x480"}, "--canvas: '+640x480' " + size},
        {{"circle", "--canvas=640x-480"}, "--canvas: '640x-480' " + size},
        {{"circle", "--canvas=640x480x2"}, "--canvas: '640x480x2' " + size},
        {{"circle", "--canvas=99999999999x1"}, "--canvas: '99999999999x1' " + size},
        {{"line", "--algo=bresenhams algorithm"}, "--algo: 'bresenhams algorithm' " + algos},
        {{"line", "--algo=Bresenham's"}, "--algo: 'Bresenham's' " + algos},
        {{"line", "--algo="}, "--algo: '' " + algos},
        {{"circle", "--algo=midpoint"}, "--algo: 'midpoint' " + algos},  // checked for circles too
        {{"line", "--pen=rectangular pen"}, "--pen: 'rectangular pen' " + pens},
        {{"line", "--pen=square"}, "--pen: 'square' " + pens},
    };
    for (const Row& r : rows) {
        const TraceRun run = Trace(r.args);
        EXPECT_EQ(run.status, 2) << r.args.join(' ').toStdString();
        // Only the first line is compared, because the usage text follows the message.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "rastrel-trace: " + r.message);
        // The newline in front makes sure that the usage text begins a line of its own after the
        // message.
        EXPECT_NE(run.err.find("\nUsage: "), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << Joined(run.out);
    }
}

TEST(TraceTool, LongAndControlValuesAreShortenedAndEscapedInMessages) {
    // With "--radius=" in front the argument is 131040 bytes long, just under the 128 KiB that
    // Linux allows for a single argument where pages are 4 KiB.
    const QString longText(131031, QChar('7'));
    const TraceRun usage = Trace({"circle", "--radius=" + longText});
    EXPECT_EQ(usage.status, 2);
    // The message shows the first 32 characters and then the length of the whole value.
    EXPECT_EQ(usage.err.substr(0, usage.err.find('\n')),
              "rastrel-trace: --radius: '" + std::string(32, '7') +
                  "... (131031 characters)' is not a number from -32768 to 32767");

    const TraceRun failed = Trace({"line", "--x0=\x1b[31m5"});
    // X0 is kept as typed and turned into a number only when drawing, so a bad one ends with
    // status 1. The --pen value below is checked beforehand and ends with status 2.
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "error: X0 '\\x1b[31m5' is not a number\n");
    // A right-to-left override would turn the rest of the message round.
    const TraceRun turned = Trace({"line", QString("--x0=7") + QChar(0x202e) + "abc"});
    EXPECT_EQ(turned.status, 1);
    EXPECT_EQ(turned.err, "error: X0 '7\\u202eabc' is not a number\n");
    const TraceRun choice = Trace({"line", "--pen=\x1b]0;title\x07"});
    EXPECT_EQ(choice.status, 2);
    // Looks through the whole of standard error for a raw escape byte, not just the message line;
    // the next check then wants the escaped form to be there.
    EXPECT_EQ(choice.err.find('\x1b'), std::string::npos);
    EXPECT_NE(choice.err.find("'\\x1b]0;title\\x07'"), std::string::npos) << choice.err;
}

TEST(TraceTool, NumbersAreReadAsTypedTextAndRoundedHalfToEven) {
    struct Row {
        const char* typed;
        const char* same;  // the whole number it stands for
    };
    // The halves tell the rounding rules apart. Rounding half up would turn 4.5 into 5, and
    // rounding half down would turn 5.5 into 5; only half to even gives 4 and 6. 4.5000001 is no
    // longer a half and goes up to 5.
    const Row rows[] = {
        {"+5", "5"},        {" 5", "5"},  {"5 ", "5"},    {"5.0", "5"},
        {"5.", "5"},        {"5e0", "5"}, {"0.5e1", "5"}, {"4.5", "4"},
        {"4.5000001", "5"}, {"5.5", "6"}, {"3.5", "4"},   {"-2.5", "-2"},
    };
    for (const Row& r : rows) {
        // The expected output comes from a run with the plain whole number, so the test depends on
        // how the text is read and not on which pixels a circle has.
        const TraceRun want = Trace({"circle", QString("--radius=") + r.same});
        const TraceRun run = Trace({"circle", QString("--radius=") + r.typed});
        EXPECT_EQ(run.status, 0) << r.typed;
        EXPECT_EQ(Joined(run.out), Joined(want.out)) << r.typed;
        // Y1 goes through the same comparison, since it is an option of its own and a radius read
        // correctly says nothing about it.
        const TraceRun y1 = Trace({"line", "--x1=10", QString("--y1=") + r.typed});
        EXPECT_EQ(Joined(y1.out), Joined(Trace({"line", "--x1=10", QString("--y1=") + r.same}).out))
            << r.typed;
    }
}

TEST(TraceTool, CoordinatesAreKeptAsTyped) {
    // X0 0.5 stays a fraction: the columns are 0.5, 1.5, ... and round half to even.
    const TraceRun typed =
        Trace({"line", "--x0=0.5", "--x1=4.5", "--y0=0", "--y1=4", "--algo=Simple Algorithm"});
    // The columns 0.5, 1.5, 2.5, 3.5 and 4.5 round to 0, 2, 2, 4 and 4, so 1 and 3 are missing
    // while 2 and 4 come twice. The slope is 4 / (4.5 - 0.5) = 1, which gives the rows 0 to 4. Had
    // X0 been rounded on input, the columns would follow one another without gaps.
    EXPECT_EQ(Joined(typed.out), "0 0\n2 1\n2 2\n4 3\n4 4\nthickness 1\n");
}

TEST(TraceTool, AcceptsEveryWidthTheProgramCanHold) {
    struct Row {
        const char* typed;
        std::size_t pixels;  // plotted by a circle of radius 0: its 8 images and their pens
        const char* after;   // the width after the drawing (the square pen makes it odd)
    };
    // A circle of radius 0 plots its centre 8 times, and a pen wider than 1 adds a square of width
    // x width pixels for each: width 15 gives 8 * (1 + 225) = 1808. Widths of 1 or less add
    // nothing and are left as they are, negative ones included.
    const Row rows[] = {
        {"15", 8 * (1 + 15 * 15), "thickness 15"},
        {"14.5", 8 * (1 + 15 * 15), "thickness 15"},  // 14, made odd
        {"15.4999", 8 * (1 + 15 * 15), "thickness 15"},
        {" +2.5", 8 * (1 + 3 * 3), "thickness 3"},  // 2, made odd
        {"1", 8, "thickness 1"},
        {"0", 8, "thickness 0"},
        {"-1", 8, "thickness -1"},
        {"-32768.5", 8, "thickness -32768"},
    };
    for (const Row& r : rows) {
        const TraceRun run = Trace({"circle", "--radius=0", QString("--thickness=") + r.typed});
        EXPECT_EQ(run.status, 0) << r.typed << ": " << run.err;
        // One line more than the pixels, for the width. It has to be an ASSERT because the loop
        // below reads the first 8 lines.
        ASSERT_EQ(run.out.size(), r.pixels + 1) << r.typed;
        EXPECT_EQ(run.out.back(), r.after) << r.typed;
        // The circle's own 8 pixels come first, before the squares of the pen.
        for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(run.out[i], "0 0") << r.typed;
    }
    // Width 15: the square of the first image spans -7..7 both ways, column by column.
    const TraceRun widest = Trace({"circle", "--radius=0", "--thickness=15"});
    ASSERT_GT(widest.out.size(), 8u + 225u);
    EXPECT_EQ(widest.out[8], "-7 -7");
    // y runs fastest, so entry 15 * c + r of the square is (-7 + c, -7 + r). Here c = 0 and r = 14
    // give the end of the first column; entry 15 starts the next one and entry 224 is the last of
    // the 225.
    EXPECT_EQ(widest.out[8 + 14], "-7 7");
    EXPECT_EQ(widest.out[8 + 15], "-6 -7");
    EXPECT_EQ(widest.out[8 + 224], "7 7");
}

TEST(TraceTool, ChoicesByCaptionOrShortFormInAnyCase) {
    // The widest line: Simple draws it whole, DDA's step counter and
    // Bresenham's decision value overflow at different places.
    const QStringList widest = {"line", "--x0=-32768", "--x1=32767", "--y1=0"};
    // A short line with a thick pen: the pens add different pixels.
    const QStringList thick = {"line", "--x1=7", "--y1=3", "--thickness=4"};
    struct Row {
        const QStringList* line;
        const char* option;
        const char* caption;
        std::vector<const char*> others;
    };
    // The rows point at the two lists above instead of copying them, so those lists must outlive
    // the table. The order matters as well: the checks after the loop take entries 0 to 2 as the
    // algorithms and 3 and 4 as the pens.
    const Row rows[] = {
        {&widest, "--algo", "Simple Algorithm", {"simple", "SIMPLE", "Simple"}},
        {&widest, "--algo", "DDA Algorithm", {"dda", "DDA", "dDa"}},
        {&widest, "--algo", "Bresenhams Algorithm", {"bresenham", "BRESENHAM"}},
        {&thick, "--pen", "Pixel Replication", {"replication", "Replication"}},
        {&thick, "--pen", "Rectangular Pen", {"rectangular", "RECTANGULAR"}},
    };
    // Status, messages and output go into one text, so a single comparison covers a difference in
    // any of them.
    const auto drawn = [](const QStringList& args) {
        const TraceRun run = Trace(args);
        return std::to_string(run.status) + "\n" + run.err + Joined(run.out);
    };
    std::vector<std::string> seen;
    for (const Row& r : rows) {
        // The run with the full caption sets the result that the short forms of the same row must
        // repeat.
        seen.push_back(drawn(*r.line + QStringList{QString(r.option) + "=" + r.caption}));
        for (const char* other : r.others)
            EXPECT_EQ(drawn(*r.line + QStringList{QString(r.option) + "=" + other}), seen.back())
                << other;
    }
    // Without these checks the comparisons above would prove little: if two algorithms drew the
    // line alike, a short form that chose the wrong one would still pass.
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = i + 1; j < 3; ++j) EXPECT_NE(seen[i], seen[j]) << i << " " << j;
    EXPECT_NE(seen[3], seen[4]);
}

TEST(TraceTool, CanvasUpToTheLargestSide) {
    // The largest side accepted in either direction and the smallest canvas; 16385 and 0 are
    // refused in the test of usage errors.
    for (const char* size : {"16384x1", "1x16384", "1x1"}) {
        const TraceRun run = Trace({"circle", "--radius=0", QString("--canvas=") + size});
        EXPECT_EQ(run.status, 0) << size << ": " << run.err;
        // The width line last; a run that prints nothing fails here, not in back().
        ASSERT_FALSE(run.out.empty()) << size << ": " << run.err;
        EXPECT_EQ(run.out.back(), "thickness 1") << size;
    }
}

TEST(TraceTool, StepsTableFollowsTheWalk) {
    const TraceRun run = Trace({"circle", "--radius=5", "--steps"});
    EXPECT_EQ(run.status, 0);
    // An ASSERT, because the checks below read lines up to index 4.
    ASSERT_EQ(run.out.size(), 7u) << Joined(run.out);  // header, start, 4 steps, width
    EXPECT_NE(run.out[0].find("p tested"), std::string::npos);
    // The start value of the decision is 5/4 - radius, here 1.25 - 5 = -3.75.
    EXPECT_NE(run.out[1].find("-3.75"), std::string::npos);
    for (const char* expected : {"(0, 5)", "(1, 5)", "(2, 5)", "(3, 4)", "(4, 3)"}) {
        const std::string all = Joined(run.out);
        EXPECT_NE(all.find(expected), std::string::npos) << expected;
    }
    // After the header and the start row, index 4 is the step to x = 3. That is where y drops from
    // 5 to 4, so the branch taken must be the one for p >= 0.
    EXPECT_NE(run.out[4].find("p >= 0"), std::string::npos) << run.out[4];
}

TEST(TraceTool, PngShowsTheDrawingOnTheCanvasWithItsAxes) {
    QTemporaryDir dir;
    const QString file = dir.filePath("circle.png");
    const TraceRun run = Trace({"circle", "--radius=20", "--canvas=101x61", "--png=" + file});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(file);
    // A missing or unreadable file gives a null image of size 0 x 0, so this check also stops the
    // test before pixels are read from nothing.
    ASSERT_EQ(image.size(), QSize(101, 61));
    // Origin (50.5, 30.5): the pixel that contains it is (50, 30).
    EXPECT_EQ(image.pixel(50, 30), qRgb(0, 0, 0));            // axes cross
    EXPECT_EQ(image.pixel(50, 30 - 20), qRgb(0, 0, 0));       // top of the circle, on the axis
    // On the diagonal x and y are both 20 / sqrt(2), about 14.1, which gives the point (14, 14).
    // It lies off both axes, so black here can only come from the circle; the point above would be
    // black from the axis alone.
    EXPECT_EQ(image.pixel(50 + 14, 30 - 14), qRgb(0, 0, 0));  // near the diagonal
    EXPECT_EQ(image.pixel(3, 3), qRgb(224, 224, 224));        // background
}

TEST(TraceTool, PrintsPixelsAsTheyAreDrawnWithoutCollectingThem) {
    // Each test runs in a process of its own: a small drawing first sets the
    // base that the peak of the large one is measured against.
    ASSERT_EQ(Trace({"circle", "--radius=1"}).status, 0);
    const long base = PeakChildKilobytes();

    // 65521 columns, each its own pixel and a 15 x 15 square: 14.8 million
    // pixels, 118 MB if they were kept as pairs of floats.
    constexpr int kFrom = -32760, kTo = 32760, kHalf = 7;
    // These variables are the position in the expected output. It is worked out line by line, so
    // the test does not hold millions of lines either.
    int column = kFrom, i = 0, j = 0;  // the pixel expected next: the column's own, then (i, j)
    // `own` is true while the next line is the column's own pixel and false within its square.
    // `ended` is set once the width line was due.
    bool own = true, ended = false;
    long lines = 0, wrong = 0;
    std::string firstWrong;
    char buffer[32];
    // Writes into the shared buffer and returns a view of it, so a result lasts only until the
    // next call. The two numbers get at most 12 characters each and the space one, 25 in all,
    // which fits the 32.
    const auto pixel = [&](int x, int y) {
        char* end = std::to_chars(buffer, buffer + 12, x).ptr;
        *end++ = ' ';
        end = std::to_chars(end, end + 12, y).ptr;
        return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
    };
    // Compares one line of output and moves on to the next expected one. Column -32760 starts with
    // "-32760 0", then its square runs from (-32767, -7) to (-32753, 7) with y fastest, and after
    // that comes column -32759.
    const auto expect = [&](std::string_view got) {
        ++lines;
        std::string_view want;
        // Past the last column exactly one width line is due. Lines after it are compared with a
        // text that the tool does not print, so they count as wrong.
        if (column > kTo) {
            want = ended ? "(nothing more)" : "thickness 15";
            ended = true;
        } else if (own) {
            want = pixel(column, 0);
            own = false, i = column - kHalf, j = -kHalf;
        } else {
            want = pixel(i, j);
            // One step up in the square; past its top row j goes back to the bottom and i moves
            // one column right.
            if (++j > kHalf) j = -kHalf, ++i;
            // The square is complete once i has passed its right edge, and the next line is then
            // the following column's own pixel.
            if (i > column + kHalf) own = true, ++column;
        }
        // Only the first mismatch is described, because a lost or doubled line puts the lines
        // after it out of step as well.
        if (got != want && wrong++ == 0)
            firstWrong = "line " + std::to_string(lines) + ": '" + std::string(got) + "', not '" +
                         std::string(want) + "'";
    };
    const int status = TraceStreamed({"line", "--x0=-32760", "--x1=32760", "--y1=0",
                                      "--thickness=15", "--pen=rectangular", "--algo=simple"},
                                     expect);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(wrong, 0) << firstWrong;
    // Catches output that stops early: its lines could all be right and `wrong` would stay 0.
    EXPECT_TRUE(ended);
    // Each of the 65521 columns gives 1 + 15 * 15 = 226 lines, and the width adds one: 14807747 in
    // all.
    EXPECT_EQ(lines, 65521L * 226 + 1);
    // The figures are in kilobytes, so the bound is 40 MB above the small drawing. The pixels kept
    // in memory would take about three times that.
    EXPECT_LT(PeakChildKilobytes() - base, 40 * 1024) << "base " << base << " kB";
}

TEST(TraceTool, SaysOutOfMemoryWhenTheCanvasCannotBeMade) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#else
    QProcess process;
    // The modifier runs in the child before the tool starts there, so the limit applies to the
    // tool and not to this test.
    process.setChildProcessModifier([] {
        // 16384 x 16384 pixels of 4 bytes come to 1 GiB, so the request fails whatever memory the
        // machine has.
        const rlimit limit{300L << 20, 300L << 20};  // 300 MB of address space; the canvas is 1 GB
        setrlimit(RLIMIT_AS, &limit);
    });
    process.start(RASTREL_TRACE_PATH, {"circle", "--canvas=16384x16384", "--png=unused.png"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(process.readAllStandardError().toStdString(),
              "error: out of memory for a canvas of 16384x16384 pixels\n");
    // The canvas has to fail before the first pixel is printed, so standard output is empty.
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
#endif
}

using Rows = std::vector<std::vector<std::string>>;

// The --steps table as printed: each line cut at " | " and trimmed, the
// columns with no name left out, the warning and width lines skipped.
Rows PrintedTable(const std::vector<std::string>& lines) {
    Rows rows;
    // Filled from the first line kept, which is the header: one flag per column, true when the
    // column has a name.
    std::vector<bool> named;
    for (const std::string& line : lines) {
        // Skipped before the header is looked for, since a warning may come first and would
        // otherwise be taken for it.
        if (line.rfind("warning: ", 0) == 0 || line.rfind("thickness ", 0) == 0) continue;
        std::vector<std::string> fields;
        for (std::size_t at = 0, k = 0;; ++k) {
            const std::size_t bar = line.find(" | ", at);
            // For the last field `bar` is npos, and passing it on as the length takes the rest of
            // the line.
            std::string f = line.substr(at, bar == std::string::npos ? bar : bar - at);
            // For a field of blanks find_first_not_of gives npos and the erase empties it. The
            // next line then gets npos + 1, which wraps to 0, and erases from the start of an
            // empty text, so blank cells need no case of their own.
            f.erase(0, f.find_first_not_of(' '));
            f.erase(f.find_last_not_of(' ') + 1);
            // `rows` is still empty only while the header is being cut, so the flags are set by
            // that line alone.
            if (rows.empty()) named.push_back(!f.empty());
            // The flags select by position. Cells beyond the header's columns are dropped together
            // with those under an empty name.
            if (k < named.size() && named[k]) fields.push_back(f);
            if (bar == std::string::npos) break;
            at = bar + 3;
        }
        rows.push_back(fields);
    }
    return rows;
}

// Goes through the project's own reader, which undoes quoting and row ends. Whether the text
// itself is written correctly is checked apart, on the raw output.
Rows CsvRows(const std::string& text) {
    std::istringstream in(text);
    return rastrel::inspect::ReadCsv(in);
}

// With --csv the warning is expected on standard error, which leaves standard output to the table
// alone. The newline belongs to it because standard error is compared whole.
const std::string kWarning = "warning: Value of m < 0 or > 1 / May Not Work Properly!!!\n";

TEST(TraceTool, CsvIsTheStepsTableCellForCell) {
    struct Row {
        QStringList args;
        std::string err;  // standard error of the CSV run
    };
    const Row rows[] = {
        {{"line", "--x1=10", "--y1=4", "--algo=simple"}, ""},
        {{"line", "--x0=0.5", "--x1=7.5", "--y1=3", "--algo=dda"}, ""},  // fractional columns
        {{"line", "--x1=10", "--y1=4", "--algo=bresenham"}, ""},
        {{"line", "--x1=4", "--y1=9", "--algo=bresenham"}, kWarning},  // steep: the warning
        {{"line", "--x1=-6", "--y1=2", "--algo=dda"}, kWarning},       // leftwards
        {{"circle", "--radius=12", "--x0=3", "--thickness=3"}, ""},
        {{"circle", "--radius=0"}, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.args.join(' ').toStdString());
        const TraceRun text = Trace(r.args + QStringList{"--steps"});
        const TraceRun csv = Trace(r.args + QStringList{"--steps", "--csv"});
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(csv.status, 0);
        EXPECT_EQ(csv.err, r.err);
        const Rows table = PrintedTable(text.out);
        // At least the header and one row, so that two empty tables cannot pass as equal.
        ASSERT_GE(table.size(), 2u);
        EXPECT_EQ(CsvRows(csv.raw), table);  // nothing else on standard output
    }
    // The text as written: CRLF row ends, the points quoted for their comma.
    const TraceRun csv = Trace({"line", "--x1=3", "--y1=1", "--steps", "--csv"});
    // Compared byte for byte, since the reader used above would hide the row ends and quotes. The
    // decision value starts at 2 * 1 - 3 = -1, adds 2 when negative to give 1, adds 2 - 6 = -4 to
    // give -3, and adds 2 again to give -1. The start row has no test, so two of its cells are
    // empty.
    EXPECT_EQ(csv.raw,
              "x,p tested,branch,p after,point\r\n"
              "0,,,-1,\"(0, 0)\"\r\n"
              "1,-1,p < 0,1,\"(1, 0)\"\r\n"
              "2,1,p >= 0,-3,\"(2, 1)\"\r\n"
              "3,-3,p < 0,-1,\"(3, 1)\"\r\n");
}

TEST(TraceTool, CsvAfterAFailureHoldsTheRowsBeforeIt) {
    struct Row {
        QStringList args;
        std::size_t rows;  // header included
        std::string lastPoint;
        std::string err;
    };
    // The line computes rows for x = 0 to 80, which are 81, and the header makes 82. The circle
    // fails on its centre before a first row, so only the header is left and its last cell is the
    // column's name.
    const Row rows[] = {
        {{"line", "--x1=100", "--y1=300"},
         82,  // x = 0 to 80
         "(80, 80)",
         kWarning + "error: the decision value p = 32900 left the 16-bit range at x = 81\n"},
        {{"circle", "--x0=abc"}, 1, "(x, y) plotted", "error: X0 'abc' is not a number\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.args.join(' ').toStdString());
        const TraceRun csv = Trace(r.args + QStringList{"--steps", "--csv"});
        EXPECT_EQ(csv.status, 1);
        EXPECT_EQ(csv.err, r.err);
        const Rows read = CsvRows(csv.raw);
        ASSERT_EQ(read.size(), r.rows);
        // The last cell of the last row shows where the table broke off.
        EXPECT_EQ(read.back().back(), r.lastPoint);
        const TraceRun text = Trace(r.args + QStringList{"--steps"});
        EXPECT_EQ(text.status, 1);
        // The text table is compared only when the walk got as far as a row.
        if (r.rows > 1) {
            EXPECT_EQ(read, PrintedTable(text.out));
        }
    }
}

// A folder to run the tool in, with scenario files written into it.
struct ScenarioFolder {
    // Deletes the folder and the files in it when the struct goes, so it must live until the last
    // run has ended.
    QTemporaryDir dir;

    // Writes `fields` (JSON members, without the braces) after the format
    // and version; gives the file's name.
    QString Write(const QString& name, const QString& fields) const {
        // The opening brace stays open here and is closed when the text is written. Fields of
        // "radius": 3 therefore end up as a third member after the format and the version.
        QString text = R"({"format": "rastrel-scenario", "version": 1)";
        if (!fields.isEmpty()) text += ", " + fields;
        return WriteText(name, text + "}");
    }
    QString WriteText(const QString& name, const QString& text) const {
        QFile file(dir.filePath(name));
        // Creates the folders in front of the name, which a name such as "week/v2.rastrel.json"
        // needs; for a plain name the folder is already there.
        EXPECT_TRUE(QDir(dir.path()).mkpath(QFileInfo(file).path()));
        // Opening for writing empties an existing file, so a test may use one name again for row
        // after row.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        // The name is returned as given and not as a full path. It works because Run starts the
        // tool in this folder, and it keeps the random folder name out of the messages. The file
        // is closed, and its content written out, as the function returns.
        return name;
    }
    TraceRun Run(const QStringList& args) const { return Trace(args, dir.path()); }
};

// The raw output is used here, so two runs count as alike only if they match to the byte, with the
// same status and messages.
std::string Outcome(const TraceRun& run) {
    return std::to_string(run.status) + "\n" + run.err + run.raw;
}

TEST(TraceTool, ScenarioDrawsAsTheSameOptionsGivenDirectly) {
    const ScenarioFolder folder;
    struct Row {
        QString fields;
        QStringList same;
    };
    // Coordinates may be texts or numbers in the file, and a text keeps its spaces, as in " 3 ".
    // Options not named in a row take their defaults in both runs.
    const Row rows[] = {
        {R"("shape": "line", "x0": "-12.5", "y0": " 3 ", "x1": "40", "y1": 17, "thickness": 4,
            "algorithm": "DDA Algorithm", "pen": "Pixel Replication")",
         {"line", "--x0=-12.5", "--y0= 3 ", "--x1=40", "--y1=17", "--thickness=4", "--algo=dda",
          "--pen=replication"}},
        {R"("shape": "line", "x0": -7, "x1": 20, "y1": 60, "algorithm": "Bresenhams Algorithm")",
         {"line", "--x0=-7", "--x1=20", "--y1=60"}},  // steep: the warning too
        {R"("shape": "circle", "x0": 3, "y0": "-2", "radius": 6, "thickness": 2,
            "pen": "Rectangular Pen")",
         {"circle", "--x0=3", "--y0=-2", "--radius=6", "--thickness=2"}},
        {R"("radius": 3)", {"circle", "--radius=3"}},               // the shape left out: a circle
        {R"("shape": "line", "x0": "abc")", {"line", "--x0=abc"}},  // fails as it draws
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fields.toStdString());
        const QString file = folder.Write("case.rastrel.json", r.fields);
        for (const QStringList& extra : {QStringList{}, QStringList{"--steps"}}) {
            const TraceRun direct = folder.Run(r.same + extra);
            // Two runs that both print nothing would be equal without proving anything. The row
            // that fails on "abc" passes this too, as the width is printed after a failure.
            ASSERT_FALSE(direct.out.empty());
            EXPECT_EQ(Outcome(folder.Run(QStringList{"--scenario=" + file} + extra)),
                      Outcome(direct));
        }
    }
}

TEST(TraceTool, ShapeArgumentAndOptionsOverrideTheScenario) {
    const ScenarioFolder folder;
    // The file holds values for both shapes: the radius plays no part while it draws a line, but
    // is used once the argument asks for a circle.
    const QString file =
        folder.Write("lecture.rastrel.json",
                     R"("shape": "line", "x0": "2", "y0": 1, "x1": 9, "y1": 4, "radius": 4,
           "algorithm": "Simple Algorithm", "thickness": 3, "pen": "Pixel Replication")");
    const QString scenario = "--scenario=" + file;
    struct Row {
        QStringList args;
        QStringList same;
    };
    // What is given on the command line wins over the file, and the file over the defaults. Some
    // direct commands leave out an overridden value, such as --y0=0, because it is the default; a
    // value of the file that got through would then show as a difference.
    const Row rows[] = {
        {{scenario},
         {"line", "--x0=2", "--y0=1", "--x1=9", "--y1=4", "--algo=simple", "--thickness=3",
          "--pen=replication"}},
        {{"circle", scenario},  // about the file's centre, with its radius and pen
         {"circle", "--x0=2", "--y0=1", "--radius=4", "--thickness=3", "--pen=replication"}},
        {{scenario, "line"},
         {"line", "--x0=2", "--y0=1", "--x1=9", "--y1=4", "--algo=simple", "--thickness=3",
          "--pen=replication"}},
        {{scenario, "--x0=-3", "--y1=0", "--algo=bresenham", "--thickness=1"},
         {"line", "--x0=-3", "--y0=1", "--x1=9", "--y1=0", "--algo=bresenham"}},
        {{scenario, "--x1=5", "--y0=0", "--pen=rectangular"},
         {"line", "--x0=2", "--x1=5", "--y1=4", "--algo=simple", "--thickness=3"}},
        {{"circle", scenario, "--radius=1", "--x0=0", "--y0=0", "--thickness=0"},
         {"circle", "--radius=1", "--thickness=0"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.args.join(' ').toStdString());
        const TraceRun direct = folder.Run(r.same);
        // Makes sure that the reference run drew something, since two runs failing in the same way
        // would also be equal.
        ASSERT_EQ(direct.status, 0) << direct.err;
        EXPECT_EQ(Outcome(folder.Run(r.args)), Outcome(direct));
    }
}

TEST(TraceTool, PngTakesTheScenarioColours) {
    const ScenarioFolder folder;
    const QString file = folder.Write(
        "colours.rastrel.json", R"("radius": 5, "background": "#102030", "drawing": "#FFee00")");
    const TraceRun run = folder.Run({"--scenario=" + file, "--canvas=21x21", "--png=c.png"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(folder.dir.filePath("c.png"));
    ASSERT_EQ(image.size(), QSize(21, 21));
    // Origin (10.5, 10.5) in pixel (10, 10); the circle's point (3, 4) at (13, 6).
    EXPECT_EQ(image.pixel(13, 6), qRgb(0xff, 0xee, 0x00));
    EXPECT_EQ(image.pixel(13, 7), qRgb(0x10, 0x20, 0x30));  // inside, off the curve
    EXPECT_EQ(image.pixel(1, 1), qRgb(0x10, 0x20, 0x30));
    // Row 1 is 9 above the origin and the radius is 5, so this pixel is on the axis and clear of
    // the circle. The pixel checked next is the same distance to the left.
    EXPECT_EQ(image.pixel(10, 1), qRgb(0, 0, 0));  // the axes stay black
    EXPECT_EQ(image.pixel(1, 10), qRgb(0, 0, 0));
}

TEST(TraceTool, ABadScenarioFileIsNamedAndNothingIsDrawn) {
    const ScenarioFolder folder;
    // 36 characters, and 52 with the file's name behind it: too long to show as a path, while the
    // name alone is short enough.
    const QString longFolder = "a-folder-with-the-handouts-of-week-3";
    const QString longName = QString(36, 'w') + ".rastrel.json";  // 49 characters
    struct Row {
        QString file;  // as given; written unless `text` is null
        QString text;
        std::string err;  // the whole of standard error, or its start without a line end
    };
    const QString version2 = R"({"format": "rastrel-scenario", "version": 2})";
    const Row rows[] = {
        {"missing.rastrel.json",
         {},
         "error: missing.rastrel.json: cannot be read: No such file or directory\n"},
        {"broken.rastrel.json", R"({"format": )",
         "error: broken.rastrel.json: is not JSON: "},  // then the parser's own words
        {"other.rastrel.json", R"({"format": "slides", "version": 1})",
         "error: other.rastrel.json: \"format\" is the text \"slides\", not "
         "\"rastrel-scenario\"\n"},
        {"v2.rastrel.json", version2,
         "error: v2.rastrel.json: is version 2; this program reads version 1\n"},
        {"type.rastrel.json", R"({"format": "rastrel-scenario", "version": 1, "radius": 2.5})",
         "error: type.rastrel.json: \"radius\" must be a whole number from -32768 to 32767, not "
         "2.5\n"},
        {"colour.rastrel.json",
         R"({"format": "rastrel-scenario", "version": 1, "background": "x\u202e"})",
         "error: colour.rastrel.json: \"background\" is \"x\\u202e\"; it must be a colour written "
         "#rrggbb\n"},
        {"pen.rastrel.json",
         R"({"format": "rastrel-scenario", "version": 1, "pen": "\u001b[2Jsquare"})",
         "error: pen.rastrel.json: \"pen\" is \"\\x1b[2Jsquare\"; it must be \"Pixel "
         "Replication\" or \"Rectangular Pen\"\n"},
        // A path too long to show is shown by the file's own name...
        {longFolder + "/v2.rastrel.json", version2,
         "error: v2.rastrel.json: is version 2; this program reads version 1\n"},
        // ...and a name too long is shortened.
        {longName, version2,
         "error: " + std::string(32, 'w') +
             "... (49 characters): is version 2; this program "
             "reads version 1\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file.toStdString());
        // A null text means that no file is written, as for the missing one; an empty text would
        // still create a file.
        if (!r.text.isNull()) folder.WriteText(r.file, r.text);
        // The second run asks for a shape, a table and a picture as well, to show that none of
        // them is begun when the file is bad.
        for (const QStringList& args :
             {QStringList{"--scenario=" + r.file},
              QStringList{"line", "--steps", "--csv", "--png=p.png", "--scenario=" + r.file}}) {
            const TraceRun run = folder.Run(args);
            EXPECT_EQ(run.status, 2);
            // An expected text without a line end is compared as a prefix, because the parser's
            // own words after it are not fixed by this test.
            const bool whole = r.err.back() == '\n';
            EXPECT_EQ(whole ? run.err : run.err.substr(0, r.err.size()), r.err);
            // One newline means a message of a single line. Bad options also end with status 2,
            // but have the usage text after the message; a bad file must not.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            EXPECT_EQ(run.raw, "");
            EXPECT_FALSE(QFile::exists(folder.dir.filePath("p.png")));
        }
    }
}

}  // namespace
