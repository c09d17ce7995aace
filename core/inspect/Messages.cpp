#include "inspect/Messages.h"

#include "raster/LineDraw.h"

namespace rastrel::inspect {

std::string PointText(int x, int y) {
    std::string s = "(";  // built by appending: GCC 12 warns wrongly about "(" + std::string
    s += std::to_string(x);
    s += ", ";
    s += std::to_string(y);
    return s += ')';
}

std::string SlopeWarningMessage() {
    return std::string(kSlopeWarningFirst) + "\n" + kSlopeWarningSecond;
}

std::string FailureReason(std::string_view what) {
    std::string reason(what);
    // The text starts with a name or a number the core wrote, in ASCII.
    if (!reason.empty() && reason[0] >= 'a' && reason[0] <= 'z')
        reason[0] = static_cast<char>(reason[0] - 'a' + 'A');
    return reason;
}

std::string DrawingFailureMessage(Shape shape, std::string_view what) {
    return std::string("Drawing the ") + (shape == Shape::Line ? "line" : "circle") + " stopped:\n" +
           FailureReason(what) + ".";
}

}  // namespace rastrel::inspect
