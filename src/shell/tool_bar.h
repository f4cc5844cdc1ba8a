// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The tool bar: the product logo and a picture button for each command of
// the command table that has a picture, sending the same command id as the
// menu. The buttons stand in the table's order, one group for each menu
// title with a wider gap between the groups (file, edit, view, options,
// help), so that a new button moves those after it along. Laid out in
// dialog units. Each button shows its command's name as a tool tip and,
// while the pointer is on it, the command's hint on the status line.
#pragma once

#include "shell/command_table.h"

#include <QFrame>

#include <span>
#include <vector>

namespace quorvant {

class BitmapButton;

// Where a tool-bar button stands: its command, and its left edge in dialog
// units (every button stands at y 2 and is 12 x 12).
struct ToolButtonPlace {
    const CommandRow* command;
    int x;
};
inline constexpr int ToolButtonWidth = 12;

// The buttons of `commands`, left to right.
std::vector<ToolButtonPlace> toolButtonPlaces(std::span<const CommandRow> commands);

class ToolBar : public QFrame {
    Q_OBJECT
public:
    ToolBar(QWidget* parent, std::span<const CommandRow> commands);

    // Height of the area inside the border, which the frame's layout uses.
    int clientHeight() const { return contentsRect().height(); }
    // The button of command `commandId`, or the logo for ShellControl::Logo.
    BitmapButton* button(int commandId) const;

signals:
    void command(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quorvant
