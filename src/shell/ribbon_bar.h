// The tool bar: the product logo and 13 picture buttons that send the same
// command ids as the menu, grouped as the menu is (file, edit, view,
// options, help). Laid out in dialog units.
#pragma once

#include <QFrame>

namespace quorvant {

class BitmapButton;

class RibbonBar : public QFrame {
    Q_OBJECT
public:
    explicit RibbonBar(QWidget* parent);

    // Height of the area inside the border, which the frame's layout uses.
    int clientHeight() const { return contentsRect().height(); }
    BitmapButton* button(int controlId) const;

    struct Button {
        int controlId;
        int x; // dialog units; every button is at y 2, 12 x 12
        int command;
    };
    static const std::vector<Button>& buttons();

signals:
    void command(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace quorvant
