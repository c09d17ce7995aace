/*
 * Decides whether a drawing's origin suits integer pixel arithmetic and, if both coordinates do,
 * gathers origin, colour and grid memory into one context.
 */
#include "canvas/PlotContext.h"

#include <cmath>

namespace rastrel {
namespace {

bool NativeOrigin(const VariantValue& v, int& pixel, float& value) {
    if (!v.IsNumber()) return false;
    const double d = ToFloat64(v);
    // Doubling turns halves into whole numbers: 200.5 gives 401 and passes, 200.25 gives 400.5 and
    // fails. The negated comparison also turns NaN away.
    if (!(std::fabs(d) <= 4194304.0) || 2 * d != std::floor(2 * d)) return false;
    // Floor, not a plain cast, which would put -0.5 in pixel 0 instead of -1.
    pixel = static_cast<int>(std::floor(d));
    value = static_cast<float>(d);
    return true;
}

}  // namespace

std::optional<PlotContext> MakePlotContext(const PlotTarget& t) {
    int ox = 0, oy = 0;
    float oxf = 0, oyf = 0;
    if (!NativeOrigin(t.params.OriginX, ox, oxf) || !NativeOrigin(t.params.OriginY, oy, oyf))
        return std::nullopt;
    GridSurface::Memory memory{nullptr, 0, 0, 0};
    if (GridSurface* grid = t.surface.AsGrid()) memory = grid->PixelMemory();
    const Rgb colour = t.surface.DrawColour();
    return PlotContext{t.surface, memory, ox, oy, oxf, oyf, colour, colour.Pixel()};
}

}  // namespace rastrel
