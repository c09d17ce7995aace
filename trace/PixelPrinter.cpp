/*
 * Turns a canvas position into one text line about the origin, with y growing upwards, and hands
 * it over whole.
 */
#include "PixelPrinter.h"

#include <charconv>

namespace rastrel::trace {

void PixelPrinter::Print(float x, float y) {
    char line[32];
    char* end = std::to_chars(line, line + 12, static_cast<int>(x - originX_)).ptr;
    *end++ = ' ';
    end = std::to_chars(end, end + 12, static_cast<int>(originY_ - y)).ptr;
    *end++ = '\n';
    std::fwrite(line, 1, static_cast<std::size_t>(end - line), out_);
}

}  // namespace rastrel::trace
