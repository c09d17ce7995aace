#pragma once

#include <QString>

namespace rastrel::ui {

// A value as messages and tooltips show it. Control characters (U+0000 to
// U+001F, U+007F to U+009F) are escaped: tab, newline and carriage return as
// \t, \n and \r, every other one as \x and two lower-case hex digits of its
// code point (ESC as \x1b); nothing else changes, a backslash included.
// A value of more than 40 characters shows its first 32, escaped, then
// "... (N characters)", N being its whole length. Lengths count the code
// points of the text as typed, before escaping.
QString ShownValue(const QString& value);

// A tooltip that shows `text` literally, even where it looks like rich text.
QString PlainToolTip(const QString& text);

}  // namespace rastrel::ui
