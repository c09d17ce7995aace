/*
 * Lays out the table of a walk as text: a heading line for each kind of table and one line per
 * step. Both go through the same row layout, which keeps the values under their headings. The
 * table kind passed for the heading and for the rows has to be the same, since it decides which
 * columns stay blank.
 */
#include "TraceFormat.h"

#include <cstdio>

#include "model/Number.h"

namespace rastrel::trace {
namespace {

std::string Point(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string Row(const std::string& a, const std::string& b, const std::string& c,
                const std::string& d, const std::string& e) {
    char buf[160];
    // The widths are minimums, so a longer number pushes the later columns right; snprintf ends
    // the row at 159 characters.
    std::snprintf(buf, sizeof buf, "%6s | %10s | %-6s | %10s | %s", a.c_str(), b.c_str(), c.c_str(),
                  d.c_str(), e.c_str());
    return buf;
}

}  // namespace

std::string StepsHeader(Table table) {
    switch (table) {
        case Table::DirectLine: return Row("x", "exact y", "", "", "point");
        case Table::BresenhamLine: return Row("x", "p tested", "branch", "p after", "point");
        case Table::Circle: return Row("step", "p tested", "branch", "p after", "(x, y) plotted");
    }
    return {};
}

std::string StepsRow(Table table, const WalkStep& s, int index) {
    const std::string point = Point(s.px, s.py);
    switch (table) {
        case Table::DirectLine:
            return Row(FormatDouble(s.x), FormatDouble(s.exactY), "", "", point);
        case Table::BresenhamLine:
            // At the start no p has been tested, so the test and its branch stay blank and only
            // s.after is shown.
            return Row(FormatDouble(s.x), s.start ? "" : FormatDouble(s.tested),
                       s.start ? "" : s.branch, FormatDouble(s.after), point);
        case Table::Circle:
            return Row(s.start ? "start" : std::to_string(index), s.start ? "" : FormatDouble(s.tested),
                       s.start ? "" : s.branch, FormatDouble(s.after), point);
    }
    return {};
}

}  // namespace rastrel::trace
