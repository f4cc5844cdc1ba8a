#include "model/loan_record.h"
#include "model/text_values.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace quorvant {
namespace {

struct DecimalCase {
    const char* text;
    double value;
};

class Decimal : public testing::TestWithParam<DecimalCase> {};

TEST_P(Decimal, converts_as_far_as_the_text_is_a_number)
{
    EXPECT_EQ(decimalValue(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(TextValues, Decimal,
                         testing::Values(DecimalCase{"100000.00", 100000.0}, DecimalCase{"1e5", 100000.0},
                                         DecimalCase{"  10.25", 10.25}, DecimalCase{"-7.5x", -7.5},
                                         DecimalCase{"+3", 3.0}, DecimalCase{"1,000", 1.0},
                                         DecimalCase{".5", 0.5}, DecimalCase{"5.", 5.0},
                                         DecimalCase{"2e", 2.0}, DecimalCase{"2e+", 2.0},
                                         DecimalCase{"abc", 0.0}, DecimalCase{"", 0.0}, DecimalCase{".", 0.0},
                                         DecimalCase{"-", 0.0}, DecimalCase{"nan", 0.0},
                                         DecimalCase{"inf", 0.0}, DecimalCase{"1e-999", 0.0}));

TEST(TextValues, a_decimal_number_read_whole_has_nothing_before_or_after_it)
{
    for (const char* text : {"5000", "5000.00", "-7.5", "+3", ".5", "5.", "1e5", "1E-3", "2.5e+2"})
        EXPECT_TRUE(isDecimalNumber(text)) << text;
    for (const char* text :
         {"", " 5", "5 ", "1,000", "5x", ".", "-", "2e", "2e+", "nan", "inf", "0x10", "--5"})
        EXPECT_FALSE(isDecimalNumber(text)) << text;
}

TEST(TextValues, huge_exponents_overflow_to_infinity)
{
    EXPECT_TRUE(std::isinf(decimalValue("1e999")));
}

TEST(TextValues, decimal_conversion_ignores_the_process_locale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no German locale on this machine";
    EXPECT_EQ(decimalValue("10.25"), 10.25);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(TextValues, unsigned_fields_take_leading_digits_up_to_65535)
{
    EXPECT_EQ(unsignedFieldValue("  40"), 40u);
    EXPECT_EQ(unsignedFieldValue("12abc"), 12u);
    EXPECT_EQ(unsignedFieldValue("65535"), 65535u);
    EXPECT_EQ(unsignedFieldValue("65536"), 0u);
    EXPECT_EQ(unsignedFieldValue("-3"), 0u);
    EXPECT_EQ(unsignedFieldValue(""), 0u);
}

TEST(TextValues, profile_integers_keep_sixteen_bits_as_a_short_does)
{
    EXPECT_EQ(profileIntValue("1993"), 1993);
    EXPECT_EQ(profileIntValue(" 12"), 12);
    EXPECT_EQ(profileIntValue("abc"), 0);
    EXPECT_EQ(profileIntValue("-5"), 0);
    EXPECT_EQ(profileIntValue("40000"), -25536);
    EXPECT_EQ(profileIntValue("65536"), 0);
    EXPECT_EQ(profileIntValue("99999999999999999999"), -1);
}

TEST(LoanRecordTexts, amount_and_rate_keep_their_text_cut_to_the_field)
{
    LoanRecord loan;
    loan.setAmountText("1234567890123");
    EXPECT_EQ(loan.AmountText, "123456789");
    EXPECT_EQ(loan.Amount, 123456789.0);
    loan.setIntrateText("10.255");
    EXPECT_EQ(loan.IntrateText, "10.25");
    EXPECT_EQ(loan.Intrate, 10.25);
}

} // namespace
} // namespace quorvant
