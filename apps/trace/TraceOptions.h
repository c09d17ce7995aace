#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "model/DrawingParams.h"

namespace rastrel::trace {

inline constexpr int kMaxCanvasSide = 16384;
// The widest pen the program can hold: its width slider ends there.
inline constexpr std::int16_t kMaxThickness = 15;

// What the command line asks for.
struct TraceRequest {
    bool help = false;
    bool line = false;     // a line, else a circle
    DrawingParams params;  // the start-up values with the options applied; no origin yet
    bool steps = false;    // print the walk's table instead of the pixels
    QString png;           // where to save the canvas; empty for nowhere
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

    // Reads the arguments (the program's name first); throws UsageError.
    TraceRequest Read(const QStringList& arguments);
    QString HelpText() const { return parser_.helpText(); }

  private:
    QCommandLineParser parser_;
};

}  // namespace rastrel::trace
