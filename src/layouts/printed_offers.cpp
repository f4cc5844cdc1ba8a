// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/printed_offers.h"

#include "layouts/finish_document.h"
#include "layouts/page_writer.h"
#include "model/fixed_point.h"
#include "model/format.h"
#include "model/offer_table.h"
#include "model/schedule_rows.h"
#include "model/shown_text.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace quorvant {
namespace {

// The printout's words, each shown in the language shown.
constexpr ProgramText TitleText = QUORVANT_TEXT("Printout", "\t[ LOAN OFFERS ]");
constexpr ProgramText PaymentsHeaderText =
    QUORVANT_TEXT("Printout", "\t\tPRINCIPAL\tINTEREST\tINSURANCE\t BALANCE\tPAYMENT #");
constexpr std::size_t OffersPerTable = 4;
// An offer's section begins on a page with room for its two lines, a
// blank, the column header, a blank and a payment.
constexpr int SectionHeadLines = 6;
// Where a further page goes on: the title on line 1, a blank, and line 4.
constexpr int FirstLineBelowTitle = 4;

// The facts: the label at 0.5 inch, the figure at 3 inches.
std::vector<int> factStops(int dpi)
{
    return {dpi * 5 / 10, dpi * 3};
}

// The offers side by side: the row's label at 0.5 inch, an offer's figures
// every 1.2 inches from 2.9 inches, so that four end within 7.5 inches.
std::vector<int> tableStops(int dpi)
{
    return {dpi * 5 / 10, dpi * 29 / 10, dpi * 41 / 10, dpi * 53 / 10, dpi * 65 / 10};
}

// The payments: the period and its year at 0.5 inch, the four figures and
// the payment number 1.1 inches apart from 1.7 inches on, clear of the
// longest period ("September 1995").
std::vector<int> paymentStops(int dpi)
{
    return {dpi * 5 / 10, dpi * 17 / 10, dpi * 28 / 10, dpi * 39 / 10, dpi * 50 / 10, dpi * 61 / 10};
}

// Cents as "%7.2f" writes them: padded with blanks to seven characters.
void appendCents(std::string& line, long long cents)
{
    const std::string figure = unitsText(cents, 2);
    if (figure.size() < 7)
        line.append(7 - figure.size(), ' ');
    line += figure;
}

class OffersPrinter {
public:
    OffersPrinter(DrawingSurface& surface, const OfferComparison& comparison)
        : m_page(surface),
          m_comparison(comparison), m_titleFont{pointsToFontHeight(14, m_page.dpiY()), FontWeightBold},
          m_bodyFont{pointsToFontHeight(10, m_page.dpiY()), FontWeightNormal}
    {
    }

    void print()
    {
        if (drawFirstPageHead() && drawTables() && drawInsuranceEnds())
            for (const OfferResult& result : m_comparison.results())
                if (!drawPayments(result))
                    break;
        FinishDocument(m_page.surface(), m_lastNewFrame);
    }

private:
    void drawTitle()
    {
        m_page.selectFont(m_titleFont);
        m_page.setLineNumber(1);
        const std::string title = shown(TitleText);
        m_page.setCentredStop(title);
        m_page.drawLine(title);
        m_page.setLineNumber(3);
        m_page.selectFont(m_bodyFont);
    }

    void drawPaymentsHeader()
    {
        m_page.setTabStops(paymentStops(m_page.dpiX()));
        m_page.drawLine(shown(PaymentsHeaderText));
        m_page.skip(1);
    }

    // Ends the page and starts the next with the title; while an offer's
    // payments go on, the offer they belong to and their column header
    // follow it. False once the job was cancelled or stopped.
    bool startNewPage()
    {
        m_lastNewFrame = m_page.surface().endPage();
        if (m_lastNewFrame < 0 || m_page.surface().printAborted())
            return false;
        drawTitle();
        m_page.skip(1);
        if (m_paymentsOf) {
            m_page.setTabStops(factStops(m_page.dpiX()));
            m_page.drawLine(
                "\t" + shownFormat(QUORVANT_TEXT("Printout", "%s, continued"), offerTitle(*m_paymentsOf)));
            m_page.skip(1);
            drawPaymentsHeader();
        }
        return true;
    }

    // Room on this page for `lines` more lines, or a new page when they
    // would fit on one (below its title); false once the job stopped.
    bool keepTogether(int lines)
    {
        const int freshPageLines = m_page.linesPerPage() - FirstLineBelowTitle + 1;
        if (m_page.lineNumber() + lines - 1 <= m_page.linesPerPage() || lines > freshPageLines)
            return true;
        return startNewPage();
    }

    // A line, on a new page when this one is full; false once the job stopped.
    bool drawLine(std::string_view line)
    {
        if (m_page.lineNumber() > m_page.linesPerPage() && !startNewPage())
            return false;
        m_page.drawLine(line);
        return true;
    }

    bool drawFirstPageHead()
    {
        drawTitle();
        const LoanRecord& loan = m_comparison.loan();
        if (loan.Descsw == SwitchYes) {
            m_page.skip(1);
            const std::string line = "\t" + loan.Description;
            m_page.setCentredStop(line);
            m_page.drawLine(line);
        }
        m_page.skip(2);
        m_page.setTabStops(factStops(m_page.dpiX()));
        for (const OfferFact& fact : offerFacts(m_comparison))
            if (!drawLine("\t" + fact.label + ":\t" + fact.text))
                return false;
        return true;
    }

    // The offers side by side, four to a table; each table on one page.
    bool drawTables()
    {
        const std::vector<OfferTableRow> rows = offerTableRows(m_comparison);
        const std::span<const OfferResult> results = m_comparison.results();
        for (std::size_t first = 0; first < results.size(); first += OffersPerTable) {
            const std::size_t last = std::min(results.size(), first + OffersPerTable);
            m_page.skip(2);
            if (!keepTogether(static_cast<int>(rows.size()) + 1))
                return false;
            m_page.setTabStops(tableStops(m_page.dpiX()));
            std::string header = "\t";
            for (std::size_t i = first; i < last; ++i)
                header += "\t" + offerTitle(results[i].number);
            if (!drawLine(header))
                return false;
            for (const OfferTableRow& row : rows) {
                std::string line = "\t" + row.label;
                for (std::size_t i = first; i < last; ++i)
                    line += "\t" + row.cells[i];
                if (!drawLine(line))
                    return false;
            }
        }
        return true;
    }

    bool drawInsuranceEnds()
    {
        m_page.skip(1);
        m_page.setTabStops(factStops(m_page.dpiX()));
        for (const OfferResult& result : m_comparison.results())
            if (!drawLine("\t" + offerTitle(result.number) + ": " +
                          (result.insuranceEnds
                               ? shownFormat(QUORVANT_TEXT("Printout", "mortgage insurance %s"),
                                             insuranceEndText(m_comparison.loan(), result))
                               : shown(QUORVANT_TEXT("Printout", "no mortgage insurance")))))
                return false;
        return true;
    }

    // An offer's terms, its payments through the horizon and their totals.
    bool drawPayments(const OfferResult& result)
    {
        const LoanRecord& loan = m_comparison.loan();
        const OfferTerms& terms = result.terms;
        m_page.skip(2);
        if (!keepTogether(SectionHeadLines))
            return false;
        m_page.setTabStops(factStops(m_page.dpiX()));
        if (!drawLine("\t" + offerTitle(result.number) + ": " +
                      shownFormat(QUORVANT_TEXT("Printout",
                                                "%s%% for %d years and %d months, points %s (%s), fees %s"),
                                  terms.rateText, int{terms.years}, int{terms.months},
                                  unitsText(terms.points, 3), unitsText(result.pointsAmount, 2),
                                  unitsText(terms.fees, 2))) ||
            !drawLine(
                "\t" +
                (result.insuranceEnds
                     ? shownFormat(QUORVANT_TEXT("Printout", "Mortgage insurance %s a payment, %s"),
                                   unitsText(result.insurancePerPayment, 2), insuranceEndText(loan, result))
                     : shown(QUORVANT_TEXT("Printout", "No mortgage insurance")))))
            return false;
        m_page.skip(1);
        m_paymentsOf = result.number;
        if (m_page.lineNumber() + 2 > m_page.linesPerPage()) {
            // The header comes with the next page.
            if (!startNewPage())
                return false;
        } else {
            drawPaymentsHeader();
        }
        for (int k = 0; k < result.horizonPayments; ++k) {
            const OfferPayment& payment = result.payments[static_cast<std::size_t>(k)];
            // The period with its year: the payments stand in no year groups.
            std::string line = "\t";
            appendPeriodAndYear(line, loan, payment.year, payment.periodIndex);
            for (const long long figure :
                 {payment.principal, payment.interest, payment.insurance, payment.balance}) {
                line += "\t ";
                appendCents(line, figure);
            }
            appendFormat(line, "\t %3.2d", payment.number);
            if (!drawLine(line))
                return false;
        }
        m_paymentsOf.reset();
        m_page.skip(1);
        m_page.setTabStops(factStops(m_page.dpiX()));
        const int horizon = m_comparison.shared().horizon;
        return drawLine(
            "\t" + shownFormat(horizon == 1
                                   ? QUORVANT_TEXT("Printout", "In %d year: %d payments, total paid %s, "
                                                               "principal paid off %s")
                                   : QUORVANT_TEXT("Printout", "In %d years: %d payments, total paid %s, "
                                                               "principal paid off %s"),
                               horizon, result.horizonPayments, unitsText(result.horizonTotalPaid, 2),
                               unitsText(result.horizonPrincipalPaid, 2)));
    }

    PageWriter m_page;
    const OfferComparison& m_comparison;
    FontRequest m_titleFont;
    FontRequest m_bodyFont;
    int m_lastNewFrame = 0;
    // The offer whose payments are being listed.
    std::optional<int> m_paymentsOf;
};

} // namespace

void PrintOfferComparison(DrawingSurface& surface, const OfferComparison& comparison)
{
    OffersPrinter(surface, comparison).print();
}

Outcome PrintLoanOffers(DrawingSurface& surface, const LoanRecord& loan, const LoanOffers& offers)
{
    const auto comparison = std::make_unique<OfferComparison>();
    const std::vector<OfferTerms> terms = offersOf(loan, offers);
    Outcome computed = comparison->compute(loan, offers.shared, terms);
    if (!computed) {
        surface.abortDocument();
        return computed;
    }
    PrintOfferComparison(surface, *comparison);
    return Outcome::success();
}

} // namespace quorvant
