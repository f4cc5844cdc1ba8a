// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/figure_places.h"

#include <cstddef>

namespace quorvant {

void FigurePlaces::place(int row, int column, const Rect& rect)
{
    if (row < 0 || column < 0)
        return;
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(column);
    if (m_rows.size() <= r)
        m_rows.resize(r + 1);
    if (m_rows[r].size() <= c)
        m_rows[r].resize(c + 1);
    m_rows[r][c] = rect;
}

Rect FigurePlaces::at(int row, int column) const
{
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return {};
    const std::vector<Rect>& cells = m_rows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : Rect{};
}

void drawFigure(DrawingSurface& surface, FigurePlaces* places, int row, int column, int x, int y,
                std::string_view text)
{
    surface.drawText(x, y, text);
    if (!places)
        return;
    std::string_view shown = text;
    while (!shown.empty() && shown.front() == ' ')
        shown.remove_prefix(1);
    // The blanks that pad a figure are as wide as the surface measures them.
    const int right = x + surface.textWidth(text);
    const int left = right - surface.textWidth(shown);
    places->place(row, column, {left, y, right, y + surface.fontMetrics().height});
}

} // namespace quorvant
