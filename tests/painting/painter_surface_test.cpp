// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The drawing surface's lines and fills on a QPainter, read back from the
// pixels of an image.
#include "painting/painter_surface.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>

using namespace quorvant;

namespace {

// 96 / 0.0254 is 3779.5, rounded up to a whole number.
constexpr int ScreenDotsPerMeter = 3780; // 96 dots per inch

// Gives a white image with whatever draw puts on it. The callback sees only the abstract surface,
// so the tests exercise the interface and not QPainter directly.
QImage drawn(QSize size, int dotsPerMeter, const std::function<void(DrawingSurface&)>& draw)
{
    QImage image(size, QImage::Format_RGB32);
    // The resolution has to be set before the painter starts, because the surface can learn it
    // only from the device it paints on.
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter);
    draw(surface);
    return image;
}

bool isWhite(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::white);
}

// The runs of drawn pixels along row y from x0 to x1.
int runsAlong(const QImage& image, int y, int x0, int x1)
{
    int runs = 0;
    bool inRun = false;
    for (int x = x0; x < x1; ++x) {
        const bool drawnHere = !isWhite(image, x, y);
        // A run is counted at its first drawn pixel only. A row of white, black, black, white,
        // black gives 2, and the pixel at x1 itself is not looked at.
        runs += drawnHere && !inRun;
        inRun = drawnHere;
    }
    return runs;
}

} // namespace

class PainterSurfaceDrawing : public QObject {
    Q_OBJECT

private slots:
    void a_one_pixel_line_covers_exactly_its_row_of_pixels()
    {
        const QImage image = drawn({100, 20}, ScreenDotsPerMeter, [](DrawingSurface& surface) {
            surface.drawLine({10, 10}, {90, 10}, {Pen::Style::Solid, 1, Black});
        });
        // The loop keeps one pixel away from both ends, so the test does not depend on how the
        // line's ends are finished.
        for (int x = 11; x < 89; ++x) {
            QCOMPARE(image.pixelColor(x, 10), QColor(Qt::black));
            QVERIFY(isWhite(image, x, 9));
            QVERIFY(isWhite(image, x, 11));
        }
    }

    void dashed_and_dotted_lines_leave_gaps_and_solid_ones_none()
    {
        // The three lines lie fifteen rows apart, so a line two pixels wide cannot reach the row
        // where another one is sampled.
        const QImage image = drawn({300, 40}, ScreenDotsPerMeter, [](DrawingSurface& surface) {
            surface.drawLine({0, 5}, {300, 5}, {Pen::Style::Solid, 2, Black});
            surface.drawLine({0, 20}, {300, 20}, {Pen::Style::Dashed, 2, Black});
            surface.drawLine({0, 35}, {300, 35}, {Pen::Style::Dotted, 2, Black});
        });
        QCOMPARE(runsAlong(image, 5, 0, 300), 1);
        const int dashes = runsAlong(image, 20, 0, 300);
        const int dots = runsAlong(image, 35, 0, 300);
        // Exact dash lengths are left open. Over 300 pixels there must be more than ten dashes,
        // and the dots must repeat more often than the dashes.
        QVERIFY2(dashes > 10, qPrintable(QString::number(dashes)));
        QVERIFY2(dots > dashes, qPrintable(QString("%1 dots, %2 dashes").arg(dots).arg(dashes)));
    }

    void a_filled_rectangle_covers_its_pixels_and_no_more()
    {
        const QImage image = drawn({40, 40}, ScreenDotsPerMeter, [](DrawingSurface& surface) {
            // The four numbers are left, top, right and bottom, with right and bottom not
            // included: columns 10 to 19 and rows 10 to 29 are filled. The checks below take two
            // corner pixels inside and the nearest pixels outside each edge.
            surface.fillRectangle({10, 10, 20, 30}, {Brush::Style::Solid, Red});
        });
        QCOMPARE(image.pixelColor(10, 10), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(19, 29), QColor(255, 0, 0));
        QVERIFY(isWhite(image, 9, 10));
        QVERIFY(isWhite(image, 20, 10));
        QVERIFY(isWhite(image, 10, 9));
        QVERIFY(isWhite(image, 10, 30));
    }

    void hatching_is_as_far_apart_on_a_fine_device_as_on_a_screen_and_stays_inside()
    {
        for (const int dpi : {96, 600}) {
            // Rounded to whole dots per metre: 96 dpi gives 3780 and 600 dpi gives 23622.
            const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
            const int width = 4 * dpi; // four inches
            // The image is 40 pixels wider than the rectangle, which leaves a margin of 20 on each
            // side where stray hatching would show.
            const QImage image = drawn({width + 40, 100}, dotsPerMeter, [width](DrawingSurface& surface) {
                surface.fillRectangle({20, 20, 20 + width, 80}, {Brush::Style::BackwardDiagonal, Blue});
            });
            // A hatch line every twelfth of an inch along a row, as eight
            // pixels apart on a screen.
            const int lines = runsAlong(image, 50, 20, 20 + width);
            // Four inches at twelve lines an inch make 48. One more or less is allowed, since the
            // pattern may begin or end anywhere within a gap.
            QVERIFY2(lines >= 47 && lines <= 49,
                     qPrintable(QString("%1 lines at %2 dpi").arg(lines).arg(dpi)));
            // Rows 20 to 79 are hatched, so rows 19 and 80 are the first ones outside.
            for (int x = 0; x < width + 40; ++x) {
                QVERIFY(isWhite(image, x, 19));
                QVERIFY(isWhite(image, x, 80));
            }
            // The right edge is not included either: at 96 dpi the width is 384 and column 404
            // must stay white, at 600 dpi it is column 2420.
            for (int y = 0; y < 100; ++y) {
                QVERIFY(isWhite(image, 19, y));
                QVERIFY(isWhite(image, 20 + width, y));
            }
        }
    }
};

// Lines and fills on a QImage need no window system or fonts, so a core application is enough.
QTEST_GUILESS_MAIN(PainterSurfaceDrawing)
#include "painter_surface_test.moc"
