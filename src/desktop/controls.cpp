#include "desktop/controls.h"

#include "desktop/pictures.h"

#include <QPainter>

namespace quorvant {

BitmapButton::BitmapButton(int controlId, QWidget* parent, bool decorationOnly)
    : QAbstractButton(parent), m_controlId(controlId), m_decorationOnly(decorationOnly)
{
    setObjectName(QStringLiteral("button%1").arg(controlId));
    if (decorationOnly) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        setFocusPolicy(Qt::TabFocus);
    }
}

QSize BitmapButton::sizeHint() const
{
    const QSize size = bitmapSize(QString::number(m_controlId + NormalFace));
    return size.isValid() ? size : QSize(24, 22);
}

void BitmapButton::paintEvent(QPaintEvent*)
{
    int face = m_controlId + NormalFace;
    if (!m_decorationOnly && isDown())
        face = m_controlId + PressedFace;
    else if (!m_decorationOnly && hasFocus())
        face = m_controlId + FocusedFace;
    QPainter painter(this);
    const QSize natural = sizeHint();
    const QSize fitted = natural.scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    QPixmap picture = bitmap(face, fitted, devicePixelRatioF());
    if (picture.isNull())
        picture = bitmap(m_controlId + NormalFace, fitted, devicePixelRatioF());
    if (!isEnabled())
        painter.setOpacity(0.45);
    painter.drawPixmap(target.topLeft(), picture);
}

Shade::Shade(Kind kind, QWidget* parent) : QFrame(parent)
{
    switch (kind) {
    case GroupFrame:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case HorizontalLine:
        setFrameStyle(QFrame::HLine | QFrame::Sunken);
        break;
    case VerticalLine:
        setFrameStyle(QFrame::VLine | QFrame::Sunken);
        break;
    }
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace quorvant
