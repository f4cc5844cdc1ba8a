#include "printing/painter_surface.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cstdlib>

namespace quorvant {
namespace {

// The result a driver gives a page of a job the application cancelled.
constexpr int CancelledPage = -2;

QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The blanks that pad a number to its field width ("%7.2f" gives "  41.94").
qsizetype leadingBlanks(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n] == QLatin1Char(' '))
        ++n;
    return n;
}

QColor colorOf(Rgb color)
{
    return QColor(color.red, color.green, color.blue);
}

QBrush brushOf(const Brush& brush)
{
    switch (brush.style) {
    case Brush::Style::Solid:
        return QBrush(colorOf(brush.color));
    case Brush::Style::StockLightGray:
        return QBrush(QColor(192, 192, 192));
    case Brush::Style::StockGray:
        return QBrush(QColor(128, 128, 128));
    case Brush::Style::StockDarkGray:
        return QBrush(QColor(64, 64, 64));
    case Brush::Style::DiagonalCross:
        return QBrush(colorOf(brush.color), Qt::DiagCrossPattern);
    case Brush::Style::BackwardDiagonal:
        return QBrush(colorOf(brush.color), Qt::BDiagPattern);
    case Brush::Style::ForwardDiagonal:
        return QBrush(colorOf(brush.color), Qt::FDiagPattern);
    }
    return QBrush();
}

} // namespace

PainterSurface::PainterSurface(QPainter& painter) : m_painter(painter) {}

PainterSurface::PainterSurface(QPainter& painter, QPagedPaintDevice& pages, std::function<void()> discard)
    : m_painter(painter), m_pages(&pages), m_discard(std::move(discard))
{
}

QString PainterSurface::sansSerifFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* candidate : {"Liberation Sans", "Arial", "Helvetica"})
            if (installed.contains(QString::fromLatin1(candidate), Qt::CaseInsensitive))
                return QString::fromLatin1(candidate);
        return QString();
    }();
    return family;
}

QFont PainterSurface::fontFor(const FontRequest& font)
{
    QFont qfont;
    const QString family = sansSerifFamily();
    if (!family.isEmpty())
        qfont.setFamily(family);
    qfont.setStyleHint(QFont::SansSerif);
    // A negative height is the character height; the layouts ask for nothing
    // else, and a positive one is taken as the same size.
    qfont.setPixelSize(std::max(1, std::abs(font.height)));
    qfont.setWeight(font.weight >= FontWeightBold ? QFont::Bold : QFont::Normal);
    // Printed text keeps each character's own advance, as the layouts'
    // widths assume.
    qfont.setKerning(false);
    return qfont;
}

int PainterSurface::dpiX() const
{
    return m_painter.device()->logicalDpiX();
}

int PainterSurface::dpiY() const
{
    return m_painter.device()->logicalDpiY();
}

int PainterSurface::pageHeight() const
{
    return m_painter.device()->height();
}

bool PainterSurface::selectFont(const FontRequest& font)
{
    m_painter.setFont(fontFor(font));
    return true;
}

FontMetrics PainterSurface::fontMetrics() const
{
    const QFontMetrics metrics = m_painter.fontMetrics();
    return {metrics.height(), std::max(0, metrics.leading()), metrics.averageCharWidth()};
}

// Leading blanks take the width of a digit, so numbers padded by their format
// line up on the right as they do in a fixed-pitch face: a blank is about half
// a digit in a proportional face.
int PainterSurface::textWidth(std::string_view text) const
{
    const QFontMetrics metrics = m_painter.fontMetrics();
    const QString content = textOf(text);
    const qsizetype blanks = leadingBlanks(content);
    return static_cast<int>(blanks) * metrics.horizontalAdvance(QLatin1Char('0')) +
           metrics.horizontalAdvance(content.mid(blanks));
}

void PainterSurface::setTextColor(Rgb color)
{
    m_painter.setPen(colorOf(color));
}

void PainterSurface::setTransparentBackground()
{
    m_painter.setBackgroundMode(Qt::TransparentMode);
}

void PainterSurface::drawText(int x, int y, std::string_view text)
{
    beginPendingPage();
    const QFontMetrics metrics = m_painter.fontMetrics();
    const QString content = textOf(text);
    const qsizetype blanks = leadingBlanks(content);
    const int indent = static_cast<int>(blanks) * metrics.horizontalAdvance(QLatin1Char('0'));
    m_painter.drawText(QPointF(x + indent, y + metrics.ascent()), content.mid(blanks));
}

void PainterSurface::drawTabbedText(int x, int y, std::string_view text, std::span<const int> tabStops,
                                    int tabOrigin)
{
    const auto width = [this](std::string_view piece) { return textWidth(piece); };
    for (const TabbedSegment& segment :
         layoutTabbedText(text, x, tabStops, tabOrigin, fontMetrics().averageCharWidth, width))
        drawText(segment.x, y, segment.text);
}

void PainterSurface::drawRectangle(const Rect& rect, const Brush& brush)
{
    beginPendingPage();
    m_painter.save();
    m_painter.setPen(QPen(Qt::black, 1));
    m_painter.setBrush(brushOf(brush));
    // The outline lies on the rectangle's outer pixels, right and bottom
    // excluded, as a one-pixel pen draws it on the pixel grid.
    m_painter.drawRect(
        QRectF(rect.left + 0.5, rect.top + 0.5, rect.right - rect.left - 1.0, rect.bottom - rect.top - 1.0));
    m_painter.restore();
}

int PainterSurface::endPage()
{
    if (m_pages == nullptr)
        return 1;
    if (m_failed)
        return -1;
    if (m_cancelled)
        return CancelledPage;
    m_pagePending = true;
    if (m_abortProcedure && !m_abortProcedure()) {
        m_cancelled = true;
        return CancelledPage;
    }
    return 1;
}

void PainterSurface::beginPendingPage()
{
    if (!m_pagePending)
        return;
    m_pagePending = false;
    if (m_pages->newPage())
        ++m_pageCount;
    else
        m_failed = true;
}

void PainterSurface::endDocument()
{
    if (m_pages == nullptr)
        return;
    if (m_painter.isActive())
        m_completed = m_painter.end();
}

void PainterSurface::abortDocument()
{
    if (m_pages == nullptr)
        return;
    m_completed = false;
    if (m_painter.isActive())
        m_painter.end();
    // Qt's PDF engine cannot abort: it writes the whole file when the painter
    // ends. An abandoned document must not be left looking like a finished one.
    if (m_discard)
        m_discard();
}

bool PainterSurface::printAborted() const
{
    return m_abortedQuery && m_abortedQuery();
}

} // namespace quorvant
