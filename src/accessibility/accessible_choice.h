// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The program's combo boxes as screen readers read them. A combo box that
// only offers choices has the choice it shows as its text as well as its
// value, since a reader that finds no selection to read takes a combo
// box's value from its text; and a choice made from the keyboard while the
// list is closed (the arrows, Home, End, a letter) is told as news of the
// combo box, once the key has done its work, which is what screen readers
// speak of a control they are on. A choice made in the open list is heard
// there, as the list moves, and not told again.
#pragma once

#include <QAccessibleWidget>

class QComboBox;
class QObject;

namespace quorvant {

class AccessibleChoice : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleChoice(QComboBox* box);

    QComboBox* box() const;
    // The choice shown, without the blanks that pad it out.
    QString shownChoice() const;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    // The list of choices, while it exists.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override;
};

// The accessible the factory makes for a combo box that offers choices
// only (not an editable one), else null.
QAccessibleInterface* accessibleChoiceFor(QObject* object);

// Tells each choice made from the keyboard (see above); for
// installAccessibility.
void installChoiceTeller();

} // namespace quorvant
