// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Reading a recorded printout back as numbered lines, and the screen a
// window's paint is recorded on.
#pragma once

#include "layouts/recording_surface.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvant::testing_support {

// A surface of the screen's 96 dots an inch, where the windows paint, and
// the program's 8-point screen font on it.
inline RecordingSurface::Options screen()
{
    RecordingSurface::Options options;
    options.dpiX = 96;
    options.dpiY = 96;
    return options;
}
inline constexpr FontRequest ScreenFont{-11, FontWeightNormal};

struct PrintedLine {
    int page = 0;
    int line = 0;
    std::string text;
    std::vector<int> tabStops;
    FontRequest font;
};

inline int lineHeightOf(const FontRequest& font)
{
    const FontMetrics metrics = RecordingSurface::defaultMetrics(font);
    return metrics.height + metrics.externalLeading;
}

// Every tabbed line with its page and line number (y over the line height
// of the font it was drawn with).
inline std::vector<PrintedLine> printedLines(const RecordingSurface& surface)
{
    std::vector<PrintedLine> lines;
    for (const RecordedCall& call : surface.callsOf(RecordedCall::Kind::TabbedText))
        lines.push_back({call.page, call.y / lineHeightOf(call.font), call.text, call.tabStops, call.font});
    return lines;
}

// The lines printed on `page`.
inline std::vector<PrintedLine> linesOfPage(const std::vector<PrintedLine>& lines, int page)
{
    std::vector<PrintedLine> found;
    for (const PrintedLine& line : lines)
        if (line.page == page)
            found.push_back(line);
    return found;
}

// The last line number a page of `options` has room for in `font`.
inline int linesPerPage(const RecordingSurface::Options& options, const FontRequest& font)
{
    return options.pageHeight / lineHeightOf(font) - 1;
}

inline bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The first line of the printout that starts with `prefix`; page 0 when none.
inline PrintedLine findLine(const std::vector<PrintedLine>& lines, std::string_view prefix)
{
    for (const PrintedLine& line : lines)
        if (startsWith(line.text, prefix))
            return line;
    return {};
}

} // namespace quorvant::testing_support
