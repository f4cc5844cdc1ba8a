// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "formats/parameter_file.h"
#include "formats/spreadsheet_export.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <memory>

namespace quorvant {
namespace {

// The lines of an export; every line, the last included, ends in "\r\n".
std::vector<std::string> exportLines(LoanRecord& loan)
{
    auto table = std::make_unique<ScheduleTable>();
    std::string text;
    const Outcome exported = exportScheduleText(loan, *table, text);
    EXPECT_TRUE(exported.ok()) << exported.reason();
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "bytes after the last line end";
    return lines;
}

struct ExpectedLine {
    int index; // from the end when negative: -1 is the last line
    std::string text;
    bool wholeLine = true; // otherwise the line begins with the text
};

struct ExportCase {
    const char* name;
    std::function<void(LoanRecord&)> change;
    std::size_t lineCount;
    std::vector<ExpectedLine> lines;
};

void PrintTo(const ExportCase& value, std::ostream* out)
{
    *out << value.name;
}

ExpectedLine begins(int index, std::string text)
{
    return {index, std::move(text), false};
}

class Export : public testing::TestWithParam<ExportCase> {};

TEST_P(Export, writes_the_lines_of_the_schedule)
{
    LoanRecord loan;
    GetParam().change(loan);
    const std::vector<std::string> lines = exportLines(loan);
    ASSERT_EQ(lines.size(), GetParam().lineCount);
    for (const ExpectedLine& expected : GetParam().lines) {
        const int at = expected.index >= 0 ? expected.index : static_cast<int>(lines.size()) + expected.index;
        ASSERT_TRUE(at >= 0 && at < static_cast<int>(lines.size())) << expected.index;
        const std::string& line = lines[static_cast<std::size_t>(at)];
        if (expected.wholeLine)
            EXPECT_EQ(line, expected.text) << "line " << at;
        else
            EXPECT_EQ(line.substr(0, expected.text.size()), expected.text) << "line " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Export,
                         testing::Values(ExportCase{"default_loan",
                                                    [](LoanRecord&) {},
                                                    7 + 360 + 30 + 29 + 2,
                                                    {{0, "\" \",\"[ AMORTIZATION SCHEDULE ]\""},
                                                     {1, "\" \",\" \""},
                                                     {2, "\" \""},
                                                     {3, "\"Mortgage\",100000.00,\"Payments\",360"},
                                                     {4, "\"Interest\",10.25,\"Amount\", 896.11"},
                                                     {5, "\"\""},
                                                     {6, "\" \",\"PRINCIPAL\",\"INTEREST\",\"BALANCE\""},
                                                     {7, "\"January  \", 41.94, 854.17,99958.06"},
                                                     begins(18, "\"December \","),
                                                     {19, "\"Interest Paid for 1992\",,10225.74"},
                                                     {20, "\"\""},
                                                     begins(21, "\"January  \","),
                                                     {-4, "\"December \", 880.04,   7.52,   0.00"},
                                                     {-3, "\"Interest Paid for 2021\",,573.20"},
                                                     {-2, "\"Total Interest Paid\",,222591.05"},
                                                     {-1, "\"End of Amortization\""}}},
                                         ExportCase{"description_not_exported",
                                                    [](LoanRecord& loan) { loan.Descsw = SwitchNo; },
                                                    7 + 360 + 30 + 29 + 2 - 1,
                                                    {{1, "\" \""}, begins(2, "\"Mortgage\",")}},
                                         ExportCase{"sixty_payments_show_two_digits",
                                                    [](LoanRecord& loan) { loan.Years = 5; },
                                                    7 + 60 + 5 + 4 + 2,
                                                    {{3, "\"Mortgage\",100000.00,\"Payments\", 60"}}},
                                         ExportCase{"five_payments_show_a_leading_zero",
                                                    [](LoanRecord& loan) {
                                                        loan.Years = 0;
                                                        loan.Months = 5;
                                                    },
                                                    7 + 5 + 4,
                                                    {{3, "\"Mortgage\",100000.00,\"Payments\", 05"}}},
                                         ExportCase{"balloon_payment_ends_the_export",
                                                    [](LoanRecord& loan) { loan.Balloon = 120; },
                                                    7 + 120 + 10 + 9 + 2,
                                                    {{-4, "\"December \",91400.49, 780.72,   0.00"},
                                                     {-3, "\"Interest Paid for 2001\",,9431.32"},
                                                     {-2, "\"Total Interest Paid\",,98818.30"},
                                                     {-1, "\"End of Amortization\""}}},
                                         ExportCase{"balloon_beyond_the_last_payment_is_ignored",
                                                    [](LoanRecord& loan) { loan.Balloon = 361; },
                                                    7 + 360 + 30 + 29 + 2,
                                                    {{-4, "\"December \", 880.04,   7.52,   0.00"}}},
                                         ExportCase{"twelve_month_loan_closes_its_year_then_totals",
                                                    [](LoanRecord& loan) { loan.Years = 1; },
                                                    7 + 12 + 4,
                                                    {begins(18, "\"December \","),
                                                     begins(19, "\"Interest Paid for 1992\",,"),
                                                     {20, "\"\""},
                                                     begins(21, "\"Total Interest Paid\",,"),
                                                     {22, "\"End of Amortization\""}}},
                                         ExportCase{"loan_ending_before_its_first_year_end",
                                                    [](LoanRecord& loan) {
                                                        loan.Years = 0;
                                                        loan.Months = 3;
                                                    },
                                                    7 + 3 + 4,
                                                    {begins(9, "\"March    \","),
                                                     begins(10, "\"Interest Paid for 1992\",,"),
                                                     {11, "\"\""},
                                                     begins(12, "\"Total Interest Paid\",,"),
                                                     {13, "\"End of Amortization\""}}},
                                         ExportCase{"year_from_july_to_june",
                                                    [](LoanRecord& loan) {
                                                        loan.Stmnth = 6;
                                                        loan.Enmnth = 5;
                                                    },
                                                    7 + 360 + 30 + 29 + 2,
                                                    {begins(7, "\"July     \","),
                                                     begins(12, "\"December \","),
                                                     begins(13, "\"January  \","),
                                                     begins(18, "\"June     \","),
                                                     begins(19, "\"Interest Paid for 1993\",,"),
                                                     {20, "\"\""},
                                                     begins(21, "\"July     \","),
                                                     begins(33, "\"Interest Paid for 1994\",,"),
                                                     begins(-4, "\"June     \","),
                                                     begins(-3, "\"Interest Paid for 2022\",,")}},
                                         ExportCase{"year_ending_in_january",
                                                    [](LoanRecord& loan) {
                                                        loan.Years = 1;
                                                        loan.Enmnth = 0;
                                                    },
                                                    7 + 12 + 3 + 2,
                                                    {begins(7, "\"January  \","),
                                                     begins(8, "\"Interest Paid for 1992\",,"),
                                                     {9, "\"\""},
                                                     begins(10, "\"February \","),
                                                     begins(20, "\"December \","),
                                                     begins(21, "\"Interest Paid for 1993\",,"),
                                                     begins(22, "\"Total Interest Paid\",,")}},
                                         ExportCase{"quarters_from_may",
                                                    [](LoanRecord& loan) {
                                                        loan.NumPay = 4;
                                                        loan.Stmnth = 4;
                                                    },
                                                    7 + 120 + 60 + 1 + 2,
                                                    {begins(7, "\"Second   \","),
                                                     begins(8, "\"Third    \","),
                                                     begins(9, "\"Fourth   \","),
                                                     begins(10, "\"Interest Paid for 1992\",,"),
                                                     {11, "\"\""},
                                                     begins(12, "\"First    \","),
                                                     begins(-4, "\"First    \","),
                                                     begins(-3, "\"Interest Paid for 2022\",,"),
                                                     begins(-2, "\"Total Interest Paid\",,")}},
                                         ExportCase{"half_months",
                                                    [](LoanRecord& loan) {
                                                        loan.NumPay = 24;
                                                        loan.Years = 1;
                                                    },
                                                    7 + 24 + 4,
                                                    {begins(7, "\"January  \","),
                                                     begins(8, "\"January  \","),
                                                     begins(9, "\"February \","),
                                                     begins(31, "\"Interest Paid for 1992\",,"),
                                                     {32, "\"\""}}},
                                         ExportCase{"one_payment_a_year_for_three_years",
                                                    [](LoanRecord& loan) {
                                                        loan.NumPay = 1;
                                                        loan.Years = 3;
                                                    },
                                                    7 + 3 + 4,
                                                    {begins(7, "\"1992\","),
                                                     begins(8, "\"1993\","),
                                                     begins(9, "\"1994\","),
                                                     begins(10, "\"Interest Paid for 1994\",,"),
                                                     {11, "\"\""},
                                                     begins(12, "\"Total Interest Paid\",,"),
                                                     {13, "\"End of Amortization\""}}},
                                         ExportCase{"rule_of_78",
                                                    [](LoanRecord& loan) {
                                                        loan.setAmountText("10000.00");
                                                        loan.setIntrateText("12");
                                                        loan.Years = 5;
                                                        loan.Intsw = RuleOf78;
                                                    },
                                                    7 + 60 + 5 + 4 + 2,
                                                    {{3, "\"Mortgage\", 10000.00,\"Payments\", 60"},
                                                     {4, "\"Interest\",12.00,\"Amount\", 222.45"},
                                                     {7, "\"January  \",112.71, 109.74,9887.29"},
                                                     {-2, "\"Total Interest Paid\",,3346.90"}}},
                                         ExportCase{"double_quotes_in_the_description_are_doubled",
                                                    [](LoanRecord& loan) {
                                                        loan.Description = "Cottage \"by the lake\"";
                                                    },
                                                    7 + 360 + 30 + 29 + 2,
                                                    {{1, "\" \",\"Cottage \"\"by the lake\"\"\""}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Export, refused_loan_gives_the_reason_and_no_text)
{
    LoanRecord loan;
    loan.setIntrateText("0");
    auto table = std::make_unique<ScheduleTable>();
    std::string text = "kept";
    const Outcome exported = exportScheduleText(loan, *table, text);
    EXPECT_FALSE(exported.ok());
    EXPECT_NE(exported.reason().find("interest rate"), std::string::npos) << exported.reason();
    EXPECT_EQ(text, "kept");
}

TEST(Export, exporting_changes_no_input_field)
{
    LoanRecord loan;
    loan.Balloon = 120;
    const std::string before = parameterFileText(loan);
    exportLines(loan);
    EXPECT_EQ(parameterFileText(loan), before);
}

} // namespace
} // namespace quorvant
