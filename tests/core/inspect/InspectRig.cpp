/*
 * Prepares a picture and its drawing parameters, then has inspect::Record draw on that same
 * canvas. The constructor leaves axes and a red circle behind; Line, Circle or Draw then overwrite
 * params without touching a pixel, and Record does the drawing. A second Record on the same Scene
 * therefore starts from what the first one left. Picture copies the canvas out, so a test can
 * compare states before and after.
 */
#include "InspectRig.h"

#include "canvas/Plotting.h"
#include "raster/CircleDraw.h"

namespace rastrel::test {

Scene::Scene(int width, int height) : canvas(width, height) {
    InitDefaults(params);
    SetOrigin(params, canvas);
    DrawAxes(canvas);
    // An earlier drawing in another colour, under what the tests draw.
    canvas.SetDrawColour({200, 0, 0});
    params.Radius = 20;
    CircleDraw earlier({params, canvas});
    DrawCircle(earlier);
    canvas.SetDrawColour({0, 0, 160});
}

void Scene::Line(const std::string& x0, const std::string& y0, const std::string& x1, int y1,
                 const std::string& algo, int thickness, const std::string& pen) {
    // Coordinates stay text, so a case can carry "0.5" or even "abc"; a bad number shows up when
    // the shape is drawn, not here.
    params.X0 = VariantValue::Text(x0);
    params.Y0 = VariantValue::Text(y0);
    params.X1 = VariantValue::Text(x1);
    params.Y1 = static_cast<std::int16_t>(y1);
    params.LineAlgo = algo;
    params.Thickness = static_cast<std::int16_t>(thickness);
    params.PenPrimitive = pen;
}

void Scene::Circle(const std::string& x0, const std::string& y0, int radius, int thickness,
                   const std::string& pen) {
    params.X0 = VariantValue::Text(x0);
    params.Y0 = VariantValue::Text(y0);
    params.Radius = static_cast<std::int16_t>(radius);
    params.Thickness = static_cast<std::int16_t>(thickness);
    params.PenPrimitive = pen;
}

void Scene::Draw(const DrawingCase& c) {
    if (c.shape == inspect::Shape::Line) {
        Line(c.x0, c.y0, c.x1, c.y1, c.algo, c.thickness, c.pen);
    } else {
        Circle(c.x0, c.y0, c.radius, c.thickness, c.pen);
    }
}

inspect::Recording Scene::Record(inspect::Shape shape) {
    return inspect::Record(shape, params, canvas, [this] { ++warnings; });
}

std::vector<std::uint32_t> Picture(const GridSurface& canvas) {
    std::vector<std::uint32_t> pixels;
    // Pixel (x, y) lands at index y * width + x, which the recording tests use to address single
    // pixels.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) pixels.push_back(canvas.PixelAt(x, y).Pixel());
    return pixels;
}

}  // namespace rastrel::test
