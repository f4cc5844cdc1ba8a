// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The drawing surface over a QPainter: a comparison window's paint event, or
// the pages of a paged device (a PDF writer, a QPrinter). Fonts are the
// first installed of Liberation Sans, Arial and Helvetica, else the system's
// sans-serif face, sized in pixels of the device's logical resolution. Blanks
// that open a text are a digit wide, so padded numbers align on the right.
// Each text is measured once in each font the surface selects.
#pragma once

#include "layouts/drawing_surface.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace quorvant {

class LineLayers;

class PainterSurface : public DrawingSurface {
public:
    // Draws on whatever the painter has begun on; pages and documents are
    // not its business, so their calls do nothing.
    explicit PainterSurface(QPainter& painter);
    // Draws the pages of a device the painter has begun on. A page ended
    // with endPage begins when something is drawn on it, so ending the last
    // page adds no empty one; endDocument and abortDocument end the painter,
    // and abortDocument then runs `discard`, which throws away what the
    // device wrote. Needs only QtGui.
    PainterSurface(QPainter& painter, QPagedPaintDevice& pages, std::function<void()> discard = {});
    // The same on a printer; abortDocument removes the file of a PDF
    // printer. Defined in printing/, with the desktop program's libraries.
    PainterSurface(QPainter& painter, QPrinter& printer);

    // Runs while a finished page is handed over (the job's abort procedure):
    // false cancels the job, and endPage then answers negative.
    void setAbortProcedure(std::function<bool()> procedure) { m_abortProcedure = std::move(procedure); }
    // Where printAborted() reads the user's stop.
    void setAbortedQuery(std::function<bool()> query) { m_abortedQuery = std::move(query); }
    // Long lines are laid over from `layers`, which keeps them for the next
    // paint that draws them again (line_layers.h); a window that paints
    // anew at each paint event keeps one. Without, the longest lines are
    // still laid over from a layer, made for the one paint in bands at once
    // (LineLayers::drawOnce), where that gives the stroke's pixels.
    void keepLongLinesIn(LineLayers* layers) { m_lineLayers = layers; }

    static QString sansSerifFamily();
    static QFont fontFor(const FontRequest& font);

    int dpiX() const override;
    int dpiY() const override;
    int pageHeight() const override;
    bool selectFont(const FontRequest& font) override;
    FontMetrics fontMetrics() const override;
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

    // Pages begun so far, the first included.
    int pageCount() const { return m_pageCount; }
    // Whether endDocument ended the document (false while it is open and
    // after abortDocument).
    bool documentCompleted() const { return m_completed; }

private:
    // A string hash that also takes a view, to look a text up unchanged.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    static constexpr std::size_t MeasuredTextsKept = 4096;

    void beginPendingPage();
    void fill(const QRect& area, const Brush& brush);

    QPainter& m_painter;
    // The metrics of the font selected last and the widths measured in it:
    // the layouts measure the same labels again as they try one arrangement
    // after another.
    std::optional<FontRequest> m_font;
    mutable std::optional<FontMetrics> m_metrics;
    mutable std::unordered_map<std::string, int, TextHash, std::equal_to<>> m_widths;
    QPagedPaintDevice* m_pages = nullptr;
    std::function<void()> m_discard;
    std::function<bool()> m_abortProcedure;
    std::function<bool()> m_abortedQuery;
    LineLayers* m_lineLayers = nullptr;
    bool m_pagePending = false;
    bool m_failed = false;
    bool m_cancelled = false;
    bool m_completed = false;
    int m_pageCount = 1;
};

} // namespace quorvant
