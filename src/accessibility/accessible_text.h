// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The program's text fields as screen readers read them. A field's text is
// one run of text attributes, so a reader that builds the spoken line from
// the runs hears all of it; a field that holds only blanks reads as empty.
// While the focus moves, the selection a field gains or loses on its way is
// not told: the field that takes the focus is spoken once, with what it has
// selected. Nor is a change of a field without the focus, which only the
// program makes (an editor filled in before it takes the focus), and which
// a screen reader would speak again as typing once the focus arrives. A result that changes while the user
// types elsewhere is told as a new description of the focused control, which is what screen readers speak of
// a control they are on.
#pragma once

#include <QAccessibleWidget>
#include <QString>

class QLineEdit;

namespace quorvant {

// A line edit: its text, selection and caret, its text as one run.
class AccessibleTextField : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextField(QLineEdit* field, QAccessible::Role role = QAccessible::EditableText);

    QLineEdit* field() const;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;

    // The text as a screen reader reads it: the field's text, or nothing
    // when it holds only blanks.
    QString shownText() const;

    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override;
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int end) override;
    QString attributes(int offset, int* start, int* end) const override;

    void deleteText(int start, int end) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int start, int end, const QString& text) override;
};

// Whether `object` is a line edit that is a plain text field (not part of
// a Qt spin box or combo box, not a password).
bool isPlainTextField(const QObject* object);

// The accessible the factory makes for a plain text field, else null.
QAccessibleInterface* accessibleTextFieldFor(QObject* object);

// Leaves untold the selection events of a focus change and the changes of
// a field without the focus (see above); for installAccessibility.
void installFocusSelectionGate();

// Tells screen readers `text` as news of the control that has the focus,
// without moving it, as a new description of it. A text field keeps it as
// its description until news is told to another control; any other control
// keeps its own, which is told again right after the news. Nothing is told
// without a focused control.
void announce(const QString& text);

// announce(text) once the focus that the user's action moves has been
// told, for a result that such an action changes: a screen reader speaks
// news only of the control it is on. Nothing is told if by then the focus
// is outside `window`, or `window` has gone.
void announceAfterFocus(QWidget* window, const QString& text);

// The description `widget` was given by announce(), if any.
QString announcement(const QWidget* widget);

} // namespace quorvant
