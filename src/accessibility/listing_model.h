// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// A ListingTable as a Qt table model: a text for each cell, the columns'
// headers and each row's header. A window feeds it
// the table of what it shows and feeds it again when that changes; screen
// readers read it through the widget it is shown on (showAsTable).
#pragma once

#include "accessibility/accessible_table.h"
#include "model/listing_table.h"

#include <QAbstractTableModel>

#include <functional>

class QPlainTextEdit;
class QWidget;

namespace quorvant {

class ListingView;

class ListingModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListingModel(QObject* parent = nullptr);
    ListingModel(ListingTable table, QObject* parent);

    // Shows `table` in place of the one before: a reset of the model.
    void setTable(ListingTable table);
    // The same, but a table with the columns and the rows' headers shown
    // changes its cells in place, so that a view keeps the cell it is on
    // and screen readers are not sent back to the table's start.
    void updateTable(ListingTable table);
    const ListingTable& table() const { return m_table; }
    // The row that stands for line `line` of the listing's text: the last
    // row at or above it (a blank line belongs to the row before it); 0 when
    // none is.
    int rowOfLine(int line) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ListingTable m_table;
};

// Makes the cell at `position` of line `line` of the listing's text (whose
// text is `lineText`) the current cell of `shownOn`, the widget that shows
// the listing as `model`'s table: the line's row; the figure the position
// is on or after, the label counting as the first figure's; on a year's or
// the total's line, its one figure.
void showCurrentLine(QWidget* shownOn, const ListingModel& model, int line, const QString& lineText,
                     int position);

// Where the caret of a listing's text goes for a key a screen-reader user
// presses in the listing: Left and Right from figure to figure of its line
// (a column of the table each), Up and Down to the next line with text,
// over blank lines. -1 for another key, or when the caret stays.
//   `lines` gives the text of each line, `line` and `position` are where the
//   caret is, `lineCount` the number of lines; the result is the new line
//   and position.
struct CaretPlace {
    int line = -1;
    int position = -1;
};
CaretPlace listingCaretStep(int key, int line, int position, int lineCount,
                            const std::function<QString(int)>& lines);

// Characters `start` to `end` of a line of a listing's text.
struct TextSpan {
    int start = -1;
    int end = -1;
    bool empty() const { return start < 0 || end <= start; }
};

// Where the cell at (`row`, `column`) of `model`'s table stands in
// `lineText`, the text of the row's line: its figure, from its first
// character to its last; on a year's or the total's line, the line's text;
// nothing for an empty cell.
TextSpan cellSpan(const ListingModel& model, int row, int column, const QString& lineText);

// The text between tabs of `lineText` that `position` is in, without the
// blanks around it; for a position on blanks, the next text after them
// (the last one at the end of the line); nothing on a blank line.
TextSpan fieldAround(const QString& lineText, int position);

// Where `view`, which shows the listing's text, shows each cell of
// `model`'s table: the cell's text on its line; for showAsTable.
CellPlace placesIn(const QPlainTextEdit* view, const ListingModel* model);
CellPlace placesIn(const ListingView* view, const ListingModel* model);

} // namespace quorvant
