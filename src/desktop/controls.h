// The small controls every dialog of the program is built from: picture
// buttons with normal, pressed and focused faces, pictures that only decorate,
// and recessed frames and lines.
#pragma once

#include <QAbstractButton>
#include <QFrame>

namespace quorvant {

// A button whose faces are bitmaps id + 1000 (normal), id + 3000 (pressed)
// and id + 5000 (focused), scaled into the button. With `decorationOnly` it
// shows face id + 1000 and does nothing when pressed.
class BitmapButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int NormalFace = 1000;
    static constexpr int PressedFace = 3000;
    static constexpr int FocusedFace = 5000;

    explicit BitmapButton(int controlId, QWidget* parent = nullptr, bool decorationOnly = false);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_controlId;
    bool m_decorationOnly;
};

// A recessed group frame or a dip line.
class Shade : public QFrame {
    Q_OBJECT
public:
    enum Kind { GroupFrame, HorizontalLine, VerticalLine };
    explicit Shade(Kind kind, QWidget* parent = nullptr);
};

} // namespace quorvant
