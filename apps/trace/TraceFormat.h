#pragma once

#include <string>

#include "raster/WalkStep.h"

namespace rastrel::trace {

// The table that --steps prints: one row per column of a line or visited
// point of a circle, in the layout of the classic worked examples.
enum class Table { DirectLine, BresenhamLine, Circle };

std::string StepsHeader(Table table);
std::string StepsRow(Table table, const WalkStep& step, int index);

}  // namespace rastrel::trace
