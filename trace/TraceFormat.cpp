#include "TraceFormat.h"

namespace rastrel::trace {

std::string StepsHeader(Table table) {
    return inspect::TraceLine(inspect::TraceHeaderFields(table));
}

std::string StepsRow(Table table, const WalkStep& step, int index) {
    return inspect::TraceLine(
        inspect::TraceRowFields(table, step, static_cast<std::size_t>(index)));
}

}  // namespace rastrel::trace
