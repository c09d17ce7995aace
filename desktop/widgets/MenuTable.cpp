/*
 * Turns rows of a table into actions on a menu.
 */
#include "widgets/MenuTable.h"

#include <QAction>
#include <QMenu>

namespace rastrel::ui {

std::vector<QAction*> AddMenuItems(QMenu* menu, std::initializer_list<MenuItem> items) {
    std::vector<QAction*> actions;
    for (const MenuItem& item : items) {
        auto* a = menu->addAction(QString::fromUtf8(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        a->setShortcuts(QList<QKeySequence>(item.shortcuts.begin(), item.shortcuts.end()));
        // The shortcuts work wherever the focus is in the window, docks included.
        a->setShortcutContext(Qt::WindowShortcut);
        a->setCheckable(item.checkable);
        a->setChecked(item.checked);
        // The function is copied into the connection because the table may be gone once this
        // returns. A row without one gets no connection, and setChecked above does not emit
        // triggered, so an item that starts checked does not run its action.
        if (item.action) QObject::connect(a, &QAction::triggered, menu, [f = item.action] { f(); });
        actions.push_back(a);
    }
    return actions;
}

}  // namespace rastrel::ui
