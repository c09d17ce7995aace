#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QRadioButton;

// The windows are designed in twips (1/1440 inch) relative to each control's
// container; these put controls at their designed places at the screen's
// logical DPI, and let captions that our font makes wider than the design
// find room. Both windows lay out their controls with them.
namespace rastrel::ui {

// A designed rectangle or point, in pixels at the widget's logical DPI.
QRect TwipsRect(const QWidget* widget, int left, int top, int width, int height);
QPoint TwipsPoint(const QWidget* widget, int x, int y);

// Names the control and puts it at its designed place.
template <class W>
W* Design(W* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(TwipsRect(w, left, top, width, height));
    return w;
}

// An option button whose indicator and caption need more room grows to the
// right, into the empty part of its frame, never past the frame's border; one
// whose indicator or caption is taller than the design grows about its
// vertical centre.
void FitCaption(QRadioButton* button);

// A label stands to the left of the field it names. One whose caption is
// wider than its designed box grows to the left, into its container's margin,
// so that its caption still ends where the design has it.
void FitCaption(QLabel* label);

}  // namespace rastrel::ui
