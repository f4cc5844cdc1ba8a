// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/recording_surface.h"

#include "layouts/page_writer.h"

#include <cstdlib>

namespace quorvant {

// Keeps drawing calls as data instead of drawing them. Each drawing method goes through record(),
// which appends a RecordedCall stamped with the current page, font and colour, and then fills in
// what is particular to the call. selectFont, setTextColor and endPage also change the state that
// later calls are stamped with, so the order of calls matters. The options decide when a font
// selection or a page end fails and when the job counts as aborted. The recorded calls can then be
// filtered by kind, or a tabbed text laid out again.
FontMetrics RecordingSurface::defaultMetrics(const FontRequest& font)
{
    const int size = std::abs(font.height);
    // The sign of the height is ignored and the divisions drop fractions: a height of 50 or -50
    // gives 57, 2 and 22, the last 23 in bold.
    return {size * 23 / 20, size / 20, size * 9 / 20 + (font.weight >= FontWeightBold ? 1 : 0)};
}

// The reference points into m_calls and holds only until the next call is recorded, which may move
// the vector's elements; callers fill it in at once.
RecordedCall& RecordingSurface::record(RecordedCall::Kind kind)
{
    RecordedCall& call = m_calls.emplace_back();
    call.kind = kind;
    call.page = m_pagesEnded + 1;
    call.font = m_font;
    call.color = m_color;
    return call;
}

bool RecordingSurface::selectFont(const FontRequest& font)
{
    // A failed selection leaves m_font alone, so later calls and metrics go on with the font
    // selected before.
    const bool selected = !m_options.fontSelectionFails;
    if (selected)
        m_font = font;
    RecordedCall& call = record(RecordedCall::Kind::SelectFont);
    // record() stamped the font in force, which after a failure is still the old one; the call is
    // to show the font that was asked for.
    call.font = font;
    call.result = selected ? 1 : 0;
    return selected;
}

int RecordingSurface::textWidth(std::string_view text) const
{
    return characterCount(text) * fontMetrics().averageCharWidth;
}

void RecordingSurface::setTextColor(Rgb color)
{
    // Set before recording, so that the TextColor call itself already carries the new colour.
    m_color = color;
    record(RecordedCall::Kind::TextColor);
}

void RecordingSurface::setTransparentBackground()
{
    record(RecordedCall::Kind::TransparentBackground);
}

void RecordingSurface::drawText(int x, int y, std::string_view text)
{
    RecordedCall& call = record(RecordedCall::Kind::Text);
    call.x = x;
    call.y = y;
    call.text = text;
}

void RecordingSurface::drawTabbedText(int x, int y, std::string_view text, std::span<const int> tabStops,
                                      int tabOrigin)
{
    RecordedCall& call = record(RecordedCall::Kind::TabbedText);
    call.x = x;
    call.y = y;
    call.text = text;
    // The span only borrows the caller's stops, so they are copied to outlast the call.
    call.tabStops.assign(tabStops.begin(), tabStops.end());
    call.tabOrigin = tabOrigin;
}

void RecordingSurface::drawRectangle(const Rect& rect, const Brush& brush)
{
    RecordedCall& call = record(RecordedCall::Kind::Rectangle);
    call.rect = rect;
    call.brush = brush;
}

void RecordingSurface::fillRectangle(const Rect& rect, const Brush& brush)
{
    RecordedCall& call = record(RecordedCall::Kind::FilledRectangle);
    call.rect = rect;
    call.brush = brush;
}

void RecordingSurface::drawPolyline(std::span<const Point> points, const Pen& pen)
{
    RecordedCall& call = record(RecordedCall::Kind::Polyline);
    call.points.assign(points.begin(), points.end());
    call.pen = pen;
}

int RecordingSurface::endPage()
{
    // Recorded before the count goes up; the other way round the call would be stamped with the
    // following page.
    RecordedCall& call = record(RecordedCall::Kind::EndPage);
    ++m_pagesEnded;
    // The page counts as ended even when the call fails. With endPageFailsFrom at 2, the first
    // call returns 1 and the second and later ones -1.
    const bool fails = m_options.endPageFailsFrom > 0 && m_pagesEnded >= m_options.endPageFailsFrom;
    call.result = fails ? -1 : 1;
    return call.result;
}

void RecordingSurface::endDocument()
{
    record(RecordedCall::Kind::EndDocument);
}

void RecordingSurface::abortDocument()
{
    record(RecordedCall::Kind::AbortDocument);
}

bool RecordingSurface::printAborted() const
{
    return m_options.abortedAfterPages >= 0 && m_pagesEnded >= m_options.abortedAfterPages;
}

// Returns copies, which stay valid while further calls are recorded.
std::vector<RecordedCall> RecordingSurface::callsOf(RecordedCall::Kind kind) const
{
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : m_calls)
        if (call.kind == kind)
            found.push_back(call);
    return found;
}

std::vector<RecordedCall> RecordingSurface::texts() const
{
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : m_calls)
        if (call.kind == RecordedCall::Kind::Text || call.kind == RecordedCall::Kind::TabbedText)
            found.push_back(call);
    return found;
}

std::vector<TabbedSegment> RecordingSurface::segmentsOf(const RecordedCall& call) const
{
    // Takes the font stored with the call, not m_font, which may have changed since. Widths follow
    // the same rule as textWidth().
    const int average = m_options.metrics(call.font).averageCharWidth;
    return layoutTabbedText(call.text, call.x, call.tabStops, call.tabOrigin, average,
                            [average](std::string_view piece) { return characterCount(piece) * average; });
}

} // namespace quorvant
