// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "accessibility/listing_view.h"

#include "accessibility/listing_model.h"
#include "dialogkit/controls.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextOption>

#include <algorithm>
#include <cstring>

namespace quorvant {
namespace {

// The text keeps this far from the viewport's edges, as a text field's does.
constexpr int Margin = 2;
// The lines measured for the width of the text: the longest ones, which in
// a listing of like lines are the widest.
constexpr std::size_t MeasuredLines = 32;

} // namespace

ListingView::ListingView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    updateScrollBars();
}

void ListingView::setText(std::string text)
{
    m_text = std::move(text);
    m_lineStarts.clear();
    const char* const begin = m_text.data();
    const char* const end = begin + m_text.size();
    for (const char* line = begin; line < end;) {
        m_lineStarts.push_back(static_cast<std::uint32_t>(line - begin));
        const void* newline = std::memchr(line, '\n', static_cast<std::size_t>(end - line));
        line = newline ? static_cast<const char*>(newline) + 1 : end;
    }
    measureWidth();
    updateScrollBars();
    // The user stays on the line, as far as the new text reaches.
    m_currentLine = std::clamp(m_currentLine, 0, std::max(0, lineCount() - 1));
    m_currentPosition = std::clamp(m_currentPosition, 0, static_cast<int>(lineText(m_currentLine).size()));
    viewport()->update();
}

std::string_view ListingView::lineBytes(int line) const
{
    const std::size_t index = static_cast<std::size_t>(line);
    const std::size_t start = m_lineStarts[index];
    std::size_t end = index + 1 < m_lineStarts.size() ? m_lineStarts[index + 1] : m_text.size();
    while (end > start && (m_text[end - 1] == '\n' || m_text[end - 1] == '\r'))
        --end;
    return std::string_view(m_text).substr(start, end - start);
}

QString ListingView::lineText(int line) const
{
    if (line < 0 || line >= lineCount())
        return {};
    const std::string_view bytes = lineBytes(line);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

int ListingView::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

void ListingView::setCurrent(int line, int position)
{
    line = std::clamp(line, 0, std::max(0, lineCount() - 1));
    position = std::clamp(position, 0, static_cast<int>(lineText(line).size()));
    const bool moved = line != m_currentLine || position != m_currentPosition;
    m_currentLine = line;
    m_currentPosition = position;
    scrollToCurrent();
    viewport()->update();
    if (moved)
        emit currentChanged(line, position);
}

void ListingView::scrollToCurrent()
{
    QScrollBar* vertical = verticalScrollBar();
    if (m_currentLine < vertical->value())
        vertical->setValue(m_currentLine);
    else if (m_currentLine >= vertical->value() + visibleLines())
        vertical->setValue(m_currentLine - visibleLines() + 1);
    // The figure's columns in sight as well, its start first.
    const QString line = lineText(m_currentLine);
    const TextSpan shown = fieldAround(line, m_currentPosition);
    if (shown.empty())
        return;
    QScrollBar* horizontal = horizontalScrollBar();
    const int left = Margin + textX(line, shown.start);
    const int right = Margin + textX(line, shown.end);
    if (right - horizontal->value() > viewport()->width())
        horizontal->setValue(right - viewport()->width());
    if (left - horizontal->value() < 0)
        horizontal->setValue(left - Margin);
}

QRect ListingView::textRect(int line, int start, int end) const
{
    const int first = firstVisibleLine();
    if (line < first || line >= first + visibleLines() || line >= lineCount() || end <= start)
        return {};
    const QString text = lineText(line);
    const int left = textLeft() + textX(text, start);
    const int right = textLeft() + textX(text, end);
    const QRect inViewport =
        QRect(left, Margin + (line - first) * lineHeight(), right - left, lineHeight()) & viewport()->rect();
    return inViewport.isEmpty() ? QRect() : inViewport.translated(viewport()->pos());
}

void ListingView::setTabStopDistance(int pixels)
{
    m_tabStopDistance = std::max(1, pixels);
    measureWidth();
    updateScrollBars();
    viewport()->update();
}

int ListingView::textLeft() const
{
    return Margin - horizontalScrollBar()->value();
}

int ListingView::lineHeight() const
{
    return std::max(1, fontMetrics().lineSpacing());
}

int ListingView::textX(const QString& line, int position) const
{
    const QFontMetrics metrics = fontMetrics();
    int x = 0;
    for (qsizetype at = 0; at < position && at < line.size();) {
        const qsizetype tab = line.indexOf(u'\t', at);
        if (tab < 0 || tab >= position)
            return x + metrics.horizontalAdvance(line.mid(at, position - at));
        x += metrics.horizontalAdvance(line.mid(at, tab - at));
        x = (x / m_tabStopDistance + 1) * m_tabStopDistance;
        at = tab + 1;
    }
    return x;
}

int ListingView::visibleLines() const
{
    return std::max(1, (viewport()->height() - 2 * Margin) / lineHeight());
}

int ListingView::lineWidth(std::string_view line) const
{
    const QFontMetrics metrics = fontMetrics();
    int x = 0;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        const std::string_view piece = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
        x += metrics.horizontalAdvance(QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
        if (tab == std::string_view::npos)
            return x;
        x = (x / m_tabStopDistance + 1) * m_tabStopDistance;
        start = tab + 1;
    }
}

void ListingView::measureWidth()
{
    std::vector<std::pair<std::size_t, int>> longest; // length, line
    for (int line = 0; line < lineCount(); ++line) {
        const std::size_t length = lineBytes(line).size();
        if (longest.size() == MeasuredLines && length <= longest.front().first)
            continue;
        if (longest.size() == MeasuredLines) {
            std::pop_heap(longest.begin(), longest.end(), std::greater<>());
            longest.pop_back();
        }
        longest.emplace_back(length, line);
        std::push_heap(longest.begin(), longest.end(), std::greater<>());
    }
    m_textWidth = 0;
    for (const auto& [length, line] : longest)
        m_textWidth = std::max(m_textWidth, lineWidth(lineBytes(line)));
}

void ListingView::updateScrollBars()
{
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, std::max(0, lineCount() - visibleLines()));
    vertical->setPageStep(visibleLines());
    vertical->setSingleStep(1);
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, m_textWidth + 2 * Margin - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
}

void ListingView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(m_tabStopDistance);
    const int height = lineHeight();
    const int left = textLeft();
    const int width = std::max(m_textWidth, viewport()->width()) + m_tabStopDistance;
    for (int line = firstVisibleLine(), y = Margin; line < lineCount() && y < viewport()->height();
         ++line, y += height)
        painter.drawText(QRectF(left, y, width, height), lineText(line), option);
    // The figure the user is on, framed.
    const TextSpan current = fieldAround(lineText(m_currentLine), m_currentPosition);
    if (hasFocus() && !current.empty()) {
        const QRect shown =
            textRect(m_currentLine, current.start, current.end).translated(-viewport()->pos());
        if (!shown.isEmpty())
            drawFocusFrame(painter, viewport(), shown.adjusted(-2, 0, 2, 0));
    }
}

void ListingView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ListingView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const auto lines = [this](int line) { return lineText(line); };
    const auto step = [&](int key, int line, int position) {
        return listingCaretStep(key, line, position, lineCount(), lines);
    };
    CaretPlace place;
    bool handled = false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (modifiers != Qt::NoModifier)
            break;
        place = step(event->key(), m_currentLine, m_currentPosition);
        handled = true;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (modifiers != Qt::NoModifier)
            break;
        // A page of lines with text, as many as the view shows.
        const int key = event->key() == Qt::Key_PageDown ? Qt::Key_Down : Qt::Key_Up;
        for (int i = 0; i < visibleLines(); ++i) {
            const CaretPlace next = step(key, place.line < 0 ? m_currentLine : place.line,
                                         place.line < 0 ? m_currentPosition : place.position);
            if (next.line < 0)
                break;
            place = next;
        }
        handled = true;
        break;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
        // With Ctrl or without, the first and the last lines with text.
        if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier)
            break;
        place = event->key() == Qt::Key_Home ? step(Qt::Key_Down, -1, 0) : step(Qt::Key_Up, lineCount(), 0);
        handled = true;
        break;
    default:
        break;
    }
    if (!handled) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    if (place.line >= 0)
        setCurrent(place.line, place.position);
}

void ListingView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measureWidth();
        updateScrollBars();
    }
}

void ListingView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ListingView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace quorvant
