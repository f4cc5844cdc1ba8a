// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// For the window benchmarks: notes when a watched widget is painted, so
// that a timing can end at the paint a user sees.
#pragma once

#include <QEvent>
#include <QObject>

namespace quorvant {

class PaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace quorvant
