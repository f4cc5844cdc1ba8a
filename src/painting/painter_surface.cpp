// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "painting/painter_surface.h"

#include "painting/line_layers.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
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

// The colour of a brush that fills solid; hatched brushes draw lines of
// their own colour (PainterSurface::fill).
QColor solidColorOf(const Brush& brush)
{
    switch (brush.style) {
    case Brush::Style::StockLightGray:
        return QColor(192, 192, 192);
    case Brush::Style::StockGray:
        return QColor(128, 128, 128);
    case Brush::Style::StockDarkGray:
        return QColor(64, 64, 64);
    default:
        return colorOf(brush.color);
    }
}

Qt::PenStyle penStyleOf(Pen::Style style)
{
    switch (style) {
    case Pen::Style::Solid:
        return Qt::SolidLine;
    case Pen::Style::Dashed:
        return Qt::DashLine;
    case Pen::Style::Dotted:
        return Qt::DotLine;
    }
    return Qt::SolidLine;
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
    if (m_font != font) {
        m_font = font;
        m_metrics.reset();
        m_widths.clear();
    }
    return true;
}

FontMetrics PainterSurface::fontMetrics() const
{
    if (!m_metrics) {
        const QFontMetrics metrics = m_painter.fontMetrics();
        m_metrics = FontMetrics{metrics.height(), std::max(0, metrics.leading()), metrics.averageCharWidth()};
    }
    return *m_metrics;
}

// Leading blanks take the width of a digit, so numbers padded by their format
// line up on the right as they do in a fixed-pitch face: a blank is about half
// a digit in a proportional face.
int PainterSurface::textWidth(std::string_view text) const
{
    if (const auto known = m_widths.find(text); known != m_widths.end())
        return known->second;
    const QFontMetrics metrics = m_painter.fontMetrics();
    const QString content = textOf(text);
    const qsizetype blanks = leadingBlanks(content);
    const int width = static_cast<int>(blanks) * metrics.horizontalAdvance(QLatin1Char('0')) +
                      metrics.horizontalAdvance(content.mid(blanks));
    // A long printout measures texts by the thousand, few of them twice.
    if (m_widths.size() >= MeasuredTextsKept)
        m_widths.clear();
    m_widths.emplace(text, width);
    return width;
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

// Hatching is drawn as lines, as far apart on every device as on a screen of
// 96 dots per inch. Qt's hatch patterns keep the device's pixel size, so on a
// page of 600 dots per inch they would read as a flat tint, and an SVG reader
// may not draw them at all.
void PainterSurface::fill(const QRect& area, const Brush& brush)
{
    const bool rising =
        brush.style == Brush::Style::BackwardDiagonal || brush.style == Brush::Style::DiagonalCross;
    const bool falling =
        brush.style == Brush::Style::ForwardDiagonal || brush.style == Brush::Style::DiagonalCross;
    if (!rising && !falling) {
        m_painter.fillRect(area, solidColorOf(brush));
        return;
    }
    const qreal scale = std::max(1.0, m_painter.device()->logicalDpiX() / 96.0);
    // The lines x + y = c and x - y = c for c a multiple of the spacing, so
    // the hatching of rectangles side by side runs on unbroken; each is cut
    // to the rectangle here, since an SVG may not keep a clip.
    const qreal spacing = 8.0 * scale;
    const QRectF r(area);
    m_painter.save();
    m_painter.setClipRect(area, Qt::IntersectClip);
    m_painter.setPen(QPen(colorOf(brush.color), scale, Qt::SolidLine, Qt::FlatCap));
    const auto draw = [this, &r, spacing](qreal sign) {
        // x - sign * y = c, crossing the rectangle for x from
        // c + sign * y at the top or bottom edge.
        const qreal atTop = sign * r.top();
        const qreal atBottom = sign * r.bottom();
        const qreal from = r.left() - std::max(atTop, atBottom);
        const qreal to = r.right() - std::min(atTop, atBottom);
        for (qreal c = std::floor(from / spacing) * spacing; c <= to; c += spacing) {
            const qreal x0 = std::max(r.left(), c + std::min(atTop, atBottom));
            const qreal x1 = std::min(r.right(), c + std::max(atTop, atBottom));
            if (x0 < x1)
                m_painter.drawLine(QPointF(x0, (x0 - c) * sign), QPointF(x1, (x1 - c) * sign));
        }
    };
    if (rising)
        draw(-1.0);
    if (falling)
        draw(1.0);
    m_painter.restore();
}

void PainterSurface::drawRectangle(const Rect& rect, const Brush& brush)
{
    beginPendingPage();
    fill(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), brush);
    m_painter.save();
    m_painter.setPen(QPen(Qt::black, 1));
    m_painter.setBrush(Qt::NoBrush);
    // The outline lies on the rectangle's outer pixels, right and bottom
    // excluded, as a one-pixel pen draws it on the pixel grid.
    m_painter.drawRect(
        QRectF(rect.left + 0.5, rect.top + 0.5, rect.right - rect.left - 1.0, rect.bottom - rect.top - 1.0));
    m_painter.restore();
}

void PainterSurface::fillRectangle(const Rect& rect, const Brush& brush)
{
    beginPendingPage();
    fill(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), brush);
}

void PainterSurface::drawPolyline(std::span<const Point> points, const Pen& pen)
{
    if (points.size() < 2)
        return;
    beginPendingPage();
    // A line of odd width is centred on the middle of the points' pixels, so
    // a one-pixel line covers exactly one row or column of pixels.
    const qreal centre = pen.width % 2 != 0 ? 0.5 : 0.0;
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& point : points)
        line.append(QPointF(point.x + centre, point.y + centre));
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(
        QPen(colorOf(pen.color), std::max(1, pen.width), penStyleOf(pen.style), Qt::FlatCap, Qt::RoundJoin));
    if (!LineLayers::takes(m_painter, points.size()))
        m_painter.drawPolyline(line);
    else if (m_lineLayers != nullptr)
        m_lineLayers->draw(m_painter, points, pen, line);
    else if (LineLayers::bandsFor(line, m_painter.pen()) > 1)
        LineLayers::drawOnce(m_painter, line);
    else
        m_painter.drawPolyline(line);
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
