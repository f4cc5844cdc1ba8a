// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What every result window does, whatever it shows. Its figures are a table
// to screen readers, read from a listing model the window feeds; one table
// takes the window's focus when it opens and whenever the window is
// activated or clicked, and always has a current cell: the one a keyboard
// user is on, which Down moves and which screen readers hear take the
// focus. The window follows the loan: when the document says the loan
// changed, followLoan runs. A window whose row names a print job has a
// small PRINT button that prints the window's page through the print job,
// or with Shift held shows it in the print preview first.
//
// A window gives its figures in one of three ways: figures it paints
// (showFigures: a table laid over the window, whose current cell the
// arrows, Home and End move), a listing shown as text (showListing: the
// caret, or the figure a view frames, is the current cell), or a table of its own
// such as an item view (takeFocusOn). The command that opens a window names
// its type in its row: windowType<Window>() below.
#pragma once

#include "layouts/drawing_surface.h"
#include "model/listing_table.h"
#include "printing/print_job.h"
#include "views/mdi_child.h"

#include <QPointer>

class QAbstractButton;
class QPlainTextEdit;

namespace quorvant {

class ListingModel;
class ListingView;
class LoanDocument;

class ResultWindow : public MdiChild {
    Q_OBJECT
public:
    // The table that takes the window's focus; null once it has gone (Esc
    // closes a schedule window's form).
    QWidget* focusTable() const { return m_focusTable; }
    // The PRINT button; null in a window whose row names no print job.
    QAbstractButton* printButton() const { return m_print; }
    // The painted figures as screen readers read them; none in a window
    // whose figures are controls of their own.
    QWidget* figures() const { return m_figures; }

protected:
    using FiguresOfLoan = ListingTable (*)(const LoanRecord& loan);

    // The window `objectName` (its class in the program's terms); with
    // `figuresOf`, the figures it paints are that table of the loan, shown
    // now and again whenever the loan changes.
    ResultWindow(LoanDocument& document, Printing& printing, const WindowNames& names,
                 const QString& objectName, FiguresOfLoan figuresOf = nullptr);

    // What the window paints now, as a table. The first call lays the table
    // over the window, where it takes the window's focus, shows a focus
    // frame (paintFocusFrame) and moves from cell to cell with the arrows,
    // Home and End. Each cell is where figurePlace says.
    void showFigures(ListingTable table);
    // Where the window shows the figure at (row, column) of the table
    // showFigures gave last, in the window's coordinates; an empty
    // rectangle for one drawn nowhere. The whole window unless a window
    // says otherwise.
    virtual QRect figurePlace(int row, int column);
    // Counts the tables showFigures gave: a place worked out for one
    // count is out of date at the next.
    int figuresShown() const { return m_figuresShown; }
    // The listing `listing` shows as text is `table` to screen readers and
    // takes the window's focus; the line and column of its caret are the
    // current cell. Left and Right move the caret from figure to figure,
    // Up and Down over blank lines.
    void showListing(QPlainTextEdit* listing, ListingTable table);
    // The listing `listing` shows is the table of the model returned, which
    // the window feeds; the figure the user is on in the view is the
    // current cell.
    ListingModel* showListing(ListingView* listing);
    // `table`, a table to screen readers of its own (an item view), takes
    // the window's focus.
    void takeFocusOn(QWidget* table);

    // The PRINT button's place: at `x`, 10 pixels from the top.
    void placePrintButton(int x);
    // The PRINT button kept at the top right of what is `width` wide, 8
    // pixels in from its edge; what it takes there is PrintButtonRoom.
    void keepPrintButtonRight(int width);
    static constexpr int PrintButtonRoom = 12 + 8;
    // The window's page on paper, for PRINT.
    virtual Outcome printPage(DrawingSurface& surface) const;
    // The loan changed: the figures of the loan given at construction are
    // shown anew, and the window repaints.
    virtual void followLoan();
    // The focus frame of painted figures that have the focus.
    void paintFocusFrame(QPainter& painter);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    LoanDocument& m_document;

private:
    void print(bool preview);
    bool moveCurrentCell(const QKeyEvent& key);
    bool moveCaret(const QKeyEvent& key);

    Printing& m_printing;
    PrintJobTexts (*m_printJob)();
    FiguresOfLoan m_figuresOf;
    QAbstractButton* m_print = nullptr;
    QPointer<QWidget> m_focusTable;
    QWidget* m_figures = nullptr;
    ListingModel* m_figureRows = nullptr;
    int m_figuresShown = 0;
    QPointer<QPlainTextEdit> m_listing;
};

// The type of the result windows of class `Window`, for the row of the
// command that opens one. The class gives its InitialSize; it is made by
// its constructor (LoanDocument&, Printing&, const WindowNames&), or by a
// static open(LoanDocument&, Printing&, const WindowNames&, int number)
// that may refuse the loan; `static constexpr bool Numbered = true` makes
// each command open another, numbered window.
template <class Window> WindowType windowType()
{
    WindowType type;
    type.kind = &Window::staticMetaObject;
    type.initialSize = Window::InitialSize;
    if constexpr (requires { Window::Numbered; })
        type.numbered = Window::Numbered;
    type.open = [](LoanDocument& document, Printing& printing, const WindowNames& names,
                   int number) -> MdiChild* {
        if constexpr (requires { Window::open(document, printing, names, number); })
            return Window::open(document, printing, names, number);
        else
            return (void)number, new Window(document, printing, names);
    };
    return type;
}

} // namespace quorvant
