#pragma once

#include <QString>

namespace rastrel::ui {

// A value as messages and tooltips show it: shortened past 40 characters and
// with its control characters, direction controls and lone surrogates
// escaped, by the rule of ShortenForMessage
// (model/ShownText.h), which the drawing core's own messages follow too.
QString ShownValue(const QString& value);

// A tooltip that shows `text` literally, even where it looks like rich text.
QString PlainToolTip(const QString& text);

}  // namespace rastrel::ui
