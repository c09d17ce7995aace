/*
 * Turns a finished comparison into the captions, table cells and closing note that a front end
 * shows, and proposes the choice a fresh comparison starts from. The figures table is driven by
 * data: a constant list pairs a caption with a function that formats one cell, and FigureTable
 * runs that list over the drawings, so the order of the list is the order of the rows. No figure
 * is measured here; each is read from the metrics at the same index as its drawing.
 */
#include "inspect/ComparisonTable.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>

#include "inspect/Messages.h"
#include "pens/Pens.h"

namespace rastrel::inspect {
namespace {

constexpr const char* kAlgorithms[] = {choice::kSimple, choice::kDDA, choice::kBresenham};
constexpr const char* kNoFigure = "\u2014";

// Clamps while the value is still an int, so the w + 1 and w - 1 of FirstChoice are brought into
// range before they are narrowed to 16 bits.
std::int16_t Width(int w) { return static_cast<std::int16_t>(std::clamp(w, 1, int{kWidestPen})); }

std::string Count(std::size_t n) { return std::to_string(n); }

std::string Figure(std::optional<double> v) {
    if (!v) return kNoFigure;
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", *v);
    return text;
}

// Holds references into the Comparison, so it must not outlive the call that formats the cell.
struct Column {
    const ComparedDrawing& drawing;
    const Metrics& metrics;
    bool exactKnown;  // distances are measured from a known exact shape
};

// The cell function is a plain pointer, so the lambdas in the list can't capture; whatever a cell
// needs has to come in through Column.
struct Row {
    const char* caption;
    bool text;
    std::string (*cell)(const Column&);
};

// Without a known exact shape the metrics keep their distances at zero, which would read as a
// perfect fit; an empty value becomes the dash instead.
std::optional<double> Distance(const Column& c, double d) {
    return c.exactKnown ? std::optional<double>(d) : std::nullopt;
}

// The indented captions are the three parts that Gaps() adds up, so they belong directly beneath
// it.
const Row kRows[] = {
    {"Result", true, [](const Column& c) { return ResultText(c.drawing); }},
    {"Pen width", true, [](const Column& c) { return WidthText(c.drawing); }},
    {"Pixels plotted", false, [](const Column& c) { return Count(c.metrics.plotted); }},
    {"Distinct pixels", false, [](const Column& c) { return Count(c.metrics.distinct); }},
    {"Plotted more than once", false, [](const Column& c) { return Count(c.metrics.repeated); }},
    {"Only in this drawing", false, [](const Column& c) { return Count(c.metrics.onlyHere); }},
    {"Largest distance", false, [](const Column& c) { return Figure(Distance(c, c.metrics.maxDistance)); }},
    {"Mean distance", false, [](const Column& c) { return Figure(Distance(c, c.metrics.meanDistance)); }},
    {"Gaps", false, [](const Column& c) { return Count(c.metrics.Gaps()); }},
    {"  empty columns", false, [](const Column& c) { return Count(c.metrics.emptyColumns); }},
    {"  empty rows", false, [](const Column& c) { return Count(c.metrics.emptyRows); }},
    {"  breaks in 8-connectivity", false, [](const Column& c) { return Count(c.metrics.breaks); }},
    {"Thinnest width", false, [](const Column& c) { return Figure(c.metrics.thinnest); }},
    {"Thickest width", false, [](const Column& c) { return Figure(c.metrics.thickest); }},
};

}  // namespace

CompareChoice FirstChoice(Shape shape, const DrawingParams& p) {
    CompareChoice c;
    c.by = shape == Shape::Line ? CompareBy::Algorithms : CompareBy::Pens;
    c.algorithms.assign(std::begin(kAlgorithms), std::end(kAlgorithms));
    c.penWidth = p.Thickness > 1 ? Width(p.Thickness) : std::int16_t{5};
    const std::int16_t w = Width(p.Thickness);
    // The second width steps down at the widest pen so that the two still differ. A thickness of 3
    // gives 3 and 4; a thickness of 0 is clamped and gives 1 and 2.
    c.widths = {w, w < kWidestPen ? Width(w + 1) : Width(w - 1)};
    return c;
}

// Index 0 gives A and 2 gives C; the index has to stay below 26 to yield a letter.
std::string DrawingLetter(std::size_t drawing) { return std::string(1, static_cast<char>('A' + drawing)); }

std::string DrawingCaption(CompareBy by, const Variant& v) {
    switch (by) {
        case CompareBy::Algorithms: return v.algorithm;
        case CompareBy::Pens: return v.pen;
        case CompareBy::Widths: break;
    }
    return "Width " + std::to_string(v.thickness);
}

std::vector<FigureRow> FigureTable(const Comparison& c) {
    std::vector<FigureRow> rows;
    for (const Row& r : kRows) {
        FigureRow row{r.caption, r.text, {}};
        // Both lists are indexed without a check, so the comparison must hold one Metrics for each
        // drawing.
        for (std::size_t d = 0; d < c.drawings.size(); ++d)
            row.cells.push_back(r.cell({c.drawings[d], c.metrics[d], c.exact.known}));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ResultText(const ComparedDrawing& d) {
    if (!d.failure) return "Drawn";
    return "Stopped: " + FailureReason(d.failure->message) + ".";
}

std::string WidthText(const ComparedDrawing& d) {
    std::string text = std::to_string(d.thicknessAfter);
    // A variant of width 4 that ended at 5 reads "5 (raised from 4)".
    if (d.thicknessAfter != d.variant.thickness)
        text += " (raised from " + std::to_string(d.variant.thickness) + ")";
    return text;
}

std::string ComparisonNote(const Comparison& c) {
    std::string note;
    if (c.slopeWarning) {
        std::string warning = SlopeWarningMessage();
        // SlopeWarningMessage joins its two lines with a newline, which becomes the closing and
        // opening quotation marks between two quotes. Without that newline, replace would throw
        // std::out_of_range.
        const std::size_t lineEnd = warning.find('\n');
        warning.replace(lineEnd, 1, "\u201d, \u201c");
        note = "Draw warns \u201c" + warning +
               "\u201d before this line. The warning holds for every drawing here and is not shown "
               "for each. ";
    }
    return note +
           "Each drawing runs on a copy of the parameters and on a canvas of its own: "
           "the picture and the parameters stay as they are.";
}

}  // namespace rastrel::inspect
