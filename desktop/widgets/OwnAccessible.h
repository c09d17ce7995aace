#pragma once

#include <QAccessibleWidget>
#include <QRect>

class QWidget;

namespace rastrel::ui {

// Where a widget is on its screen in the screen's device pixels, which is
// what the accessibility bus of X11 wants: Qt's own interfaces tell it in
// points, which is right only at a device pixel ratio of 1. (On X11 the
// platform itself draws at ratio 1, so all of the window's ratio is Qt's
// scaling, about the screen's top-left corner.) Empty while hidden.
QRect DeviceRectOnScreen(const QWidget& widget);

// The base of the program's own accessible interfaces: a widget's, with its
// extents in device pixels.
class OwnAccessibleWidget : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;
    QRect rect() const override { return DeviceRectOnScreen(*widget()); }
};

// The program's windows (the main window, the comparison window, the Modify
// Data dialog) as a frame or a dialog, with extents in device pixels.
void InstallWindowAccessibles();

}  // namespace rastrel::ui
