/*
 * Makes random drawing cases and turns them into parameters. CaseMaker::Next fills a case from one
 * seeded generator, Value writes its coordinates in the tagged text form, and Case::Apply reads
 * them back through ValueOf. All choices come from one sequence of Pick calls, so adding, removing
 * or reordering a call changes the cases that a given seed produces.
 */
#include "RandomDrawings.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "canvas/Plotting.h"

namespace rastrel::test {

// A value as a row writes it: "i:5" a 16-bit integer, "l:70000" a 32-bit
// one, "f:200.5" a single, "t:12.5" a typed text, "e" empty.
VariantValue ValueOf(const std::string& written) {
    const std::string rest = written.size() > 2 ? written.substr(2) : "";
    switch (written[0]) {
        case 'i':
            return Number::Int16(static_cast<std::int16_t>(std::stoi(rest)));
        case 'l':
            return Number::Int32(std::stoi(rest));
        case 'f':
            return Number::Single(std::stof(rest));
        case 't':
            return VariantValue::Text(rest);
        default:
            return {};
    }
}

std::string Case::Row() const {
    std::ostringstream out;
    // Adds quotes but escapes nothing, so the strings must hold no quote or backslash.
    const auto q = [](const std::string& s) { return "\"" + s + "\""; };
    out << "{" << q(shape) << ", " << q(algo) << ", " << q(x0) << ", " << q(y0) << ", " << q(x1)
        << ", " << y1 << ", " << radius << ", " << thickness << ", " << q(pen) << ", " << width
        << ", " << height << ", " << q(originX) << ", " << q(originY) << "},";
    return out.str();
}

void Case::Apply(DrawingParams& params, const RasterSurface& surface) const {
    InitDefaults(params);
    SetOrigin(params, surface);
    // Tested here because ValueOf would turn "" into an empty value and overwrite the origin just
    // set; an origin meant to be empty is written "e".
    if (!originX.empty()) params.OriginX = ValueOf(originX);
    if (!originY.empty()) params.OriginY = ValueOf(originY);
    params.X0 = ValueOf(x0);
    params.Y0 = ValueOf(y0);
    params.X1 = ValueOf(x1);
    params.Y1 = static_cast<std::int16_t>(y1);
    params.Radius = static_cast<std::int16_t>(radius);
    params.Thickness = static_cast<std::int16_t>(thickness);
    params.PenPrimitive = pen;
    params.LineAlgo = algo;
}

Case CaseMaker::Next() {
    Case c;
    c.shape = Pick(0, 3) == 0 ? "circle" : "line";
    const char* algos[] = {"Simple Algorithm", "DDA Algorithm", "Bresenhams Algorithm"};
    c.algo = algos[Pick(0, 2)];
    const bool edge = Pick(0, 5) == 0;
    const int x0 = edge ? Edge() : Pick(-60, 60);
    const bool longLine = c.shape == "line" && Pick(0, 100) == 0;
    const int span = longLine ? Pick(100, 65535) : Pick(-5, 70);
    c.x0 = Value(x0);
    c.y0 = Value(Pick(0, 4) == 0 ? Edge() : Pick(-40, 40));
    // Kept within 16 bits: x0 = 32760 with a span of 70 would give 32830 and becomes 32767.
    c.x1 = Value(static_cast<int>(std::clamp<long>(long{x0} + span, -32768, 32767)));
    c.y1 = Pick(0, 4) == 0 ? Edge() : Pick(-40, 40) + (longLine ? Pick(-20000, 20000) : 0);
    c.y1 = std::clamp(c.y1, -32768, 32767);
    c.radius = Pick(0, 40) == 0 ? Edge() : Pick(-3, 45);
    const bool heavy = longLine || std::abs(c.radius) > 2000;
    // Wide pens multiply the pixel count, so a heavy case keeps width 1 seven times in eight and
    // otherwise gets at most 3.
    c.thickness = Pick(0, 1) || (heavy && Pick(0, 3)) ? 1 : Pick(-1, heavy ? 3 : 15);
    const char* pens[] = {"Rectangular Pen", "Pixel Replication", "Rectangular Pen",
                          "Pixel Replication", ""};
    c.pen = pens[Pick(0, 4)];
    c.width = Pick(0, 3) == 0 ? 400 : Pick(1, 45);
    c.height = Pick(0, 3) == 0 ? 300 : Pick(1, 45);
    if (Pick(0, 15) == 0) {
        const char* origins[] = {"e", "i:7", "t:10.25", "f:3.5", "l:-4", "t:abc", "t:5000000"};
        c.originX = origins[Pick(0, 6)];
        c.originY = origins[Pick(0, 6)];
    }
    return c;
}

std::string CaseMaker::Value(int v) {
    switch (Pick(0, 9)) {
        case 0:
            return "i:" + std::to_string(v);
        case 1:
            return "l:" + std::to_string(v);
        case 2:
            return "t:" + std::to_string(v) + ".5";
        case 3:
            return "t:" + std::to_string(v) + ".25";
        case 4:
            return "f:" + std::to_string(v);
        case 5:
            // Three times in four a number padded with spaces, otherwise a text that is no number.
            return Pick(0, 3) ? "t: " + std::to_string(v) + " " : (Pick(0, 1) ? "t:abc" : "t:");
        case 6:
            return "e";
        default:
            return Pick(0, 1) ? "i:" + std::to_string(v) : "t:" + std::to_string(v);
    }
}

}  // namespace rastrel::test
