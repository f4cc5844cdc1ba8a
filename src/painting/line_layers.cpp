// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "painting/line_layers.h"

#include "platform/worker_threads.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>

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

// Room for the pen's half width on each side of a line, and the pixel its
// antialiasing touches beyond.
int reachOf(const QPen& pen)
{
    return static_cast<int>(std::ceil(pen.widthF())) + 2;
}

// Bands are no narrower than this, and start at a multiple of 4 pixels, so
// that each band's pixels lie as the whole layer's do in memory.
constexpr int NarrowestBand = 32;

// A pen like `pen` that shares nothing with it: a QPen works out some of
// what it shares with its copies when first asked for it, so painters on
// other threads must not hold copies of one pen. Only for a solid pen with
// a plain colour, the pen of a line stroked in bands.
QPen penOfItsOwn(const QPen& pen)
{
    QPen own(QBrush(pen.color()), pen.widthF(), pen.style(), pen.capStyle(), pen.joinStyle());
    own.setMiterLimit(pen.miterLimit());
    own.setCosmetic(pen.isCosmetic());
    return own;
}

void strokeOn(QImage& image, const QPointF* points, int count, const QPen& pen, QPainter::RenderHints hints,
              QPointF translation)
{
    QPainter stroke(&image);
    stroke.setRenderHints(hints);
    stroke.setBrush(Qt::NoBrush);
    stroke.setPen(pen);
    stroke.translate(translation);
    stroke.drawPolyline(points, count);
}

} // namespace

StrokedLayer strokeLayer(const QPolygonF& line, const QPen& pen, QPainter::RenderHints hints, QPointF move,
                         int bands, QImage reuse)
{
    const int reach = reachOf(pen);
    const QRect bounds =
        line.boundingRect().translated(move).toAlignedRect().adjusted(-reach, -reach, reach, reach);
    StrokedLayer layer{bounds.topLeft(), std::move(reuse)};
    if (layer.image.size() != bounds.size() || layer.image.format() != QImage::Format_ARGB32_Premultiplied)
        layer.image = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    layer.image.fill(Qt::transparent);
    const QPointF translation = move - QPointF(bounds.topLeft());
    bands = std::clamp(bands, 1, std::max(1, bounds.width() / NarrowestBand));
    // Dashes would start afresh in each band.
    if (pen.style() != Qt::SolidLine || !(penOfItsOwn(pen) == pen))
        bands = 1;
    if (bands == 1 || line.size() < 2) {
        strokeOn(layer.image, line.constData(), static_cast<int>(line.size()), pen, hints, translation);
        return layer;
    }

    // Band b covers the layer's columns from edge(b) up to edge(b + 1). It
    // strokes the line from the last point at least `reach` to the left of
    // its first column to the first point as far to the right of its last:
    // where the part left out joins on, the whole outline and the band's
    // differ only farther left, whose coverage adds up to the same, and
    // farther right, which does not count.
    const int width = bounds.width();
    const auto edge = [&](int b) { return b == bands ? width : (width * b / bands) & ~3; };
    const auto xOf = [&](const QPointF& point) { return point.x() + translation.x(); };
    uchar* const bits = layer.image.bits();
    const qsizetype rowBytes = layer.image.bytesPerLine();
    const int height = layer.image.height();
    std::vector<std::function<void()>> tasks;
    tasks.reserve(static_cast<std::size_t>(bands));
    for (int b = 0; b < bands; ++b) {
        const int left = edge(b);
        const int right = edge(b + 1);
        const auto afterLeft = std::partition_point(
            line.cbegin(), line.cend(), [&](const QPointF& point) { return xOf(point) <= left - reach; });
        const auto first = afterLeft == line.cbegin() ? afterLeft : afterLeft - 1;
        const auto beyond = std::partition_point(
            first, line.cend(), [&](const QPointF& point) { return xOf(point) < right + reach; });
        const auto last = beyond == line.cend() ? beyond - 1 : beyond;
        const int count = static_cast<int>(last - first) + 1;
        if (count < 2)
            continue;
        const QPointF* from = &*first;
        tasks.emplace_back([=, bandPen = penOfItsOwn(pen)] {
            QImage band(bits + static_cast<qsizetype>(left) * 4, right - left, height, rowBytes,
                        QImage::Format_ARGB32_Premultiplied);
            strokeOn(band, from, count, bandPen, hints, translation - QPointF(left, 0));
        });
    }
    runTogether(tasks);
    return layer;
}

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

int LineLayers::bandsFor(const QPolygonF& line, const QPen& pen)
{
    const std::size_t points = static_cast<std::size_t>(line.size());
    if (points < BandedLine || pen.style() != Qt::SolidLine || workerThreadCount() == 0)
        return 1;
    // Dashes would start afresh in each band; a line that turns back has
    // no one part that reaches into a band.
    const auto turnsBack = [](const QPointF& a, const QPointF& b) { return b.x() < a.x(); };
    if (std::adjacent_find(line.cbegin(), line.cend(), turnsBack) != line.cend())
        return 1;
    return static_cast<int>(
        std::min<std::size_t>(points / PointsPerBand, static_cast<std::size_t>(workerThreadCount()) + 1));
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
        // The layer pushed out lends its image to the new one.
        QImage reuse;
        if (m_layers.size() >= Kept) {
            reuse = std::move(m_layers.back().stroked.image);
            m_layers.pop_back();
        }
        Layer layer{{points.begin(), points.end()},
                    pen,
                    painter.renderHints(),
                    offset,
                    strokeLayer(line, painter.pen(), painter.renderHints(), offset,
                                bandsFor(line, painter.pen()), std::move(reuse))};
        ++m_made;
        m_layers.insert(m_layers.begin(), std::move(layer));
    } else if (found != m_layers.begin()) {
        std::rotate(m_layers.begin(), found, found + 1);
    }
    const StrokedLayer& stroked = m_layers.front().stroked;
    painter.save();
    painter.resetTransform();
    painter.drawImage(stroked.at, stroked.image);
    painter.restore();
}

void LineLayers::drawOnce(QPainter& painter, const QPolygonF& line)
{
    const QTransform move = painter.combinedTransform();
    const StrokedLayer stroked = strokeLayer(line, painter.pen(), painter.renderHints(),
                                             {move.dx(), move.dy()}, bandsFor(line, painter.pen()));
    painter.save();
    painter.resetTransform();
    painter.drawImage(stroked.at, stroked.image);
    painter.restore();
}

} // namespace quorvant
