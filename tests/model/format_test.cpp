// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <random>

namespace quorvant {
namespace {

// Holds the number writers of the format module against snprintf, whose text printed returns as
// the reference. Further tests check that decimals read back as the same number, that strings and
// views can be passed to format, and that a comma locale does not change the decimal point.
std::string printed(const char* format, double value)
{
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

TEST(Format, fast_fixed_point_writes_what_printf_writes)
{
    // The fixed seed repeats the same values on each run, so a mismatch can be reproduced.
    std::mt19937_64 random(20261220);
    std::uniform_real_distribution<double> money(-2e6, 2e6);
    // Values where rounding is delicate: 0.125 is an exact half in binary, 2.675 is stored
    // slightly below its decimal text and so prints as 2.67, and -0.0 must keep its minus sign.
    const double specials[] = {0.0, -0.0, 0.005, 0.015, 0.125, 2.675, 1e-9, -8.55, 999999.995, 123456789.125};
    auto check = [](double v) {
        for (int width : {0, 5, 6, 7, 9}) {
            std::string fast;
            appendFixed(fast, v, width, 2);
            char pattern[16];
            std::snprintf(pattern, sizeof pattern, "%%%d.2f", width);
            ASSERT_EQ(fast, printed(pattern, v)) << v << " width " << width;
        }
    };
    for (double v : specials)
        check(v);
    for (int i = 0; i < 20000; ++i) {
        check(money(random));
        check(std::round(money(random) * 100) / 100);
        // Thousandths often end in 5, which puts many of these values next to a rounding boundary
        // for two places.
        check(std::round(money(random) * 1000) / 1000);
    }
}

TEST(Format, fast_integers_write_what_printf_writes)
{
    for (long v : {0L, 5L, 60L, 360L, -3L, 1992L, 32767L, -32768L}) {
        std::string fast;
        appendInteger(fast, v, 3, 2);
        char text[32];
        // Precision 2 asks for at least two digits and width 3 pads with a blank, so 5 becomes "
        // 05".
        std::snprintf(text, sizeof text, "%3.2ld", v);
        EXPECT_EQ(fast, text) << v;
    }
}

TEST(Format, decimal_keeps_two_places_unless_more_are_needed_to_read_back_the_same_number)
{
    const std::pair<double, const char*> cases[] = {
        {5000.0, "5000.00"}, {7.5, "7.50"},        {0.1, "0.10"},     {9999999.99, "9999999.99"},
        {7.125, "7.125"},    {0.005, "0.005"},     {1e-7, "1e-07"},   {-100.0, "-100.00"},
        {0.0, "0.00"},       {100.005, "100.005"}, {1e300, "1e+300"},
    };
    for (const auto& [value, text] : cases) {
        // The leading sign shows that the text is appended and not assigned; it is skipped before
        // the number is read back.
        std::string out = "=";
        appendDecimal(out, value);
        EXPECT_EQ(out, std::string("=") + text) << value;
        EXPECT_EQ(std::stod(out.substr(1)), value) << text;
    }
}

TEST(Format, strings_and_views_pass_through_percent_s)
{
    // The view ends inside a longer literal with no null after it, so reading it as a C string
    // would bring in xyz.
    const std::string_view view = std::string_view("January  xyz").substr(0, 9);
    EXPECT_EQ(format("[%s|%9s]", view, std::string("May")), "[January  |      May]");
}

TEST(Format, formats_write_a_decimal_point_under_a_comma_locale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // A copy is needed because a later setlocale call may overwrite the string that the pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no German locale on this machine";
    const std::string payment = format("$ %7.2f", 896.11);
    const std::string rate = format("%5.2f%%", 10.25);
    // The old locale is put back before the checks, so the rest of the run does not depend on
    // their outcome.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(payment, "$  896.11");
    EXPECT_EQ(rate, "10.25%");
}

} // namespace
} // namespace quorvant
