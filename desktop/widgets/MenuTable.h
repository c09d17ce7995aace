#pragma once

#include <QKeySequence>
#include <functional>
#include <initializer_list>
#include <vector>

class QAction;
class QMenu;

namespace rastrel::ui {

// One menu item as a row of a table: its object name, caption (with the
// access key), shortcuts, what it does, and whether it is a checkable item
// and checked to begin with.
struct MenuItem {
    const char* name;
    const char* caption;
    std::vector<QKeySequence> shortcuts;
    std::function<void()> action;
    bool checkable = false;
    bool checked = false;
};

// Adds the items to the menu in order and returns their actions, in the same order.
std::vector<QAction*> AddMenuItems(QMenu* menu, std::initializer_list<MenuItem> items);

}  // namespace rastrel::ui
