#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace rastrel::ui {

// Every canvas view reads as a canvas, with its accessible name, its extents
// in device pixels and a description: its own accessible description while
// it has one (the step shown), otherwise what DescribeCanvasOnDemand gave.
// Called by each view as it is made, before anyone asks for its interface.
void InstallCanvasAccessible();

// What `describe` says, asked for only when someone reads it, since
// describing a drawing means counting its pixels.
void DescribeCanvasOnDemand(QWidget* view, std::function<QString()> describe);

// Tells assistive technologies that what `describe` says has changed.
void TellDescriptionChanged(QWidget* view);

}  // namespace rastrel::ui
