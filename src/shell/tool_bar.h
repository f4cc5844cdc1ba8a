// The tool bar: the product logo and a picture button for each command of
// the command table that has one, sending the same command id as the menu;
// the gaps between the buttons group them as the menu is grouped (file,
// edit, view, options, help). Laid out in dialog units. Each button shows its
// command's name as a tool tip and, while the pointer is on it, the
// command's hint on the status line.
#pragma once

#include "shell/command_table.h"

#include <QFrame>

#include <span>

namespace quorvant {

class BitmapButton;

class ToolBar : public QFrame {
    Q_OBJECT
public:
    ToolBar(QWidget* parent, std::span<const CommandRow> commands);

    // Height of the area inside the border, which the frame's layout uses.
    int clientHeight() const { return contentsRect().height(); }
    BitmapButton* button(int controlId) const;

signals:
    void command(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quorvant
