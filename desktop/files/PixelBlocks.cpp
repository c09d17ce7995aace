/*
 * Covers a picture with one-colour rectangles and writes them as an SVG group. PixelBlocksOf walks
 * the rows downwards with a list of rectangles that still grow; the runs of each row lengthen,
 * close or open entries of that list. PixelLayerSvg gathers the finished rectangles into one path
 * per colour and draws the paths over a single background rectangle.
 */
#include "files/PixelBlocks.h"

#include <charconv>
#include <string>
#include <unordered_map>

namespace rastrel::ui {

namespace {

// The top byte of a 32-bit pixel is alpha or unused, so it is masked off and colours compare by
// red, green and blue alone.
constexpr std::uint32_t kRgbBits = 0xffffff;

// A run of the row above, still growing downwards.
struct Open {
    int x, width;
    std::uint32_t colour;
    int top;
};

// The runs of one row, other than `skip`, left to right.
void RunsOf(const std::uint32_t* row, int width, std::uint32_t skip, int y,
            std::vector<Open>& runs) {
    runs.clear();
    int x = 0;
    while (x < width) {
        const std::uint32_t c = row[x] & kRgbBits;
        int end = x + 1;
        while (end < width && (row[end] & kRgbBits) == c) ++end;
        if (c != skip) runs.push_back({x, end - x, c, y});
        x = end;
    }
}

void Append(std::string& out, int value) {
    char digits[16];
    // A 32-bit int takes at most 11 characters with its sign, so the buffer is large enough and ec
    // needs no check.
    const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, end);
}

void AppendColour(std::string& out, std::uint32_t colour) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '#';
    // From the highest four bits down, so 0x00ff80 gives #00ff80 with its leading zeros.
    for (int shift = 20; shift >= 0; shift -= 4) out += kHex[(colour >> shift) & 0xf];
}

}  // namespace

std::vector<PixelBlock> PixelBlocksOf(const QImage& picture, std::uint32_t skip) {
    const QImage image = picture.format() == QImage::Format_RGB32 ||
                                 picture.format() == QImage::Format_ARGB32
                             ? picture
                             : picture.convertToFormat(QImage::Format_RGB32);
    skip &= kRgbBits;
    const int w = image.width(), h = image.height();
    std::vector<PixelBlock> blocks;
    std::vector<Open> open, row, next;
    const auto close = [&](const Open& o, int bottom) {
        blocks.push_back({o.x, o.top, o.width, bottom - o.top, o.colour});
    };
    for (int y = 0; y < h; ++y) {
        RunsOf(reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)), w, skip, y, row);
        next.clear();
        std::size_t i = 0;
        // Both lists run from left to right without overlaps, so one walk pairs them. If a
        // rectangle with x 2, width 3 and top 0 is open at row 1, an equal run keeps top 0; a run
        // with x 2 and width 4 starts at top 1, and the old one closes with height 1.
        for (const Open& r : row) {
            while (i < open.size() && open[i].x < r.x) close(open[i++], y);
            const bool same = i < open.size() && open[i].x == r.x && open[i].width == r.width &&
                              open[i].colour == r.colour;
            next.push_back({r.x, r.width, r.colour, same ? open[i].top : y});
            if (same) ++i;
        }
        while (i < open.size()) close(open[i++], y);
        std::swap(open, next);
    }
    // What still grows here reaches the last row; bottom is exclusive, so it is h.
    for (const Open& o : open) close(o, h);
    return blocks;
}

QByteArray PixelLayerSvg(const QImage& picture, std::uint32_t back, int factor) {
    const std::vector<PixelBlock> blocks = PixelBlocksOf(picture, back);
    // The path data of each colour, in the order the colours first come.
    std::vector<std::pair<std::uint32_t, std::string>> paths;
    std::unordered_map<std::uint32_t, std::size_t> pathOf;
    std::size_t last = 0;
    for (const PixelBlock& b : blocks) {
        if (paths.empty() || paths[last].first != b.colour) {
            // The map holds indices, which stay valid when paths grows and moves its strings.
            const auto [it, added] = pathOf.try_emplace(b.colour, paths.size());
            if (added) paths.emplace_back(b.colour, std::string());
            last = it->second;
        }
        std::string& d = paths[last].second;
        // A block at x 2, y 1, 3 wide and 1 high gives M8 4h12v4h-12z at factor 4; z draws the
        // left side.
        d += 'M';
        Append(d, b.x * factor);
        d += ' ';
        Append(d, b.y * factor);
        d += 'h';
        Append(d, b.width * factor);
        d += 'v';
        Append(d, b.height * factor);
        d += "h-";
        Append(d, b.width * factor);
        d += 'z';
    }
    std::string out = "<g id=\"pixels\" stroke=\"none\" shape-rendering=\"crispEdges\">\n";
    out += "<rect x=\"0\" y=\"0\" width=\"";
    Append(out, picture.width() * factor);
    out += "\" height=\"";
    Append(out, picture.height() * factor);
    out += "\" fill=\"";
    AppendColour(out, back & kRgbBits);
    out += "\"/>\n";
    for (const auto& [colour, d] : paths) {
        out += "<path fill=\"";
        AppendColour(out, colour);
        out += "\" d=\"";
        out += d;
        out += "\"/>\n";
    }
    out += "</g>\n";
    return QByteArray::fromStdString(out);
}

}  // namespace rastrel::ui
