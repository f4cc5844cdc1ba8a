// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The program's menus as screen readers read them. Each item is described
// by the hint the status line shows for it, which a screen reader speaks
// after the item's name. A menu that opens is named by its title and the
// word "menu" ("File menu"), and is to screen readers a pane that holds its
// items: Qt 6.4 has no role of its own for a menu of a menu bar, and a
// reader that says where the focus went by the names of what holds it
// speaks a pane's name but not a popup menu's. The rest of the menus is as
// Qt has it.
#pragma once

#include <QString>

#include <functional>

class QAction;
class QMenuBar;
class QObject;
class QAccessibleInterface;

namespace quorvant {

// From now on the items of `bar` and of the menus it opens are described
// by `hint`: the hint the status line shows for an item, empty for none.
void describeMenus(QMenuBar* bar, std::function<QString(const QAction*)> hint);

// The accessible the factory makes for an item or a menu of a menu bar
// given to describeMenus, else null.
QAccessibleInterface* accessibleMenuPartFor(QObject* object);

} // namespace quorvant
