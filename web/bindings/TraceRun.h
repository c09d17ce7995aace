#pragma once

#include <emscripten/val.h>

namespace rastrel::web {

// One drawing as rastrel-trace makes it, from raw texts; see API.md.
emscripten::val Trace(const emscripten::val& request);

}  // namespace rastrel::web
