// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "painting/line_layers.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace quorvant {
namespace {

// The 32-bit formats whose blending of an antialiased stroke and of its
// layer laid over agree to the bit.
bool layeredFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

bool whole(qreal value)
{
    return std::floor(value) == value;
}

} // namespace

bool LineLayers::takes(const QPainter& painter, std::size_t points)
{
    if (points < LongLine)
        return false;
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster)
        return false;
    // A window paints its backing store's image; a pixmap is an image too
    // on the raster engine.
    const QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image ||
        !layeredFormat(static_cast<const QImage*>(device)->format()))
        return false;
    const QTransform move = painter.combinedTransform();
    return move.type() <= QTransform::TxTranslate && whole(move.dx()) && whole(move.dy()) &&
           painter.opacity() == 1.0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

void LineLayers::draw(QPainter& painter, std::span<const Point> points, const Pen& pen, const QPolygonF& line)
{
    const QTransform move = painter.combinedTransform();
    const QPointF offset(move.dx(), move.dy());
    const auto same = [&](const Layer& layer) {
        return layer.pen == pen && layer.hints == painter.renderHints() && layer.offset == offset &&
               std::equal(points.begin(), points.end(), layer.points.begin(), layer.points.end());
    };
    auto found = std::find_if(m_layers.begin(), m_layers.end(), same);
    if (found == m_layers.end()) {
        // Room for the pen's half width on each side, and the pixel its
        // antialiasing touches beyond.
        const int margin = pen.width + 2;
        const QRect bounds =
            line.boundingRect().translated(offset).toAlignedRect().adjusted(-margin, -margin, margin, margin);
        Layer layer{{points.begin(), points.end()},
                    pen,
                    painter.renderHints(),
                    offset,
                    bounds.topLeft(),
                    QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied)};
        layer.image.fill(Qt::transparent);
        {
            QPainter stroke(&layer.image);
            stroke.setRenderHints(painter.renderHints());
            stroke.setBrush(Qt::NoBrush);
            stroke.setPen(painter.pen());
            stroke.translate(offset - QPointF(bounds.topLeft()));
            stroke.drawPolyline(line);
        }
        ++m_made;
        if (m_layers.size() >= Kept)
            m_layers.pop_back();
        m_layers.insert(m_layers.begin(), std::move(layer));
    } else if (found != m_layers.begin()) {
        std::rotate(m_layers.begin(), found, found + 1);
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(m_layers.front().at, m_layers.front().image);
    painter.restore();
}

} // namespace quorvant
