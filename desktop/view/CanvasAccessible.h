#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace rastrel::ui {

// What an assistive technology is told of a canvas view: its own accessible
// description while it has one (the step shown), otherwise what `describe`
// says, asked for only when someone reads it, since describing a drawing
// means counting its pixels.
void DescribeCanvasOnDemand(QWidget* view, std::function<QString()> describe);

// Tells assistive technologies that what `describe` says has changed.
void TellDescriptionChanged(QWidget* view);

}  // namespace rastrel::ui
