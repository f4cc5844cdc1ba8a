// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/printed_listing.h"

#include "layouts/finish_document.h"
#include "model/format.h"
#include "model/schedule.h"
#include "model/shown_text.h"
#include "model/string_table.h"

#include <string>

namespace quorvant {
namespace {

// Lines the listing's closing takes after its last payment line: a blank, the
// year line, a blank, the total, a blank and the end line.
constexpr int ClosingLines = 6;

} // namespace

void appendPrintedLabel(std::string& line, const LoanRecord& loan, int year, int periodIndex)
{
    if (loan.NumPay == 1)
        appendFormat(line, "\t%4.4d", year);
    else
        appendFormat(line, "\t%s", shownPeriodLabel(loan.NumPay, periodIndex));
}

PrintedListing::PrintedListing(DrawingSurface& surface, std::string_view title, std::string_view columnHeader,
                               std::vector<int> columnStops)
    : m_page(surface), m_title(title), m_columnHeader(columnHeader),
      m_columnStops(std::move(columnStops)), m_titleFont{pointsToFontHeight(14, m_page.dpiY()),
                                                         FontWeightBold},
      m_bodyFont{pointsToFontHeight(10, m_page.dpiY()), FontWeightNormal}
{
}

void PrintedListing::drawTitle()
{
    m_page.setLineNumber(1);
    m_page.setCentredStop(m_title);
    m_page.drawLine(m_title);
}

void PrintedListing::drawColumnHeader()
{
    m_page.setTabStops(m_columnStops);
    m_page.drawInPlace(m_columnHeader);
    m_page.skip(2);
}

void PrintedListing::drawFirstPageHeader(const LoanRecord& loan)
{
    const int dpi = m_page.dpiX();
    m_page.selectFont(m_titleFont);
    drawTitle();
    m_page.setLineNumber(3);
    m_page.selectFont(m_bodyFont);
    if (loan.Descsw == SwitchYes) {
        m_page.skip(1);
        const std::string line = format("\t%s", loan.Description);
        m_page.setCentredStop(line);
        m_page.drawLine(line);
    }
    if (loan.Bfsw == SwitchYes) {
        m_page.skip(2);
        m_page.setTabStops({dpi * 5 / 10, dpi * 2, dpi * 45 / 10, dpi * 5});
        m_page.drawLine(format("\t%s\t%s\t%s\t%s", shown(QUORVANT_TEXT("Printout", "Prepared for:")),
                               loan.Fname, shown(QUORVANT_TEXT("Printout", "by:")), loan.Bname));
        m_page.drawLine(format("\t\t%s\t\t%s", loan.Fadd, loan.Badd));
        m_page.drawLine(format("\t\t%s\t\t%s", loan.Fcity, loan.Bcity));
    }
    m_page.skip(2);
    m_page.setTabStops({dpi * 5 / 10, dpi * 45 / 10, dpi * 45 / 10, dpi * 5});
    m_page.drawLine(
        format("\t%s\t%s", shownFormat(QUORVANT_TEXT("Printout", "Mortgage Amount: $%9.2f"), loan.Amount),
               shownFormat(QUORVANT_TEXT("Printout", "Payments: %3.2d"), int{loan.PaymentCount})));
    m_page.drawLine(
        format("\t%s\t%s", shownFormat(QUORVANT_TEXT("Printout", "Interest Rate: %5.2f%%"), loan.Intrate),
               shownFormat(QUORVANT_TEXT("Printout", "Payment Amount: $%7.2f"), loan.PaymentAmount)));
    if (loan.Balloon != 0)
        m_page.drawLine("\t" +
                        shownFormat(QUORVANT_TEXT("Printout", "Balloon Payment: %3.2d"), int{loan.Balloon}));
}

bool PrintedListing::startNewPage(bool withColumnHeader)
{
    m_page.setLineNumber(1);
    m_lastNewFrame = m_page.surface().endPage();
    if (m_lastNewFrame < 0 || m_page.surface().printAborted())
        return false;
    m_page.selectFont(m_titleFont);
    drawTitle();
    m_page.setLineNumber(3);
    m_page.selectFont(m_bodyFont);
    m_page.skip(1);
    if (withColumnHeader)
        drawColumnHeader();
    return true;
}

void PrintedListing::drawPayment(std::string_view line, double interest)
{
    m_page.drawLine(line);
    m_yearSum = addToSum(m_yearSum, interest);
    m_totalSum = addToSum(m_totalSum, interest);
}

void PrintedListing::drawYearLine(int year)
{
    m_page.skip(1);
    m_page.drawLine(format(stringText(StringId::YearInterestLine).c_str(), year, m_yearSum));
    m_page.skip(1);
}

bool PrintedListing::closeYear(int year, int numPay)
{
    drawYearLine(year);
    m_yearSum = 0.0;
    m_lastClosedYear = year;
    // Room for a whole group and its closing lines, so no page starts inside
    // a year group that fits on a page.
    return m_page.lineNumber() <= m_page.linesPerPage() - (numPay + 4) || startNewPage();
}

bool PrintedListing::keepRoomToClose()
{
    // A group too long for the rest of the page (a listing of annual
    // payments is one group) goes on on the next page once the next payment
    // could no longer be followed by the listing's closing lines down to
    // line LinesPerPage + 1, the lowest line closeYear ever fills. A group
    // closeYear admitted reaches its year end first, so it is never split.
    return m_page.lineNumber() <= m_page.linesPerPage() + 1 - ClosingLines || startNewPage();
}

void PrintedListing::closeListing(int year, std::string_view endLine)
{
    drawYearLine(m_lastClosedYear ? *m_lastClosedYear + 1 : year);
    m_page.drawLine(format(stringText(StringId::TotalInterestLine).c_str(), m_totalSum));
    m_page.skip(1);
    m_page.drawLine(endLine);
}

void PrintedListing::finish()
{
    FinishDocument(m_page.surface(), m_lastNewFrame);
}

} // namespace quorvant
