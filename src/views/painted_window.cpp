// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "views/painted_window.h"

#include "painting/painter_surface.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace quorvant {

PaintedWindow::PaintedWindow(LoanDocument& document, Printing& printing, const WindowNames& names,
                             const QString& objectName, FiguresOfLoan figuresOf)
    : ResultWindow(document, printing, names, objectName, figuresOf)
{
    setAccessibleName(windowTitle());
}

void PaintedWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.save();
    PainterSurface surface(painter);
    surface.keepLongLinesIn(&m_lineLayers);
    PlacesFor drawn{figuresShown(), size(), {}};
    paintPage(surface, drawn.places);
    m_places = std::move(drawn);
    painter.restore();
    paintFocusFrame(painter);
}

QRect PaintedWindow::figurePlace(int row, int column)
{
    if (!m_places || m_places->figures != figuresShown() || m_places->size != size()) {
        // The page as the next paint lays it out: on an image of the
        // window's resolution, with the same fonts, nothing drawn.
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        constexpr double InchesPerMeter = 1 / 0.0254;
        image.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() * InchesPerMeter)));
        image.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() * InchesPerMeter)));
        image.setDevicePixelRatio(devicePixelRatioF());
        QPainter painter(&image);
        PainterSurface measures(painter);
        MeasuringOnlySurface surface(measures);
        PlacesFor laidOut{figuresShown(), size(), {}};
        paintPage(surface, laidOut.places);
        m_places = std::move(laidOut);
    }
    const Rect place = m_places->places.at(row, column);
    return isEmpty(place) ? QRect()
                          : QRect(place.left, place.top, place.right - place.left, place.bottom - place.top);
}

} // namespace quorvant
