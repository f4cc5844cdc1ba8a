// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/blanks.h"

#include <gtest/gtest.h>

namespace quorvant {
namespace {

// Runs trimBlanks and trimBlanksAndReturns over the same texts, each with its own expected result,
// so that a carriage return at an end shows where the two differ.
struct TrimCase {
    const char* text;
    const char* withoutBlanks;           // trimBlanks: spaces and tabs
    const char* withoutBlanksAndReturns; // trimBlanksAndReturns: carriage returns too
};

class Trim : public testing::TestWithParam<TrimCase> {};

TEST_P(Trim, takes_the_blanks_off_both_ends_and_only_the_returns_its_name_says)
{
    EXPECT_EQ(trimBlanks(GetParam().text), GetParam().withoutBlanks);
    EXPECT_EQ(trimBlanksAndReturns(GetParam().text), GetParam().withoutBlanksAndReturns);
}

// In the third text the outer returns stop trimBlanks at once, so even the blanks behind them
// stay. Blanks between letters are kept by both, and a text of blanks alone comes out empty.
INSTANTIATE_TEST_SUITE_P(Blanks, Trim,
                         testing::Values(TrimCase{" \tYears\t ", "Years", "Years"},
                                         TrimCase{"Years\r", "Years\r", "Years"},
                                         TrimCase{"\r [General] \r", "\r [General] \r", "[General]"},
                                         TrimCase{" a \t b ", "a \t b", "a \t b"},
                                         TrimCase{" \t\r ", "\r", ""}, TrimCase{"", "", ""}));

} // namespace
} // namespace quorvant
