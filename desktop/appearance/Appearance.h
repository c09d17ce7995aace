#pragma once

class QApplication;

namespace rastrel::ui {

// The look of the whole program: its name, the font both windows use and
// the widget style. The font is small enough that every caption fits the
// designed size of its control.
void ApplyAppearance(QApplication& app);

// The application font's size in points.
inline constexpr double kFontPointSize = 7.0;

}  // namespace rastrel::ui
