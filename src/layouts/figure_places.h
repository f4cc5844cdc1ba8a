// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Where the figures of a painted table went. A window's paint is handed one
// of these and notes, as it draws each figure of the table the window gives
// screen readers (shown_tables.h), the rectangle the figure covers, in the
// surface's pixels: a text through drawFigure, a bar or a point of a line
// by the drawing that places it. The window reads the rectangles back as
// the places of the table's cells, so what a screen reader is told cannot
// drift from what the paint draws. The figure places of a window the paint
// has not laid out yet are learnt by painting it on a surface that only
// measures (MeasuringOnlySurface).
#pragma once

#include "layouts/drawing_surface.h"

#include <string_view>
#include <vector>

namespace quorvant {

// Whether the rectangle covers no pixel.
inline bool isEmpty(const Rect& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

class FigurePlaces {
public:
    // The figure at (row, column) of the table covers `rect`; an empty
    // rectangle says it was drawn nowhere.
    void place(int row, int column, const Rect& rect);
    // Where the figure at (row, column) was drawn; an empty rectangle where
    // none was.
    Rect at(int row, int column) const;
    // Whether any figure was placed.
    bool empty() const { return m_rows.empty(); }

private:
    std::vector<std::vector<Rect>> m_rows; // by row, then by column
};

// Draws `text` at (x, y) as surface.drawText does and, with `places`, notes
// where its characters went as the place of (row, column): from the end of
// the blanks that pad it to the end of its last character, a line of the
// font high.
void drawFigure(DrawingSurface& surface, FigurePlaces* places, int row, int column, int x, int y,
                std::string_view text);

// A surface that measures as another does and draws nothing: a page painted
// on it tells where its parts would go, at no cost of drawing. The fonts it
// selects are selected on the other surface.
class MeasuringOnlySurface : public DrawingSurface {
public:
    explicit MeasuringOnlySurface(DrawingSurface& measures) : m_measures(measures) {}

    int dpiX() const override { return m_measures.dpiX(); }
    int dpiY() const override { return m_measures.dpiY(); }
    int pageHeight() const override { return m_measures.pageHeight(); }
    bool selectFont(const FontRequest& font) override { return m_measures.selectFont(font); }
    FontMetrics fontMetrics() const override { return m_measures.fontMetrics(); }
    int textWidth(std::string_view text) const override { return m_measures.textWidth(text); }

    void setTextColor(Rgb) override {}
    void setTransparentBackground() override {}
    void drawText(int, int, std::string_view) override {}
    void drawTabbedText(int, int, std::string_view, std::span<const int>, int) override {}
    void drawRectangle(const Rect&, const Brush&) override {}
    void fillRectangle(const Rect&, const Brush&) override {}
    void drawPolyline(std::span<const Point>, const Pen&) override {}
    int endPage() override { return 1; }
    void endDocument() override {}
    void abortDocument() override {}
    bool printAborted() const override { return false; }

private:
    DrawingSurface& m_measures;
};

} // namespace quorvant
