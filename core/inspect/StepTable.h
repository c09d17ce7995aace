#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "inspect/Recording.h"
#include "raster/WalkStep.h"

namespace rastrel::inspect {

// The five fields of a printed step row in the trace's layout; the direct
// line table leaves the third and fourth empty.
using TraceFields = std::array<std::string, 5>;
TraceFields TraceHeaderFields(TableKind table);
// index: the step's number (0 for the start point).
TraceFields TraceRowFields(TableKind table, const WalkStep& step, std::size_t index);
// A header or row as the trace prints it: fixed-width columns joined by " | ".
std::string TraceLine(const TraceFields& fields);
// Appends TraceLine(TraceRowFields(table, step, index)) to `out` without
// making a string of each field, for printing long walks at speed.
void AppendTraceRow(std::string& out, TableKind table, const WalkStep& step, std::size_t index);

// The step table's columns: the trace's column names (without its empty
// ones), in its order, then kPixelsColumn.
inline constexpr const char* kPixelsColumn = "pixels plotted";
std::vector<std::string> StepColumns(TableKind table);
// The cells of a step under StepColumns. A failing step has empty cells
// but for its pixels.
std::vector<std::string> StepCells(const Recording& recording, std::size_t step);
// The rasteriser's own pixels of a step, "(12, 5)" or "(3, 4) (4, 3) ...",
// then ", + N pen pixels" when a pen added pixels.
std::string PixelsText(const Recording& recording, std::size_t step);

// One sentence for assistive technology, e.g.
//   "step 12: p = -3, chose E, plotted (12, 5)"
//   "step 4: exact y = 1.6, rounded to 2, plotted (4, 2)"
//   "step 0: start, plotted (0, 0)"
//   "step 81: stopped: <the failure's message>"
std::string StepDescription(const Recording& recording, std::size_t step);

// CSV (RFC 4180): a header row with the trace's column names, one row per
// completed step (the rows the trace prints), fields with a comma, a double
// quote, CR or LF quoted and their quotes doubled, CRLF after every row.
std::vector<std::vector<std::string>> TraceTable(const Recording& recording);
// The same from the steps as a rasteriser reported them (step k at index k).
std::vector<std::vector<std::string>> TraceTable(TableKind table,
                                                 const std::vector<WalkStep>& steps);
std::string CsvText(const std::vector<std::vector<std::string>>& rows);
void WriteCsv(std::ostream& out, const std::vector<std::vector<std::string>>& rows);
void WriteStepsCsv(std::ostream& out, const Recording& recording);
// Reads RFC 4180 text back into rows; accepts CRLF or LF row ends. Throws
// std::runtime_error naming the line of an unterminated quoted field or of
// a stray quote.
std::vector<std::vector<std::string>> ReadCsv(std::istream& in);

}  // namespace rastrel::inspect
