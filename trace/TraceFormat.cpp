/*
 * Gives the walk's table as text, leaving columns and values to the step table and ending each
 * row's line.
 */
#include "TraceFormat.h"

namespace rastrel::trace {

std::string StepsHeader(Table table) {
    return inspect::TraceLine(inspect::TraceHeaderFields(table));
}

void AppendStepsRow(std::string& text, Table table, const WalkStep& step, int index) {
    inspect::AppendTraceRow(text, table, step, static_cast<std::size_t>(index));
    text += '\n';
}

}  // namespace rastrel::trace
