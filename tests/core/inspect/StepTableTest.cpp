// The step table against what rastrel-trace --steps prints, the step
// descriptions, and the CSV writer and reader.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "InspectRig.h"
#include "inspect/StepTable.h"

namespace rastrel {
namespace {

using inspect::Recording;
using inspect::Shape;
using test::Scene;
using Rows = std::vector<std::vector<std::string>>;

using TraceCase = test::DrawingCase;

// Single quotes keep a value with spaces as one shell word. A value holding a single quote itself
// would end the quoting early.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// The trace's table, each line cut at " | " and trimmed, without the
// warning and width lines.
Rows TraceSteps(const TraceCase& c) {
    // Runs the trace tool through the shell with the case's values as options, then cuts its
    // output into rows of fields. Line and circle take different options, so the second half of
    // the command depends on the shape.
    std::string cmd = std::string(RASTREL_TRACE_PATH) +
                      (c.shape == Shape::Line ? " line" : " circle") +
                      " --steps --x0=" + Quoted(c.x0) + " --y0=" + Quoted(c.y0) +
                      " --thickness=" + std::to_string(c.thickness) + " --pen=" + Quoted(c.pen);
    cmd += c.shape == Shape::Line ? " --x1=" + Quoted(c.x1) + " --y1=" + std::to_string(c.y1) +
                                        " --algo=" + Quoted(c.algo)
                                  : " --radius=" + std::to_string(c.radius);
    FILE* pipe = popen((cmd + " 2>/dev/null").c_str(), "r");
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    // The code therefore goes on with a null pipe, and the checks on pipe below lead to an empty
    // table.
    EXPECT_NE(pipe, nullptr);
    std::string out;
    // ch is an int so that EOF stays distinct from the byte 0xFF.
    for (int ch; pipe && (ch = std::fgetc(pipe)) != EOF;) out += static_cast<char>(ch);
    if (pipe) pclose(pipe);
    Rows rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 can match at the start of the line alone, which makes it a prefix
        // test.
        if (line.rfind("warning:", 0) == 0 || line.rfind("thickness ", 0) == 0) continue;
        std::vector<std::string> fields;
        for (std::size_t at = 0;;) {
            const std::size_t bar = line.find(" | ", at);
            std::string f =
                line.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
            // A blank field works too: nothing is found, so the whole field is erased. The next
            // line then finds nothing either, and npos + 1 wraps to 0, a valid position in an
            // empty string.
            f.erase(0, f.find_first_not_of(' '));
            f.erase(f.find_last_not_of(' ') + 1);
            fields.push_back(f);
            // The last field has no bar after it, so it is stored before the loop ends.
            if (bar == std::string::npos) break;
            at = bar + 3;
        }
        rows.push_back(fields);
    }
    return rows;
}

// The scene and its canvas are gone on return; the tables and descriptions are made from the
// recording alone.
Recording RecordCase(const TraceCase& c) {
    Scene s;
    s.Draw(c);
    return s.Record(c.shape);
}

// The table without its last column, the pixels.
Rows TableOf(const Recording& rec) {
    Rows rows;
    std::vector<std::string> head = inspect::StepColumns(rec.table);
    // Makes sure that the column dropped here, and from the rows below, really is the pixels.
    EXPECT_EQ(head.back(), inspect::kPixelsColumn);
    head.pop_back();
    rows.push_back(head);
    for (std::size_t k = 0; k < rec.steps.size(); ++k) {
        // The trace prints no row for a step that failed, so the table leaves it out as well.
        if (rec.steps[k].failed) continue;
        std::vector<std::string> cells = inspect::StepCells(rec, k);
        cells.pop_back();
        rows.push_back(cells);
    }
    return rows;
}

// Drops the trace's empty columns (the direct line table has two).
Rows WithoutEmptyColumns(Rows rows) {
    if (rows.empty()) return rows;
    // A copy, because the first row the loop shortens is the header itself. Through a reference,
    // later rows would be tested against the shortened header, with the wrong columns.
    const std::vector<std::string> head = rows[0];
    for (auto& row : rows) {
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < row.size(); ++i)
            if (!head[i].empty()) kept.push_back(row[i]);
        row = kept;
    }
    return rows;
}

TEST(StepTable, HasTheTracesColumnsAndValues) {
    if (std::string(RASTREL_TRACE_PATH).empty()) GTEST_SKIP() << "built without the trace tool";
    const std::string pr = choice::kPixelReplication, rect = choice::kRectangularPen;
    const TraceCase cases[] = {
        {Shape::Line, "0", "0", "10", 4, 0, choice::kSimple, 1, rect},
        {Shape::Line, "0", "0", "10", 4, 0, choice::kDDA, 1, rect},
        {Shape::Line, "0", "0", "10", 4, 0, choice::kBresenham, 1, rect},
        {Shape::Line, "0", "0", "22", 15, 0, choice::kDDA, 3, pr},
        {Shape::Line, "0.5", "0", "4.5", 4, 0, choice::kSimple, 1, rect},
        {Shape::Line, "-3", "2", "5", -4, 0, choice::kBresenham, 2, rect},    // slope below 0
        {Shape::Line, "0", "0", "100", 300, 0, choice::kBresenham, 1, rect},  // stops at x = 81
        {Shape::Circle, "0", "0", "", 0, 5, "", 1, rect},
        {Shape::Circle, "2.5", "-1", "", 0, 10, "", 4, rect},
        {Shape::Circle, "0", "0", "", 0, 0, "", 1, pr},
    };
    for (const TraceCase& c : cases) {
        SCOPED_TRACE((c.shape == Shape::Line
                          ? "line to " + c.x1 + ", " + std::to_string(c.y1) + " " + c.algo
                          : "circle r " + std::to_string(c.radius)) +
                     " from " + c.x0);
        const Rows trace = WithoutEmptyColumns(TraceSteps(c));
        const Recording rec = RecordCase(c);
        // Rules out a tool that printed nothing or just a header, so that at least one step is
        // compared.
        ASSERT_GT(trace.size(), 1u);
        // The recording's table is checked in two forms, built here from the cells and as
        // TraceTable gives it.
        EXPECT_EQ(TableOf(rec), trace);
        EXPECT_EQ(inspect::TraceTable(rec), trace);
    }
}

TEST(StepTable, CellsAndDescriptionsOfHandCheckedSteps) {
    const std::string rect = choice::kRectangularPen;
    struct Row {
        TraceCase c;
        std::size_t step;
        std::vector<std::string> cells;
        std::string description;
    };
    // For (0, 0)-(10, 4), p starts at 2 * 4 - 10 = -2; E adds 8 and NE adds 2 * (4 - 10) = -12,
    // giving -2, 6, -6. The circle starts at 1.25 - 5 = -3.75, gains 3 and 5 to reach 4.25, and SE
    // from (2, 5) adds 4 - 10 + 5 = -1, giving 3.25. A step's p after is the next step's p tested.
    const Row rows[] = {
        {{Shape::Line, "0", "0", "10", 4, 0, choice::kBresenham, 1, rect},
         0,
         {"0", "", "", "-2", "(0, 0)", "(0, 0)"},
         "step 0: start, plotted (0, 0)"},
        {{Shape::Line, "0", "0", "10", 4, 0, choice::kBresenham, 1, rect},
         1,
         {"1", "-2", "p < 0", "6", "(1, 0)", "(1, 0)"},
         "step 1: p = -2, chose E, plotted (1, 0)"},
        {{Shape::Line, "0", "0", "10", 4, 0, choice::kBresenham, 1, rect},
         2,
         {"2", "6", "p >= 0", "-6", "(2, 1)", "(2, 1)"},
         "step 2: p = 6, chose NE, plotted (2, 1)"},
        // A tie, p = 0, goes up: NE, not E.
        {{Shape::Line, "0", "0", "4", 2, 0, choice::kBresenham, 1, rect},
         1,
         {"1", "0", "p >= 0", "-4", "(1, 1)", "(1, 1)"},
         "step 1: p = 0, chose NE, plotted (1, 1)"},
        {{Shape::Line, "0", "0", "10", 4, 0, choice::kDDA, 1, rect},
         2,
         {"2", "0.8", "(2, 1)", "(2, 1)"},
         "step 2: exact y = 0.8, rounded to 1, plotted (2, 1)"},
        {{Shape::Line, "0", "0", "3", 0, 0, choice::kSimple, 3, choice::kPixelReplication},
         1,
         {"1", "0", "(1, 0)", "(1, 0), + 2 pen pixels"},
         "step 1: exact y = 0, rounded to 0, plotted (1, 0), + 2 pen pixels"},
        {{Shape::Circle, "0", "0", "", 0, 5, "", 1, rect},
         3,
         {"3", "4.25", "p >= 0", "3.25", "(3, 4)",
          "(3, 4) (4, 3) (4, -3) (3, -4) (-3, -4) (-4, -3) (-4, 3) (-3, 4)"},
         "step 3: p = 4.25, chose SE, plotted (3, 4) (4, 3) (4, -3) (3, -4) (-3, -4) (-4, -3) (-4, "
         "3) (-3, 4)"},
        {{Shape::Line, "0", "0", "100", 300, 0, choice::kBresenham, 1, rect},
         81,
         {"", "", "", "", "", ""},
         "step 81: stopped: the decision value p = 32900 left the 16-bit range at x = 81"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.description);
        const Recording rec = RecordCase(r.c);
        // Guards the index: a recording shorter than expected fails here instead of being read
        // past its end.
        ASSERT_LT(r.step, rec.steps.size());
        EXPECT_EQ(inspect::StepCells(rec, r.step), r.cells);
        EXPECT_EQ(inspect::StepDescription(rec, r.step), r.description);
    }
}

TEST(StepTable, PrintedRowsHoldTheFieldsInTheirColumns) {
    const std::string rect = choice::kRectangularPen;
    struct Row {
        TraceCase c;
        std::size_t step;
        std::string line;
    };
    // The first four fields are right-aligned to widths 6, 10, 6 and 10. A longer value is not
    // cut: 1.2857142857142856 pushes the rest of its row to the right. In the direct line tables
    // the first field is x, not the step number.
    const Row rows[] = {
        {{Shape::Line, "0", "0", "10", 4, 0, choice::kBresenham, 1, rect},
         0,
         "     0 |            |        |         -2 | (0, 0)"},
        {{Shape::Line, "0", "0", "10", 4, 0, choice::kBresenham, 1, rect},
         2,
         "     2 |          6 | p >= 0 |         -6 | (2, 1)"},
        {{Shape::Line, "0.5", "0", "7.5", 3, 0, choice::kDDA, 1, rect},
         3,
         "   3.5 | 1.2857142857142856 |        |            | (4, 1)"},
        {{Shape::Line, "-30000", "0", "-29990", -3, 0, choice::kSimple, 1, rect},
         10,
         "-29990 |         -3 |        |            | (-29990, -3)"},
        {{Shape::Circle, "0", "0", "", 0, 5, "", 1, rect},
         0,
         " start |            |        |      -3.75 | (0, 5)"},
        {{Shape::Circle, "0", "0", "", 0, 5, "", 1, rect},
         3,
         "     3 |       4.25 | p >= 0 |       3.25 | (3, 4)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        const Recording rec = RecordCase(r.c);
        ASSERT_LT(r.step, rec.steps.size());
        const WalkStep& walk = rec.steps[r.step].walk;
        EXPECT_EQ(inspect::TraceLine(inspect::TraceRowFields(rec.table, walk, r.step)), r.line);
        // AppendTraceRow has to add to the string and keep what is in it, and its row must match
        // the one TraceLine makes from separate fields.
        std::string appended = "before ";
        inspect::AppendTraceRow(appended, rec.table, walk, r.step);
        EXPECT_EQ(appended, "before " + r.line);
    }
    EXPECT_EQ(inspect::TraceLine(inspect::TraceHeaderFields(inspect::TableKind::Circle)),
              "  step |   p tested | branch |    p after | (x, y) plotted");
}

std::string Csv(const Rows& rows) {
    std::ostringstream out;
    inspect::WriteCsv(out, rows);
    return out.str();
}

Rows ReadBack(const std::string& text) {
    std::istringstream in(text);
    return inspect::ReadCsv(in);
}

TEST(StepsCsv, QuotesWhatNeedsItAndReadsBackTheSame) {
    // The values cover what forces quotes: a comma, a quote, LF and CR. The last row, a single
    // empty field, is written as a bare row end and must come back as one empty field, not as no
    // fields.
    const Rows rows = {{"a", "b,c", ""},
                       {"say \"hi\"", "\"", "plain"},
                       {"two\nlines", "cr\rhere", "crlf\r\n"},
                       {""}};
    // A quote inside a field is doubled and the field quoted, so a lone quote becomes four.
    EXPECT_EQ(Csv(rows),
              "a,\"b,c\",\r\n"
              "\"say \"\"hi\"\"\",\"\"\"\",plain\r\n"
              "\"two\nlines\",\"cr\rhere\",\"crlf\r\n\"\r\n"
              "\r\n");
    EXPECT_EQ(ReadBack(Csv(rows)), rows);
    // Bare LF row ends and a last row without one are read too.
    EXPECT_EQ(ReadBack("x,y\n1,2"), (Rows{{"x", "y"}, {"1", "2"}}));
    // Empty text has no rows at all, unlike a lone row end.
    EXPECT_EQ(ReadBack(""), Rows{});
}

TEST(StepsCsv, RefusesBrokenQuoting) {
    // The first text never closes its quote; the second has a quote in the middle of an unquoted
    // field.
    for (const std::string& bad : {std::string("a,\"bc\r\n"), std::string("x\r\nab\"c\r\n")}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ReadBack(bad), std::runtime_error);
    }
    try {
        ReadBack("x\r\n\"open\nstill open");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "CSV line 2: unterminated quoted field");
    }
}

TEST(StepsCsv, OfARecordingIsItsTraceTable) {
    const Recording rec =
        RecordCase({Shape::Circle, "0", "0", "", 0, 5, "", 1, choice::kRectangularPen});
    std::ostringstream out;
    inspect::WriteStepsCsv(out, rec);
    const std::string text = out.str();
    // The inner find gives the end of the header and the outer one the end of the next row; adding
    // 2 keeps that row's CR LF in the comparison.
    EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n") + 2) + 2),
              "step,p tested,branch,p after,\"(x, y) plotted\"\r\n"
              "start,,,-3.75,\"(0, 5)\"\r\n");
    const Rows back = ReadBack(text);
    EXPECT_EQ(back, inspect::TraceTable(rec));
    // The header and steps 0 to 4, so back[5] is step 4. From (3, 4) its SE move adds 6 - 8 + 5 =
    // 3, taking p from 3.25 to 6.25.
    ASSERT_EQ(back.size(), 6u);
    EXPECT_EQ(back[5], (std::vector<std::string>{"4", "3.25", "p >= 0", "6.25", "(4, 3)"}));
}

}  // namespace
}  // namespace rastrel
