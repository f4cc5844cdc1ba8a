// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What a line looks like column by column: each pixel column's highest and
// lowest y, and how many of the line's points fall in it.
#pragma once

#include "layouts/drawing_surface.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace quorvant::testing_support {

struct ColumnRanges {
    std::map<int, std::pair<int, int>> range; // x: lowest y, highest y
    std::map<int, int> points;                // x: points in the column
};

inline ColumnRanges columnRangesOf(const std::vector<Point>& line)
{
    ColumnRanges columns;
    for (const Point& point : line) {
        ++columns.points[point.x];
        auto [it, added] = columns.range.try_emplace(point.x, point.y, point.y);
        it->second = {std::min(it->second.first, point.y), std::max(it->second.second, point.y)};
    }
    return columns;
}

} // namespace quorvant::testing_support
