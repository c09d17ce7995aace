#pragma once

#include <emscripten/val.h>

#include <string>

#include "Session.h"
#include "inspect/Candidates.h"
#include "inspect/Comparison.h"
#include "inspect/DrawingSummary.h"

// The core's answers as plain JavaScript objects, field for field; no value
// is computed here.
namespace rastrel::web {

using emscripten::val;

// A text from JavaScript (UTF-16 code units) as the core keeps it.
std::string Utf8(const std::u16string& units);

val PointVal(inspect::Px p);
val FootprintVal(const inspect::Footprint& f);
val ExactVal(const inspect::ExactShape& e);
val CandidatesVal(const inspect::Candidates& c);
val VerdictVal(const inspect::Verdict& v, const inspect::GuessScore& score);
val ComparisonVal(const inspect::Comparison& c);
val StringsVal(const std::vector<std::string>& texts);

// The comparison's choice from {by, algorithms, penWidth, widths}.
inspect::CompareChoice CompareChoiceOf(const val& choice);

}  // namespace rastrel::web
