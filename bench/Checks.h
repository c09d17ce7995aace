#pragma once

namespace rastrel::bench {

// Checks, before anything is timed, that the three measurements of every
// case draw the same thing (the direct writes give the program's picture
// exactly; QPainter paints on the same image), and that the longest line is
// what the notes say it is. Prints what it found; false when a check fails.
bool RunChecks();

}  // namespace rastrel::bench
