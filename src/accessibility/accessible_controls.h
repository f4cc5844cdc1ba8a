// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What screen readers hear of the program's own controls, through one
// accessibility factory that start-up installs: a number field bound to an
// up-down control is one spin button (its value, range and step, and
// actions that step it), and the up-down control is no object of its own;
// a picture that only decorates is an image; a widget given a role keeps
// it; a figure that a dialog recomputes has a value and tells when it
// changes; a combo box reads its choice (accessible_choice.h); and a
// widget shown as a table (accessible_table.h) is one.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

class QLabel;
class QObject;
class QWidget;

namespace quorvant {

// Installs the factory; more calls change nothing.
void installAccessibility();

// Forgets the interface made for `object` so far, if any, so that the next
// one asked for comes from the factory: for a widget that becomes a spin
// button, a table or a figure after an interface was made for it.
void resetAccessible(QObject* object);

// `widget` (a plain widget or frame) is of `role` to screen readers.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// `figure`, a text showing a number that can change, has that number as its
// value, and the text of `caption`, the label before it, as its
// description; its name stays what it shows.
void showAsFigure(QLabel* figure, const QLabel* caption);

// Tells screen readers of the value `object` shows now: a spin button's or
// a figure's.
void tellValueChanged(QObject* object);

// Tells, when it goes, of each figure whose text changed while it lived:
// its value change, and, to the control the user is on, one announcement
// of the changed figures with their captions ("New duration: 178"). When
// `refusal`, a text shown in place of the figures, is shown and changed,
// the announcement is that text.
class FiguresTold {
public:
    explicit FiguresTold(QList<QLabel*> figures, QLabel* refusal = nullptr);
    ~FiguresTold();
    FiguresTold(const FiguresTold&) = delete;
    FiguresTold& operator=(const FiguresTold&) = delete;

private:
    QList<QLabel*> m_figures;
    QList<QString> m_before;
    QLabel* m_refusal;
    QString m_refusalBefore;
};

} // namespace quorvant
