// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "dialogkit/menu_bar_style.h"

#include "dialogkit/program_style.h"

#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace quorvant {

namespace {

// Styles such as Fusion ignore a separator in a menu bar and draw a title
// highlighted only while its menu is open. Here the bar right-aligns every
// title after the separator, and the title the keyboard selected (after a
// tap of Alt) is drawn highlighted too.
class RightEndMenuBarStyle : public QProxyStyle {
public:
    explicit RightEndMenuBarStyle(QStyle* base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DrawMenuBarSeparator)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuBarItem && (option->state & State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem highlighted = *item;
                highlighted.state |= State_Sunken;
                QProxyStyle::drawControl(element, &highlighted, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

void useMenuBarStyle(QMenuBar* bar)
{
    // A style of its own for the bar: the proxy owns its base, so it must not
    // be the application's instance.
    auto* style = new RightEndMenuBarStyle(newApplicationBaseStyle());
    style->setParent(bar);
    bar->setStyle(style);
}

} // namespace quorvant
