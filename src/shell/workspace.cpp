// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/workspace.h"

#include "dialogkit/title_bar_style.h"
#include "views/mdi_child.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>

namespace quorvant {
namespace {

// The size a child window opened with, which Cascade gives back to it.
constexpr const char* OpeningSizeProperty = "quorvantOpeningSize";

// How far each cascaded child lies below and right of the one behind it:
// one title bar, so that every title bar stays in view.
int cascadeStep(const QMdiSubWindow* window)
{
    QStyleOptionTitleBar titleBar;
    titleBar.initFrom(window);
    return std::max(1, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &titleBar, window));
}

} // namespace

Workspace::Workspace(QMdiArea* area) : m_area(area) {}

QMdiSubWindow* Workspace::add(MdiChild* child, QSize size)
{
    const QList<QMdiSubWindow*> open = m_area->subWindowList(QMdiArea::CreationOrder);
    QMdiSubWindow* window = m_area->addSubWindow(child);
    useTitleBarStyle(window);
    // Wider where the child's texts in the language shown need more than its
    // first size gives them, with the room its frame and title bar take.
    window->resize(size);
    if (const int needed = child->widthNeeded(); needed > window->contentsRect().width())
        size.rwidth() += needed - window->contentsRect().width();
    // Never larger than the window area, which a large scale or a small
    // frame makes smaller than a child's own first size.
    size = size.boundedTo(m_area->viewport()->size());
    // One step below and right of the newest child open at its place; back
    // at the left or top edge where it would leave the area there.
    QPoint place;
    for (auto last = open.rbegin(); last != open.rend(); ++last) {
        if ((*last)->isHidden() || (*last)->isMinimized() || (*last)->isMaximized())
            continue;
        const int step = cascadeStep(*last);
        place = (*last)->pos() + QPoint(step, step);
        const QSize area = m_area->viewport()->size();
        if (place.x() + size.width() > area.width())
            place.setX(0);
        if (place.y() + size.height() > area.height())
            place.setY(0);
        break;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(child->windowIcon());
    window->setProperty(OpeningSizeProperty, size);
    window->resize(size);
    window->move(place);
    window->show();
    child->setFocus();
    return window;
}

MdiChild* Workspace::childOfKind(const QMetaObject& kind) const
{
    for (QMdiSubWindow* window : m_area->subWindowList())
        if (QObject* child = kind.cast(window->widget()); child && !window->isHidden())
            return static_cast<MdiChild*>(child);
    return nullptr;
}

void Workspace::focus(MdiChild* child)
{
    auto* window = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    m_area->setActiveSubWindow(window);
    child->setFocus();
}

MdiChild* Workspace::activeChild() const
{
    QMdiSubWindow* window = m_area->activeSubWindow();
    return window ? qobject_cast<MdiChild*>(window->widget()) : nullptr;
}

void Workspace::activate(int index)
{
    const QList<QMdiSubWindow*> windows = m_area->subWindowList();
    if (index >= 0 && index < windows.size())
        m_area->setActiveSubWindow(windows[index]);
}

void Workspace::tile()
{
    m_area->tileSubWindows();
}

void Workspace::cascade()
{
    // In their stacking order, each child one title bar lower and further
    // right than the one behind it, at the size it opened with, whatever
    // Tile or the user made of it: the active child ends in front and every
    // title bar stays in view.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : m_area->subWindowList(QMdiArea::StackingOrder))
        if (!window->isHidden() && !window->isMinimized())
            windows << window;
    if (windows.isEmpty())
        return;
    const int step = cascadeStep(windows.front());
    const int rows = std::max(1, m_area->viewport()->height() / step - 1);
    for (int i = 0; i < windows.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        if (const QSize opening = windows[i]->property(OpeningSizeProperty).toSize(); opening.isValid())
            windows[i]->resize(opening);
        windows[i]->move(i * step, i % rows * step);
    }
}

void Workspace::arrangeIcons()
{
    int x = 0;
    for (QMdiSubWindow* window : m_area->subWindowList()) {
        if (!window->isMinimized())
            continue;
        window->move(x, m_area->viewport()->height() - window->height());
        x += window->width();
    }
}

void Workspace::closeAll()
{
    for (QMdiSubWindow* window : m_area->subWindowList()) {
        if (auto* child = qobject_cast<MdiChild*>(window->widget()))
            child->closeWithoutQuestion();
        else
            window->close();
    }
    m_scheduleCounter = 1;
}

void Workspace::returnNumberOnClose(MdiChild* window)
{
    connect(window, &MdiChild::closedByUser, this, [this] { --m_scheduleCounter; });
}

} // namespace quorvant
