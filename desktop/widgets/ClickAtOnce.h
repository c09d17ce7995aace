#pragma once

class QWidget;

namespace rastrel::ui {

// The access keys of every button inside `root` (Alt+L on "Draw &Line")
// click it at once, instead of after the short press that a button shows
// when its key is used. Keys typed right after an access key then come
// after what the click did: once it has opened a message box, they go to
// the box, and never open another window beside it.
void ClickAtOnce(QWidget& root);

}  // namespace rastrel::ui
