// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/chart_scale.h"

#include "support/column_ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace quorvant {
namespace {

// Checks how chart data is scaled: a money axis is chosen for a range of values, its ticks are
// labelled, and a long line is thinned to a few points a column. Table cases compare moneyAxisFor
// with exact figures, while random ranges check the rules any axis must keep. The reducer tests
// share one helper that adds the points in order and finishes the reducer before its output is
// read. Both random generators have fixed seeds, so a failure can be repeated.
struct AxisCase {
    const char* name;
    double low;
    double high;
    int maxTicks;
    double step;
    double axisLow;
    double axisHigh;
    // Index of the lowest tick in whole steps from zero, so it can be negative: -2 with a step of
    // 20000 means -40000.
    int firstTick;
    int ticks;
};

class MoneyAxes : public testing::TestWithParam<AxisCase> {};

TEST_P(MoneyAxes, take_the_roundest_step_that_fits)
{
    const AxisCase& c = GetParam();
    const MoneyAxis axis = moneyAxisFor(c.low, c.high, c.maxTicks);
    EXPECT_DOUBLE_EQ(axis.step, c.step);
    EXPECT_DOUBLE_EQ(axis.low, c.axisLow);
    EXPECT_DOUBLE_EQ(axis.high, c.axisHigh);
    EXPECT_EQ(axis.firstTick, c.firstTick);
    EXPECT_EQ(axis.ticks, c.ticks);
}

// For 117250.5, steps of 20000 need the seven ticks 0 to 120000; with only six allowed the step
// grows to 50000 and four ticks reach 150000. The top is raised to a tick, but the bottom stays at
// the value: -45000 lies below its first tick at -40000.
INSTANTIATE_TEST_SUITE_P(
    Ranges, MoneyAxes,
    testing::Values(
        AxisCase{"amount_on_a_tick", 0, 100000, 6, 20000, 0, 100000, 0, 6},
        AxisCase{"a_rise_above_the_amount_gets_the_next_tick", 0, 117250.5, 7, 20000, 0, 120000, 0, 7},
        AxisCase{"too_few_ticks_for_twenty_thousands", 0, 117250.5, 6, 50000, 0, 150000, 0, 4},
        AxisCase{"a_dip_below_zero_ends_at_the_dip", -3170.25, 117250.5, 7, 20000, -3170.25, 120000, 0, 7},
        AxisCase{"a_deep_dip_gets_its_ticks", -45000, 100000, 9, 20000, -45000, 100000, -2, 8},
        AxisCase{"all_below_zero", -100000, 0, 6, 20000, -100000, 0, -5, 6},
        AxisCase{"cents", 0, 0.3, 4, 0.1, 0, 0.3, 0, 4},
        AxisCase{"never_below_a_cent", 0, 0.02, 10, 0.01, 0, 0.02, 0, 3},
        AxisCase{"nothing_at_all_gets_a_dollar", 0, 0, 3, 0.5, 0, 1, 0, 3},
        AxisCase{"not_a_number_gets_a_dollar", NAN, INFINITY, 3, 0.5, 0, 1, 0, 3}),
    [](const testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

TEST(MoneyAxes, always_cover_the_values_with_one_two_or_five_times_a_power_of_ten)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> magnitude(-1.0, 9.0);
    std::uniform_int_distribution<int> ticks(2, 12);
    for (int i = 0; i < 2000; ++i) {
        const double high = std::pow(10.0, magnitude(random));
        // Every third range dips below zero, by 30% of its top.
        const double low = i % 3 == 0 ? -high * 0.3 : 0.0;
        const int maxTicks = ticks(random);
        const MoneyAxis axis = moneyAxisFor(low, high, maxTicks);
        ASSERT_LE(axis.ticks, maxTicks) << low << " to " << high;
        ASSERT_LE(axis.low, low);
        ASSERT_GE(axis.high, high);
        // The top may pass the highest value, but by less than one step.
        ASSERT_LT(axis.high - axis.step, high * (1 + 1e-9)) << "a whole step too high";
        ASSERT_GE(axis.tick(0), axis.low - axis.step * 1e-9);
        ASSERT_LE(axis.tick(0) - axis.step, axis.low) << "a tick left out at the bottom";
        // Divides out the power of ten. Adding 1e-9 keeps a logarithm just under a whole number,
        // say 2.9999999999 for 1000, from flooring to 2 and giving a mantissa of 10.
        const double mantissa = axis.step / std::pow(10.0, std::floor(std::log10(axis.step) + 1e-9));
        ASSERT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                    std::fabs(mantissa - 5) < 1e-9)
            << axis.step;
    }
}

TEST(MoneyTickLabels, show_dollars_and_cents_only_when_the_step_has_cents)
{
    EXPECT_EQ(moneyTickLabel(100000, 20000), "$100000");
    EXPECT_EQ(moneyTickLabel(0, 20000), "$0");
    EXPECT_EQ(moneyTickLabel(-20000, 20000), "-$20000");
    EXPECT_EQ(moneyTickLabel(0.5, 0.1), "$0.50");
    // Rounding noise just below zero must not print a minus sign.
    EXPECT_EQ(moneyTickLabel(-1e-12, 0.1), "$0.00");
}

// The points the reducer keeps of `line`.
std::vector<Point> reduced(const std::vector<Point>& line)
{
    std::vector<Point> out;
    ColumnReducer reducer(out);
    for (const Point& point : line)
        reducer.add(point);
    reducer.finish();
    return out;
}

TEST(ColumnReducer, keeps_a_columns_entry_its_extremes_in_order_and_its_exit)
{
    // 40 is dropped because 10 is lower, and 90 precedes 10 because it was met first.
    EXPECT_EQ(reduced({{3, 50}, {3, 40}, {3, 90}, {3, 10}, {3, 60}}),
              (std::vector<Point>{{3, 50}, {3, 90}, {3, 10}, {3, 60}}));
    EXPECT_EQ(reduced({{3, 50}, {3, 10}, {3, 90}, {3, 60}}),
              (std::vector<Point>{{3, 50}, {3, 10}, {3, 90}, {3, 60}}));
    // A point that is both entry and extreme is kept once.
    EXPECT_EQ(reduced({{3, 10}, {3, 20}, {3, 90}, {4, 90}, {5, 80}}),
              (std::vector<Point>{{3, 10}, {3, 90}, {4, 90}, {5, 80}}));
    EXPECT_TRUE(reduced({}).empty());
}

TEST(ColumnReducer, leaves_a_few_points_a_column_of_many_and_their_whole_range)
{
    std::vector<Point> line;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> y(0, 1000);
    for (int i = 0; i < 31200; ++i)
        line.push_back({i / 60, y(random)});
    const std::vector<Point> out = reduced(line);
    const auto kept = testing_support::columnRangesOf(out);
    EXPECT_EQ(kept.range, testing_support::columnRangesOf(line).range);
    for (const auto& [x, n] : kept.points)
        EXPECT_LE(n, 4) << "column " << x;
    EXPECT_EQ(out.front(), line.front());
    EXPECT_EQ(out.back(), line.back());
}

} // namespace
} // namespace quorvant
