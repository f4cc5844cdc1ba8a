// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "views/painted_window.h"

#include "painting/painter_surface.h"

#include <QPainter>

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
    paintPage(surface);
    painter.restore();
    paintFocusFrame(painter);
}

} // namespace quorvant
