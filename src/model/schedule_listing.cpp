#include "model/schedule_listing.h"

#include "model/format.h"

#include <algorithm>

namespace quorvant {

void BuildScheduleListing(const LoanRecord& loan, const ScheduleTable& table, std::string& text)
{
    const YearGroupingParameters grouping = GroupingFor(loan);
    const int last = LastListedPayment(loan);
    text.reserve(text.size() + static_cast<std::size_t>(last) * 56 + 64);

    int periodIndex = grouping.startIndex;
    int year = loan.Year;
    double yearSum = 0.0;
    double totalSum = 0.0;
    for (int k = 1; k <= last; ++k) {
        if (periodIndex == loan.NumPay) {
            periodIndex = 0;
            ++year;
        }
        text.push_back(' ');
        if (loan.NumPay == 1) {
            const std::size_t labelStart = text.size();
            appendInteger(text, year, 0);
            text.append(9 - std::min<std::size_t>(9, text.size() - labelStart), ' ');
        } else {
            text.append(PeriodLabel(loan.NumPay, periodIndex));
        }
        text.append("      \t");

        const PresentedRow row = PresentRow(loan, table, k);
        appendFixed(text, row.principal, row.rule == PresentedRow::Rule::Balloon ? 9 : 7, 2);
        text.append("\t\t");
        appendFixed(text, row.interest, 7, 2);
        text.append("\t\t");
        appendFixed(text, row.balance, 7, 2);
        text.append("\r\n");

        yearSum = static_cast<double>(static_cast<long double>(yearSum) + row.interest);
        totalSum = static_cast<double>(static_cast<long double>(totalSum) + row.interest);
        if (periodIndex == grouping.yearEndIndex) {
            text.append("\r\n\t\t       Interest paid for ");
            appendInteger(text, year, 0);
            text.append(": $ ");
            appendFixed(text, yearSum, 7, 2);
            text.append("\r\n\r\n");
            yearSum = 0.0;
        }
        ++periodIndex;
    }
    text.append("\r\n\t\t       Total Interest Paid: $ ");
    appendFixed(text, totalSum, 7, 2);
}

Outcome ComputeScheduleListing(LoanRecord& loan, ScheduleTable& table, std::string& text)
{
    Outcome prepared = PrepareAndCompute(loan, table);
    if (prepared)
        BuildScheduleListing(loan, table, text);
    return prepared;
}

} // namespace quorvant
