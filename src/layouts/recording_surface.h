// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// A drawing surface that draws nothing and keeps every call, for tests of the
// layouts: texts with their position, tab stops, font, colour and page;
// rectangles with their brushes; lines with their points and pens; the ends
// of pages and documents. Its font metrics follow a rule the test can
// replace; text widths are the character count times the average character
// width.
#pragma once

#include "layouts/drawing_surface.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvant {

struct RecordedCall {
    enum class Kind {
        SelectFont,
        TextColor,
        TransparentBackground,
        Text,
        TabbedText,
        Rectangle,
        FilledRectangle,
        Polyline,
        EndPage,
        EndDocument,
        AbortDocument,
    };
    Kind kind = Kind::Text;
    int page = 1; // pages are counted from 1; EndPage belongs to the page it ends
    int x = 0;
    int y = 0;
    std::string text;
    std::vector<int> tabStops;
    int tabOrigin = 0;
    FontRequest font; // selected when the call was made
    Rgb color;        // text colour when the call was made
    Rect rect;
    Brush brush;
    std::vector<Point> points; // of a polyline
    Pen pen;
    int result = 0; // of EndPage; of SelectFont, 1 when selected
};

class RecordingSurface : public DrawingSurface {
public:
    struct Options {
        int dpiX = 300;
        int dpiY = 300;
        int pageHeight = 3150; // 10.5 inches at 300 dpi
        // Metrics of a selected font; by default about those of a sans-serif face.
        std::function<FontMetrics(const FontRequest&)> metrics = defaultMetrics;
        bool fontSelectionFails = false;
        // The endPage with this number (counted from 1) and every later one
        // return -1; 0 never.
        int endPageFailsFrom = 0;
        // printAborted() answers true once this many pages have ended (0:
        // from the start); negative never.
        int abortedAfterPages = -1;
    };

    RecordingSurface() = default;
    explicit RecordingSurface(Options options) : m_options(std::move(options)) {}

    static FontMetrics defaultMetrics(const FontRequest& font);

    int dpiX() const override { return m_options.dpiX; }
    int dpiY() const override { return m_options.dpiY; }
    int pageHeight() const override { return m_options.pageHeight; }
    bool selectFont(const FontRequest& font) override;
    FontMetrics fontMetrics() const override { return m_options.metrics(m_font); }
    int textWidth(std::string_view text) const override;
    void setTextColor(Rgb color) override;
    void setTransparentBackground() override;
    void drawText(int x, int y, std::string_view text) override;
    void drawTabbedText(int x, int y, std::string_view text, std::span<const int> tabStops,
                        int tabOrigin) override;
    void drawRectangle(const Rect& rect, const Brush& brush) override;
    void fillRectangle(const Rect& rect, const Brush& brush) override;
    void drawPolyline(std::span<const Point> points, const Pen& pen) override;
    int endPage() override;
    void endDocument() override;
    void abortDocument() override;
    bool printAborted() const override;

    const std::vector<RecordedCall>& calls() const { return m_calls; }
    // The calls of one kind, in order.
    std::vector<RecordedCall> callsOf(RecordedCall::Kind kind) const;
    // Text and tabbed-text calls, in order.
    std::vector<RecordedCall> texts() const;
    int pagesEnded() const { return m_pagesEnded; }
    // Where each piece of a recorded tabbed text was placed, with this
    // surface's widths and the metrics of the font the call was made with.
    std::vector<TabbedSegment> segmentsOf(const RecordedCall& call) const;

private:
    RecordedCall& record(RecordedCall::Kind kind);

    Options m_options;
    FontRequest m_font;
    Rgb m_color = Black;
    int m_pagesEnded = 0;
    std::vector<RecordedCall> m_calls;
};

} // namespace quorvant
