// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The program's pictures, drawn as SVG and compiled in: bitmaps and icons,
// each by the name of its file, which says what it shows. A picture
// button's faces are PICTURE, the raised face its file shows, and
// PICTURE-pressed and PICTURE-focused, which are drawn from it: pressed,
// sunken (the frame kept, a dark grey line along the top and the left
// inside it, no white edge or shadow) with the picture one pixel right and
// down; focused, a dotted black rectangle on the raised face, just inside
// its edge and shadow, or where the picture's element "focus-frame" says
// (round a label).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quorvant {

// Bitmap `name` ("open-folder", "open-folder-pressed", "statline"...)
// rendered at `size` logical pixels for a device of pixel ratio `ratio`;
// its own size when `size` is empty. Null, and an invalid size, for a name
// without a bitmap. The size is read from the picture's own width and
// height, without drawing it, so a window can be laid out before any
// picture is drawn.
QPixmap bitmap(const QString& name, QSize size = {}, qreal ratio = 1.0);
QSize bitmapSize(const QString& name);

// Icon `name` ("loan", "ptab", "amtab", "icon_1", "param", "cont").
QIcon programIcon(const QString& name);

// The frame's icon: the icon theme's icon of the app id, as installed beside
// the program, so that the window matches its launcher; the house ("loan")
// where the theme has none.
QIcon applicationIcon();

} // namespace quorvant
