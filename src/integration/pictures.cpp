// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "integration/pictures.h"

#include "integration/app_id.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace quorvant {
namespace {

const QString PressedSuffix = QStringLiteral("-pressed");
const QString FocusedSuffix = QStringLiteral("-focused");
// The face's grey, which a pressed face shows where the picture moved
// from, and the colours of its sunken edge and of the focus rectangle.
const QRgb FaceGrey = qRgb(192, 192, 192);
const QRgb DarkGrey = qRgb(128, 128, 128);
const QRgb Black = qRgb(0, 0, 0);

QString pathOf(const QString& name)
{
    return QStringLiteral(":/bitmaps/%1.svg").arg(name);
}

// A face a button draws from its one picture: its kind, and the picture.
struct DerivedFace {
    QString picture;
    bool pressed;
};

std::optional<DerivedFace> derivedFace(const QString& name)
{
    for (const QString& suffix : {PressedSuffix, FocusedSuffix})
        if (name.endsWith(suffix))
            return DerivedFace{name.chopped(suffix.size()), suffix == PressedSuffix};
    return std::nullopt;
}

// The picture's pixels at its own size: every picture is made of filled
// rectangles on its pixel grid, so each pixel has one colour.
QImage pixelsOf(QSvgRenderer& renderer)
{
    QImage pixels(renderer.defaultSize(), QImage::Format_ARGB32);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    renderer.render(&painter);
    return pixels;
}

// Pressed: the same frame, sunken (a dark grey line along the top and the
// left inside it, no white edge, no shadow), and what the raised face shows
// inside its edges moved one pixel right and down.
QImage pressedPixels(const QImage& raised)
{
    const int w = raised.width();
    const int h = raised.height();
    QImage pressed = raised.copy();
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            QRgb colour = FaceGrey;
            if (y == 1 || x == 1)
                colour = DarkGrey;
            else if (x >= 3 && x <= w - 3 && y >= 3 && y <= h - 3)
                colour = raised.pixel(x - 1, y - 1);
            pressed.setPixel(x, y, colour);
        }
    return pressed;
}

// Focused: the raised face with a dotted black rectangle, every other pixel
// of its edge, at `frame`.
QImage focusedPixels(const QImage& raised, const QRect& frame)
{
    QImage focused = raised.copy();
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x) {
            const bool edge =
                x == frame.left() || x == frame.right() || y == frame.top() || y == frame.bottom();
            if (edge && (x + y) % 2 == 0 && focused.rect().contains(x, y))
                focused.setPixel(x, y, Black);
        }
    return focused;
}

// Where a picture's focus rectangle goes: its element "focus-frame" where
// it has one (around a label), else just inside its raised edge and shadow.
QRect focusFrameOf(QSvgRenderer& renderer)
{
    const QSize size = renderer.defaultSize();
    const QString id = QStringLiteral("focus-frame");
    if (renderer.elementExists(id)) {
        const QRectF bounds = renderer.boundsOnElement(id);
        return QRect(qRound(bounds.left()), qRound(bounds.top()), qRound(bounds.width()),
                     qRound(bounds.height()));
    }
    return QRect(QPoint(2, 2), QPoint(size.width() - 5, size.height() - 5));
}

// Pixels as a picture of their own: a path of rectangles for each colour,
// the largest first, as the pictures drawn by hand paint them, so that the
// face renders at any size as they do (between two colours, the one on
// top takes the edge the scaling smooths).
QByteArray pictureOf(const QImage& pixels)
{
    QMap<QRgb, QByteArray> runs;
    QMap<QRgb, int> areas;
    QList<QRgb> order;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width();) {
            const QRgb colour = pixels.pixel(x, y);
            int end = x + 1;
            while (end < pixels.width() && pixels.pixel(end, y) == colour)
                ++end;
            if (qAlpha(colour) > 0) {
                if (!areas.contains(colour))
                    order << colour;
                runs[colour] += QStringLiteral("M%1 %2h%3v1h-%3z").arg(x).arg(y).arg(end - x).toLatin1();
                areas[colour] += end - x;
            }
            x = end;
        }
    std::stable_sort(order.begin(), order.end(),
                     [&](QRgb a, QRgb b) { return areas.value(a) > areas.value(b); });
    QByteArray svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
                       "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">")
            .arg(pixels.width())
            .arg(pixels.height())
            .toLatin1();
    for (const QRgb colour : std::as_const(order))
        svg += "<path fill=\"" + QColor(colour).name().toLatin1() + "\" d=\"" + runs.value(colour) + "\"/>";
    return svg + "</svg>";
}

// The picture a face name stands for: the file of that name, or a face the
// program draws from the button's one picture. Empty for neither.
QByteArray pictureBytes(const QString& name)
{
    static QHash<QString, QByteArray> known;
    if (const auto found = known.constFind(name); found != known.constEnd())
        return *found;
    QByteArray bytes;
    if (QFile own(pathOf(name)); own.open(QIODevice::ReadOnly)) {
        bytes = own.readAll();
    } else if (const std::optional<DerivedFace> face = derivedFace(name)) {
        QSvgRenderer renderer(pictureBytes(face->picture));
        if (renderer.isValid()) {
            const QImage raised = pixelsOf(renderer);
            bytes = pictureOf(face->pressed ? pressedPixels(raised)
                                            : focusedPixels(raised, focusFrameOf(renderer)));
        }
    }
    known.insert(name, bytes);
    return bytes;
}

// The size a picture states in its root element's width and height, in
// whole pixels, as every picture of the program and every face drawn from
// one does; invalid when it states none.
QSize statedSize(const QByteArray& svg)
{
    QXmlStreamReader reader(svg);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("svg"))
        return {};
    bool wide = false;
    bool high = false;
    const QSize size(reader.attributes().value(QLatin1String("width")).toInt(&wide),
                     reader.attributes().value(QLatin1String("height")).toInt(&high));
    return wide && high && !size.isEmpty() ? size : QSize();
}

} // namespace

QSize bitmapSize(const QString& name)
{
    static QHash<QString, QSize> sizes;
    const auto known = sizes.constFind(name);
    if (known != sizes.constEnd())
        return *known;
    const QByteArray svg = pictureBytes(name);
    QSize size = statedSize(svg);
    if (!size.isValid() && !svg.isEmpty()) {
        const QSvgRenderer renderer(svg);
        size = renderer.isValid() ? renderer.defaultSize() : QSize();
    }
    sizes.insert(name, size);
    return size;
}

QPixmap bitmap(const QString& name, QSize size, qreal ratio)
{
    // Buttons and the status band repaint often; each picture is drawn once
    // per size.
    const QString key =
        QStringLiteral("quorvant:%1:%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QSvgRenderer renderer(pictureBytes(name));
    if (!renderer.isValid())
        return {};
    if (size.isEmpty())
        size = renderer.defaultSize();
    pixmap = QPixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon programIcon(const QString& name)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

QIcon applicationIcon()
{
    // The house only when the theme has no icon of the app id: drawing it
    // needs the SVG icon engine, which an installed program need not load.
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(AppId));
    return themed.isNull() || themed.availableSizes().isEmpty() ? programIcon(QStringLiteral("loan"))
                                                                : themed;
}

} // namespace quorvant
