// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/printed_schedule.h"

#include "layouts/printed_listing.h"
#include "model/format.h"
#include "model/schedule_rows.h"
#include "model/string_table.h"

#include <string>

namespace quorvant {
namespace {

std::vector<int> columnStops(int dpi)
{
    return {dpi * 5 / 10, dpi * 2, dpi * 35 / 10, dpi * 5, dpi * 65 / 10};
}

class SchedulePrinter {
public:
    SchedulePrinter(DrawingSurface& surface, const LoanRecord& loan, const ScheduleTable& table)
        : m_pages(surface, stringText(StringId::ScheduleTitle), stringText(StringId::ScheduleColumnHeader),
                  columnStops(surface.dpiX())),
          m_loan(loan), m_table(table)
    {
    }

    void print()
    {
        m_pages.drawFirstPageHeader(m_loan);
        m_pages.page().skip(2);
        m_pages.drawColumnHeader();
        drawListing();
        m_pages.finish();
    }

private:
    void drawPaymentLine(int k, int periodIndex, int year)
    {
        std::string line;
        appendPrintedLabel(line, m_loan, year, periodIndex);
        const PresentedRow row = presentRow(m_loan, m_table, k);
        appendFormat(line, "\t %7.2f\t %7.2f\t %7.2f\t %3.2d", row.principal, row.interest, row.balance, k);
        m_pages.drawPayment(line, row.interest);
    }

    void drawListing()
    {
        const int last = lastListedPayment(m_loan);
        ListingCalendar calendar(m_loan);
        for (int k = 1; k <= last; ++k, calendar.next()) {
            drawPaymentLine(k, calendar.periodIndex(), calendar.year());
            if (k == last) {
                m_pages.closeListing(calendar.year(), stringText(StringId::EndOfSchedule));
                return;
            }
            if (calendar.closesYear()) {
                if (!m_pages.closeYear(calendar.year(), m_loan.NumPay))
                    return;
            } else if (!m_pages.keepRoomToClose()) {
                return;
            }
        }
    }

    PrintedListing m_pages;
    const LoanRecord& m_loan;
    const ScheduleTable& m_table;
};

} // namespace

Outcome PrintSchedule(DrawingSurface& surface, LoanRecord& loan, ScheduleTable& table)
{
    Outcome prepared = prepareAndCompute(loan, table);
    if (!prepared) {
        surface.abortDocument();
        return prepared;
    }
    SchedulePrinter(surface, loan, table).print();
    return Outcome::success();
}

} // namespace quorvant
