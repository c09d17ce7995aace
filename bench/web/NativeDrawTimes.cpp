// The native half of the browser edition's benchmark: times Session::Draw,
// the very code the WebAssembly module runs for the page's Draw, for each
// case of cases.json, and prints one JSON object per case:
//   {"name": ..., "ns": <median nanoseconds per drawing>, "runs": N}
// bench/web/compare.mjs runs it beside the WebAssembly build.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Session.h"

namespace {

using Clock = std::chrono::steady_clock;

// The median of five batches, each as many drawings as fill about 0.2 s.
double MedianNanos(rastrel::web::Session& session) {
    for (int i = 0; i < 3; ++i) session.Draw();  // warm
    std::size_t batch = 1;
    for (;;) {
        const auto start = Clock::now();
        for (std::size_t i = 0; i < batch; ++i) session.Draw();
        if (Clock::now() - start > std::chrono::milliseconds(50) || batch > (1u << 24)) break;
        batch *= 2;
    }
    batch *= 4;
    std::vector<double> perDrawing;
    for (int r = 0; r < 5; ++r) {
        const auto start = Clock::now();
        for (std::size_t i = 0; i < batch; ++i) session.Draw();
        const std::chrono::duration<double, std::nano> took = Clock::now() - start;
        perDrawing.push_back(took.count() / static_cast<double>(batch));
    }
    std::sort(perDrawing.begin(), perDrawing.end());
    return perDrawing[2];
}

std::string Text(const nlohmann::json& c, const char* name, const char* otherwise) {
    return c.contains(name) ? c[name].get<std::string>() : otherwise;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s cases.json\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1]);
    const nlohmann::json all = nlohmann::json::parse(file);
    for (const nlohmann::json& c : all["cases"]) {
        rastrel::web::Session session(all["canvas"][0].get<int>(), all["canvas"][1].get<int>());
        session.SetShape(c["shape"].get<std::string>());
        for (const char* field : {"x0", "y0", "x1", "y1", "radius", "thickness"})
            if (c.contains(field)) session.SetText(*rastrel::FieldNamed(field), c[field].get<std::string>());
        session.SetAlgorithm(Text(c, "algo", "Bresenhams Algorithm"));
        session.SetPen(Text(c, "pen", "Rectangular Pen"));
        const double ns = MedianNanos(session);
        std::printf("{\"name\": \"%s\", \"ns\": %.1f}\n", c["name"].get<std::string>().c_str(), ns);
        std::fflush(stdout);
    }
    return 0;
}
