// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// A widget that shows a table without being one (a listing's text, a painted
// grid) is that table to screen readers: role table, a cell for each figure,
// row and column descriptions from the model's headers, all read from a
// table model the window feeds. A cell is named by its figure with its
// column, and a row's first figure by the row's header as well, so that a
// row read cell by cell says where it is and what each figure is; the
// cells report no header cells of their own, which a reader would speak
// again before the name when the user moves along a row. What the widget
// shows and does stays as it is.
#pragma once

#include <QRect>

#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QAccessibleInterface;
class QObject;
class QWidget;

namespace quorvant {

// Where the widget shows the cell at (row, column), in the widget's
// coordinates; an empty rectangle for a cell out of sight or with nothing
// shown.
using CellPlace = std::function<QRect(int row, int column)>;

// From now on `widget` is the table of `model` to assistive technology; the
// widget's accessible name and description are the table's. A reset or a
// change of the model is told to the screen reader. The model must live as
// long as the widget. With `place` each cell reports where it is shown, as
// far as the widget and the widgets it lies in leave it in sight, and a
// cell out of sight (or of a hidden widget) is not showing; without it
// every cell reports the widget's rectangle.
void showAsTable(QWidget* widget, QAbstractItemModel* model, CellPlace place = {});

// The cell a keyboard user is on in a widget shown as a table (the first
// one until the widget says otherwise): it has the focus while the widget
// does, and screen readers hear of it, with its headers, when the widget
// gets the focus and whenever the cell changes while it has it.
void setCurrentCell(QWidget* widget, int row, int column);
int currentRow(const QWidget* widget);
int currentColumn(const QWidget* widget);

// Qt's item views tell their current cell as the focus when it changes,
// but not when the view gets the focus, after an edit as well: from now on
// `view` tells it then too, right after the focus of the view itself, so
// that screen readers speak the cell the user is on rather than the table.
void tellCurrentCellOnFocus(QAbstractItemView* view);

// The table interface of a widget showAsTable was given, else null; for the
// program's accessibility factory.
QAccessibleInterface* accessibleTableFor(QObject* object);

} // namespace quorvant
