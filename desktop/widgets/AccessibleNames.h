#pragma once

#include <initializer_list>

class QWidget;

namespace rastrel::ui {

// A label and the control it names, by object name.
struct LabelFor {
    const char* label;
    const char* control;
};

// Gives every control under `root` that has no accessible name one: the
// text of the label that names it (the pairs, which also become the labels'
// buddies, or a label that already has it as its buddy), else its own
// caption; without the "&" of an access key and without a trailing colon.
// Names set before are kept.
void NameControls(QWidget* root, std::initializer_list<LabelFor> labels = {});

}  // namespace rastrel::ui
