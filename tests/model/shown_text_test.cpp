// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/shown_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quorvant {
namespace {

// A translator with a few translations of its own.
std::map<std::string, std::string>& translations()
{
    static std::map<std::string, std::string> texts;
    return texts;
}

std::string lookedUp(const char* context, const char* english)
{
    const auto found = translations().find(std::string(context) + "|" + english);
    return found == translations().end() ? std::string() : found->second;
}

class ShownText : public ::testing::Test {
protected:
    void SetUp() override { setTextTranslator(lookedUp); }
    void TearDown() override
    {
        setTextTranslator(nullptr);
        translations().clear();
    }
};

TEST_F(ShownText, is_english_without_a_translator_and_where_the_translator_has_no_text)
{
    translations()["Schedule|End of Amortization"] = "Ende des Tilgungsplans";
    EXPECT_EQ(shown(QUORVANT_TEXT("Schedule", "Total Interest Paid")), "Total Interest Paid");
    EXPECT_EQ(shown(QUORVANT_TEXT("Chart", "End of Amortization")), "End of Amortization");
    EXPECT_EQ(shown(QUORVANT_TEXT("Schedule", "End of Amortization")), "Ende des Tilgungsplans");
    setTextTranslator(nullptr);
    EXPECT_EQ(shown(QUORVANT_TEXT("Schedule", "End of Amortization")), "End of Amortization");
}

// A translated template keeps the program's figures: the same conversions
// in the same order, or the English template is used.
TEST_F(ShownText, a_template_keeps_the_conversions_of_the_english_or_is_shown_in_english)
{
    const struct {
        const char* name;
        const char* translation;
        const char* filled;
    } rows[] = {
        {"kept", "\tGezahlte Zinsen %d: $ %6.2f", "\tGezahlte Zinsen 1995: $ 1234.50"},
        {"width changed", "\tGezahlte Zinsen %d: $ %7.2f", "\tInterest Paid for 1995: $ 1234.50"},
        {"order changed", "\t$ %6.2f Zinsen %d", "\tInterest Paid for 1995: $ 1234.50"},
        {"one left out", "\tGezahlte Zinsen %d", "\tInterest Paid for 1995: $ 1234.50"},
        {"one added", "\tGezahlte Zinsen %d: $ %6.2f %s", "\tInterest Paid for 1995: $ 1234.50"},
        {"a per cent sign instead of a conversion", "\tZinsen %d: $ %%6.2f",
         "\tInterest Paid for 1995: $ 1234.50"},
    };
    for (const auto& row : rows) {
        translations()["Schedule|\tInterest Paid for %d: $ %6.2f"] = row.translation;
        EXPECT_EQ(shownFormat(QUORVANT_TEXT("Schedule", "\tInterest Paid for %d: $ %6.2f"), 1995, 1234.5),
                  row.filled)
            << row.name;
    }
}

TEST_F(ShownText, a_text_without_conversions_takes_none_in_its_translation)
{
    translations()["Offers|Rate"] = "Zins %s";
    EXPECT_EQ(shown(QUORVANT_TEXT("Offers", "Rate")), "Rate");
    translations()["Offers|Rate"] = "Zinssatz";
    EXPECT_EQ(shown(QUORVANT_TEXT("Offers", "Rate")), "Zinssatz");
    EXPECT_TRUE(keepsConversions("5%% of %s", "5%% von %s"));
    EXPECT_FALSE(keepsConversions("5%% of %s", "5 %s"));
}

} // namespace
} // namespace quorvant
