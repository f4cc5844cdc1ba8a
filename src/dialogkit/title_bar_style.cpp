// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "dialogkit/title_bar_style.h"

#include "dialogkit/program_style.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>

namespace quorvant {

namespace {

// Fusion keeps this much of the label's width free of the elided title.
constexpr int TitleMargin = 14;

class TitleBarStyle : public QProxyStyle {
public:
    explicit TitleBarStyle(QStyle* base) : QProxyStyle(base) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* bar =
            control == CC_TitleBar ? qstyleoption_cast<const QStyleOptionTitleBar*>(option) : nullptr;
        if (!bar || !(bar->titleBarState & State_Active) || bar->text.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionTitleBar untitled = *bar;
        untitled.text.clear();
        QProxyStyle::drawComplexControl(control, &untitled, painter, widget);
        const QRect label = subControlRect(CC_TitleBar, bar, SC_TitleBarLabel, widget);
        painter->save();
        painter->setPen(bar->palette.color(QPalette::HighlightedText));
        painter->drawText(
            label, Qt::AlignCenter,
            painter->fontMetrics().elidedText(bar->text, Qt::ElideRight, label.width() - TitleMargin));
        painter->restore();
    }
};

// Whether the application's style draws as Fusion, also through proxies (a
// theme tool's, which wraps the style the user chose).
bool drawsAsFusion()
{
    const QStyle* style = QApplication::style();
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

} // namespace

void useTitleBarStyle(QMdiSubWindow* window)
{
    if (!drawsAsFusion())
        return;
    // The proxy owns its base, so it must not be the application's instance.
    QStyle* base = newApplicationBaseStyle();
    if (!base)
        base = QStyleFactory::create(QStringLiteral("Fusion"));
    auto* style = new TitleBarStyle(base);
    style->setParent(window);
    window->setStyle(style);
}

} // namespace quorvant
