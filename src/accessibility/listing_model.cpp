// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "accessibility/listing_model.h"

#include "accessibility/accessible_table.h"
#include "accessibility/listing_view.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace quorvant {

ListingModel::ListingModel(QObject* parent) : QAbstractTableModel(parent) {}

ListingModel::ListingModel(ListingTable table, QObject* parent)
    : QAbstractTableModel(parent), m_table(std::move(table))
{
}

// Every change of shape goes through here. The table is swapped between the begin and end calls
// because a reset drops all model indexes, and attached listeners must not read rows while it is
// half done.
void ListingModel::setTable(ListingTable table)
{
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

// Keeps the model's indexes valid when only figures changed: with equal columns, row count, row
// headers and cell counts the new table is announced as changed data, otherwise it goes through
// setTable as a reset. A row's line and kind are not compared, but they are still taken over with
// the new table.
void ListingModel::updateTable(ListingTable table)
{
    const bool sameShape = table.columns == m_table.columns && table.rows.size() == m_table.rows.size() &&
                           std::equal(table.rows.begin(), table.rows.end(), m_table.rows.begin(),
                                      [](const ListingTable::Row& a, const ListingTable::Row& b) {
                                          return a.header == b.header && a.cells.size() == b.cells.size();
                                      });
    if (!sameShape) {
        setTable(std::move(table));
        return;
    }
    m_table = std::move(table);
    // Without rows or columns there is no first or last cell to name in the signal.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ListingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.rows.size());
}

int ListingModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.columns.size());
}

QVariant ListingModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const ListingTable::Row& row = m_table.rows[static_cast<std::size_t>(index.row())];
    if (role != Qt::DisplayRole)
        return {};
    const auto column = static_cast<std::size_t>(index.column());
    // A row may hold fewer cells than there are columns; the missing ones read as empty text.
    return column < row.cells.size() ? QString::fromStdString(row.cells[column]) : QString();
}

int ListingModel::rowOfLine(int line) const
{
    const auto after = std::upper_bound(m_table.rows.begin(), m_table.rows.end(), line,
                                        [](int at, const ListingTable::Row& row) { return at < row.line; });
    return after == m_table.rows.begin() ? 0 : static_cast<int>(after - m_table.rows.begin()) - 1;
}

void showCurrentLine(QWidget* shownOn, const ListingModel& model, int line, const QString& lineText,
                     int position)
{
    if (model.rowCount() == 0)
        return;
    const int row = model.rowOfLine(line);
    const ListingTable::Row& shown = model.table().rows[static_cast<std::size_t>(row)];
    int column = 0;
    if (shown.kind == ListingTable::RowKind::Figures) {
        // The texts between tabs, blank ones aside, that start at or before
        // the position: the label, then one a figure.
        int started = 0;
        // Taking one character past the position counts a figure as soon as the caret stands on
        // its first character. In "Jan", tab, "10", tab, "20", position 4 is the "1" and gives 2
        // texts, so column 0; position 7 gives 3, so column 1.
        for (const QString& field : lineText.left(position + 1).split(u'\t'))
            started += field.trimmed().isEmpty() ? 0 : 1;
        // A caret still in the label gives -1, which the clamp turns into the first column.
        column = std::clamp(started - 2, 0, model.columnCount() - 1);
    } else {
        // Any other kind of row is entered at its first filled cell, wherever the caret is in the
        // line.
        const auto filled = std::find_if(shown.cells.begin(), shown.cells.end(),
                                         [](const std::string& cell) { return !cell.empty(); });
        column = filled == shown.cells.end() ? 0 : static_cast<int>(filled - shown.cells.begin());
    }
    setCurrentCell(shownOn, row, column);
}

namespace {

// The texts between tabs of a line that are not blank, each without the
// blanks around it.
QList<TextSpan> fields(const QString& line)
{
    QList<TextSpan> spans;
    // The bound includes the line's size, so an empty line or one ending in a tab takes a last
    // pass that adds nothing. Spans exclude their end: " 10 " starting at 4 gives 5 to 7.
    for (qsizetype at = 0; at <= line.size();) {
        qsizetype end = line.indexOf(u'\t', at);
        if (end < 0)
            end = line.size();
        qsizetype first = at;
        qsizetype last = end;
        while (first < last && line.at(first).isSpace())
            ++first;
        while (last > first && line.at(last - 1).isSpace())
            --last;
        if (first < last)
            spans.append({static_cast<int>(first), static_cast<int>(last)});
        at = end + 1;
    }
    return spans;
}

// Where each figure of a line is: its texts between tabs, blank ones and
// the line's label aside.
QList<TextSpan> figures(const QString& line)
{
    // The first text that isn't blank counts as the label, even if blank texts stand before it.
    QList<TextSpan> spans = fields(line);
    if (!spans.isEmpty())
        spans.removeFirst();
    return spans;
}

// Where each figure of a line starts.
QList<int> figureStarts(const QString& line)
{
    QList<int> starts;
    for (const TextSpan& figure : figures(line))
        starts.append(figure.start);
    return starts;
}

} // namespace

// Left and Right move between figure starts, Up and Down between lines that hold text. A default
// CaretPlace comes back when there is nowhere to go or the key is another one.
CaretPlace listingCaretStep(int key, int line, int position, int lineCount,
                            const std::function<QString(int)>& lines)
{
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const QList<int> starts = figureStarts(lines(line));
        if (key == Qt::Key_Right) {
            for (const int start : starts)
                if (start > position)
                    return {line, start};
        } else {
            // Searched from the end for the nearest start before the caret: with starts at 4 and
            // 7, Left from 5 goes to 4, the start of the figure the caret is in.
            for (auto start = starts.crbegin(); start != starts.crend(); ++start)
                if (*start < position)
                    return {line, *start};
        }
        return {};
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const int step = key == Qt::Key_Down ? 1 : -1;
        for (int next = line + step; next >= 0 && next < lineCount; next += step) {
            const QString text = lines(next);
            if (text.trimmed().isEmpty())
                continue;
            const QList<int> starts = figureStarts(text);
            // The same figure of the next line, where it has one.
            const QList<int> here = figureStarts(lines(line));
            // The number of figures starting at or before the caret is the current figure counted
            // from 1; 0 means the caret is in the label.
            const auto column =
                std::count_if(here.cbegin(), here.cend(), [&](int start) { return start <= position; });
            if (column > 0 && column <= starts.size())
                return {next, starts[column - 1]};
            // From the label, or when the next line has too few figures, the caret goes to that
            // line's first figure, or to its beginning if it has none.
            return {next, starts.isEmpty() ? 0 : starts.front()};
        }
        return {};
    }
    return {};
}

TextSpan cellSpan(const ListingModel& model, int row, int column, const QString& lineText)
{
    if (row < 0 || row >= model.rowCount() || column < 0 || column >= model.columnCount())
        return {};
    const ListingTable::Row& shown = model.table().rows[static_cast<std::size_t>(row)];
    const auto at = static_cast<std::size_t>(column);
    // An empty cell has no text in the line, so it has no span; the count below relies on this
    // cell being filled.
    if (at >= shown.cells.size() || shown.cells[at].empty())
        return {};
    if (shown.kind != ListingTable::RowKind::Figures) {
        // A year's or the total's line: its label and its figure are one text.
        const QList<TextSpan> all = fields(lineText);
        return all.isEmpty() ? TextSpan{} : TextSpan{all.front().start, all.back().end};
    }
    // The figures of the line are the row's cells that are not empty, in
    // their order.
    const auto before = std::count_if(shown.cells.begin(), shown.cells.begin() + column,
                                      [](const std::string& cell) { return !cell.empty(); });
    const QList<TextSpan> spans = figures(lineText);
    // With cells "", "10", "20", column 2 has one filled cell before it and so takes the second
    // figure. The bound covers a line text with fewer figures than the row.
    return before < spans.size() ? spans[before] : TextSpan{};
}

// Each text reaches up to and including the tab after it, and blanks or blank texts before a text
// belong to it. Past the last such tab the last text is taken, and a line without text gives an
// empty span.
TextSpan fieldAround(const QString& lineText, int position)
{
    const QList<TextSpan> all = fields(lineText);
    for (const TextSpan& field : all) {
        const int tab = static_cast<int>(lineText.indexOf(u'\t', field.end));
        if (position < (tab < 0 ? lineText.size() + 1 : tab + 1))
            return field;
    }
    return all.isEmpty() ? TextSpan{} : all.back();
}

QVariant ListingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    const auto at = static_cast<std::size_t>(section);
    if (orientation == Qt::Horizontal)
        return at < m_table.columns.size() ? QString::fromStdString(m_table.columns[at]) : QVariant();
    return at < m_table.rows.size() ? QString::fromStdString(m_table.rows[at].header) : QVariant();
}

// The returned function tracks the view through a QPointer and gives an empty rectangle once it is
// gone. The model is held as a plain pointer, so it must outlive the function.
CellPlace placesIn(const QPlainTextEdit* view, const ListingModel* model)
{
    return [shown = QPointer<const QPlainTextEdit>(view), model](int row, int column) -> QRect {
        if (!shown || row < 0 || row >= model->rowCount())
            return {};
        const int line = model->table().rows[static_cast<std::size_t>(row)].line;
        // Only the lines in sight are laid out on the screen.
        const QWidget* viewport = shown->viewport();
        // A row's line is used as the number of a text block, counted from 0, so it compares
        // directly with the blocks at the viewport's top and bottom edges.
        const int first = shown->cursorForPosition(QPoint(0, 0)).blockNumber();
        const int last = shown->cursorForPosition(QPoint(0, viewport->height() - 1)).blockNumber();
        if (line < first || line > last)
            return {};
        const QTextBlock block = shown->document()->findBlockByNumber(line);
        const TextSpan span = cellSpan(*model, row, column, block.text());
        if (span.empty())
            return {};
        QTextCursor at(block);
        at.setPosition(block.position() + span.start);
        const QRect start = shown->cursorRect(at);
        at.setPosition(block.position() + span.end);
        const QRect end = shown->cursorRect(at);
        // The rectangle runs from the caret before the first character to the caret after the
        // last, which holds while both are on one visual line. Intersecting cuts off what is
        // scrolled out sideways.
        const QRect inViewport =
            QRect(start.topLeft(), QPoint(end.left(), start.bottom())) & viewport->rect();
        // Caret rectangles are in viewport coordinates, while a CellPlace answers in those of the
        // widget.
        return inViewport.isEmpty() ? QRect() : inViewport.translated(viewport->pos());
    };
}

// The row is checked here because it indexes the table before cellSpan can check it; the column is
// left to cellSpan. The model must outlive this function as well.
CellPlace placesIn(const ListingView* view, const ListingModel* model)
{
    return [shown = QPointer<const ListingView>(view), model](int row, int column) -> QRect {
        if (!shown || row < 0 || row >= model->rowCount())
            return {};
        const int line = model->table().rows[static_cast<std::size_t>(row)].line;
        const TextSpan span = cellSpan(*model, row, column, shown->lineText(line));
        return span.empty() ? QRect() : shown->textRect(line, span.start, span.end);
    };
}

} // namespace quorvant
