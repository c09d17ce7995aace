/*
 * Lets the Copy key copy a table's or a label's selection even where a window shortcut uses the
 * same keys. An event filter on the widget first claims the key when Qt asks about shortcuts,
 * which turns it into an ordinary key press, then handles that press or leaves it to the widget.
 * With nothing selected both events pass untouched, so the shortcut still gets the key.
 */
#include "files/CopyKeys.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QStringList>
#include <functional>
#include <map>

namespace rastrel::ui {

namespace {

// Takes the Copy key from the window's shortcuts while the widget has
// something to copy; `copy` copies it, or, when empty, the widget's own
// handling of the key does.
class CopyKey : public QObject {
  public:
    // The filter is a child of the widget it watches, so it is deleted with it and the reference
    // cannot outlive the widget.
    CopyKey(QWidget& widget, std::function<bool()> hasSelection, std::function<void()> copy)
        : QObject(&widget),
          widget_(widget),
          hasSelection_(std::move(hasSelection)),
          copy_(std::move(copy)) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool override = event->type() == QEvent::ShortcutOverride;
        if (watched != &widget_ || (!override && event->type() != QEvent::KeyPress)) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Copy) || !hasSelection_()) return false;
        if (override) {
            key->accept();  // the key comes to the widget, not to a shortcut
            return true;
        }
        // Not filtered, so the press goes on to the label, which copies its own text.
        if (!copy_) return false;
        copy_();
        return true;
    }

  private:
    QWidget& widget_;
    std::function<bool()> hasSelection_;
    std::function<void()> copy_;
};

}  // namespace

QString SelectedText(const QAbstractItemView& view) {
    const QItemSelectionModel* selection = view.selectionModel();
    if (!selection) return {};
    // selectedIndexes comes in no promised order, so the nested maps sort by row, then column.
    // Cells (2,0), (0,3) and (0,1) give columns 1 and 3 of row 0 with one tab between, then row 2;
    // unselected cells leave no empty field.
    std::map<int, std::map<int, QString>> rows;
    for (const QModelIndex& i : selection->selectedIndexes())
        rows[i.row()][i.column()] = i.data(Qt::DisplayRole).toString();
    QStringList lines;
    for (const auto& [row, cells] : rows) {
        QStringList line;
        for (const auto& [column, text] : cells) line << text;
        lines << line.join('\t');
    }
    return lines.join('\n');
}

void CopySelectionOnCopyKey(QAbstractItemView& view) {
    new CopyKey(
        view, [&view] { return view.selectionModel() && view.selectionModel()->hasSelection(); },
        [&view] { QGuiApplication::clipboard()->setText(SelectedText(view)); });
}

void CopySelectionOnCopyKey(QLabel& label) {
    new CopyKey(
        label, [&label] { return label.hasSelectedText(); }, nullptr);
}

}  // namespace rastrel::ui
