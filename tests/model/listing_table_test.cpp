// The schedule listing as a table: each row is the line of the listing's
// text it names, with the same figures, for loans whose listings are laid
// out differently (years closed or not, a balloon, one payment a year,
// quarters); and its headers.
#include "model/listing_table.h"
#include "model/schedule_listing.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace quorvant {
namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The texts between the tabs of a line, without blanks, the empty ones left out.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        if (std::string bare = withoutBlanks(field); !bare.empty())
            fields.push_back(bare);
    return fields;
}

struct Loan {
    const char* name;
    std::function<void(LoanRecord&)> change;
    int rows;
    const char* firstHeader;
};

std::ostream& operator<<(std::ostream& out, const Loan& loan)
{
    return out << loan.name;
}

class ListingTableTest : public testing::TestWithParam<Loan> {};

TEST_P(ListingTableTest, each_row_is_the_line_of_the_text_it_names)
{
    LoanRecord loan;
    GetParam().change(loan);
    auto table = std::make_unique<ScheduleTable>();
    std::string text;
    ASSERT_TRUE(ComputeScheduleListing(loan, *table, text));
    const ListingTable listing = ScheduleListingTable(loan, *table);
    const std::vector<std::string> lines = linesOf(text);

    ASSERT_EQ(listing.columns, (std::vector<std::string>{"PRINCIPAL", "INTEREST", "BALANCE"}));
    ASSERT_EQ(static_cast<int>(listing.rows.size()), GetParam().rows);
    EXPECT_EQ(listing.rows.front().header, GetParam().firstHeader);
    EXPECT_EQ(listing.rows.back().kind, ListingTable::RowKind::Total);
    EXPECT_EQ(listing.rows.back().line, static_cast<int>(lines.size()) - 1);
    for (const ListingTable::Row& row : listing.rows) {
        ASSERT_GE(row.line, 0);
        ASSERT_LT(row.line, static_cast<int>(lines.size()));
        const std::string& line = lines[static_cast<std::size_t>(row.line)];
        ASSERT_EQ(row.cells.size(), 3u);
        if (row.kind == ListingTable::RowKind::Figures) {
            const std::vector<std::string> fields = fieldsOf(line);
            ASSERT_EQ(fields.size(), 4u) << line;
            EXPECT_EQ(std::vector<std::string>(fields.begin() + 1, fields.end()), row.cells) << line;
            EXPECT_EQ(row.header.rfind(fields[0], 0), 0u) << row.header << " / " << line;
        } else {
            EXPECT_EQ(row.cells[0], "");
            EXPECT_EQ(row.cells[2], "");
            EXPECT_NE(line.find(row.header + (row.kind == ListingTable::RowKind::Total ? ": $ " : ": $")),
                      std::string::npos)
                << line;
            EXPECT_EQ(withoutBlanks(line.substr(line.rfind('$') + 1)), row.cells[1]) << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loans, ListingTableTest,
    testing::Values(Loan{"default", [](LoanRecord&) {}, 391, "January 1992"},
                    Loan{"balloon_after_a_year", [](LoanRecord& loan) { loan.Balloon = 12; }, 14,
                         "January 1992"},
                    Loan{"no_year_closed",
                         [](LoanRecord& loan) {
                             loan.Years = 0;
                             loan.Months = 6;
                         },
                         7, "January 1992"},
                    Loan{"one_payment_a_year",
                         [](LoanRecord& loan) {
                             loan.NumPay = 1;
                             loan.Years = 5;
                         },
                         6, "1992"},
                    Loan{"quarters_from_March",
                         [](LoanRecord& loan) {
                             loan.NumPay = 4;
                             loan.Years = 2;
                             loan.Stmnth = 2;
                         },
                         11, "First 1992"}),
    [](const testing::TestParamInfo<Loan>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvant
