// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The result windows inside the frame, over its MDI area: a window opened by
// a command is added at the first size the area holds, cascaded from the
// newest open one; a window of a class that opens once is found among the
// children and brought forward; the Window menu's commands tile, cascade,
// line up the minimised children and close them all. The workspace also
// keeps ScheduleCounter, the number of the next schedule window.
#pragma once

#include <QObject>
#include <QSize>

class QMdiArea;
class QMdiSubWindow;

namespace quorvant {

class MdiChild;

class Workspace : public QObject {
    Q_OBJECT
public:
    explicit Workspace(QMdiArea* area);

    QMdiArea* area() const { return m_area; }

    // Adds `child` at `size` as far as the area holds it: the first at the
    // area's top left, each later one a title bar below and right of the
    // newest open one, back at the left or top edge where it would leave
    // the area there. Shown, with the focus.
    QMdiSubWindow* add(MdiChild* child, QSize size);
    // The open child window of the class `kind` describes, if any.
    MdiChild* childOfKind(const QMetaObject& kind) const;
    template <class Window> Window* childOfType() const
    {
        return static_cast<Window*>(childOfKind(Window::staticMetaObject));
    }
    // Restores (if minimised) and activates the child window.
    void focus(MdiChild* child);
    MdiChild* activeChild() const;
    // Activates the child at `index` of the area's list, as the Window menu
    // lists them; nothing for an index of no child.
    void activate(int index);

    void tile();         // Tile
    void cascade();      // Cascade: each child at the size it opened with, overlapped
    void arrangeIcons(); // Arrange Icons: minimised children along the bottom
    void closeAll();     // Close All: no child asks; the counter starts again at 1

    // ScheduleCounter: the number of the next schedule window.
    int ScheduleCounter() const { return m_scheduleCounter; }
    int takeScheduleNumber() { return m_scheduleCounter++; }
    // `window` took the counter's number: the counter steps back by one
    // when the user closes it.
    void returnNumberOnClose(MdiChild* window);

private:
    QMdiArea* m_area;
    int m_scheduleCounter = 1;
};

} // namespace quorvant
