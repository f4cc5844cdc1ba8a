// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/drawing_surface.h"

#include <cstdint>
#include <cstdlib>

namespace quorvant {

// Does the pixel arithmetic behind font heights and tabbed text, without drawing. The tab layout
// cuts a line at its tabs, measures each piece with the caller's width function and turns to
// nextMultiple once no listed stop lies ahead.
int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return 0;
    const std::int64_t product = std::int64_t{a} * b;
    // Half the divisor is added to the magnitude and the sign put back last: -5 × 1 / 2 gives (5 +
    // 1) / 2 = 3, then -3.
    const std::int64_t half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

namespace {

// The stop a tab at `pen` moves to when the stops repeat every `interval`.
int nextMultiple(int pen, int origin, int interval)
{
    const int offset = pen - origin;
    const int steps = offset >= 0 ? offset / interval + 1 : -((-offset) / interval);
    return origin + steps * interval;
}

} // namespace

std::vector<TabbedSegment> layoutTabbedText(std::string_view text, int x, std::span<const int> tabStops,
                                            int tabOrigin, int averageCharWidth,
                                            const std::function<int(std::string_view)>& width)
{
    int defaultInterval = 8 * averageCharWidth;
    std::span<const int> stops = tabStops;
    if (stops.size() == 1) {
        if (stops[0] > 0)
            defaultInterval = stops[0];
        stops = {};
    }
    // nextMultiple divides by the interval, so it must not be zero.
    if (defaultInterval <= 0)
        defaultInterval = 1;

    std::vector<TabbedSegment> segments;
    int pen = x;
    std::size_t next = 0;
    while (true) {
        const std::size_t tab = text.find('\t');
        const std::string_view piece = text.substr(0, tab);
        if (!piece.empty()) {
            // The segment views the caller's characters, so that text must outlive the result; an
            // empty piece adds no segment, but its tab still moves the pen.
            segments.push_back({pen, piece});
            pen += width(piece);
        }
        if (tab == std::string_view::npos)
            break;
        // Stops are passed in order and not revisited, so they must be ascending.
        while (next < stops.size() && tabOrigin + stops[next] <= pen)
            ++next;
        pen = next < stops.size() ? tabOrigin + stops[next] : nextMultiple(pen, tabOrigin, defaultInterval);
        text.remove_prefix(tab + 1);
    }
    return segments;
}

} // namespace quorvant
