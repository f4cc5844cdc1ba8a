// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "dialogkit/program_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace quorvant {

namespace {

// Two chevrons pointing where the hidden items are, painted at whatever size
// and pixel ratio the button asks for, in the colour of text on a button of
// the application's palette at the time of painting (so a theme change
// reaches it); greyed as text is when the button is disabled.
class OverflowArrowEngine : public QIconEngine {
public:
    explicit OverflowArrowEngine(Qt::ArrowType direction) : m_direction(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QGuiApplication::palette();
        const QColor colour = mode == QIcon::Disabled
                                  ? palette.color(QPalette::Disabled, QPalette::ButtonText)
                              : mode == QIcon::Selected ? palette.color(QPalette::HighlightedText)
                                                        : palette.color(QPalette::ButtonText);
        // In a square at the centre of `rect`, in units of an eighth of its
        // side, pointing right: two chevrons 2 units deep and 5 high, a unit
        // apart, drawn 0.8 of a unit (at least a pixel) thick.
        const qreal side = std::min(rect.width(), rect.height());
        if (side <= 0)
            return;
        const qreal unit = side / 8;
        QPainterPath chevrons;
        for (const qreal tip : {3.5, 6.5}) {
            chevrons.moveTo(tip - 2, 1.5);
            chevrons.lineTo(tip, 4);
            chevrons.lineTo(tip - 2, 6.5);
        }
        QTransform place;
        place.translate(rect.x() + rect.width() / 2.0, rect.y() + rect.height() / 2.0);
        place.scale(unit, unit);
        switch (m_direction) {
        case Qt::LeftArrow:
            place.scale(-1, 1);
            break;
        case Qt::DownArrow:
            place.rotate(90);
            break;
        default:
            break;
        }
        place.translate(-4, -4);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(
            QPen(colour, std::max<qreal>(0.8 * unit, 1.0), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(place.map(chevrons));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new OverflowArrowEngine(m_direction); }
    QString key() const override { return QStringLiteral("quorvant-overflow-arrow"); }
    bool isNull() override { return false; }

private:
    Qt::ArrowType m_direction;
};

class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton) {
            // Toward the end of the line, as Qt's own arrow points.
            const Qt::LayoutDirection direction = option   ? option->direction
                                                  : widget ? widget->layoutDirection()
                                                           : QGuiApplication::layoutDirection();
            return QIcon(
                new OverflowArrowEngine(direction == Qt::RightToLeft ? Qt::LeftArrow : Qt::RightArrow));
        }
        if (which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new OverflowArrowEngine(Qt::DownArrow));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// The style beneath every proxy of `style`.
const QStyle* innermost(const QStyle* style)
{
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style;
}

} // namespace

void useProgramStyle()
{
    QStyle* current = QApplication::style();
    if (dynamic_cast<ProgramStyle*>(current))
        return;
    // Around the very instance Qt made (which the proxy then owns), so that
    // whatever chose it, the desktop or -style, still draws every widget.
    QApplication::setStyle(new ProgramStyle(current));
}

QStyle* newApplicationBaseStyle()
{
    const QStyle* base = innermost(QApplication::style());
    return base ? QStyleFactory::create(base->name()) : nullptr;
}

} // namespace quorvant
