// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What the printed schedule and the printed payment plan share: the title on
// line 1 of every page, the first page's loan lines (the description and the
// parties when the loan asks for them, and the summary), the column header,
// and the listing's pages: each year group closed by its interest, a new
// page after a year line when the next group might not fit (or within a
// group too long for the page), each further page with the title and the
// column header and the listing from line 6, and the listing closed by the
// last group's interest, the total and the end line.
#pragma once

#include "layouts/page_writer.h"
#include "model/loan_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvant {

// Appends the label that starts a payment's printed line: a tab, then the
// period's name padded as the listing pads it ("\t%s" with shownPeriodLabel), or
// the year with four digits for one payment a year ("\t%4.4d").
void appendPrintedLabel(std::string& line, const LoanRecord& loan, int year, int periodIndex);

class PrintedListing {
public:
    // `title` and `columnHeader` are lines with their tabs; the column
    // header and every line of the listing are drawn with `columnStops`.
    PrintedListing(DrawingSurface& surface, std::string_view title, std::string_view columnHeader,
                   std::vector<int> columnStops);

    PageWriter& page() { return m_page; }

    // The title on line 1, then in the body font from line 3 the loan's
    // description, parties and summary lines. What the caller adds to the
    // first page follows; then drawColumnHeader.
    void drawFirstPageHeader(const LoanRecord& loan);
    // Sets the column stops, draws the header and leaves a blank line.
    void drawColumnHeader();

    // A line of the listing for one payment, with its interest.
    void drawPayment(std::string_view line, double interest);
    // After a payment that closes its year (not the listing's last): the
    // year's line, and a new page when the next group might not fit.
    // `numPay` is the loan's payments a year. False once the job stopped.
    bool closeYear(int year, int numPay);
    // After any other payment but the last: a new page once the listing's
    // closing lines would no longer fit below the next payment. False once
    // the job stopped.
    bool keepRoomToClose();
    // After the last payment: the year line of its group, the total and
    // `endLine`. The group's year is `year`, the last payment's calendar
    // year, while no year has been closed; after that the year in which the
    // group's year end falls, the one after the last year closed, also for
    // the payments after the last year end.
    void closeListing(int year, std::string_view endLine);
    // Ends the page and starts the next with the title, and the column
    // header unless the listing has not begun; what follows goes on at line
    // 6 (line 4 without the header). False when the job was cancelled or
    // stopped: nothing more is drawn.
    bool startNewPage(bool withColumnHeader = true);
    // Ends the document (FinishDocument).
    void finish();

private:
    void drawTitle();
    void drawYearLine(int year);

    PageWriter m_page;
    std::string m_title;
    std::string m_columnHeader;
    std::vector<int> m_columnStops;
    FontRequest m_titleFont;
    FontRequest m_bodyFont;
    int m_lastNewFrame = 0;
    double m_yearSum = 0.0;
    double m_totalSum = 0.0;
    std::optional<int> m_lastClosedYear;
};

} // namespace quorvant
