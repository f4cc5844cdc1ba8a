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
//
// A solid line of very many points that runs from left to right is stroked
// onto its layer in bands side by side, each band on a worker thread
// (platform/worker_threads.h), from the part of the line that reaches into
// it: a pixel's coverage depends only on the outline to its left, and the
// outline there is the same as the whole line's, so each band has the very
// pixels the whole stroke has there. A paint that keeps no layers lays such
// a line over from a layer made for it alone (drawOnce).
#pragma once

#include "layouts/drawing_surface.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPointF>

#include <span>
#include <vector>

class QPolygonF;

namespace quorvant {

// A line stroked onto a transparent image the size of its bounds, whose top
// left corner lies at `at` on the device.
struct StrokedLayer {
    QPoint at;
    QImage image;
};

// Strokes `line` with `pen` and `hints` onto a layer, as a painter moved by
// `move` would stroke it on the device, in `bands` bands side by side at
// once (fewer where the layer is too narrow for them, one for a pen that is
// not solid); the line must run from left to right for more than one.
// `reuse`, when of the layer's size, is painted on in place of a new image.
StrokedLayer strokeLayer(const QPolygonF& line, const QPen& pen, QPainter::RenderHints hints, QPointF move,
                         int bands, QImage reuse = {});

class LineLayers {
public:
    // Lines of fewer points are stroked directly: a layer saves nothing.
    static constexpr std::size_t LongLine = 64;
    static constexpr std::size_t Kept = 4;
    // Lines of this many points or more are stroked in bands, a band for
    // each PointsPerBand of them, up to one for each worker and the caller.
    static constexpr std::size_t BandedLine = 512;
    static constexpr std::size_t PointsPerBand = 128;

    // Whether a line of `points` on `painter`, with its pen set, is laid
    // over from a layer.
    static bool takes(const QPainter& painter, std::size_t points);
    // The bands a layer of `line` with `pen` is stroked in: 1 but for a
    // solid line of BandedLine points or more that never turns back to the
    // left, when there are worker threads.
    static int bandsFor(const QPolygonF& line, const QPen& pen);

    // Draws `line`, the device's points of `points`, with the painter's pen:
    // from the layer kept for it, made now if there is none. Only where
    // takes() says so.
    void draw(QPainter& painter, std::span<const Point> points, const Pen& pen, const QPolygonF& line);
    // Draws `line` with the painter's pen from a layer made for this once
    // and not kept; only where takes() says so and bandsFor gives more than
    // one band, where the layer is made sooner than the line is stroked.
    static void drawOnce(QPainter& painter, const QPolygonF& line);

    // Layers made so far; for tests.
    int layersMade() const { return m_made; }

private:
    struct Layer {
        std::vector<Point> points;
        Pen pen;
        QPainter::RenderHints hints;
        QPointF offset; // the painter's move
        StrokedLayer stroked;
    };

    std::vector<Layer> m_layers; // the most recently used first
    int m_made = 0;
};

} // namespace quorvant
