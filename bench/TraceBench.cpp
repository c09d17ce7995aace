// The trace tool's printing: the tool's own path (the drawing on its canvas,
// every pixel or step row printed as it comes through its output buffer)
// against a plain printer of the same bytes, both writing to /dev/null one
// buffer at a time:
//   tool   what rastrel-trace does for the case, from the parameters on;
//   plain  the same bytes printed from the numbers kept beforehand, with
//          std::to_chars into a buffer and no drawing: for pixels the "x y"
//          lines, for steps each row's numbers padded into its columns.
// Before anything is timed the two are checked to print the very same bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "StandardOutput.h"
#include "TracePrinting.h"
#include "canvas/MemorySurface.h"
#include "canvas/Plotting.h"
#include "model/DrawingParams.h"
#include "model/VariantValue.h"

namespace {

using namespace rastrel;

struct TraceCase {
    const char* name;
    bool line;
    const char* x0;
    const char* x1;
    int y0, y1, radius;
    const char* algo;
    int thickness;
    bool steps;  // the table of the walk instead of the pixels
};

constexpr TraceCase kCases[] = {
    // The longest line the 15-wide square draws whole across the 16-bit
    // range: 65521 columns of 226 pixels, 14.8 million lines, 178 MB.
    {"pixels_longest_simple_rect15", true, "-32760", "32760", 0, 0, 0, choice::kSimple, 15, false},
    {"pixels_circle_r3000_thin", false, "0", "", 0, 0, 3000, choice::kBresenham, 1, false},
    // The 32767-column line of the stepping benchmarks, thin: 32767 rows.
    {"steps_line32767_bresenham", true, "-16383", "16383", -8191, 8191, 0, choice::kBresenham, 1,
     true},
    {"steps_circle_r30000", false, "0", "", 0, 0, 30000, choice::kBresenham, 1, true},
};

// The tool's canvas (its default size) with the case's parameters, the
// origin set and the axes drawn, as the tool starts a drawing.
struct Canvas {
    MemorySurface image{640, 480};
    DrawingParams params;

    explicit Canvas(const TraceCase& c) {
        InitDefaults(params);
        params.ShapeMode = c.line ? choice::kLine : choice::kCircle;
        params.X0 = VariantValue::Text(c.x0);
        params.X1 = VariantValue::Text(c.x1);
        params.Y0 = VariantValue::Int16(static_cast<std::int16_t>(c.y0));
        params.Y1 = static_cast<std::int16_t>(c.y1);
        params.Radius = static_cast<std::int16_t>(c.radius);
        params.LineAlgo = c.algo;
        params.Thickness = static_cast<std::int16_t>(c.thickness);
        params.PenPrimitive = choice::kRectangularPen;
        SetOrigin(params, image);
        DrawAxes(image);
    }
};

// What rastrel-trace does for the case once its canvas is made (without
// --png), printing into `out`.
void TraceAsTheTool(const TraceCase& c, Canvas& canvas, trace::StandardOutput& out) {
    DrawingParams params = canvas.params;
    std::vector<WalkStep> unused;  // kept only for CSV
    const trace::Printing what{c.line, c.steps, false, false};
    if (trace::DrawPrinting(what, params, canvas.image, out, unused)) out.AppendLine("(failed)");
    out.AppendLine("thickness " + std::to_string(params.Thickness));
    out.Flush();
}

// What the tool prints for the case, for the checks and the plain printer.
std::string PrintedByTheTool(const TraceCase& c) {
    std::string all;
    // A temporary file holds the output: a pipe would need a reader alongside.
    char name[] = "/tmp/rastrel-trace-bench-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) return all;
    ::unlink(name);
    {
        trace::StandardOutput out(::dup(fd));
        Canvas canvas(c);
        TraceAsTheTool(c, canvas, out);
        out.Close();
    }
    ::lseek(fd, 0, SEEK_SET);
    char chunk[1 << 16];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;)
        all.append(chunk, static_cast<std::size_t>(n));
    ::close(fd);
    return all;
}

// The pixels' numbers as the tool printed them.
std::vector<std::pair<int, int>> PixelsIn(const std::string& printed, std::string& tail) {
    std::vector<std::pair<int, int>> pixels;
    const char* at = printed.data();
    const char* const end = at + printed.size();
    while (at < end) {
        int x = 0, y = 0;
        const auto rx = std::from_chars(at, end, x);
        if (rx.ec != std::errc() || *rx.ptr != ' ') break;
        const auto ry = std::from_chars(rx.ptr + 1, end, y);
        if (ry.ec != std::errc() || *ry.ptr != '\n') break;
        pixels.emplace_back(x, y);
        at = ry.ptr + 1;
    }
    tail.assign(at, end);  // the width line
    return pixels;
}

int DevNull() {
    static const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    return fd;
}

constexpr std::size_t kBuffer = trace::StandardOutput::kBufferBytes;

void WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// The plain printer of pixels: to_chars into a buffer, one write per buffer.
void PrintPlainly(int fd, const std::vector<std::pair<int, int>>& pixels, const std::string& tail,
                  char* buffer) {
    char* at = buffer;
    for (const auto& [x, y] : pixels) {
        if (buffer + kBuffer - at < 32) {
            WriteAll(fd, buffer, static_cast<std::size_t>(at - buffer));
            at = buffer;
        }
        at = std::to_chars(at, buffer + kBuffer, x).ptr;
        *at++ = ' ';
        at = std::to_chars(at, buffer + kBuffer, y).ptr;
        *at++ = '\n';
    }
    std::memcpy(at, tail.data(), tail.size());
    at += tail.size();
    WriteAll(fd, buffer, static_cast<std::size_t>(at - buffer));
}

// The walk's steps as the tool reports them, and the text around its rows.
struct Walk {
    trace::Table table;
    std::vector<WalkStep> steps;
    std::string header, tail;  // the header line; the width line
};

Walk WalkOf(const TraceCase& c) {
    Canvas canvas(c);
    Walk w{trace::TableFor(c.line, canvas.params), {}, {}, {}};
    trace::StandardOutput none(::dup(DevNull()));
    DrawingParams params = canvas.params;
    trace::DrawPrinting({c.line, true, true, false}, params, canvas.image, none, w.steps);
    w.header = trace::StepsHeader(w.table) + "\n";
    w.tail = "thickness " + std::to_string(params.Thickness) + "\n";
    return w;
}

// A number right-aligned in `width` columns (left-aligned with `left`).
template <class T>
char* Padded(char* at, T value, int width, bool left = false) {
    char digits[32];
    char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const int n = static_cast<int>(end - digits);
    for (int i = n; !left && i < width; ++i) *at++ = ' ';
    at = std::copy(digits + 0, end, at);
    for (int i = n; left && i < width; ++i) *at++ = ' ';
    return at;
}

char* Text(char* at, const char* text, int width, bool left = false) {
    const int n = static_cast<int>(std::strlen(text));
    for (int i = n; !left && i < width; ++i) *at++ = ' ';
    at = std::copy(text, text + n, at);
    for (int i = n; left && i < width; ++i) *at++ = ' ';
    return at;
}

char* Bar(char* at) { return std::copy_n(" | ", 3, at); }

// The plain printer of a walk's table: each row straight from its numbers.
void PrintPlainly(int fd, const Walk& w, char* buffer) {
    char* at = std::copy(w.header.begin(), w.header.end(), buffer);
    std::size_t index = 0;
    for (const WalkStep& s : w.steps) {
        if (buffer + kBuffer - at < 256) {
            WriteAll(fd, buffer, static_cast<std::size_t>(at - buffer));
            at = buffer;
        }
        const char* branch = s.start || !s.branch ? "" : s.branch;
        if (w.table == trace::Table::Circle && s.start) {
            at = Text(at, "start", 6);
        } else if (w.table == trace::Table::Circle) {
            at = Padded(at, index, 6);
        } else {
            at = Padded(at, s.x, 6);
        }
        at = Bar(at);
        if (w.table == trace::Table::DirectLine) {
            at = Bar(Padded(at, s.exactY, 10));
            at = Bar(Text(at, "", 6, true));
            at = Bar(Text(at, "", 10));
        } else {
            at = Bar(s.start ? Text(at, "", 10) : Padded(at, s.tested, 10));
            at = Bar(Text(at, branch, 6, true));
            at = Bar(Padded(at, s.after, 10));
        }
        *at++ = '(';
        at = std::to_chars(at, at + 8, s.px).ptr;
        at = std::copy_n(", ", 2, at);
        at = std::to_chars(at, at + 8, s.py).ptr;
        *at++ = ')';
        *at++ = '\n';
        ++index;
    }
    at = std::copy(w.tail.begin(), w.tail.end(), at);
    WriteAll(fd, buffer, static_cast<std::size_t>(at - buffer));
}

void Tool(benchmark::State& state, const TraceCase& c, std::size_t bytes) {
    trace::StandardOutput out(::dup(DevNull()));
    Canvas canvas(c);
    for (auto _ : state) TraceAsTheTool(c, canvas, out);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void Plain(benchmark::State& state, const TraceCase& c, const std::string& printed) {
    std::string tail;
    const auto pixels = c.steps ? std::vector<std::pair<int, int>>{} : PixelsIn(printed, tail);
    const Walk walk = c.steps ? WalkOf(c) : Walk{};
    const std::unique_ptr<char[]> buffer(new char[kBuffer]);
    for (auto _ : state) {
        if (c.steps) {
            PrintPlainly(DevNull(), walk, buffer.get());
        } else {
            PrintPlainly(DevNull(), pixels, tail, buffer.get());
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(printed.size()));
}

// The plain printer's bytes, checked against the tool's.
bool SameBytes(const TraceCase& c, const std::string& printed) {
    char name[] = "/tmp/rastrel-trace-bench-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) return false;
    ::unlink(name);
    const std::unique_ptr<char[]> buffer(new char[kBuffer]);
    if (c.steps) {
        PrintPlainly(fd, WalkOf(c), buffer.get());
    } else {
        std::string tail;
        PrintPlainly(fd, PixelsIn(printed, tail), tail, buffer.get());
    }
    std::string again(printed.size() + 1, '\0');
    const ssize_t n = ::pread(fd, again.data(), again.size(), 0);
    ::close(fd);
    return n == static_cast<ssize_t>(printed.size()) &&
           again.compare(0, printed.size(), printed) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    static std::vector<std::string> printed;
    for (const TraceCase& c : kCases) printed.push_back(PrintedByTheTool(c));
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const TraceCase& c = kCases[i];
        const std::size_t lines =
            static_cast<std::size_t>(std::count(printed[i].begin(), printed[i].end(), '\n'));
        std::printf("check %-30s %10zu lines %11zu bytes, plain printer the same: %s\n", c.name,
                    lines, printed[i].size(), SameBytes(c, printed[i]) ? "yes" : "NO");
        if (!SameBytes(c, printed[i]) || printed[i].empty()) {
            std::fprintf(stderr, "rastrel-trace-bench: a check failed; nothing was timed\n");
            return 1;
        }
        const std::string name = c.name;
        benchmark::RegisterBenchmark((name + "/tool").c_str(), [&c, i](benchmark::State& s) {
            Tool(s, c, printed[i].size());
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/plain").c_str(), [&c, i](benchmark::State& s) {
            Plain(s, c, printed[i]);
        })->Unit(benchmark::kMillisecond);
    }
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
