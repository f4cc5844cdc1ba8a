// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "painting/chart_picture.h"

#include "painting/painter_surface.h"
#include "platform/safe_write.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <memory>

namespace quorvant {
namespace {

constexpr int PictureDpi = 96;
constexpr int DotsPerMeter = 3780; // 96 dots per inch

// QSvgGenerator states the size in millimetres, which readers turn into
// pixels at 90 or 96 to the inch as they please; the picture says its size in
// pixels instead, as asked for.
void statePixelSize(QByteArray& svg, QSize size)
{
    const qsizetype start = svg.indexOf("<svg ");
    const qsizetype end = svg.indexOf(" viewBox=", start);
    if (start < 0 || end < 0)
        return;
    const QByteArray stated =
        QStringLiteral("<svg width=\"%1\" height=\"%2\"\n").arg(size.width()).arg(size.height()).toLatin1();
    svg.replace(start, end - start, stated);
}

void paintOn(QPaintDevice& device, const BalanceChart& chart, QSize size)
{
    QPainter painter(&device);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    PainterSurface surface(painter);
    PaintBalanceChart(surface, chart, size.width(), size.height());
}

} // namespace

Outcome renderChartPicture(const BalanceChart& chart, PictureFormat format, QSize size, QByteArray& bytes)
{
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxChartPictureSide ||
        size.height() > MaxChartPictureSide)
        return Outcome::refused("A picture of " + std::to_string(size.width()) + " x " +
                                std::to_string(size.height()) +
                                " pixels cannot be drawn; each side must be 1 to " +
                                std::to_string(MaxChartPictureSide) + " pixels.");
    bytes.clear();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setResolution(PictureDpi);
        generator.setTitle(QStringLiteral("Balance Chart"));
        paintOn(generator, chart, size);
        statePixelSize(bytes, size);
    } else {
        QImage image(size, QImage::Format_RGB32);
        image.setDotsPerMeterX(DotsPerMeter);
        image.setDotsPerMeterY(DotsPerMeter);
        paintOn(image, chart, size);
        if (!image.save(&buffer, "PNG"))
            return Outcome::refused("The PNG picture could not be encoded.");
    }
    return Outcome::success();
}

Outcome writeChartPicture(const std::string& fileName, const LoanRecord& loan, QSize size,
                          const ChartOptions& options)
{
    const std::optional<PictureFormat> format = pictureFormatFor(fileName);
    if (!format)
        return Outcome::refused("The picture's name must end in .svg or .png.");
    auto chart = std::make_unique<BalanceChart>();
    Outcome computed = chart->compute(loan, options);
    if (!computed)
        return computed;
    QByteArray bytes;
    Outcome rendered = renderChartPicture(*chart, *format, size, bytes);
    if (!rendered)
        return rendered;
    return writeFileReplacing(fileName,
                              std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace quorvant
