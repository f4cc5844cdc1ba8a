// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/drawing_surface.h"
#include "layouts/finish_document.h"
#include "layouts/recording_surface.h"

#include <gtest/gtest.h>

namespace quorvant {
namespace {

// Checks drawing helpers without a real device: turning point sizes into font heights, placing
// text at tab stops, and ending or abandoning a print job. The tab tests measure ten pixels a
// character, so their positions can be worked out by hand. The job tests make a recording surface
// refuse a page or report a stop at a chosen moment, then compare both the result and the exact
// sequence of calls.
TEST(FontHeight, points_become_a_negative_pixel_height_rounded_to_the_nearest)
{
    // The height is points * dpi / 72, negated: 14 * 300 / 72 = 58.33 gives -58.
    EXPECT_EQ(pointsToFontHeight(14, 300), -58); // 58.33
    EXPECT_EQ(pointsToFontHeight(10, 300), -42); // 41.67
    EXPECT_EQ(pointsToFontHeight(12, 300), -50);
    EXPECT_EQ(pointsToFontHeight(8, 96), -11); // 10.67
    EXPECT_EQ(pointsToFontHeight(8, 72), -8);
    EXPECT_EQ(mulDiv(-3, 1, 2), -2); // halves away from zero
    EXPECT_EQ(mulDiv(3, 1, 2), 2);
    // A zero divisor yields 0 instead of a division by zero.
    EXPECT_EQ(mulDiv(5, 7, 0), 0);
}

// Ten pixels a character, stops at 100, 200 and 300.
std::vector<TabbedSegment> layout(std::string_view text, std::vector<int> stops, int origin = 0)
{
    // The pen starts at 0 whatever the origin is; the origin only shifts the stops.
    return layoutTabbedText(text, 0, stops, origin, 10,
                            [](std::string_view piece) { return static_cast<int>(piece.size()) * 10; });
}

std::vector<int> positions(const std::vector<TabbedSegment>& segments)
{
    std::vector<int> x;
    for (const TabbedSegment& segment : segments)
        x.push_back(segment.x);
    return x;
}

TEST(TabbedText, each_tab_goes_to_the_next_stop_right_of_the_pen)
{
    const auto segments = layout("\tab\tcd\tef", {100, 200, 300});
    // A leading tab moves the pen without producing an empty segment, so three tabs give three
    // segments.
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].text, "ab");
    EXPECT_EQ(positions(segments), (std::vector<int>{100, 200, 300}));
}

TEST(TabbedText, text_reaching_a_stop_skips_it)
{
    // "abcdefghij" ends exactly on 200: the tab goes on to 300.
    EXPECT_EQ(positions(layout("\tabcdefghij\tx", {100, 200, 300})), (std::vector<int>{100, 300}));
    // Two tabs in a row step over one stop each.
    EXPECT_EQ(positions(layout("\t\tx", {100, 200, 300})), (std::vector<int>{200}));
}

TEST(TabbedText, past_the_last_stop_tabs_fall_on_eight_average_characters)
{
    // Three tabs use up the stops and put "ab" at 300, ending at 320. That is itself a multiple of
    // 80, so the next tab goes on to 400.
    EXPECT_EQ(positions(layout("\t\t\tab\tx", {100, 200, 300})), (std::vector<int>{300, 400}));
    EXPECT_EQ(positions(layout("a\tb", {})), (std::vector<int>{0, 80}));
}

TEST(TabbedText, a_single_stop_repeats_at_its_interval_from_the_origin)
{
    // "ab" ends at 170, past the stop at 150, so the next one is 2 * 150 = 300.
    EXPECT_EQ(positions(layout("\tab\tcd", {150})), (std::vector<int>{150, 300}));
    // The text ends at 50 and the first stop is 40 + 150 = 190.
    EXPECT_EQ(positions(layout("abcde\tx", {150}, 40)), (std::vector<int>{0, 190}));
    // A stop left of the origin cannot repeat; the default interval does.
    EXPECT_EQ(positions(layout("\tab", {-20})), (std::vector<int>{80}));
}

struct FinishCase {
    const char* name;
    // Passed to FinishDocument as the outcome of the last page request. In these cases -1 abandons
    // the job at once, while 0 or more still depends on whether a stop was reported.
    int lastNewFrame;
    // With 0 no page end fails; with 1 the first one does.
    int endPageFailsFrom;
    // Pages ended before the surface reports a stop: 0 means from the start, 1 after the last page
    // is handed over, and -1 not at all.
    int abortedAfterPages;
    std::vector<RecordedCall::Kind> calls;
    DocumentEnd end;
};

class Finish : public testing::TestWithParam<FinishCase> {};

TEST_P(Finish, ends_the_document_or_abandons_it)
{
    const FinishCase& c = GetParam();
    RecordingSurface::Options options;
    options.endPageFailsFrom = c.endPageFailsFrom;
    options.abortedAfterPages = c.abortedAfterPages;
    RecordingSurface surface(options);
    EXPECT_EQ(FinishDocument(surface, c.lastNewFrame), c.end);
    std::vector<RecordedCall::Kind> kinds;
    for (const RecordedCall& call : surface.calls())
        kinds.push_back(call.kind);
    // Comparing the whole sequence also catches a page ended after a stop, or a document both
    // ended and aborted.
    EXPECT_EQ(kinds, c.calls);
}

using Kind = RecordedCall::Kind;
// GoogleTest needs case names to be unique and made of letters, digits and underscores, because
// they become part of the test names.
INSTANTIATE_TEST_SUITE_P(FinishDocument, Finish,
                         testing::Values(FinishCase{"completed_job_ejects_the_last_page_then_ends",
                                                    0,
                                                    0,
                                                    -1,
                                                    {Kind::EndPage, Kind::EndDocument},
                                                    DocumentEnd::Completed},
                                         FinishCase{"refused_page_abandons_without_another_page",
                                                    -1,
                                                    0,
                                                    -1,
                                                    {Kind::AbortDocument},
                                                    DocumentEnd::Abandoned},
                                         FinishCase{"user_stop_abandons_without_another_page",
                                                    1,
                                                    0,
                                                    0,
                                                    {Kind::AbortDocument},
                                                    DocumentEnd::Abandoned},
                                         FinishCase{"last_page_refused_abandons_the_job",
                                                    0,
                                                    1,
                                                    -1,
                                                    {Kind::EndPage, Kind::AbortDocument},
                                                    DocumentEnd::Abandoned},
                                         FinishCase{
                                             "stop_while_the_last_page_is_handed_over_abandons_the_job",
                                             0,
                                             0,
                                             1,
                                             {Kind::EndPage, Kind::AbortDocument},
                                             DocumentEnd::Abandoned}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvant
