// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/printed_tables.h"

#include "layouts/comparison_texts.h"
#include "layouts/finish_document.h"
#include "layouts/page_writer.h"
#include "model/comparison.h"
#include "model/format.h"
#include "model/shown_text.h"

#include <array>
#include <string>

namespace quorvant {
namespace {

struct TableFonts {
    explicit TableFonts(int dpiY)
        : title{pointsToFontHeight(14, dpiY), FontWeightBold},
          text{pointsToFontHeight(12, dpiY), FontWeightNormal}, heading{text.height, FontWeightBold}
    {
    }
    FontRequest title;
    FontRequest text;
    FontRequest heading; // drawn on the text font's line height
};

std::vector<int> loanStops(int dpi)
{
    return {dpi * 5 / 10, dpi * 2, dpi * 4, dpi * 5};
}

// 0.3 inch, then every inch from 1 to 7.
std::vector<int> tableStops(int dpi)
{
    std::vector<int> stops{dpi * 3 / 10};
    for (int inch = 1; inch <= 7; ++inch)
        stops.push_back(dpi * inch);
    return stops;
}

void drawTitle(PageWriter& page, const TableFonts& fonts, std::string_view title)
{
    page.selectFont(fonts.title);
    page.setLineNumber(1);
    const std::string line = format("\t%s", title);
    page.setCentredStop(line);
    page.drawLine(line);
    page.selectFont(fonts.text);
    page.setLineNumber(4);
    page.setTabStops(loanStops(page.dpiX()));
}

} // namespace

Outcome PrintPaymentTable(DrawingSurface& surface, const LoanRecord& loan)
{
    PaymentGridResult grid;
    Outcome computed = PaymentGrid(loan, grid);
    if (!computed) {
        surface.abortDocument();
        return computed;
    }
    PageWriter page(surface);
    const TableFonts fonts(page.dpiY());
    drawTitle(page, fonts, shown(QUORVANT_TEXT("Printout", "PAYMENT TABLE")));
    page.drawInPlace(format("\t%s\t$ %s\t%s\t%i", mortgageAmountLabel(), loan.AmountText, paymentsLabel(),
                            int{paymentCountOf(loan)}));
    page.skip(1);
    page.drawInPlace(format("\t%s\t%s%%\t%s\t$ %i", interestRateLabel(), loan.IntrateText, incrementLabel(),
                            loan.Increment * IncrementDollars));

    page.setTabStops(tableStops(page.dpiX()));
    page.selectFont(fonts.heading, false);
    page.skip(3);
    std::string heading = format("\t%s", ratesLabel());
    for (const double amount : grid.amounts)
        appendFormat(heading, "\t%6.0f", amount);
    page.drawInPlace(heading);

    page.skip(2);
    page.selectFont(fonts.text);
    for (std::size_t i = 0; i < grid.percents.size(); ++i) {
        std::string row = format("\t%5.2f", grid.percents[i]);
        for (const double payment : grid.payments[i])
            appendFormat(row, "\t%7.2f", payment);
        page.drawLine(row);
    }
    FinishDocument(surface, 0);
    return Outcome::success();
}

Outcome PrintMortgageTable(DrawingSurface& surface, const LoanRecord& loan)
{
    MortgageComparisonResult rows;
    Outcome computed = MortgageComparison(loan, rows);
    if (!computed) {
        surface.abortDocument();
        return computed;
    }
    PageWriter page(surface);
    const TableFonts fonts(page.dpiY());
    drawTitle(page, fonts, shown(QUORVANT_TEXT("Printout", "MORTGAGE TABLE")));
    page.drawInPlace(format("\t%s\t$ %s", mortgageAmountLabel(), loan.AmountText));
    page.skip(1);
    page.drawInPlace(format("\t%s\t%s%%", interestRateLabel(), loan.IntrateText));

    const std::vector<int> stops = tableStops(page.dpiX());
    page.setTabStops(stops);
    page.selectFont(fonts.heading, false);
    page.skip(3);
    std::string totals = format("\t%s", totalLabel());
    std::string payments = format("\t%s", monthlyLabel());
    for (const MortgageRow& row : rows) {
        appendFormat(totals, "\t$%6.0f", row.total);
        appendFormat(payments, "\t$%5.2f", row.payment);
    }
    page.drawInPlace(totals);

    page.skip(1);
    const int dpi = page.dpiX();
    const int top = page.lineNumber();
    const int height = page.lineHeight();
    for (int i = 1; i <= 6; ++i) {
        const int stop = stops[static_cast<std::size_t>(i)];
        surface.drawRectangle(
            {stop + dpi / 10, (top + 7 - i) * height, stop + dpi * 6 / 10, (top + 8) * height},
            PrintedBarBrushes[static_cast<std::size_t>(i - 1)]);
    }

    page.skip(9);
    page.selectFont(fonts.text);
    page.drawInPlace(format("\t%s\t     %s\t     %s\t     %s\t     %s\t     %s\t     %s", yearsLabel(), "10",
                            "15", "20", "25", "30", "35"));
    page.skip(2);
    page.drawInPlace(payments);
    FinishDocument(surface, 0);
    return Outcome::success();
}

} // namespace quorvant
