/*
 * Turns recorded walk steps into trace lines, table cells, sentences and CSV, and reads CSV back.
 * TraceHeaderFields and TraceRowFields give five fields each, and UsedFields picks the columns
 * that a table kind fills, so headers and rows stay aligned. AppendTraceRow builds the same trace
 * line by a second route without a string per field, so a change to the row format has to be made
 * in both places.
 */
#include "inspect/StepTable.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "inspect/Messages.h"
#include "model/FloatChars.h"
#include "model/Number.h"

namespace rastrel::inspect {
namespace {

// The trace's field positions that carry a column in the table.
std::vector<std::size_t> UsedFields(TableKind table) {
    // Positions count from 0. They must agree with the fields left empty for this kind in
    // TraceHeaderFields and TraceRowFields.
    if (table == TableKind::DirectLine) return {0, 1, 4};
    return {0, 1, 2, 3, 4};
}

std::string Field(const std::string& s) {
    for (const char c : s)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') {
            // One special character is enough to quote the whole field, so the copy starts again
            // from its first character: a"b becomes "a""b".
            std::string quoted = "\"";
            for (const char q : s) {
                if (q == '"') quoted += '"';
                quoted += q;
            }
            return quoted + '"';
        }
    return s;
}

// A trace line: the fields in columns of 6, 10, 6 and 10 characters (the
// third flush left, the others flush right, none cut) and the last as it is,
// joined by " | ".
void AppendLine(std::string& out, const std::string_view (&f)[5]) {
    const auto field = [&out](std::string_view text, std::size_t width, bool left) {
        // The sizes are unsigned, so the test keeps the subtraction from wrapping. "12" in a width
        // of 6 gets 4 blanks; 12 characters in a width of 10 get none and make the line longer.
        const std::size_t pad = text.size() < width ? width - text.size() : 0;
        if (!left) out.append(pad, ' ');
        out += text;
        if (left) out.append(pad, ' ');
        out += " | ";
    };
    field(f[0], 6, false);
    field(f[1], 10, false);
    field(f[2], 6, true);
    field(f[3], 10, false);
    out += f[4];
}

// A number as FormatDouble (or std::to_string) writes it, into `buffer`.
template <class T>
std::string_view Chars(char (&buffer)[32], T value) {
    // WriteShortestTo gets only a pointer and cannot check the room itself. The view returned
    // points into buffer, so fields in use at the same time need a buffer each.
    static_assert(sizeof buffer >= kShortestChars);
    if constexpr (std::is_floating_point_v<T>) return {buffer, WriteShortestTo(buffer, value)};
    else return {buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + 32, value).ptr - buffer)};
}

}  // namespace

TraceFields TraceHeaderFields(TableKind table) {
    switch (table) {
        case TableKind::DirectLine:
            return {"x", "exact y", "", "", "point"};
        case TableKind::BresenhamLine:
            return {"x", "p tested", "branch", "p after", "point"};
        case TableKind::Circle:
            return {"step", "p tested", "branch", "p after", "(x, y) plotted"};
    }
    return {};
}

TraceFields TraceRowFields(TableKind table, const WalkStep& s, std::size_t index) {
    const std::string point = PointText(s.px, s.py);
    // A null branch must not reach std::string, and the start point has no branch to show.
    const std::string branch = s.start || !s.branch ? "" : s.branch;
    switch (table) {
        case TableKind::DirectLine:
            return {FormatDouble(s.x), FormatDouble(s.exactY), "", "", point};
        case TableKind::BresenhamLine:
            // The start row leaves "p tested" blank but still shows its value under "p after",
            // which is the p that the walk begins with.
            return {FormatDouble(s.x), s.start ? "" : FormatDouble(s.tested), branch,
                    FormatDouble(s.after), point};
        case TableKind::Circle:
            return {s.start ? "start" : std::to_string(index),
                    s.start ? "" : FormatDouble(s.tested), branch, FormatDouble(s.after), point};
    }
    return {};
}

std::string TraceLine(const TraceFields& f) {
    std::string line;
    AppendLine(line, {f[0], f[1], f[2], f[3], f[4]});
    return line;
}

void AppendTraceRow(std::string& out, TableKind table, const WalkStep& s, std::size_t index) {
    // One buffer per number, since the views passed to AppendLine all have to stay valid until it
    // returns. The second one holds either the exact y or the tested p.
    char x[32], second[32], after[32];
    // "(x, y)": two 16-bit numbers of at most 6 characters each.
    char point[32] = "(";
    // to_chars writes no terminator and returns the end of its output, which is where the next
    // character goes. For (12, 5), p is at 3 after the first number and at 6 after the second, so
    // the text is 7 characters long.
    char* p = std::to_chars(point + 1, point + 8, s.px).ptr;
    p[0] = ',';
    p[1] = ' ';
    p = std::to_chars(p + 2, point + 16, s.py).ptr;
    *p = ')';
    const std::string_view shown(point, static_cast<std::size_t>(p + 1 - point));
    const std::string_view branch = s.start || !s.branch ? "" : s.branch;
    switch (table) {
        case TableKind::DirectLine:
            AppendLine(out, {Chars(x, s.x), Chars(second, s.exactY), "", "", shown});
            return;
        case TableKind::BresenhamLine:
            AppendLine(out, {Chars(x, s.x), s.start ? "" : Chars(second, s.tested), branch,
                             Chars(after, s.after), shown});
            return;
        case TableKind::Circle:
            AppendLine(out, {s.start ? "start" : Chars(x, index),
                             s.start ? "" : Chars(second, s.tested), branch,
                             Chars(after, s.after), shown});
            return;
    }
}

std::vector<std::string> StepColumns(TableKind table) {
    const TraceFields header = TraceHeaderFields(table);
    std::vector<std::string> columns;
    for (const std::size_t i : UsedFields(table)) columns.push_back(header[i]);
    columns.emplace_back(kPixelsColumn);
    return columns;
}

std::vector<std::string> StepCells(const Recording& rec, std::size_t step) {
    // at() throws std::out_of_range for a step that does not exist, before any cell is made.
    const Step& s = rec.steps.at(step);
    std::vector<std::string> cells;
    const TraceFields row = TraceRowFields(rec.table, s.walk, step);
    // Blank cells are still added for a failed step, so the row keeps as many cells as StepColumns
    // has names.
    for (const std::size_t i : UsedFields(rec.table))
        cells.push_back(s.failed ? std::string() : row[i]);
    cells.push_back(PixelsText(rec, step));
    return cells;
}

std::string PixelsText(const Recording& rec, std::size_t step) {
    std::string text;
    for (const Px p : rec.OwnPointsOf(step)) {
        if (!text.empty()) text += ' ';
        text += PointText(p.x, p.y);
    }
    const Step& s = rec.steps.at(step);
    // own and end are positions in the same run of points: own = 40 and end = 58 give ", + 18 pen
    // pixels".
    if (s.end > s.own) {
        text += ", + ";
        text += std::to_string(s.end - s.own);
        text += " pen pixels";
    }
    return text;
}

std::string StepDescription(const Recording& rec, std::size_t step) {
    const Step& s = rec.steps.at(step);
    std::string text = "step " + std::to_string(step) + ": ";
    // Returns before the walk data is looked at. Without a recorded failure the text ends after
    // "stopped: ".
    if (s.failed) return text + "stopped: " + (rec.failure ? rec.failure->message : std::string());
    const WalkStep& w = s.walk;
    if (w.start) {
        text += "start";
    } else if (rec.table == TableKind::DirectLine) {
        text += "exact y = " + FormatDouble(w.exactY) + ", rounded to " + std::to_string(w.py);
    } else if (w.hasDecision) {
        // Only a negative p chooses E: -3 gives E, while 0 already gives SE for a circle and NE
        // for a line.
        const bool stay = w.tested < 0;
        const char* other = rec.table == TableKind::Circle ? "SE" : "NE";
        text += "p = " + FormatDouble(w.tested) + ", chose " + (stay ? "E" : other);
    }
    const std::string pixels = PixelsText(rec, step);
    return text + (pixels.empty() ? "" : ", plotted " + pixels);
}

std::vector<std::vector<std::string>> TraceTable(TableKind table,
                                                 const std::vector<WalkStep>& steps) {
    std::vector<std::vector<std::string>> rows;
    const TraceFields header = TraceHeaderFields(table);
    const std::vector<std::size_t> used = UsedFields(table);
    // This reference points into rows, so the header must be filled before the next emplace_back,
    // which may move the rows.
    auto& head = rows.emplace_back();
    for (const std::size_t i : used) head.push_back(header[i]);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const TraceFields f = TraceRowFields(table, steps[k], k);
        auto& row = rows.emplace_back();
        for (const std::size_t i : used) row.push_back(f[i]);
    }
    return rows;
}

std::vector<std::vector<std::string>> TraceTable(const Recording& rec) {
    std::vector<WalkStep> steps;
    // The rows are numbered by their place in this filtered list, so the numbers match those in
    // the recording as long as no failed step comes before a completed one.
    for (const Step& s : rec.steps)
        if (!s.failed) steps.push_back(s.walk);
    return TraceTable(rec.table, steps);
}

std::string CsvText(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The comma goes before each field but the first, so empty fields keep their place:
            // "a", "" and "b" give a,,b.
            if (i) text += ',';
            text += Field(row[i]);
        }
        text += "\r\n";
    }
    return text;
}

// The row ends are already CRLF. A stream that translates line ends, such as a text-mode file on
// Windows, would add a second CR, so open such files in binary mode.
void WriteCsv(std::ostream& out, const std::vector<std::vector<std::string>>& rows) { out << CsvText(rows); }

void WriteStepsCsv(std::ostream& out, const Recording& rec) { WriteCsv(out, TraceTable(rec)); }

// Reads one character at a time with two states: inside quotes, where commas and line ends are
// plain text, and outside, where they end a field or a row.
std::vector<std::vector<std::string>> ReadCsv(std::istream& in) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, inRow = false;
    int line = 1, quoteLine = 0;
    const auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has an unspecified value, so it is cleared before the next field is
        // collected.
        field.clear();
    };
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        const char ch = static_cast<char>(c);
        if (quoted) {
            if (ch == '"') {
                // Looking one character ahead tells a doubled quote from a closing one: "a""b"
                // reads as a"b.
                if (in.peek() == '"') {
                    in.get();
                    field += '"';
                } else {
                    quoted = false;
                }
            } else {
                // Line ends inside quotes belong to the field but still count, so that later
                // messages name the right line.
                if (ch == '\n') ++line;
                field += ch;
            }
            continue;
        }
        // Set by any character outside quotes and reset at a row end, so a final line end does not
        // produce an extra empty row.
        inRow = true;
        if (ch == '"') {
            if (!field.empty())
                throw std::runtime_error("CSV line " + std::to_string(line) + ": stray quote");
            quoted = true;
            // Kept apart from line, which moves on if the field spans several lines; the error
            // names where the quote was opened.
            quoteLine = line;
        } else if (ch == ',') {
            endField();
        } else if (ch == '\r' && in.peek() == '\n') {
            // Drops the CR of a CRLF and lets the LF end the row. A CR on its own falls through to
            // the field's text.
            continue;
        } else if (ch == '\n') {
            endField();
            rows.push_back(std::move(row));
            row.clear();
            inRow = false;
            ++line;
        } else {
            field += ch;
        }
    }
    if (quoted)
        throw std::runtime_error("CSV line " + std::to_string(quoteLine) +
                                 ": unterminated quoted field");
    // The last row may lack a line end. The text "a," gives two fields here, the second one empty.
    if (inRow) {
        endField();
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace rastrel::inspect
