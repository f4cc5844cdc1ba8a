// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/balance_chart.h"

#include "layouts/printed_schedule.h"
#include "layouts/recording_surface.h"
#include "model/format.h"
#include "model/plan_listing.h"

#include "support/column_ranges.h"
#include "support/print_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <string_view>

namespace quorvant {
namespace {

using testing_support::screen;
using testing_support::ScreenFont;

using Kind = RecordedCall::Kind;

bool isBar(const RecordedCall& call)
{
    return call.kind == Kind::Rectangle || call.kind == Kind::FilledRectangle;
}

class BalanceChartDrawing : public testing::Test {
protected:
    void draw(Rect area = {0, 0, 600, 400})
    {
        surface = std::make_unique<RecordingSurface>(screen());
        ASSERT_TRUE(chart.compute(loan, options).ok()) << chart.outcome().reason();
        frame = chart.draw(*surface, area, ScreenFont);
        ASSERT_TRUE(frame.hasPlot());
    }
    std::vector<RecordedCall> polylinesWith(Pen::Style style, int width) const
    {
        std::vector<RecordedCall> found;
        for (const RecordedCall& call : surface->callsOf(Kind::Polyline))
            if (call.pen.style == style && call.pen.width == width && call.points.size() > 2)
                found.push_back(call);
        return found;
    }
    std::vector<Point> balanceLine() const
    {
        const auto lines = polylinesWith(Pen::Style::Solid, 2);
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? std::vector<Point>{} : lines.front().points;
    }
    std::vector<Point> whatIfLine() const
    {
        const auto lines = polylinesWith(Pen::Style::Dashed, 2);
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? std::vector<Point>{} : lines.front().points;
    }
    std::vector<RecordedCall> planLines() const { return polylinesWith(Pen::Style::Dotted, 3); }
    // The bars in the plot, in the order drawn, without the legend's samples.
    std::vector<RecordedCall> bars() const
    {
        std::vector<RecordedCall> found;
        for (const RecordedCall& call : surface->calls())
            if (isBar(call) && call.rect.bottom <= frame.plot.bottom)
                found.push_back(call);
        return found;
    }
    // Every text drawn, a line each, for a failure's message.
    std::string drawnTexts() const
    {
        std::string all;
        for (const RecordedCall& call : surface->texts())
            all += call.text + '\n';
        return all;
    }
    bool hasText(const std::string& text) const
    {
        const auto texts = surface->texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const RecordedCall& call) { return call.text == text; });
    }

    LoanRecord loan;
    ChartOptions options;
    BalanceChart chart;
    std::unique_ptr<RecordingSurface> surface;
    ChartFrame frame;
};

TEST_F(BalanceChartDrawing, balance_line_runs_from_the_amount_at_the_top_down_to_zero)
{
    draw();
    const std::vector<Point> line = balanceLine();
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(frame.span, 360);
    EXPECT_EQ(line.front(), (Point{frame.plot.left, frame.yOf(100000.00)}));
    EXPECT_EQ(line.front().y, frame.plot.top) << "100000 is a tick at the top";
    EXPECT_EQ(line.back(), (Point{frame.plot.right, frame.yOf(0.0)}));
    for (std::size_t i = 1; i < line.size(); ++i) {
        EXPECT_GE(line[i].x, line[i - 1].x);
        EXPECT_GE(line[i].y, frame.plot.top);
        EXPECT_LE(line[i].y, frame.plot.bottom);
    }
    // A fall that starts slowly: halfway through, most of the amount is left.
    const auto half = std::find_if(line.begin(), line.end(), [&](Point p) { return p.x >= frame.xOf(180); });
    ASSERT_NE(half, line.end());
    EXPECT_LT(half->y, frame.yOf(80000.0));
}

TEST_F(BalanceChartDrawing, bars_stack_each_years_principal_and_interest_from_zero)
{
    loan.Stmnth = 6;
    loan.Enmnth = 5;
    draw();
    const auto drawn = bars();
    ASSERT_EQ(drawn.size(), 2 * chart.years().size());
    for (std::size_t i = 0; i < chart.years().size(); ++i) {
        const ListedYear& year = chart.years()[i];
        const RecordedCall& principal = drawn[2 * i];
        const RecordedCall& interest = drawn[2 * i + 1];
        EXPECT_EQ(principal.rect.bottom, frame.yOf(0.0)) << year.year;
        EXPECT_EQ(principal.rect.top, frame.yOf(year.principal)) << year.year;
        EXPECT_EQ(interest.rect.bottom, frame.yOf(year.principal)) << year.year;
        EXPECT_EQ(interest.rect.top, frame.yOf(year.principal + year.interest)) << year.year;
        EXPECT_GE(principal.rect.left, frame.xOf(year.firstPayment - 1)) << year.year;
        EXPECT_LE(principal.rect.right, frame.xOf(year.lastPayment)) << year.year;
        EXPECT_EQ(interest.rect.left, principal.rect.left);
        // Told apart without colour: one solid, one hatched.
        EXPECT_EQ(principal.brush.style, Brush::Style::Solid);
        EXPECT_NE(interest.brush.style, Brush::Style::Solid);
    }
}

struct PrintedYearLine {
    int year;
    std::string interest;
};

// The printed schedule's "Interest Paid for" lines, which close the last
// year as well.
std::vector<PrintedYearLine> printedYearLines(LoanRecord loan)
{
    RecordingSurface surface;
    auto table = std::make_unique<ScheduleTable>();
    EXPECT_TRUE(PrintSchedule(surface, loan, *table).ok());
    std::vector<PrintedYearLine> found;
    constexpr std::string_view Prefix = "\tInterest Paid for ";
    for (const auto& line : testing_support::printedLines(surface)) {
        if (!testing_support::startsWith(line.text, Prefix))
            continue;
        const std::string rest = line.text.substr(Prefix.size()); // "1992: $ 10225.74"
        const std::size_t colon = rest.find(": $ ");
        found.push_back(
            {std::stoi(rest.substr(0, colon)), rest.substr(rest.find_first_not_of(' ', colon + 4))});
    }
    return found;
}

TEST_F(BalanceChartDrawing, bars_are_the_years_of_the_listing_and_the_printed_schedule_to_the_cent)
{
    struct Case {
        const char* name;
        Int16 stmnth, enmnth, numPay, years, months, balloon;
    };
    for (const Case& c :
         {Case{"default", 0, 11, 12, 30, 0, 0}, Case{"year end June", 0, 5, 12, 30, 0, 0},
          Case{"from March with year end June", 2, 5, 12, 1, 0, 0},
          Case{"balloon in May", 0, 11, 12, 30, 0, 125}, Case{"half months", 0, 5, 24, 2, 5, 0},
          Case{"quarters from May", 4, 11, 4, 3, 1, 0}}) {
        loan.Stmnth = c.stmnth;
        loan.Enmnth = c.enmnth;
        loan.NumPay = c.numPay;
        loan.Years = c.years;
        loan.Months = c.months;
        loan.Balloon = c.balloon;
        ASSERT_TRUE(chart.compute(loan).ok());
        const auto printed = printedYearLines(loan);
        ASSERT_EQ(chart.years().size(), printed.size()) << c.name;
        for (std::size_t i = 0; i < printed.size(); ++i) {
            EXPECT_EQ(chart.years()[i].year, printed[i].year) << c.name;
            EXPECT_EQ(format("%.2f", chart.years()[i].interest), printed[i].interest) << c.name;
        }
    }
}

TEST_F(BalanceChartDrawing, what_if_adds_a_dashed_line_ending_at_zero_with_the_new_duration)
{
    options.additional = 100.00;
    draw();
    ASSERT_TRUE(chart.whatIf());
    EXPECT_EQ(chart.whatIf()->result.newDuration, 230);
    EXPECT_EQ(format("%.2f", chart.whatIf()->result.interestSaved), "94396.47");
    EXPECT_EQ(chart.whatIf()->line.lastPaymentDate, (PaymentDate{1, 2011}));

    const std::vector<Point> faster = whatIfLine();
    ASSERT_GE(faster.size(), 2u);
    EXPECT_EQ(faster.front(), (Point{frame.plot.left, frame.yOf(100000.00)}));
    EXPECT_EQ(faster.back(), (Point{frame.xOf(230), frame.yOf(0.0)}));
    EXPECT_EQ(balanceLine().back(), (Point{frame.plot.right, frame.yOf(0.0)}));
    EXPECT_TRUE(hasText("Balance at $ 996.11 a payment: last payment in 2011, interest saved $ 94396.47"));
}

TEST_F(BalanceChartDrawing, a_smaller_payment_leaves_the_what_if_line_above_zero_at_the_end)
{
    options.additional = -10.00;
    draw();
    ASSERT_TRUE(chart.whatIf());
    EXPECT_EQ(chart.whatIf()->result.newDuration, 360);
    EXPECT_EQ(format("%.2f", chart.whatIf()->result.interestSaved), "-20247.02");
    const std::vector<Point> slower = whatIfLine();
    ASSERT_FALSE(slower.empty());
    EXPECT_EQ(slower.back().x, frame.plot.right);
    EXPECT_LT(slower.back().y, frame.yOf(20000.0)) << "about 24,000 is still owed";
    EXPECT_TRUE(hasText(
        "Balance at $ 886.11 a payment: not paid off within 360 payments, interest saved $ -20247.02"));
}

// The dashed line of a what-if and what the legend says of it: where it
// ends, and the interest it saves beside the header's Total Interest Paid.
struct WhatIfCase {
    const char* name;
    Int16 balloon;
    Int16 numPay;
    double additional;
    int lastPayment; // where the dashed line ends
    bool atZero;     // and whether it ends at zero
    const char* legend;
};

void PrintTo(const WhatIfCase& c, std::ostream* out)
{
    *out << c.name;
}

class WhatIfLegend : public BalanceChartDrawing, public testing::WithParamInterface<WhatIfCase> {};

TEST_P(WhatIfLegend, the_dashed_line_ends_where_the_legend_says)
{
    const WhatIfCase& c = GetParam();
    loan.Balloon = c.balloon;
    loan.NumPay = c.numPay;
    options.additional = c.additional;
    draw();
    ASSERT_TRUE(chart.whatIf());
    EXPECT_EQ(chart.whatIf()->line.lastPayment, c.lastPayment);
    const std::vector<Point> line = whatIfLine();
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line.back().x, frame.xOf(c.lastPayment));
    EXPECT_LE(line.back().x, frame.plot.right) << "never past the loan's own line";
    EXPECT_EQ(line.back().y == frame.yOf(0.0), c.atZero);
    EXPECT_TRUE(hasText(c.legend)) << drawnTexts();
    if (c.balloon != 0) {
        // A step straight down at the balloon payment, from the balance it pays off.
        const Point step = line[line.size() - 2];
        EXPECT_EQ(step.x, line.back().x);
        EXPECT_EQ(step.y, frame.yOf(chart.whatIfBalanceAt(c.balloon - 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhatIfLegend,
    testing::Values(
        WhatIfCase{"paid_off_sooner", 0, 12, 100.00, 230, true,
                   "Balance at $ 996.11 a payment: last payment in 2011, interest saved $ 94396.47"},
        WhatIfCase{"balloon_pays_off_the_rest_and_saves_within_the_listing", 120, 12, 100.00, 120, true,
                   "Balance at $ 996.11 a payment: last payment in 2001, interest saved $ 8780.36"},
        WhatIfCase{"balloon_pays_off_a_smaller_payment_too", 120, 12, -10.00, 120, true,
                   "Balance at $ 886.11 a payment: last payment in 2001, interest saved $ -878.09"},
        WhatIfCase{"never_paid_off_names_the_loans_count", 0, 4, -10.00, 120, false,
                   "Balance at $ 2681.75 a payment: not paid off within 120 payments, interest saved $ "
                   "-6537.78"}),
    [](const testing::TestParamInfo<WhatIfCase>& info) { return std::string(info.param.name); });

TEST_F(BalanceChartDrawing, balloon_what_if_saves_what_the_same_extra_in_the_plan_saves)
{
    // Two computations of one question: 100 more with every payment, to the
    // balloon payment, against the listing's Total Interest Paid.
    loan.Balloon = 120;
    options.additional = 100.00;
    options.plan.events = {PlanEvent::extraEveryPayment(100.00, 1)};
    draw();
    ASSERT_TRUE(chart.whatIf());
    ASSERT_TRUE(chart.plan());
    EXPECT_EQ(chart.whatIf()->line.interestSaved, chart.plan()->interestSaved);
    EXPECT_EQ(chart.whatIf()->line.lastPayment, chart.plan()->lastPayment);
    for (int k = 0; k <= 120; ++k)
        ASSERT_EQ(chart.whatIfBalanceAt(k), chart.planBalanceAt(k)) << k;
}

TEST_F(BalanceChartDrawing, a_what_if_of_another_loan_draws_no_line_and_the_legend_says_so)
{
    options.whatIfOfAnotherLoan = true;
    draw();
    EXPECT_FALSE(chart.whatIf());
    EXPECT_TRUE(polylinesWith(Pen::Style::Dashed, 2).empty());
    EXPECT_TRUE(hasText("Additional Payments: the what-if belongs to another schedule window"));
    EXPECT_NE(DescribeBalanceChart(chart).description.find("what-if belongs to another schedule window"),
              std::string::npos);
}

// The plan's line and its legend entry.
struct PlanCase {
    const char* name;
    Int16 balloon;
    Int16 intsw;
    std::vector<PlanEvent> events;
    int lastPayment; // where the line ends; 0 for no line
    const char* legend;
};

void PrintTo(const PlanCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlanLine : public BalanceChartDrawing, public testing::WithParamInterface<PlanCase> {};

TEST_P(PlanLine, draws_the_plans_balance_with_its_own_legend_entry)
{
    const PlanCase& c = GetParam();
    loan.Balloon = c.balloon;
    loan.Intsw = c.intsw;
    options.plan.events = c.events;
    draw();
    const auto lines = planLines();
    if (c.lastPayment == 0) {
        EXPECT_FALSE(chart.plan());
        EXPECT_TRUE(lines.empty());
    } else {
        ASSERT_TRUE(chart.plan());
        EXPECT_EQ(chart.plan()->lastPayment, c.lastPayment);
        ASSERT_EQ(lines.size(), 1u);
        const std::vector<Point>& line = lines.front().points;
        EXPECT_EQ(line.front(), (Point{frame.plot.left, frame.yOf(100000.00)}));
        EXPECT_EQ(line.back(), (Point{frame.xOf(c.lastPayment), frame.yOf(0.0)}));
        // Paying more, it never stands above the loan's own balance.
        for (int k = 1; k < c.lastPayment; ++k)
            ASSERT_LE(chart.planBalanceAt(k), chart.balanceAt(k)) << k;
        if (c.balloon != 0) {
            // The balloon payment pays off what is left, as on the loan's own line.
            const Point step = line[line.size() - 2];
            EXPECT_EQ(step, (Point{frame.xOf(c.balloon), frame.yOf(chart.planBalanceAt(c.balloon - 1))}));
            EXPECT_GT(chart.planBalanceAt(c.balloon - 1), 50000.0);
        }
    }
    const auto texts = surface->texts();
    const auto withPlan = std::count_if(texts.begin(), texts.end(), [](const RecordedCall& call) {
        return call.text.starts_with("With plan");
    });
    if (*c.legend == '\0') {
        EXPECT_EQ(withPlan, 0);
    } else {
        EXPECT_EQ(withPlan, 1);
        EXPECT_TRUE(hasText(c.legend)) << drawnTexts();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanLine,
    testing::Values(PlanCase{"an_empty_plan_draws_nothing", 0, SwitchYes, {}, 0, ""},
                    PlanCase{
                        "lump_sum_and_extra",
                        0,
                        SwitchYes,
                        {PlanEvent::lumpSum(12, 5000.00), PlanEvent::extraEveryPayment(200.00, 13)},
                        169,
                        "With plan: last payment in 2006, 191 payments sooner, interest saved $ 135106.27"},
                    PlanCase{"ends_at_the_balloon",
                             120,
                             SwitchYes,
                             {PlanEvent::extraEveryPayment(200.00, 1)},
                             120,
                             "With plan: last payment in 2001, as scheduled, interest saved $ 17560.77"},
                    PlanCase{"refused_on_a_rule_of_78_loan",
                             0,
                             RuleOf78,
                             {PlanEvent::lumpSum(12, 5000.00)},
                             0,
                             "With plan: not drawn. Use for simple interest loans only."}),
    [](const testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

TEST_F(BalanceChartDrawing, a_plan_whose_payments_never_pay_the_loan_off_ends_with_the_last_paying_the_rest)
{
    // A payment that pays no more than the interest, rounded up alike: the
    // last listed payment pays what is left, as it does for the loan as
    // scheduled.
    loan.setAmountText("1000.00");
    loan.setIntrateText("20.00");
    loan.NumPay = 24;
    loan.Years = 1365;
    options.plan.events = {PlanEvent::lumpSum(1, 0.01)};
    draw();
    ASSERT_TRUE(chart.plan());
    EXPECT_TRUE(chart.plan()->paidOff);
    EXPECT_EQ(chart.plan()->lastPayment, 32760);
    ASSERT_EQ(planLines().size(), 1u);
    EXPECT_EQ(planLines().front().points.back(), (Point{frame.plot.right, frame.yOf(0.0)}));
    EXPECT_TRUE(hasText("With plan: last payment in 3356, as scheduled, interest saved $ 0.00"))
        << drawnTexts();
}

TEST_F(BalanceChartDrawing, a_plan_whose_last_payment_would_leave_a_trace_below_a_cent_pays_it)
{
    // The last payment's step leaves a trace far below a cent, which it
    // pays with the rest.
    loan.setAmountText("5985.00");
    loan.setIntrateText("12.00");
    loan.Years = 15;
    options.plan.events = {PlanEvent::rateChange(25, 6.00)};
    draw();
    ASSERT_TRUE(chart.plan());
    EXPECT_EQ(chart.plan()->lastPayment, 180);
    EXPECT_EQ(chart.planBalanceAt(180), 0.0);
    EXPECT_TRUE(hasText("With plan: last payment in 2006, as scheduled, interest saved $ 3036.50"))
        << drawnTexts();

    LoanRecord planned = loan;
    auto table = std::make_unique<ScheduleTable>();
    PlanSchedule schedule;
    ASSERT_TRUE(prepareAndComputePlan(planned, *table, options.plan, schedule).ok());
    EXPECT_EQ(schedule.payoff().balance, 0.0);
    EXPECT_TRUE(planSummary(planned, schedule)
                    .starts_with("Paid off with payment 180 (December 2006), as scheduled;"))
        << planSummary(planned, schedule);
}

// A plan that ends later and costs more says so in the plan's own words.
TEST_F(BalanceChartDrawing, a_plan_that_ends_later_and_costs_more_says_so)
{
    loan.setAmountText("1000.00");
    loan.setIntrateText("20.00");
    options.plan.events = {PlanEvent::paymentHoliday(13, 15)};
    draw();
    ASSERT_TRUE(chart.plan());
    EXPECT_EQ(chart.plan()->lastPayment, 357);
    EXPECT_TRUE(hasText("With plan: last payment in 2021, 3 payments later, interest $ 291.17 more"))
        << drawnTexts();
    EXPECT_NE(DescribeBalanceChart(chart).description.find(
                  " With the plan the last payment is in 2021, 3 payments later, interest $ 291.17 more."),
              std::string::npos)
        << DescribeBalanceChart(chart).description;
}

TEST_F(BalanceChartDrawing, plan_and_what_if_show_side_by_side)
{
    options.additional = 100.00;
    options.plan.events = {PlanEvent::lumpSum(12, 5000.00), PlanEvent::extraEveryPayment(200.00, 13)};
    draw();
    EXPECT_EQ(whatIfLine().back(), (Point{frame.xOf(230), frame.yOf(0.0)}));
    ASSERT_EQ(planLines().size(), 1u);
    EXPECT_EQ(planLines().front().points.back(), (Point{frame.xOf(169), frame.yOf(0.0)}));
    EXPECT_TRUE(hasText("Balance at $ 996.11 a payment: last payment in 2011, interest saved $ 94396.47"));
    EXPECT_TRUE(hasText("With plan: last payment in 2006, 191 payments sooner, interest saved $ 135106.27"));
    EXPECT_NE(DescribeBalanceChart(chart).description.find(" With the plan the last payment is in 2006, 191 "
                                                           "payments sooner, interest saved $ 135106.27."),
              std::string::npos)
        << DescribeBalanceChart(chart).description;
}

TEST_F(BalanceChartDrawing, every_bar_part_a_pixel_high_or_more_has_its_outline)
{
    // The window's opening size, where 2020's $ 1560.98 of interest is a
    // few pixels high, and a narrow one, where the bars are a few pixels wide.
    for (const Rect& area : {Rect{5, 35, 555, 355}, Rect{5, 35, 240, 355}}) {
        draw(area);
        const auto drawn = bars();
        ASSERT_EQ(drawn.size(), 2 * chart.years().size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const RecordedCall& part = drawn[i];
            if (part.rect.bottom - part.rect.top >= 1) {
                EXPECT_EQ(part.kind, Kind::Rectangle) << area.right << ": " << chart.years()[i / 2].year
                                                      << (i % 2 != 0 ? " interest" : " principal");
            }
        }
    }
    // Bars too narrow for an outline and a fill inside it are all filled alike.
    draw({5, 35, 150, 355});
    EXPECT_FALSE(bars().empty());
    for (const RecordedCall& part : bars())
        EXPECT_EQ(part.kind, Kind::FilledRectangle) << part.rect.left;

    draw({5, 35, 555, 355});
    const auto drawn = bars();
    const RecordedCall& interest2020 = drawn[2 * 28 + 1];
    ASSERT_EQ(chart.years()[28].year, 2020);
    EXPECT_LT(interest2020.rect.bottom - interest2020.rect.top, 6);
    EXPECT_GE(interest2020.rect.bottom - interest2020.rect.top, 1);
}

TEST_F(BalanceChartDrawing, a_narrow_legend_wraps_each_entry_within_the_chart)
{
    options.additional = 100.00;
    options.plan.events = {PlanEvent::lumpSum(12, 5000.00)};
    const Rect area{0, 0, 300, 400};
    draw(area);
    // The legend is the texts below the year labels.
    int yearRow = INT_MAX;
    for (const RecordedCall& call : surface->callsOf(Kind::Text))
        if (call.y > frame.plot.bottom)
            yearRow = std::min(yearRow, call.y);
    std::string legend;
    for (const RecordedCall& call : surface->callsOf(Kind::Text)) {
        if (call.y <= yearRow)
            continue;
        EXPECT_GE(call.x, area.left) << call.text;
        EXPECT_LE(call.x + surface->textWidth(call.text), area.right) << call.text;
        EXPECT_LE(call.y + testing_support::lineHeightOf(ScreenFont), area.bottom) << call.text;
        legend += (legend.empty() ? "" : " ") + call.text;
    }
    EXPECT_NE(legend.find("Balance at $ 996.11 a payment: last payment in 2011, interest saved $ 94396.47"),
              std::string::npos)
        << legend;
    EXPECT_NE(legend.find("With plan: last payment in"), std::string::npos) << legend;
}

TEST_F(BalanceChartDrawing, rule_of_78_balance_rises_above_the_amount_and_the_axis_takes_it_in)
{
    loan.Intsw = RuleOf78;
    draw();
    double highest = 0.0;
    for (int k = 0; k <= 360; ++k)
        highest = std::max(highest, chart.balanceAt(k));
    EXPECT_GT(highest, 110000.0);
    EXPECT_GE(frame.axis.high, highest);

    const std::vector<Point> line = balanceLine();
    const auto top = std::min_element(line.begin(), line.end(), [](Point a, Point b) { return a.y < b.y; });
    EXPECT_EQ(top->y, frame.yOf(highest));
    EXPECT_LT(top->y, line.front().y);
    EXPECT_GT(top->x, line.front().x);
    EXPECT_EQ(line.back(), (Point{frame.plot.right, frame.yOf(0.0)}));

    // The first year pays back less than its interest adds: its principal
    // hangs below zero, its interest stands on zero.
    const auto drawn = bars();
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_LT(chart.years().front().principal, 0.0);
    EXPECT_EQ(drawn[0].rect.top, frame.yOf(0.0));
    EXPECT_EQ(drawn[0].rect.bottom, frame.yOf(chart.years().front().principal));
    EXPECT_EQ(drawn[1].rect.bottom, frame.yOf(0.0));
    EXPECT_GE(frame.axis.low, chart.years().front().principal - 0.005 - frame.axis.step);
    EXPECT_LE(frame.axis.low, chart.years().front().principal);
}

TEST_F(BalanceChartDrawing, balloon_payment_drops_straight_to_zero_where_the_listing_ends)
{
    loan.Balloon = 120;
    draw();
    EXPECT_EQ(frame.span, 120);
    EXPECT_EQ(chart.years().back().year, 2001);
    EXPECT_EQ(chart.years().back().lastPayment, 120);
    const std::vector<Point> line = balanceLine();
    ASSERT_GE(line.size(), 3u);
    const Point bottom = line[line.size() - 1];
    const Point step = line[line.size() - 2];
    EXPECT_EQ(bottom, (Point{frame.xOf(120), frame.yOf(0.0)}));
    EXPECT_EQ(step.x, bottom.x);
    EXPECT_LE(step.y, frame.yOf(chart.balanceAt(119)));
    EXPECT_LT(line[line.size() - 3].x, step.x);
    EXPECT_GT(chart.balanceAt(119), 90000.0);
}

TEST_F(BalanceChartDrawing, a_long_loan_keeps_a_few_points_a_pixel_column_and_each_columns_extremes)
{
    loan.NumPay = 24;
    loan.Years = 1300;
    loan.Intsw = RuleOf78; // a balance that rises and falls across the plot
    draw();
    ASSERT_EQ(chart.loan().PaymentCount, 31200);
    std::vector<Point> everyPayment;
    for (int k = 0; k <= 31200; ++k)
        everyPayment.push_back({frame.xOf(k), frame.yOf(chart.balanceAt(k))});
    const std::vector<Point> line = balanceLine();
    const auto kept = testing_support::columnRangesOf(line);
    EXPECT_EQ(kept.range, testing_support::columnRangesOf(everyPayment).range);
    for (const auto& [x, n] : kept.points)
        EXPECT_LE(n, 4) << "column " << x;
    EXPECT_LE(line.size(), 4u * static_cast<std::size_t>(frame.plot.right - frame.plot.left + 1));
    // Reduced in parts side by side, the points are those of one pass over
    // every payment.
    std::vector<Point> reduced;
    ColumnReducer reducer(reduced);
    for (const Point& point : everyPayment)
        reducer.add(point);
    reducer.finish();
    EXPECT_EQ(line, reduced);
}

struct Label {
    int left;
    int right;
    std::string text;
};

struct YearLabelCase {
    const char* name;
    Int16 numPay;
    Int16 years;
    int width;
    const char* first;
    const char* last;
};

class YearLabels : public testing::TestWithParam<YearLabelCase> {};

TEST_P(YearLabels, always_show_the_first_and_the_last_year_and_never_overlap)
{
    const YearLabelCase& c = GetParam();
    LoanRecord loan;
    loan.NumPay = c.numPay;
    loan.Years = c.years;
    BalanceChart chart;
    ASSERT_TRUE(chart.compute(loan).ok());
    RecordingSurface surface(screen());
    const ChartFrame frame = chart.draw(surface, {0, 0, c.width, 300}, ScreenFont);
    ASSERT_TRUE(frame.hasPlot());
    // The year labels are the row of texts right below the plot.
    int row = INT_MAX;
    for (const RecordedCall& call : surface.callsOf(Kind::Text))
        if (call.y > frame.plot.bottom)
            row = std::min(row, call.y);
    std::vector<Label> labels;
    for (const RecordedCall& call : surface.callsOf(Kind::Text))
        if (call.y == row)
            labels.push_back({call.x, call.x + surface.textWidth(call.text), call.text});
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels.front().text, c.first);
    EXPECT_EQ(labels.back().text, c.last);
    for (std::size_t i = 1; i < labels.size(); ++i)
        EXPECT_LT(labels[i - 1].right, labels[i].left) << labels[i - 1].text << " and " << labels[i].text;
}

INSTANTIATE_TEST_SUITE_P(Widths, YearLabels,
                         testing::Values(YearLabelCase{"thirty_years", 12, 30, 600, "1992", "2021"},
                                         YearLabelCase{"thirty_years_narrow", 12, 30, 200, "1992", "2021"},
                                         YearLabelCase{"two_years", 12, 2, 600, "1992", "1993"},
                                         YearLabelCase{"thirteen_centuries", 24, 1300, 600, "1992", "3291"}),
                         [](const testing::TestParamInfo<YearLabelCase>& info) {
                             return std::string(info.param.name);
                         });

// A recording surface that also keeps what the drawing measured.
class MeasuringSurface : public RecordingSurface {
public:
    using RecordingSurface::RecordingSurface;
    int textWidth(std::string_view text) const override
    {
        ++measured[std::string(text)];
        return RecordingSurface::textWidth(text);
    }
    mutable std::map<std::string, int> measured; // each text and how often
};

TEST(YearLabelsOfALongLoan, are_measured_once_each_and_only_those_a_step_may_show)
{
    LoanRecord loan;
    loan.NumPay = 24;
    loan.Years = 1300;
    BalanceChart chart;
    ASSERT_TRUE(chart.compute(loan).ok());
    MeasuringSurface surface(screen());
    ASSERT_TRUE(chart.draw(surface, {0, 0, 600, 300}, ScreenFont).hasPlot());
    int yearLabels = 0;
    for (const ListedYear& year : chart.years()) {
        const auto found = surface.measured.find(format("%d", year.year));
        if (found == surface.measured.end())
            continue;
        ++yearLabels;
        EXPECT_EQ(found->second, 1) << year.year;
    }
    EXPECT_TRUE(surface.measured.count("1992") && surface.measured.count("3291"));
    // Some twenty labels are tried at the steps that do not fit and the one
    // that does, not the 1,300 of every year.
    EXPECT_LT(yearLabels, 130);
}

// What one drawing keeps for the next drawing on the same frame: a second
// drawing after a change draws what a chart that never drew draws.
struct DrawnAgainCase {
    const char* name;
    void (*change)(LoanRecord& loan, ChartOptions& options, Rect& area);
    bool sameFrame; // the change leaves the plot, its span and its axis as they were
};

void PrintTo(const DrawnAgainCase& c, std::ostream* out)
{
    *out << c.name;
}

class DrawnAgain : public testing::TestWithParam<DrawnAgainCase> {};

std::vector<std::string> callsIn(const RecordingSurface& surface)
{
    std::vector<std::string> calls;
    for (const RecordedCall& call : surface.calls()) {
        std::string line = format(
            "%d %d,%d %s [%d %d %d %d] %d/%d/%d,%d,%d pen %d/%d/%d,%d,%d:", static_cast<int>(call.kind),
            call.x, call.y, call.text.c_str(), call.rect.left, call.rect.top, call.rect.right,
            call.rect.bottom, static_cast<int>(call.brush.style), call.brush.color.red,
            call.brush.color.green, call.brush.color.blue, call.font.height, static_cast<int>(call.pen.style),
            call.pen.width, call.pen.color.red, call.pen.color.green, call.pen.color.blue);
        for (const Point& point : call.points)
            appendFormat(line, " %d,%d", point.x, point.y);
        calls.push_back(std::move(line));
    }
    return calls;
}

TEST_P(DrawnAgain, after_a_change_as_a_chart_drawn_for_the_first_time)
{
    const DrawnAgainCase& c = GetParam();
    LoanRecord loan;
    ChartOptions options;
    Rect area{0, 0, 600, 400};
    BalanceChart chart;
    ASSERT_TRUE(chart.compute(loan, options).ok());
    RecordingSurface before(screen());
    const ChartFrame first = chart.draw(before, area, ScreenFont);

    c.change(loan, options, area);
    ASSERT_TRUE(chart.compute(loan, options).ok());
    RecordingSurface again(screen());
    const ChartFrame second = chart.draw(again, area, ScreenFont);
    BalanceChart fresh;
    ASSERT_TRUE(fresh.compute(loan, options).ok());
    RecordingSurface expected(screen());
    EXPECT_EQ(fresh.draw(expected, area, ScreenFont), second);
    EXPECT_EQ(first == second, c.sameFrame);
    EXPECT_EQ(callsIn(again), callsIn(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DrawnAgain,
    testing::Values(
        DrawnAgainCase{"nothing", [](LoanRecord&, ChartOptions&, Rect&) {}, true},
        DrawnAgainCase{"a_wider_area", [](LoanRecord&, ChartOptions&, Rect& area) { area.right = 750; },
                       false},
        // Lines of other balances on the very same plot and axis, and
        // lines added to it.
        DrawnAgainCase{"another_rate",
                       [](LoanRecord& loan, ChartOptions&, Rect&) { loan.setIntrateText("8.00"); }, true},
        DrawnAgainCase{"a_what_if",
                       [](LoanRecord&, ChartOptions& options, Rect&) { options.additional = 100.00; }, true},
        DrawnAgainCase{"a_plan",
                       [](LoanRecord&, ChartOptions& options, Rect&) {
                           options.plan.events = {PlanEvent::lumpSum(12, 20000.00)};
                       },
                       true},
        DrawnAgainCase{"a_balloon", [](LoanRecord& loan, ChartOptions&, Rect&) { loan.Balloon = 120; },
                       false}),
    [](const testing::TestParamInfo<DrawnAgainCase>& info) { return std::string(info.param.name); });

// A long loan's lines, computed with the schedules side by side, are those
// of the model's own computations one after another, each on a table of
// its own.
TEST(BalanceChartLines, of_a_long_loan_are_the_schedules_computed_one_by_one)
{
    struct Case {
        const char* name;
        int intsw;
        int balloon;
        double additional;
    };
    for (const Case c : {Case{"simple interest", 0, 0, 0.05}, Case{"Rule of 78", RuleOf78, 0, 100.0},
                         Case{"a balloon", 0, 20000, 25.0}, Case{"a smaller payment", 0, 0, -0.01}}) {
        LoanRecord loan;
        loan.NumPay = 24;
        loan.Years = 1300;
        loan.Intsw = c.intsw;
        loan.Balloon = static_cast<short>(c.balloon);
        ChartOptions options{.additional = c.additional};
        options.plan.events = {PlanEvent::lumpSum(3, 500.00), PlanEvent::rateChange(49, 9.0)};
        auto chart = std::make_unique<BalanceChartLines>();
        ASSERT_TRUE(chart->compute(loan, options).ok()) << c.name;

        auto table = std::make_unique<ScheduleTable>();
        LoanRecord own = loan;
        ASSERT_TRUE(prepareAndCompute(own, *table).ok());
        std::vector<ListedYear> years;
        EXPECT_EQ(chart->listedInterest(), ListYears(own, *table, years)) << c.name;
        ASSERT_EQ(chart->years().size(), years.size()) << c.name;
        for (int k = 1; k <= chart->lastPayment(); k += 97)
            ASSERT_EQ(chart->balanceAt(k), presentRow(own, *table, k).balance) << c.name << " " << k;
        PlanSchedule plan;
        const Outcome planned = plan.compute(own, *table, options.plan);
        EXPECT_EQ(chart->planOutcome().reason(), planned.reason()) << c.name;
        ASSERT_EQ(chart->plan().has_value(), planned.ok()) << c.name;
        if (planned) {
            EXPECT_EQ(chart->plan()->lastPayment, plan.totals().payments) << c.name;
            EXPECT_EQ(chart->plan()->interestSaved, plan.totals().interestSaved) << c.name;
            EXPECT_EQ(chart->planBalanceAt(chart->plan()->lastPayment), plan.payoff().balance) << c.name;
        }

        LoanRecord faster = own;
        const LargerPaymentResult result = LargerPaymentWhatIf(faster, *table, c.additional);
        ASSERT_TRUE(chart->whatIf().has_value()) << c.name;
        EXPECT_EQ(chart->whatIf()->largerPayment, faster.LargerPayment) << c.name;
        EXPECT_EQ(chart->whatIf()->result.newDuration, result.newDuration) << c.name;
        EXPECT_EQ(chart->whatIf()->result.interestSaved, result.interestSaved) << c.name;
        const int last = chart->whatIf()->line.lastPayment;
        EXPECT_EQ(last, std::min(result.newDuration, lastListedPayment(own))) << c.name;
        for (int k = 1; k < last; k += 89)
            ASSERT_EQ(chart->whatIfBalanceAt(k), (*table)[k].Balance) << c.name << " " << k;
    }
}

// The payment's place across the plot in whole numbers, as the quotient
// k × width / span rounds to the nearest pixel (halves away from zero), and
// the amount's place as its long double quotient rounds.
TEST(ChartFrame, places_payments_and_amounts_on_the_pixels_their_quotients_round_to)
{
    for (int span = 1; span <= 40; ++span)
        for (int width = 0; width <= 40; ++width) {
            ChartFrame frame;
            frame.plot = {7, 0, 7 + width, 100};
            frame.span = span;
            for (int k = -3; k <= span + 3; ++k) {
                const long double quotient = static_cast<long double>(k) * width / span;
                ASSERT_EQ(frame.xOf(k), 7 + static_cast<int>(std::lround(quotient)))
                    << k << " of " << span << " across " << width;
            }
        }
    ChartFrame frame;
    frame.plot = {0, 10, 100, 310};
    frame.axis.low = -300.0;
    frame.axis.high = 300.0;
    for (int half = -700; half <= 700; ++half)
        for (const double nudge : {0.0, 1e-9, -1e-9}) {
            const double value = half * 0.5 + nudge;
            const long double place = (value - frame.axis.low) * 300.0L / 600.0L;
            ASSERT_EQ(frame.yOf(value), 310 - static_cast<int>(std::lround(place))) << value;
        }
    // Tall plots and wide axes, with amounts on either side of each half
    // pixel by the last bits of a double, and the places far outside.
    struct Axis {
        double low;
        double high;
        int height;
    };
    for (const Axis axis : {Axis{-300.0, 300.0, 300}, Axis{0.0, 3.5e6, 1080}, Axis{-2.5e8, 7.5e8, 20000},
                            Axis{-1.0, 1.0, 1 << 28}}) {
        ChartFrame tall;
        tall.plot = {0, 0, 100, axis.height};
        tall.axis.low = axis.low;
        tall.axis.high = axis.high;
        const double pixel = (axis.high - axis.low) / axis.height;
        for (int step = -40; step <= 2 * axis.height + 40; step += std::max(1, axis.height / 500)) {
            const double half = axis.low + step * 0.5 * pixel;
            for (const double value : {half, std::nextafter(half, -1e300), std::nextafter(half, 1e300),
                                       std::nextafter(std::nextafter(half, 1e300), 1e300)}) {
                const long double place =
                    (value - tall.axis.low) * static_cast<long double>(axis.height) / (axis.high - axis.low);
                ASSERT_EQ(tall.yOf(value), axis.height - static_cast<int>(std::lround(place)))
                    << value << " on " << axis.low << " to " << axis.high;
            }
        }
    }
}

TEST(BalanceChartWindow, shows_the_loans_figures_above_the_chart_and_the_legend_below_it)
{
    BalanceChart chart;
    ASSERT_TRUE(chart.compute(LoanRecord{}).ok());
    RecordingSurface surface(screen());
    PaintBalanceChart(surface, chart, 560, 360);
    std::map<std::string, RecordedCall> texts;
    for (const RecordedCall& call : surface.callsOf(Kind::Text))
        texts.emplace(call.text, call);
    for (const auto& [label, value] :
         {std::pair{"Mortgage Amount:", "$ 100000.00"}, std::pair{"Payments:", "360"},
          std::pair{"Payment Amount:", "$ 896.11"}, std::pair{"Interest Rate:", "10.25%"},
          std::pair{"Total Interest Paid:", "$ 222591.05"}, std::pair{"Last Payment:", "December 2021"}}) {
        ASSERT_TRUE(texts.count(label)) << label;
        ASSERT_TRUE(texts.count(value)) << value;
        EXPECT_EQ(texts[label].color, Black) << label;
        EXPECT_EQ(texts[value].color, TextRed) << value;
        EXPECT_EQ(texts[value].y, texts[label].y) << value;
        EXPECT_LT(texts[label].x, texts[value].x) << value;
        EXPECT_LE(texts[label].y, 25) << label;
    }
    EXPECT_EQ(texts["Mortgage Amount:"].x, 5);
    EXPECT_EQ(texts["Mortgage Amount:"].y, 10);
    EXPECT_EQ(texts["Interest Rate:"].y, 25);
    EXPECT_EQ(texts["Payment Amount:"].x, texts["Last Payment:"].x) << "columns line up";
    for (const char* entry : {"Balance", "Principal", "Interest"}) {
        ASSERT_TRUE(texts.count(entry)) << entry;
        EXPECT_GT(texts[entry].y, 300) << entry;
        EXPECT_LT(texts[entry].y, 360) << entry;
    }
    EXPECT_FALSE(texts.count("Balloon Payment:"));
    for (const RecordedCall& call : surface.calls()) {
        EXPECT_GE(call.rect.left, 0);
        EXPECT_LE(call.rect.right, 560);
        EXPECT_LE(call.rect.bottom, 360);
        for (const Point& point : call.points) {
            EXPECT_GE(point.x, 0);
            EXPECT_LE(point.x, 560);
            EXPECT_GT(point.y, 30);
            EXPECT_LE(point.y, 360);
        }
    }
}

TEST(BalanceChartWindow, a_narrow_window_folds_the_figures_into_more_rows_beside_the_print_button)
{
    BalanceChart chart;
    ASSERT_TRUE(chart.compute(LoanRecord{}).ok());
    for (const int width : {560, 420, 300, 180}) {
        RecordingSurface surface(screen());
        PaintBalanceChart(surface, chart, width, 360);
        std::map<std::string, RecordedCall> texts;
        for (const RecordedCall& call : surface.callsOf(Kind::Text))
            texts.emplace(call.text, call);
        for (const char* value :
             {"$ 100000.00", "360", "$ 896.11", "10.25%", "$ 222591.05", "December 2021"}) {
            ASSERT_TRUE(texts.count(value)) << width << " " << value;
            EXPECT_LE(texts[value].x + surface.textWidth(value), width - 24) << width << " " << value;
        }
        EXPECT_EQ(texts["Mortgage Amount:"].y, 10) << width;
        // No figure runs into the next one on its line.
        std::vector<RecordedCall> figures;
        for (const RecordedCall& call : surface.callsOf(Kind::Text))
            if (call.y < texts["Balance"].y - 30)
                figures.push_back(call);
        for (const RecordedCall& a : figures) {
            for (const RecordedCall& b : figures) {
                if (&a != &b && a.y == b.y && a.x < b.x) {
                    EXPECT_LE(a.x + surface.textWidth(a.text), b.x)
                        << width << " " << a.text << " / " << b.text;
                }
            }
        }
    }
}

TEST(BalanceChartWindow, the_print_button_never_covers_a_figure)
{
    BalanceChart chart;
    ASSERT_TRUE(chart.compute(LoanRecord{}).ok());
    for (const int width : {560, 300, 180, 150, 100, 60}) {
        RecordingSurface surface(screen());
        PaintBalanceChart(surface, chart, width, 300);
        const Rect button = chartPrintButtonPlace(width);
        EXPECT_EQ(button, (Rect{width - 20, 10, width - 8, 22})) << "12 x 12 pixels, 8 in from the right";
        const int height = testing_support::lineHeightOf(ScreenFont);
        for (const RecordedCall& call : surface.callsOf(Kind::Text)) {
            const bool apart = call.x + surface.textWidth(call.text) <= button.left ||
                               call.x >= button.right || call.y + height <= button.top ||
                               call.y >= button.bottom;
            EXPECT_TRUE(apart) << width << ": " << call.text << " at " << call.x << ", " << call.y;
        }
    }
}

TEST(BalanceChartWindow, names_a_balloon_payment_among_the_figures)
{
    LoanRecord loan;
    loan.Balloon = 120;
    BalanceChart chart;
    ASSERT_TRUE(chart.compute(loan).ok());
    RecordingSurface surface(screen());
    PaintBalanceChart(surface, chart, 560, 360);
    std::vector<std::string> texts;
    for (const RecordedCall& call : surface.callsOf(Kind::Text))
        texts.push_back(call.text);
    for (const char* text : {"Balloon Payment:", "120", "December 2001", "$ 98818.30"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

TEST(BalanceChartWindow, refused_loan_shows_the_labels_and_the_reason_in_place_of_the_chart)
{
    LoanRecord loan;
    loan.setIntrateText("0");
    BalanceChart chart;
    const Outcome& outcome = chart.compute(loan);
    ASSERT_FALSE(outcome.ok());
    RecordingSurface surface(screen());
    PaintBalanceChart(surface, chart, 560, 360);
    std::vector<std::string> texts;
    for (const RecordedCall& call : surface.callsOf(Kind::Text))
        texts.push_back(call.text);
    for (const std::string& text :
         {std::string("Mortgage Amount:"), std::string("$ 100000.00"), std::string("Interest Rate:"),
          std::string("0%"), std::string("Payment Amount:"), outcome.reason()})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    EXPECT_TRUE(surface.callsOf(Kind::Polyline).empty());
    EXPECT_TRUE(surface.callsOf(Kind::Rectangle).empty());
    EXPECT_TRUE(surface.callsOf(Kind::FilledRectangle).empty());
    EXPECT_FALSE(chart.draw(surface, {0, 0, 560, 360}, ScreenFont).hasPlot());

    RecordingSurface page;
    EXPECT_EQ(PrintBalanceChart(page, chart).reason(), outcome.reason());
    ASSERT_EQ(page.calls().size(), 1u);
    EXPECT_EQ(page.calls()[0].kind, Kind::AbortDocument);
}

TEST(BalanceChartPage, holds_the_title_the_loans_lines_the_chart_and_the_legend_on_one_page)
{
    BalanceChart chart;
    ASSERT_TRUE(chart.compute(LoanRecord{}, {.additional = 100.00}).ok());
    RecordingSurface page; // 300 dpi, 10.5 inches
    ASSERT_TRUE(PrintBalanceChart(page, chart).ok());

    const auto lines = testing_support::printedLines(page);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "\t[ BALANCE CHART ]");
    EXPECT_EQ(lines[0].line, 1);
    EXPECT_EQ(lines[0].font, (FontRequest{-58, FontWeightBold}));
    EXPECT_EQ(lines[1].line, 4);
    EXPECT_EQ(lines[1].text, "\tMortgage Amount:\t$ 100000.00\tPayments:\t360\tPayment Amount:\t$ 896.11");
    EXPECT_EQ(lines[2].line, 5);
    EXPECT_EQ(lines[2].text,
              "\tInterest Rate:\t10.25%\tTotal Interest Paid:\t$ 222591.05\tLast Payment:\tDecember 2021");
    EXPECT_EQ(lines[1].tabStops, lines[2].tabStops);
    EXPECT_EQ(lines[1].tabStops.front(), 150) << "half an inch in";

    EXPECT_GE(page.callsOf(Kind::Polyline).size(), 2u);
    std::vector<std::string> texts;
    for (const RecordedCall& call : page.callsOf(Kind::Text))
        texts.push_back(call.text);
    for (const char* entry : {"Balance", "Principal", "Interest", "1992", "2021", "$100000"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(entry)), texts.end()) << entry;

    // The loan's lines on lines 4 and 5, two blank lines, the chart from line 8.
    const int chartTop = 8 * testing_support::lineHeightOf({-42, FontWeightNormal});
    for (const RecordedCall& call : page.calls()) {
        if (call.kind == Kind::EndDocument)
            continue;
        EXPECT_EQ(call.page, 1);
        if (call.kind == Kind::Text) {
            EXPECT_GE(call.y, chartTop) << call.text;
            EXPECT_LE(call.y, page.pageHeight()) << call.text;
        }
        if (isBar(call)) {
            EXPECT_GE(call.rect.top, chartTop);
            EXPECT_LE(call.rect.bottom, page.pageHeight());
            EXPECT_LE(call.rect.right, 75 * 30) << "seven and a half inches";
        }
        for (const Point& point : call.points) {
            EXPECT_GE(point.y, chartTop);
            EXPECT_LE(point.y, page.pageHeight());
            EXPECT_LE(point.x, 75 * 30);
        }
    }
    const auto ends = page.calls();
    ASSERT_GE(ends.size(), 2u);
    EXPECT_EQ(ends[ends.size() - 2].kind, Kind::EndPage);
    EXPECT_EQ(ends[ends.size() - 1].kind, Kind::EndDocument);
    EXPECT_EQ(page.pagesEnded(), 1);
}

TEST(BalanceChartDescription, gives_the_payment_the_total_interest_and_the_last_payment)
{
    BalanceChart chart;
    ASSERT_TRUE(chart.compute(LoanRecord{}).ok());
    ChartDescription text = DescribeBalanceChart(chart);
    EXPECT_EQ(text.name, "Balance chart of $ 100000.00 at 10.25%");
    EXPECT_EQ(text.description,
              "Payment $ 896.11, 360 payments. Total interest $ 222591.05; last payment December 2021.");

    ASSERT_TRUE(chart.compute(LoanRecord{}, {.additional = 500.00}).ok());
    text = DescribeBalanceChart(chart);
    EXPECT_EQ(text.description,
              "Payment $ 896.11, 360 payments. Total interest $ 222591.05; last payment December 2021. At $ "
              "1396.11 a payment the last payment is in 2001 and $ 167262.01 of interest is saved.");

    LoanRecord refused;
    refused.Years = 0;
    chart.compute(refused);
    text = DescribeBalanceChart(chart);
    EXPECT_EQ(text.description, chart.outcome().reason());
}

} // namespace
} // namespace quorvant
