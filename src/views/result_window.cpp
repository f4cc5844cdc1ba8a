// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "views/result_window.h"

#include "accessibility/accessible_table.h"
#include "accessibility/listing_model.h"
#include "accessibility/listing_view.h"
#include "dialogkit/control_ids.h"
#include "dialogkit/controls.h"
#include "document/loan_document.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace quorvant {
namespace {

// The PRINT button: 12 x 12 pixels at y 10, at an x of each window's own
// or 8 pixels in from the right edge.
constexpr int PrintButtonY = 10;
constexpr int PrintButtonSize = 12;
constexpr int PrintButtonRightGap = 8;

} // namespace

ResultWindow::ResultWindow(LoanDocument& document, Printing& printing, const WindowNames& names,
                           const QString& objectName, FiguresOfLoan figuresOf)
    : MdiChild(names), m_document(document), m_printing(printing), m_printJob(names.printJob),
      m_figuresOf(figuresOf)
{
    setObjectName(objectName);
    // A click anywhere in the window, or Tab to it, puts the keyboard on its
    // table.
    setFocusPolicy(Qt::StrongFocus);
    if (m_printJob) {
        auto* button = new BitmapButton(PrintControl::PrintButton, QStringLiteral("printer"), this);
        button->setText(tr("PRINT"));
        button->setAccessibleName(tr("PRINT"));
        m_print = button;
        placePrintButton(0);
        connect(button, &QAbstractButton::clicked, this,
                [this] { print(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)); });
    }
    connect(&m_document, &LoanDocument::loanChanged, this, [this] { followLoan(); });
    if (m_figuresOf)
        showFigures(m_figuresOf(m_document.loan()));
}

void ResultWindow::placePrintButton(int x)
{
    if (m_print)
        m_print->setGeometry(x, PrintButtonY, PrintButtonSize, PrintButtonSize);
}

void ResultWindow::keepPrintButtonRight(int width)
{
    static_assert(PrintButtonRoom == PrintButtonSize + PrintButtonRightGap);
    placePrintButton(width - PrintButtonSize - PrintButtonRightGap);
}

void ResultWindow::followLoan()
{
    if (m_figuresOf)
        showFigures(m_figuresOf(m_document.loan()));
    update();
}

Outcome ResultWindow::printPage(DrawingSurface&) const
{
    return Outcome::refused(tr("This window has no page to print.").toStdString());
}

void ResultWindow::print(bool preview)
{
    const PrintRoutine routine = [this](DrawingSurface& surface) { return printPage(surface); };
    if (preview)
        m_printing.printPreview(this, m_printJob(), routine);
    else
        m_printing.RunPrintJob(this, m_printJob(), routine);
}

void ResultWindow::takeFocusOn(QWidget* table)
{
    m_focusTable = table;
    setFocusProxy(table);
    // The focus the window's own subwindow gives when it first activates.
    table->setFocus();
    // A table that goes before the window (Esc closes a schedule window's
    // form) leaves the window its focus.
    connect(table, &QObject::destroyed, this, [this, table] {
        if (focusProxy() == table)
            setFocusProxy(nullptr);
    });
}

void ResultWindow::showFigures(ListingTable table)
{
    if (!m_figures) {
        // Over the whole window, under the PRINT button; it draws nothing and
        // leaves the mouse to the window, but takes the window's focus, so
        // that a screen reader starts on the figures.
        m_figures = new QWidget(this);
        m_figures->setObjectName(QStringLiteral("figures"));
        m_figures->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_figures->setFocusPolicy(Qt::StrongFocus);
        m_figures->setGeometry(rect());
        m_figures->lower();
        m_figures->show();
        m_figures->installEventFilter(this);
        m_focusTable = m_figures;
        setFocusProxy(m_figures);
        if (m_print)
            QWidget::setTabOrder(m_figures, m_print);
        m_figureRows = new ListingModel(m_figures);
        // The layer lies over the whole window: the window's places are
        // the layer's.
        showAsTable(m_figures, m_figureRows,
                    [this](int row, int column) { return figurePlace(row, column); });
    }
    ++m_figuresShown;
    m_figures->setAccessibleName(QString::fromStdString(table.name));
    m_figures->setAccessibleDescription(QString::fromStdString(table.description));
    m_figureRows->setTable(std::move(table));
}

QRect ResultWindow::figurePlace(int, int)
{
    return rect();
}

void ResultWindow::showListing(QPlainTextEdit* listing, ListingTable table)
{
    listing->setAccessibleName(QString::fromStdString(table.name));
    auto* rows = new ListingModel(std::move(table), listing);
    showAsTable(listing, rows, placesIn(listing, rows));
    // The caret is where a screen reader is in the table.
    connect(listing, &QPlainTextEdit::cursorPositionChanged, this, [listing, rows] {
        const QTextCursor caret = listing->textCursor();
        showCurrentLine(listing, *rows, caret.blockNumber(), caret.block().text(), caret.positionInBlock());
    });
    // Left and Right go from figure to figure, Up and Down over blank lines.
    m_listing = listing;
    listing->installEventFilter(this);
    takeFocusOn(listing);
}

ListingModel* ResultWindow::showListing(ListingView* listing)
{
    auto* rows = new ListingModel(listing);
    showAsTable(listing, rows, placesIn(listing, rows));
    // The figure the user is on is where a screen reader is in the table.
    connect(listing, &ListingView::currentChanged, this, [listing, rows](int line, int position) {
        showCurrentLine(listing, *rows, line, listing->lineText(line), position);
    });
    return rows;
}

bool ResultWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_listing && m_listing && event->type() == QEvent::KeyPress)
        return moveCaret(*static_cast<QKeyEvent*>(event));
    if (watched != m_figures)
        return MdiChild::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    if (event->type() != QEvent::KeyPress)
        return false;
    return moveCurrentCell(*static_cast<QKeyEvent*>(event));
}

bool ResultWindow::moveCaret(const QKeyEvent& key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    if (key.key() != Qt::Key_Left && key.key() != Qt::Key_Right && key.key() != Qt::Key_Up &&
        key.key() != Qt::Key_Down)
        return false;
    const QTextCursor caret = m_listing->textCursor();
    QTextDocument* text = m_listing->document();
    const CaretPlace place =
        listingCaretStep(key.key(), caret.blockNumber(), caret.positionInBlock(), text->blockCount(),
                         [text](int line) { return text->findBlockByNumber(line).text(); });
    if (place.line >= 0) {
        QTextCursor moved(text->findBlockByNumber(place.line));
        moved.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, place.position);
        m_listing->setTextCursor(moved);
    }
    return true;
}

bool ResultWindow::moveCurrentCell(const QKeyEvent& key)
{
    if (key.modifiers() != Qt::NoModifier)
        return false;
    const int rows = m_figureRows->rowCount();
    const int columns = m_figureRows->columnCount();
    int row = currentRow(m_figures);
    int column = currentColumn(m_figures);
    switch (key.key()) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    case Qt::Key_Home:
        column = 0;
        break;
    case Qt::Key_End:
        column = columns - 1;
        break;
    default:
        return false;
    }
    if (rows > 0 && columns > 0)
        setCurrentCell(m_figures, std::clamp(row, 0, rows - 1), std::clamp(column, 0, columns - 1));
    return true;
}

void ResultWindow::resizeEvent(QResizeEvent* event)
{
    MdiChild::resizeEvent(event);
    if (m_figures)
        m_figures->setGeometry(rect());
}

void ResultWindow::paintFocusFrame(QPainter& painter)
{
    if (m_figures && m_figures->hasFocus())
        drawFocusFrame(painter, this, rect().adjusted(1, 1, -2, -2));
}

} // namespace quorvant
