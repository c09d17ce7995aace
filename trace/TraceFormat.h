#pragma once

#include <string>

#include "inspect/StepTable.h"
#include "raster/WalkStep.h"

namespace rastrel::trace {

// The table that --steps prints: one row per column of a line or visited
// point of a circle, in the layout of the classic worked examples. The
// columns and values are the step table's.
using Table = inspect::TableKind;

std::string StepsHeader(Table table);
// Appends the row of the step and a line end to `text`.
void AppendStepsRow(std::string& text, Table table, const WalkStep& step, int index);

}  // namespace rastrel::trace
