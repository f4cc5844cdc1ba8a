#include "platform/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quorvant {

QSize bitmapSize(const QString& name)
{
    QSvgRenderer renderer(QStringLiteral(":/bitmaps/%1.svg").arg(name));
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QPixmap bitmap(const QString& name, QSize size, qreal ratio)
{
    QSvgRenderer renderer(QStringLiteral(":/bitmaps/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    if (size.isEmpty())
        size = renderer.defaultSize();
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap bitmap(int id, QSize size, qreal ratio)
{
    return bitmap(QString::number(id), size, ratio);
}

QIcon programIcon(const QString& name)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

} // namespace quorvant
