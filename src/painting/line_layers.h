// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The long lines a window paints again and again, each kept as a picture of
// itself: a PainterSurface given a LineLayers strokes a line of many points
// once onto a transparent layer the size of the line's bounds, keeps the
// layer, and lays it over the window, then and at each later paint that
// draws the same line with the same pen at the same place. Stroking a wide,
// antialiased line with round joins is the dearest part of a window's paint;
// laying its layer over costs a fraction of it and gives the very pixels the
// stroke gives. Only where that holds is a layer used: on Qt's raster engine
// painting a 32-bit image (a window's backing store, a pixmap, an image), with
// no transform but a move, at full opacity and the usual composition; any
// other paint strokes the line as before. The last few lines are kept.
#pragma once

#include "layouts/drawing_surface.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>

#include <span>
#include <vector>

class QPolygonF;

namespace quorvant {

class LineLayers {
public:
    // Lines of fewer points are stroked directly: a layer saves nothing.
    static constexpr std::size_t LongLine = 64;
    static constexpr std::size_t Kept = 4;

    // Whether a line of `points` on `painter`, with its pen set, is laid
    // over from a layer.
    static bool takes(const QPainter& painter, std::size_t points);

    // Draws `line`, the device's points of `points`, with the painter's pen:
    // from the layer kept for it, made now if there is none. Only where
    // takes() says so.
    void draw(QPainter& painter, std::span<const Point> points, const Pen& pen, const QPolygonF& line);

    // Layers made so far; for tests.
    int layersMade() const { return m_made; }

private:
    struct Layer {
        std::vector<Point> points;
        Pen pen;
        QPainter::RenderHints hints;
        QPointF offset; // the painter's move
        QPoint at;      // where the layer's top left corner lies on the device
        QImage image;
    };

    std::vector<Layer> m_layers; // the most recently used first
    int m_made = 0;
};

} // namespace quorvant
