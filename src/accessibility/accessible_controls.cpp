// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "accessibility/accessible_controls.h"

#include "accessibility/accessible_choice.h"
#include "accessibility/accessible_menus.h"
#include "accessibility/accessible_table.h"
#include "accessibility/accessible_text.h"
#include "dialogkit/controls.h"
#include "dialogkit/spin_control.h"
#include "model/text_values.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace quorvant {
namespace {

constexpr char RoleProperty[] = "quorvantAccessibleRole";
constexpr char FigureProperty[] = "quorvantFigure";

// The up-down control bound to `field`, among its siblings.
SpinControl* spinOf(const QLineEdit* field)
{
    if (!field->parentWidget())
        return nullptr;
    for (SpinControl* spin : field->parentWidget()->findChildren<SpinControl*>(Qt::FindDirectChildrenOnly))
        if (spin->field() == field)
            return spin;
    return nullptr;
}

// A number field and its up-down control as one spin button. The field's
// text is the button's text as typed; its value is the number the field
// shows, which for a field of thousands is the control's value times 1000.
class SpinField : public AccessibleTextField, public QAccessibleValueInterface {
public:
    SpinField(QLineEdit* field, SpinControl* spin)
        : AccessibleTextField(field, QAccessible::SpinBox), m_spin(spin)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : AccessibleTextField::interface_cast(type);
    }

    // The value: what the field shows, stepped by the control.
    QVariant currentValue() const override { return unsignedFieldValue(field()->text().toStdString()); }
    void setCurrentValue(const QVariant& value) override
    {
        if (!m_spin)
            return;
        const double wanted = std::round(value.toDouble() / factor());
        m_spin->setValue(static_cast<int>(std::clamp<double>(wanted, m_spin->low(), m_spin->high())));
    }
    QVariant maximumValue() const override { return m_spin ? m_spin->high() * factor() : 0; }
    QVariant minimumValue() const override { return m_spin ? m_spin->low() * factor() : 0; }
    QVariant minimumStepSize() const override { return factor(); }

    // Up and Down as the arrows and the keys step it.
    QStringList actionNames() const override
    {
        return {increaseAction(), decreaseAction(), setFocusAction()};
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == increaseAction())
            return {QStringLiteral("Up")};
        if (action == decreaseAction())
            return {QStringLiteral("Down")};
        return {};
    }
    void doAction(const QString& action) override
    {
        if (action == increaseAction() && m_spin)
            m_spin->stepUp();
        else if (action == decreaseAction() && m_spin)
            m_spin->stepDown();
        else if (action == setFocusAction())
            field()->setFocus(Qt::OtherFocusReason);
    }

private:
    int factor() const { return m_spin ? std::max(m_spin->factor(), 1) : 1; }

    QPointer<SpinControl> m_spin;
};

// A dialog whose up-down controls are parts of their fields' spin buttons,
// so no object of their own: its children are its other widgets.
class DialogWithSpins : public QAccessibleWidget {
public:
    explicit DialogWithSpins(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shownChildren();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() ? static_cast<int>(shownChildren().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !qobject_cast<SpinControl*>(child))
                children.append(child);
        }
        return children;
    }
};

// A figure: named by what it shows, the number in it as its value.
class Figure : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit Figure(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return static_cast<QLabel*>(widget())->text().trimmed();
        return QAccessibleWidget::text(t);
    }
    // The number of the text ("$   94396.47" is 94396.47); none for a text
    // without one ("too large").
    QVariant currentValue() const override
    {
        static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
        const QRegularExpressionMatch match = number.match(static_cast<QLabel*>(widget())->text());
        return match.hasMatch() ? QVariant(match.captured().toDouble()) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }
};

// A window in the frame's window area: a pane of the frame, named by its
// title, holding the window's contents. Not a window of its own to screen
// readers: one that presents the focus within the window it takes for the
// top one would otherwise take each child for a window, and the frame for
// another window each time the frame is activated, and present the frame
// anew over what the focus had just told.
class ChildWindow : public QAccessibleWidget {
public:
    explicit ChildWindow(QMdiSubWindow* window) : QAccessibleWidget(window, QAccessible::LayeredPane) {}

    QMdiSubWindow* subWindow() const { return static_cast<QMdiSubWindow*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && subWindow()->accessibleName().isEmpty())
            return subWindow()->windowTitle().remove(QStringLiteral("[*]"));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.active = subWindow()->mdiArea() && subWindow()->mdiArea()->activeSubWindow() == subWindow();
        return state;
    }
    int childCount() const override { return subWindow()->widget() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && subWindow()->widget()
                   ? QAccessible::queryAccessibleInterface(subWindow()->widget())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && subWindow()->widget() && child->object() == subWindow()->widget() ? 0 : -1;
    }
};

QAccessibleInterface* programFactory(const QString&, QObject* object)
{
    if (QAccessibleInterface* menus = accessibleMenuPartFor(object))
        return menus;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (QAccessibleInterface* table = accessibleTableFor(widget))
        return table;
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        if (SpinControl* spin = spinOf(field))
            return new SpinField(field, spin);
    if (QAccessibleInterface* field = accessibleTextFieldFor(widget))
        return field;
    if (QAccessibleInterface* choice = accessibleChoiceFor(widget))
        return choice;
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->property(FigureProperty).toBool())
        return new Figure(label);
    if (auto* child = qobject_cast<QMdiSubWindow*>(widget))
        return new ChildWindow(child);
    if (auto* button = qobject_cast<BitmapButton*>(widget); button && button->decorationOnly())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (const QVariant role = widget->property(RoleProperty); role.isValid())
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    if (qobject_cast<QDialog*>(widget) &&
        widget->findChild<SpinControl*>(QString(), Qt::FindDirectChildrenOnly))
        return new DialogWithSpins(widget);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(programFactory);
        installFocusSelectionGate();
        installChoiceTeller();
        return true;
    }();
    Q_UNUSED(installed);
}

void resetAccessible(QObject* object)
{
    // A cached interface the factory would now make differently goes (Qt
    // makes one as early as the first change it tells of); the next
    // question for one makes it anew.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(RoleProperty, static_cast<int>(role));
    resetAccessible(widget);
}

void showAsFigure(QLabel* figure, const QLabel* caption)
{
    figure->setProperty(FigureProperty, true);
    figure->setAccessibleDescription(caption->text());
    resetAccessible(figure);
}

void tellValueChanged(QObject* object)
{
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(object);
    if (!shown || !shown->valueInterface())
        return;
    QAccessibleValueChangeEvent change(object, shown->valueInterface()->currentValue());
    QAccessible::updateAccessibility(&change);
}

FiguresTold::FiguresTold(QList<QLabel*> figures, QLabel* refusal)
    : m_figures(std::move(figures)), m_refusal(refusal)
{
    for (const QLabel* figure : std::as_const(m_figures))
        m_before.append(figure->text());
    if (m_refusal && !m_refusal->isHidden())
        m_refusalBefore = m_refusal->text();
}

FiguresTold::~FiguresTold()
{
    QStringList changed;
    for (qsizetype i = 0; i < m_figures.size(); ++i) {
        if (m_figures[i]->text() == m_before[i])
            continue;
        tellValueChanged(m_figures[i]);
        if (const QString shown = m_figures[i]->text().trimmed(); !shown.isEmpty())
            changed.append(m_figures[i]->accessibleDescription() + u' ' + shown);
    }
    const QString refusal = m_refusal && !m_refusal->isHidden() ? m_refusal->text() : QString();
    if (!refusal.isEmpty())
        changed = refusal != m_refusalBefore ? QStringList{refusal} : QStringList{};
    if (!changed.isEmpty())
        announce(changed.join(QStringLiteral(", ")));
}

} // namespace quorvant
