// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "accessibility/accessible_choice.h"

#include "accessibility/accessible_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

namespace quorvant {

AccessibleChoice::AccessibleChoice(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* AccessibleChoice::box() const
{
    return static_cast<QComboBox*>(widget());
}

QString AccessibleChoice::shownChoice() const
{
    QString shown = box()->currentText();
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
    return shown;
}

void* AccessibleChoice::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleChoice::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = box()->view() && box()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
}

QString AccessibleChoice::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return shownChoice();
    // Its name is its label's, or the one it was given.
    return QAccessibleWidget::text(t);
}

int AccessibleChoice::childCount() const
{
    return box()->view() ? 1 : 0;
}

QAccessibleInterface* AccessibleChoice::child(int index) const
{
    return index == 0 && box()->view() ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
}

int AccessibleChoice::indexOfChild(const QAccessibleInterface* child) const
{
    return child && box()->view() && child->object() == box()->view() ? 0 : -1;
}

QStringList AccessibleChoice::actionNames() const
{
    return {showMenuAction(), pressAction(), setFocusAction()};
}

void AccessibleChoice::doAction(const QString& action)
{
    if (action == showMenuAction() || action == pressAction()) {
        if (box()->view() && box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    } else if (action == setFocusAction()) {
        box()->setFocus(Qt::OtherFocusReason);
    }
}

QStringList AccessibleChoice::keyBindingsForAction(const QString& action) const
{
    if (action == showMenuAction())
        return {QStringLiteral("Alt+Down")};
    return {};
}

void AccessibleChoice::selection(int, int* start, int* end) const
{
    *start = *end = 0;
}

QString AccessibleChoice::text(int start, int end) const
{
    return shownChoice().mid(start, end - start);
}

int AccessibleChoice::characterCount() const
{
    return static_cast<int>(shownChoice().size());
}

QRect AccessibleChoice::characterRect(int offset) const
{
    // Where the character stands in the box's text area, on the screen.
    const QString shown = shownChoice();
    if (offset < 0 || offset >= shown.size())
        return {};
    QStyleOptionComboBox option;
    option.initFrom(box());
    const QRect area =
        box()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box());
    const QFontMetrics metrics = box()->fontMetrics();
    const QRect character(area.left() + metrics.horizontalAdvance(shown.left(offset)),
                          area.top() + (area.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return QRect(box()->mapToGlobal(character.topLeft()), character.size());
}

int AccessibleChoice::offsetAtPoint(const QPoint& point) const
{
    for (int offset = 0; offset < characterCount(); ++offset)
        if (characterRect(offset).contains(point))
            return offset;
    return -1;
}

QString AccessibleChoice::attributes(int offset, int* start, int* end) const
{
    // One look throughout: one run over all of the text.
    *start = 0;
    *end = characterCount();
    if (offset < 0 || offset > *end)
        *start = *end = offset;
    return {};
}

QAccessibleInterface* accessibleChoiceFor(QObject* object)
{
    auto* box = qobject_cast<QComboBox*>(object);
    return box && !box->isEditable() ? new AccessibleChoice(box) : nullptr;
}

namespace {

// Sees each key a closed combo box takes, and once the key has done its
// work tells the choice it made, if it made one.
class ChoiceTeller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* box = qobject_cast<QComboBox*>(watched);
            if (box && !box->isEditable() && !(box->view() && box->view()->isVisible())) {
                const QPointer<QComboBox> watchedBox(box);
                const int before = box->currentIndex();
                QTimer::singleShot(0, this, [watchedBox, before] {
                    if (!watchedBox || watchedBox->currentIndex() == before || !watchedBox->hasFocus() ||
                        (watchedBox->view() && watchedBox->view()->isVisible()))
                        return;
                    if (auto* shown = dynamic_cast<AccessibleChoice*>(
                            QAccessible::queryAccessibleInterface(watchedBox.data())))
                        announce(shown->shownChoice());
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installChoiceTeller()
{
    static const bool installed = [] {
        qApp->installEventFilter(new ChoiceTeller(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace quorvant
