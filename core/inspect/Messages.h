#pragma once

#include <string>
#include <string_view>

#include "inspect/Recording.h"

namespace rastrel::inspect {

// A point as the step table and the verdicts write it: "(x, y)".
std::string PointText(int x, int y);

// The slope warning as its message box shows it, both lines.
std::string SlopeWarningMessage();

// A failure's reason as a message shows it: the error's text (which already
// shows its value shortened and escaped) with a capital first letter.
std::string FailureReason(std::string_view what);

// The message of a drawing that stopped: "Drawing the line stopped:\n" and
// the reason, with a full stop.
std::string DrawingFailureMessage(Shape shape, std::string_view what);

}  // namespace rastrel::inspect
