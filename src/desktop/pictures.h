// The program's pictures, drawn as SVG and compiled in: bitmaps by their
// resource number (a bitmap button's faces are its control id plus 1000,
// 3000 and 5000) and icons by name.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quorvant {

// Bitmap `id` (1311, STATLINE as "statline"...) rendered at `size` logical
// pixels for a device of pixel ratio `ratio`; its own size when `size` is empty.
QPixmap bitmap(const QString& name, QSize size = {}, qreal ratio = 1.0);
QPixmap bitmap(int id, QSize size = {}, qreal ratio = 1.0);
QSize bitmapSize(const QString& name);

// Icon `name` ("loan", "ptab", "amtab", "icon_1", "param", "cont").
QIcon programIcon(const QString& name);

// The frame's icon: the icon theme's icon of the app id, as installed beside
// the program, so that the window matches its launcher; the house ("loan")
// where the theme has none.
QIcon applicationIcon();

} // namespace quorvant
