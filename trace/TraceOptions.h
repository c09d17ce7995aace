#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "canvas/Rgb.h"
#include "model/DrawingParams.h"
#include "pens/Pens.h"

namespace rastrel::trace {

inline constexpr int kMaxCanvasSide = 16384;

// What the command line asks for.
struct TraceRequest {
    bool help = false;
    bool version = false;          // print the version and nothing else
    bool line = false;             // a line, else a circle
    DrawingParams params;          // the start-up values with the options applied; no origin yet
    bool steps = false;            // print the walk's table instead of the pixels
    bool csv = false;              // the walk's table as CSV, nothing else on standard output
    QString png;                   // where to save the canvas; empty for nowhere
    Rgb background = kCanvasGrey;  // the canvas colours, the program's unless a scenario sets them
    Rgb drawing = kBlack;
    int canvasWidth = 640;
    int canvasHeight = 480;
};

// A command line the tool cannot run, and why.
struct UsageError {
    std::string message;
};

// The tool's options and how their values are read.
class TraceOptions {
  public:
    TraceOptions();

    // Reads the arguments (the program's name first); throws UsageError, or
    // a scenario::ScenarioError for a --scenario file that cannot be used.
    TraceRequest Read(const QStringList& arguments);
    QString HelpText() const { return parser_.helpText(); }

  private:
    QCommandLineParser parser_;
};

}  // namespace rastrel::trace
