// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "painting/painter_surface.h"

#include <QFile>
#include <QPrinter>

namespace quorvant {

// The callback holds the printer by reference, so the printer must outlive this surface.
PainterSurface::PainterSurface(QPainter& painter, QPrinter& printer)
    : PainterSurface(painter, static_cast<QPagedPaintDevice&>(printer), [&printer] {
          // Aborting comes before the removal, so the printer is told to stop writing first. Only
          // PDF output with a file name has a file to remove.
          printer.abort();
          if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
              QFile::remove(printer.outputFileName());
      })
{
}

} // namespace quorvant
