// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/printed_plan.h"

#include "layouts/printed_listing.h"
#include "model/format.h"
#include "model/plan_listing.h"
#include "model/shown_text.h"

#include <string>

namespace quorvant {
namespace {

// The printout's words, each shown in the language shown.
constexpr ProgramText TitleText = QUORVANT_TEXT("Printout", "\t[ PAYMENT PLAN ]");
constexpr ProgramText EventsHeaderText = QUORVANT_TEXT("Printout", "\tEVENT\tKIND\tFROM\tTO\tAMOUNT OR RATE");
constexpr ProgramText NoEventsText = QUORVANT_TEXT("Printout", "\tNo events: the loan's own payments.");
constexpr ProgramText ColumnHeaderText =
    QUORVANT_TEXT("Printout", "\t\tPRINCIPAL\tEXTRA\tINTEREST\t BALANCE\tPAYMENT #");
constexpr ProgramText EndText = QUORVANT_TEXT("Printout", "\tEnd of Payment Plan");

// The listing's columns: the label at 0.5 inch, the four figures and the
// payment number 1.1 inches apart from 1.6 inches on, and the mark of a rate
// change at 6.6 inches, so that the widest line ends within 7.5 inches.
std::vector<int> columnStops(int dpi)
{
    return {dpi * 5 / 10,  dpi * 16 / 10, dpi * 27 / 10, dpi * 38 / 10,
            dpi * 49 / 10, dpi * 60 / 10, dpi * 66 / 10};
}

// The events' columns: the event's number at 0.5 inch, its kind, its first
// and last payments (each wide enough for "999 (early September 2019)") and
// its amount or rate, whose heading ends within 7.5 inches.
std::vector<int> eventStops(int dpi)
{
    return {dpi * 5 / 10, dpi * 11 / 10, dpi * 245 / 100, dpi * 435 / 100, dpi * 62 / 10};
}

class PlanPrinter {
public:
    PlanPrinter(DrawingSurface& surface, const LoanRecord& loan, const PaymentPlan& plan,
                const PlanSchedule& schedule)
        : m_pages(surface, shown(TitleText), shown(ColumnHeaderText), columnStops(surface.dpiX())),
          m_loan(loan), m_plan(plan), m_schedule(schedule)
    {
    }

    void print()
    {
        m_pages.drawFirstPageHeader(m_loan);
        if (drawEvents() && startListing())
            drawListing();
        m_pages.finish();
    }

private:
    PageWriter& page() { return m_pages.page(); }

    // A line on the page, or on a further page when this one is full; false
    // once the job stopped. A further page that goes on with the events
    // repeats their heading.
    bool drawEventLine(std::string_view line, bool withHeading)
    {
        if (page().lineNumber() > page().linesPerPage() + 1) {
            if (!m_pages.startNewPage(false))
                return false;
            page().setTabStops(eventStops(page().dpiX()));
            if (withHeading)
                page().drawLine(shown(EventsHeaderText));
        }
        page().drawLine(line);
        return true;
    }

    static std::string eventLine(const LoanRecord& loan, int number, const PlanEvent& event)
    {
        std::string line = "\t";
        appendInteger(line, number, 0);
        line += '\t';
        line += shownPlanEventKindName(event.kind);
        line += '\t';
        line += planPaymentText(loan, event.from);
        line += '\t';
        if (planEventHasLastPayment(event.kind))
            line += event.to ? planPaymentText(loan, *event.to) : shown(QUORVANT_TEXT("Printout", "the end"));
        line += '\t';
        line += planEventValueText(event);
        return line;
    }

    // The events in the plan's order, then what the plan does.
    bool drawEvents()
    {
        page().skip(2);
        page().setTabStops(eventStops(page().dpiX()));
        if (!drawEventLine(shown(m_plan.empty() ? NoEventsText : EventsHeaderText), false))
            return false;
        int number = 0;
        for (const PlanEvent& event : m_plan.events)
            if (!drawEventLine(eventLine(m_loan, ++number, event), true))
                return false;
        page().skip(1);
        const PlanSummarySentences summary = planSummarySentences(m_loan, m_schedule);
        return drawEventLine("\t" + summary.payoff, false) && drawEventLine("\t" + summary.interest, false);
    }

    // The column header two lines down, or on the next page when the first
    // year group might not fit below it.
    bool startListing()
    {
        page().skip(2);
        if (page().lineNumber() + 2 > page().linesPerPage() - (m_loan.NumPay + 4))
            return m_pages.startNewPage();
        m_pages.drawColumnHeader();
        return true;
    }

    void drawPaymentLine(const PlanRow& row)
    {
        std::string line;
        appendPrintedLabel(line, m_loan, row.year, row.periodIndex);
        appendFormat(line, "\t %7.2f\t %7.2f\t %7.2f\t %7.2f\t %3.2d", row.principal, row.extra, row.interest,
                     row.balance, row.number);
        appendEventMark(line, row);
        m_pages.drawPayment(line, row.interest);
    }

    void drawListing()
    {
        const std::span<const PlanRow> rows = m_schedule.rows();
        for (const PlanRow& row : rows) {
            drawPaymentLine(row);
            if (&row == &rows.back()) {
                m_pages.closeListing(row.year, shown(EndText));
                return;
            }
            if (row.closesYear) {
                if (!m_pages.closeYear(row.year, m_loan.NumPay))
                    return;
            } else if (!m_pages.keepRoomToClose()) {
                return;
            }
        }
    }

    PrintedListing m_pages;
    const LoanRecord& m_loan;
    const PaymentPlan& m_plan;
    const PlanSchedule& m_schedule;
};

} // namespace

Outcome PrintPaymentPlan(DrawingSurface& surface, LoanRecord& loan, ScheduleTable& table,
                         const PaymentPlan& plan)
{
    PlanSchedule schedule;
    Outcome computed = prepareAndComputePlan(loan, table, plan, schedule);
    if (!computed) {
        surface.abortDocument();
        return computed;
    }
    PlanPrinter(surface, loan, plan, schedule).print();
    return Outcome::success();
}

} // namespace quorvant
