// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/page_writer.h"

namespace quorvant {

// Turns line numbers into pixel positions for tabbed text. The device's values are read once, at
// construction; selectFont must read metrics before centring or drawing, which use the stored
// character width and line height.
PageWriter::PageWriter(DrawingSurface& surface)
    : m_surface(surface), m_dpiX(surface.dpiX()), m_dpiY(surface.dpiY()), m_pageHeight(surface.pageHeight())
{
}

void PageWriter::selectFont(const FontRequest& font, bool readMetrics)
{
    m_surface.selectFont(font);
    if (!readMetrics)
        return;
    const FontMetrics metrics = m_surface.fontMetrics();
    // A device that reports no height would make every line the first.
    m_lineHeight =
        metrics.height + metrics.externalLeading > 0 ? metrics.height + metrics.externalLeading : 1;
    m_avgCharWidth = metrics.averageCharWidth;
    m_linesPerPage = m_pageHeight / m_lineHeight - 1;
}

void PageWriter::setCentredStop(std::string_view text)
{
    const int length = characterCount(text);
    // At 300 dpi, 16 characters averaging 25 pixels give 1290 - (20 × 25) / 2 = 1040.
    m_tabStops = {(43 * m_dpiX) / 10 - ((length + 4) * m_avgCharWidth) / 2};
}

void PageWriter::drawInPlace(std::string_view text)
{
    m_surface.drawTabbedText(0, m_lineNumber * m_lineHeight, text, m_tabStops, 0);
}

int characterCount(std::string_view text)
{
    int count = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte letter counts
    // once.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace quorvant
