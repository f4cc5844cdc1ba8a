// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// F1 everywhere in the program: on a highlighted menu item the frame shows
// the item's topic and the item is not chosen; on a highlighted title, the
// menu's topic; in a dialog or a child window, the topic of the nearest
// window around the focus.
#pragma once

#include <QObject>

namespace quorvant {

class FrameWindow;

// The property that tells a menu's or title's MenuTitle.
inline constexpr const char* MenuTitleProperty = "quorvantMenuTitle";

class ContextHelp : public QObject {
    Q_OBJECT
public:
    // Watches every key of the program until it is deleted.
    explicit ContextHelp(FrameWindow* frame);
    ~ContextHelp() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void helpForMenu(QObject* menu);
    FrameWindow* m_frame;
};

} // namespace quorvant
