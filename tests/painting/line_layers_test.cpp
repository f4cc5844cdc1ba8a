// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Long lines laid over from their layers: the pixels of each paint beside
// those of the line stroked directly, a layer stroked in bands beside one
// stroked whole, and when a layer is made, kept or passed over, or stroked
// in bands.
#include "painting/line_layers.h"
#include "painting/painter_surface.h"
#include "platform/worker_threads.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using namespace quorvant;

namespace {

constexpr Rgb LineBlue{0, 0, 160};
constexpr Rgb LineOrange{208, 96, 0};

// A line of `count` points across 300 x 200 pixels that climbs in steps,
// falls in slants and runs flat, as a balance line reduced to its columns
// does; `shift` moves it down.
std::vector<Point> zigzag(int count = 240, int shift = 0)
{
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        const int x = 10 + i;
        const int y = 20 + shift + (i % 40 < 20 ? (i % 40) * 3 : 120 - (i % 40) * 3) + (i % 7 == 0 ? 5 : 0);
        points.push_back({x, y});
        if (i % 3 == 0)
            points.push_back({x, y + 4});
    }
    return points;
}

// What a chart has under its lines: white, a dotted grid line and a bar.
void background(QImage& image)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter);
    surface.fillRectangle({60, 90, 140, 200}, {Brush::Style::Solid, {176, 196, 222}});
    surface.drawLine({0, 80}, {300, 80}, {Pen::Style::Dotted, 1, {176, 176, 176}});
}

struct Paint {
    QImage::Format format = QImage::Format_RGB32;
    QPoint move;  // the painter's translation
    QRect clip{}; // none when empty
};

// The image after drawing `lines` on the background, through `layers` when
// given, with the painter set as `paint` says.
QImage painted(const Paint& paint, const std::function<void(DrawingSurface&)>& lines, LineLayers* layers)
{
    QImage image(320, 240, paint.format);
    background(image);
    QPainter painter(&image);
    painter.translate(paint.move);
    if (!paint.clip.isEmpty())
        painter.setClipRect(paint.clip);
    PainterSurface surface(painter);
    surface.keepLongLinesIn(layers);
    lines(surface);
    return image;
}

// The pen the surface strokes a line with.
QPen qPenOf(const Pen& pen)
{
    const Qt::PenStyle style = pen.style == Pen::Style::Dashed   ? Qt::DashLine
                               : pen.style == Pen::Style::Dotted ? Qt::DotLine
                                                                 : Qt::SolidLine;
    return QPen(QColor(pen.color.red, pen.color.green, pen.color.blue), std::max(1, pen.width), style,
                Qt::FlatCap, Qt::RoundJoin);
}

// The points as the surface strokes them: a line of odd width through the
// middle of their pixels.
QPolygonF polygonOf(const std::vector<Point>& points, int width)
{
    const qreal centre = width % 2 != 0 ? 0.5 : 0.0;
    QPolygonF line;
    for (const Point& point : points)
        line.append(QPointF(point.x + centre, point.y + centre));
    return line;
}

// The same lines stroked by QPainter itself, no layer between.
QImage stroked(const Paint& paint, const std::vector<std::pair<std::vector<Point>, Pen>>& lines)
{
    QImage image(320, 240, paint.format);
    background(image);
    QPainter painter(&image);
    painter.translate(paint.move);
    if (!paint.clip.isEmpty())
        painter.setClipRect(paint.clip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [points, pen] : lines) {
        painter.setPen(qPenOf(pen));
        painter.drawPolyline(polygonOf(points, pen.width));
    }
    return image;
}

// A balance line as the chart reduces it: `count` columns from x = 4 of up
// to four points each, rising steeply, then falling in steps and slants,
// with drops straight down across many rows.
std::vector<Point> reducedLine(int count)
{
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        const int x = 4 + i;
        const int y = i < count / 3 ? 220 - i * 5 % 200 : 30 + (i * 37 % 170);
        points.push_back({x, y});
        if (i % 2 == 0)
            points.push_back({x, y + 1 + i % 9});
        if (i % 5 == 0)
            points.push_back({x, y - 3});
        if (i % 31 == 0)
            points.push_back({x, 230 - y / 2});
    }
    return points;
}

} // namespace

Q_DECLARE_METATYPE(Pen)
Q_DECLARE_METATYPE(Paint)
Q_DECLARE_METATYPE(std::vector<Point>)

class LineLayersTest : public QObject {
    Q_OBJECT

private slots:
    void each_paint_from_a_layer_has_the_pixels_of_the_stroke_data()
    {
        QTest::addColumn<Pen>("pen");
        QTest::addColumn<Paint>("paint");
        const Paint plain{QImage::Format_RGB32, {}, {}};
        const Paint premultiplied{QImage::Format_ARGB32_Premultiplied, {}, {}};
        const Paint moved{QImage::Format_RGB32, {7, -3}, {}};
        const Paint clipped{QImage::Format_RGB32, {}, {40, 30, 150, 100}};
        QTest::newRow("the balance line's pen") << quorvant::Pen(Pen::Style::Solid, 2, LineBlue) << plain;
        QTest::newRow("on a premultiplied image")
            << quorvant::Pen(Pen::Style::Solid, 2, LineBlue) << premultiplied;
        QTest::newRow("the what-if's dashes") << quorvant::Pen(Pen::Style::Dashed, 2, {0, 112, 0}) << plain;
        QTest::newRow("the plan's dots") << quorvant::Pen(Pen::Style::Dotted, 3, LineOrange) << plain;
        QTest::newRow("an odd width, centred on the pixels")
            << quorvant::Pen(Pen::Style::Solid, 3, LineBlue) << plain;
        QTest::newRow("a printed page's width") << quorvant::Pen(Pen::Style::Solid, 6, LineBlue) << plain;
        QTest::newRow("the painter moved") << quorvant::Pen(Pen::Style::Solid, 2, LineBlue) << moved;
        QTest::newRow("the paint clipped") << quorvant::Pen(Pen::Style::Dashed, 2, LineBlue) << clipped;
    }

    void each_paint_from_a_layer_has_the_pixels_of_the_stroke()
    {
        QFETCH(Pen, pen);
        QFETCH(Paint, paint);
        const std::vector<Point> line = zigzag();
        // A second line over the first, as the what-if's lies over the balance.
        const std::vector<Point> over = zigzag(200, 9);
        const auto lines = [&](DrawingSurface& surface) {
            surface.drawPolyline(line, pen);
            surface.drawPolyline(over, {Pen::Style::Solid, 2, LineOrange});
        };
        const QImage direct = stroked(paint, {{line, pen}, {over, {Pen::Style::Solid, 2, LineOrange}}});
        QCOMPARE(painted(paint, lines, nullptr), direct);
        LineLayers layers;
        QCOMPARE(painted(paint, lines, &layers), direct);
        QCOMPARE(layers.layersMade(), 2);
        QCOMPARE(painted(paint, lines, &layers), direct);
        QCOMPARE(layers.layersMade(), 2);
    }

    void a_layer_stroked_in_bands_has_the_pixels_of_one_stroked_whole_data()
    {
        QTest::addColumn<std::vector<Point>>("points");
        QTest::addColumn<Pen>("pen");
        QTest::addColumn<QPointF>("move");
        const Pen balance{Pen::Style::Solid, 2, LineBlue};
        QTest::newRow("the balance line's pen") << reducedLine(300) << balance << QPointF();
        QTest::newRow("moved") << reducedLine(300) << balance << QPointF(7, -3);
        QTest::newRow("an odd width, centred on the pixels")
            << reducedLine(300) << quorvant::Pen(Pen::Style::Solid, 3, LineBlue) << QPointF();
        QTest::newRow("a printed page's width")
            << reducedLine(300) << quorvant::Pen(Pen::Style::Solid, 6, LineBlue) << QPointF(-2, 5);
        // Long runs of one column each, and long jumps across bands.
        std::vector<Point> steps;
        for (int x = 0; x < 300; x += 60)
            for (int y = 0; y < 200; y += 3)
                steps.push_back({x + (y / 3) % 2, (x / 60) % 2 == 0 ? y : 200 - y});
        QTest::newRow("steps straight down and across") << steps << balance << QPointF();
        std::vector<Point> column;
        for (int y = 0; y < 200; ++y)
            column.push_back({150, y % 2 == 0 ? y : 200 - y});
        QTest::newRow("one column") << column << balance << QPointF();
        std::vector<Point> shortLine{{40, 20}, {41, 180}, {43, 30}, {45, 170}};
        QTest::newRow("a line in the middle of one band") << shortLine << balance << QPointF();
    }

    void a_layer_stroked_in_bands_has_the_pixels_of_one_stroked_whole()
    {
        QFETCH(std::vector<Point>, points);
        QFETCH(Pen, pen);
        QFETCH(QPointF, move);
        const QPolygonF line = polygonOf(points, pen.width);
        const StrokedLayer whole = strokeLayer(line, qPenOf(pen), QPainter::Antialiasing, move, 1);
        for (const int bands : {2, 3, 5, 8, 100}) {
            const StrokedLayer banded = strokeLayer(line, qPenOf(pen), QPainter::Antialiasing, move, bands,
                                                    QImage(whole.image.size(), whole.image.format()));
            QCOMPARE(banded.at, whole.at);
            QCOMPARE(banded.image, whole.image);
        }
    }

    void only_long_solid_lines_from_left_to_right_are_stroked_in_bands()
    {
        const Pen balance{Pen::Style::Solid, 2, LineBlue};
        const QPolygonF line = polygonOf(reducedLine(300), 2);
        QVERIFY(line.size() >= static_cast<qsizetype>(LineLayers::BandedLine));
        if (workerThreadCount() > 0) {
            const int bands = LineLayers::bandsFor(line, qPenOf(balance));
            QVERIFY(bands > 1);
            QVERIFY(bands <= workerThreadCount() + 1);
        }
        QCOMPARE(LineLayers::bandsFor(polygonOf(reducedLine(LineLayers::BandedLine / 4), 2), qPenOf(balance)),
                 1);
        QCOMPARE(LineLayers::bandsFor(line, qPenOf({Pen::Style::Dashed, 2, LineBlue})), 1);
        QCOMPARE(LineLayers::bandsFor(line, qPenOf({Pen::Style::Dotted, 3, LineOrange})), 1);
        QPolygonF turning = line;
        turning[turning.size() / 2].rx() -= 2;
        QCOMPARE(LineLayers::bandsFor(turning, qPenOf(balance)), 1);
    }

    void a_paint_that_keeps_no_layers_draws_a_long_line_as_the_stroke_does_data()
    {
        QTest::addColumn<Paint>("paint");
        QTest::newRow("an image") << Paint{QImage::Format_RGB32, {}, {}};
        QTest::newRow("premultiplied") << Paint{QImage::Format_ARGB32_Premultiplied, {}, {}};
        QTest::newRow("moved") << Paint{QImage::Format_RGB32, {-5, 9}, {}};
        QTest::newRow("clipped") << Paint{QImage::Format_RGB32, {}, {70, 20, 120, 150}};
    }

    void a_paint_that_keeps_no_layers_draws_a_long_line_as_the_stroke_does()
    {
        QFETCH(Paint, paint);
        const std::vector<Point> line = reducedLine(300);
        const Pen pen{Pen::Style::Solid, 2, LineBlue};
        const QImage direct = stroked(paint, {{line, pen}});
        QCOMPARE(painted(
                     paint, [&](DrawingSurface& surface) { surface.drawPolyline(line, pen); }, nullptr),
                 direct);
    }

    void a_layer_is_made_anew_for_another_line_pen_or_place_and_the_last_four_are_kept()
    {
        LineLayers layers;
        const Pen blue{Pen::Style::Solid, 2, LineBlue};
        const auto paintLine = [&](const std::vector<Point>& line, const Pen& pen, QPoint move = {}) {
            painted(
                {QImage::Format_RGB32, move, {}},
                [&](DrawingSurface& surface) { surface.drawPolyline(line, pen); }, &layers);
        };
        paintLine(zigzag(), blue);
        paintLine(zigzag(), blue);
        QCOMPARE(layers.layersMade(), 1);
        paintLine(zigzag(), {Pen::Style::Solid, 2, LineOrange});
        QCOMPARE(layers.layersMade(), 2);
        paintLine(zigzag(), blue, {1, 0});
        QCOMPARE(layers.layersMade(), 3);
        std::vector<Point> moved = zigzag();
        moved.back().y += 1;
        paintLine(moved, blue);
        QCOMPARE(layers.layersMade(), 4);
        // Four are kept: the first is still there, and a fifth pushes out
        // the one used longest ago.
        paintLine(zigzag(), blue);
        QCOMPARE(layers.layersMade(), 4);
        paintLine(zigzag(100), blue);
        QCOMPARE(layers.layersMade(), 5);
        paintLine(zigzag(), {Pen::Style::Solid, 2, LineOrange});
        QCOMPARE(layers.layersMade(), 6);
        paintLine(zigzag(), blue);
        QCOMPARE(layers.layersMade(), 6);
    }

    void short_lines_and_paints_a_layer_cannot_match_are_stroked_directly_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("a short line") << "short";
        QTest::newRow("a painter that scales") << "scaled";
        QTest::newRow("an image of twice the density, as a window's on such a screen") << "dense";
        QTest::newRow("a painter half a pixel off") << "half pixel";
        QTest::newRow("half opacity") << "opacity";
        QTest::newRow("a 16-bit image") << "16-bit";
        QTest::newRow("an SVG picture") << "svg";
    }

    void short_lines_and_paints_a_layer_cannot_match_are_stroked_directly()
    {
        QFETCH(QString, device);
        LineLayers layers;
        QImage image(320, 240, device == "16-bit" ? QImage::Format_RGB16 : QImage::Format_RGB32);
        image.fill(Qt::white);
        if (device == "dense")
            image.setDevicePixelRatio(2);
        QBuffer svgBytes;
        QSvgGenerator svg;
        svg.setOutputDevice(&svgBytes);
        svg.setSize({320, 240});
        QPainter painter;
        QVERIFY(device == "svg" ? painter.begin(&svg) : painter.begin(&image));
        if (device == "scaled")
            painter.scale(2, 2);
        if (device == "half pixel")
            painter.translate(0.5, 0);
        if (device == "opacity")
            painter.setOpacity(0.5);
        PainterSurface surface(painter);
        surface.keepLongLinesIn(&layers);
        const std::vector<Point> line = zigzag(device == "short" ? LineLayers::LongLine / 2 : 240);
        surface.drawPolyline(line, {Pen::Style::Solid, 2, LineBlue});
        painter.end();
        QCOMPARE(layers.layersMade(), 0);
    }
};

QTEST_MAIN(LineLayersTest)
#include "line_layers_test.moc"
