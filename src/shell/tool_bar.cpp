// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/tool_bar.h"

#include "accessibility/accessible_controls.h"
#include "base/program_identity.h"
#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/dialog_units.h"
#include "dialogkit/frame_link.h"
#include "dialogkit/own_colours.h"

#include <QEvent>
#include <QPainter>

namespace quorvant {
namespace {

constexpr const char* HintProperty = "commandHint";

// Dialog units: the first button stands right of the logo, each further
// button of a group one step on, and the first of the next group one step
// and a gap on: 11 units, but 10 before the View group.
constexpr int FirstButtonX = 97;
constexpr int ButtonStep = ToolButtonWidth + 3;

int gapBefore(MenuTitle group)
{
    return group == MenuTitle::View ? 10 : 11;
}

// A command's name as its menu item reads, without mnemonic and ellipsis:
// "Save &As..." is "Save As".
QString commandName(const CommandRow& row)
{
    QString name = commandText(row.text);
    if (name.endsWith(QStringLiteral("...")))
        name.chop(3);
    return name.remove(QLatin1Char('&'));
}

} // namespace

std::vector<ToolButtonPlace> toolButtonPlaces(std::span<const CommandRow> commands)
{
    std::vector<ToolButtonPlace> places;
    for (const CommandRow& row : commands) {
        if (row.picture.empty())
            continue;
        int x = FirstButtonX;
        if (!places.empty()) {
            const CommandRow& before = *places.back().command;
            x = places.back().x + ButtonStep + (before.menu == row.menu ? 0 : gapBefore(row.menu));
        }
        places.push_back({&row, x});
    }
    return places;
}

ToolBar::ToolBar(QWidget* parent, std::span<const CommandRow> commands) : QFrame(parent)
{
    setObjectName(QStringLiteral("toolBar"));
    setAccessibleName(tr("Tool Bar"));
    setAccessibleRole(this, QAccessible::ToolBar);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // A silver bar with black lines whatever the theme.
    setAutoFillBackground(true);
    dialogs::useTextOnSilver(this, colours::Black);

    const DialogUnits units;
    // The bar's top three units lie above the frame's client area.
    const QRect area = units.rect(0, -3, 600, 19);
    setGeometry(area);

    auto* group = new Shade(Shade::GroupFrame, this);
    placeAt(group, units, 5, 3, 82, 13);
    auto* logo = new BitmapButton(ShellControl::Logo, QStringLiteral("quorvant-logo"), this, true);
    // The logo does nothing but show the program's name.
    logo->setAccessibleName(QString::fromUtf8(AppName));
    placeAt(logo, units, 7, 4, 76, 7);

    for (const ToolButtonPlace& place : toolButtonPlaces(commands)) {
        const CommandRow& row = *place.command;
        auto* button = new BitmapButton(row.id, QString::fromUtf8(row.picture), this);
        placeAt(button, units, place.x, 2, ToolButtonWidth, ToolButtonWidth);
        button->setToolTip(commandName(row));
        button->setAccessibleName(commandName(row));
        button->setProperty(HintProperty, commandText(row.hint));
        button->installEventFilter(this);
        connect(button, &BitmapButton::clicked, this, [this, id = row.id] { emit command(id); });
    }
}

BitmapButton* ToolBar::button(int commandId) const
{
    return findChild<BitmapButton*>(QStringLiteral("button%1").arg(commandId));
}

void ToolBar::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(colours::Black, 2));
    const QRect r = contentsRect();
    painter.drawLine(0, r.bottom(), width(), r.bottom());
}

bool ToolBar::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer on a button shows its command's hint; leaving blanks it.
    if (event->type() == QEvent::Enter)
        showHintText(this, watched->property(HintProperty).toString());
    else if (event->type() == QEvent::Leave)
        showHintText(this, QString());
    return QFrame::eventFilter(watched, event);
}

void ToolBar::changeEvent(QEvent* event)
{
    // Disabling the bar (while a print job runs) disables every button.
    if (event->type() == QEvent::EnabledChange)
        for (BitmapButton* b : findChildren<BitmapButton*>())
            b->setEnabled(isEnabled());
    QFrame::changeEvent(event);
}

} // namespace quorvant
