#pragma once

#include <QString>

class QAbstractItemView;
class QLabel;

namespace rastrel::ui {

// The selected cells of a view as text: one line per row, top to bottom,
// the row's selected cells left to right, separated by tabs, as a
// spreadsheet takes them.
QString SelectedText(const QAbstractItemView& view);

// Ctrl+C (the platform's Copy) copies the selection of what has the focus,
// ahead of a shortcut of the window on the same keys (which copies the
// view): a view's selected cells, as SelectedText, ...
void CopySelectionOnCopyKey(QAbstractItemView& view);
// ... and a label's selected text, while some is selected.
void CopySelectionOnCopyKey(QLabel& label);

}  // namespace rastrel::ui
