#pragma once

#include <string>
#include <string_view>

namespace rastrel {

// A typed text as UTF-16 code units (what a browser's text box holds) made
// into the UTF-8 the core keeps, exactly as the desktop program's text boxes
// hand their text over (QString::toUtf8): a surrogate pair becomes its code
// point, a lone surrogate becomes '?'. So a text typed anywhere reads, and
// shows in messages, the same.
std::string TextFromUtf16(std::u16string_view units);

}  // namespace rastrel
