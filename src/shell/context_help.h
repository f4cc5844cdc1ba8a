// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// F1 everywhere in the program: on a highlighted menu item the help engine
// shows the topic of the item's row and the item is not chosen; on a
// highlighted title, the menu's topic; in a dialog or a child window, the
// topic of the nearest window around the focus, which the frame's help
// routing shows.
#pragma once

#include "shell/command_table.h"

#include <QObject>

#include <span>

namespace quorvant {

class HelpEngine;

// The property that tells a menu's or title's MenuTitle.
inline constexpr const char* MenuTitleProperty = "quorvantMenuTitle";

class ContextHelp : public QObject {
    Q_OBJECT
public:
    // Watches every key of the program until it is deleted, and shows
    // through `help` the topics of the menus' titles and of `commands`.
    ContextHelp(QObject* parent, HelpEngine& help, std::span<const CommandRow> commands);
    ~ContextHelp() override;

    // The help topic of a command or a menu title, for F1 in the menus; an
    // entry of the Window menu's list shows the topic of the first.
    void helpForCommand(int id);
    void helpForTitle(MenuTitle title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void helpForMenu(QObject* menu);
    HelpEngine& m_help;
    std::span<const CommandRow> m_commands;
};

} // namespace quorvant
