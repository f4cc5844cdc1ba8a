// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/chart_scale.h"

#include "model/format.h"

#include <algorithm>
#include <cmath>

namespace quorvant {
namespace {

constexpr double Cent = 0.01;
// Values a hair past a tick (rounding of the sums) do not ask for one more.
constexpr double Slack = 1e-9;

} // namespace

MoneyAxis moneyAxisFor(double low, double high, int maxTicks)
{
    // Amounts the program computes are finite; anything else gets an axis
    // of one dollar rather than a search that cannot end.
    if (!std::isfinite(low) || !std::isfinite(high))
        low = high = 0.0;
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (!(high > low))
        high = low + 1.0;
    maxTicks = std::max(2, maxTicks);

    double power = std::pow(10.0, std::floor(std::log10((high - low) / maxTicks)));
    if (power < Cent)
        power = Cent;
    for (;; power *= 10.0) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * power;
            const double first = std::ceil(low / step - Slack);
            const double top = std::ceil(high / step - Slack);
            const int ticks = static_cast<int>(top - first) + 1;
            if (ticks <= maxTicks)
                return {low, top * step, step, static_cast<int>(first), ticks};
        }
    }
}

std::string moneyTickLabel(double value, double step)
{
    const bool cents = step < 1.0;
    const double magnitude = std::fabs(value);
    // A tick at zero is zero, whatever sign the rounding left it.
    const bool negative = value < 0.0 && magnitude >= (cents ? Cent / 2 : 0.5);
    return format(cents ? "%s$%.2f" : "%s$%.0f", negative ? "-" : "", magnitude);
}

ColumnReducer::ColumnReducer(std::vector<Point>& out) : m_out(out)
{
    m_out.clear();
}

void ColumnReducer::add(Point point)
{
    if (m_open && point.x != m_x)
        flush();
    if (!m_open) {
        m_open = true;
        m_x = point.x;
        m_first = m_last = m_top = m_bottom = point.y;
        m_count = 1;
        m_topAt = m_bottomAt = 0;
        return;
    }
    m_last = point.y;
    if (point.y < m_top) {
        m_top = point.y;
        m_topAt = m_count;
    }
    if (point.y > m_bottom) {
        m_bottom = point.y;
        m_bottomAt = m_count;
    }
    ++m_count;
}

void ColumnReducer::finish()
{
    if (m_open)
        flush();
}

void ColumnReducer::flush()
{
    put({m_x, m_first});
    if (m_topAt < m_bottomAt) {
        put({m_x, m_top});
        put({m_x, m_bottom});
    } else {
        put({m_x, m_bottom});
        put({m_x, m_top});
    }
    put({m_x, m_last});
    m_open = false;
}

void ColumnReducer::put(Point point)
{
    if (m_out.empty() || m_out.back() != point)
        m_out.push_back(point);
}

} // namespace quorvant
