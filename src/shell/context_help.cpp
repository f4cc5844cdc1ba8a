// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/context_help.h"

#include "dialogkit/help_context.h"
#include "help/help_engine.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace quorvant {

ContextHelp::ContextHelp(QObject* parent, HelpEngine& help, std::span<const CommandRow> commands)
    : QObject(parent), m_help(help), m_commands(commands)
{
    qApp->installEventFilter(this);
}

ContextHelp::~ContextHelp()
{
    qApp->removeEventFilter(this);
}

void ContextHelp::helpForCommand(int id)
{
    if (const CommandRow* command = findCommand(m_commands, id))
        m_help.showContext(command->helpTopic);
    else if (id >= Command::FirstChild)
        m_help.showContext(Command::FirstChild);
}

void ContextHelp::helpForTitle(MenuTitle title)
{
    for (const MenuTitleRow& row : menuTitles())
        if (row.title == title)
            m_help.showContext(row.helpTopic);
}

void ContextHelp::helpForMenu(QObject* source)
{
    QAction* highlighted = nullptr;
    QObject* title = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(source)) {
        highlighted = menu->activeAction();
        if (!highlighted || highlighted->menu())
            title = menu;
    } else if (auto* bar = qobject_cast<QMenuBar*>(source)) {
        highlighted = bar->activeAction();
        if (!highlighted)
            return;
        if (highlighted->menu())
            title = highlighted;
    }
    // Close every open menu before the topic comes up; the item is not chosen.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (title) {
        const QVariant position = title->property(MenuTitleProperty);
        if (position.isValid())
            helpForTitle(static_cast<MenuTitle>(position.toInt()));
        return;
    }
    if (highlighted && highlighted->data().toInt() != 0)
        helpForCommand(highlighted->data().toInt());
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
        static_cast<QKeyEvent*>(event)->isAutoRepeat())
        return false;
    if (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched)) {
        helpForMenu(watched);
        return true;
    }
    if (!watched->isWidgetType())
        return false;
    // F1 anywhere else: the topic of the dialog or window around the widget
    // that has the key. Declined here, the key goes on to the parents, which
    // lie in the same window and find the same (missing) topic.
    auto* focus = static_cast<QWidget*>(watched);
    if (const int context = helpContextAround(focus)) {
        requestHelp(focus, context);
        return true;
    }
    return false;
}

} // namespace quorvant
