// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The arithmetic under the balance chart's drawing: a money axis with ticks
// at round values, and the reduction of a line of many points to a few
// points per pixel column.
#pragma once

#include "layouts/drawing_surface.h"

#include <string>
#include <vector>

namespace quorvant {

// A money axis from `low` to `high`, with ticks every `step` (1, 2 or 5 times
// a power of ten, never below a cent) at the multiples of it between them.
struct MoneyAxis {
    double low = 0.0;
    double high = 1.0;
    double step = 1.0;
    int firstTick = 0; // the lowest tick is firstTick × step
    int ticks = 2;

    double tick(int i) const { return (firstTick + i) * step; }
    friend bool operator==(const MoneyAxis&, const MoneyAxis&) = default;
};

// The axis that takes in `low` to `high` and zero with at most `maxTicks`
// ticks, the roundest step first. The top is raised to the next tick, so the
// highest value has a tick above it; the bottom is zero or the lowest value,
// so a small dip below zero does not cost the plot a whole step.
MoneyAxis moneyAxisFor(double low, double high, int maxTicks);

// "$100000", "-$20000", "$0.50": a tick's value with the cents only when the
// step has them.
std::string moneyTickLabel(double value, double step);

// Collects a line point by point, from left to right, and keeps of each pixel
// column the point it enters by, its highest and lowest points in the order
// they came, and the point it leaves by: at most four points a column, and
// the line drawn through them covers the same pixels of each column as the
// whole line would.
class ColumnReducer {
public:
    // The points go to `out`, which is cleared first and keeps its capacity.
    explicit ColumnReducer(std::vector<Point>& out);

    void add(Point point);
    // Puts out the last column; call once after the last point.
    void finish();

private:
    void flush();
    void put(Point point);

    std::vector<Point>& m_out;
    bool m_open = false;
    int m_x = 0;
    int m_first = 0;
    int m_last = 0;
    int m_top = 0;    // the highest point, the smallest y
    int m_bottom = 0; // the lowest point
    int m_count = 0;  // points in the column so far
    int m_topAt = 0;  // which of them came first as the highest
    int m_bottomAt = 0;
};

} // namespace quorvant
