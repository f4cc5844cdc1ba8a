// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The page state the printed schedule and tables share: lines numbered from
// the top (line n drawn at y = n × LineHeight, x = 0), the metrics of the
// font read last, the page's line count and the current tab stops. Every line
// is drawn as tabbed text with tab origin 0.
#pragma once

#include "layouts/drawing_surface.h"

#include <string_view>
#include <vector>

namespace quorvant {

class PageWriter {
public:
    explicit PageWriter(DrawingSurface& surface);

    DrawingSurface& surface() { return m_surface; }
    int dpiX() const { return m_dpiX; }
    int dpiY() const { return m_dpiY; }
    int lineHeight() const { return m_lineHeight; }
    int linesPerPage() const { return m_linesPerPage; }
    int lineNumber() const { return m_lineNumber; }
    void setLineNumber(int line) { m_lineNumber = line; }
    void skip(int lines) { m_lineNumber += lines; }

    // Selects the font and, unless told otherwise, takes its metrics as the
    // page's LineHeight, AvgCharWidth and LinesPerPage.
    void selectFont(const FontRequest& font, bool readMetrics = true);

    void setTabStops(std::vector<int> stops) { m_tabStops = std::move(stops); }
    // One stop that centres a line of `text`'s length around 4.3 inches.
    void setCentredStop(std::string_view text);

    void drawInPlace(std::string_view text);
    void drawLine(std::string_view text)
    {
        drawInPlace(text);
        ++m_lineNumber;
    }

private:
    DrawingSurface& m_surface;
    int m_dpiX = 0;
    int m_dpiY = 0;
    int m_pageHeight = 0;
    int m_lineHeight = 1;
    int m_avgCharWidth = 0;
    int m_linesPerPage = 0;
    int m_lineNumber = 1;
    std::vector<int> m_tabStops;
};

// The number of characters of a line of UTF-8 text.
int characterCount(std::string_view text);

} // namespace quorvant
