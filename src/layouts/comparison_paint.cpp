// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/comparison_paint.h"

#include "layouts/comparison_texts.h"
#include "layouts/shown_tables.h"
#include "model/comparison.h"
#include "model/format.h"

#include <array>

namespace quorvant {
namespace {

// A dark blue-green: (64, 128, 128) reads at 4.5:1 on white only where a
// glyph covers whole pixels, this at 5.7:1.
constexpr Rgb GridHeadColor{48, 112, 112};

// Mortgage window: columns 65 pixels apart, bars standing on y = 200.
constexpr int ColumnWidth = 65;
constexpr int BaseLine = 200;
constexpr std::array<int, 6> BarHeights = {45, 55, 65, 80, 90, 100};
constexpr int BarWidth = 40;

bool beginPaint(DrawingSurface& surface)
{
    surface.setTransparentBackground();
    return surface.selectFont({pointsToFontHeight(8, surface.dpiY()), FontWeightNormal});
}

// Draws the label and returns where it ends.
int drawLabel(DrawingSurface& surface, int x, int y, std::string_view label)
{
    surface.drawText(x, y, label);
    return x + surface.textWidth(label);
}

} // namespace

void PaintPaymentTable(DrawingSurface& surface, const LoanRecord& loan, FigurePlaces* places)
{
    if (!beginPaint(surface))
        return;
    surface.setTextColor(Black);
    const int x = drawLabel(surface, 5, 10, mortgageAmountLabel());
    surface.drawText(x + 120, 10, paymentsLabel());
    const int x2 = drawLabel(surface, 5, 25, interestRateLabel());
    surface.drawText(x + 120, 25, incrementLabel());

    surface.setTextColor(Blue);
    surface.drawText(5, 45, ratesLabel());

    surface.setTextColor(TextRed);
    surface.drawText(x + 10, 10, format("$ %s", loan.AmountText));
    surface.drawText(x + 190, 10, format("%i", int{paymentCountOf(loan)}));
    surface.drawText(x2 + 10, 25, format("%s%%", loan.IntrateText));
    surface.drawText(x2 + 240, 25, format("$ %i", loan.Increment * IncrementDollars));

    PaymentGridResult grid;
    const Outcome computed = PaymentGrid(loan, grid);
    if (!computed) {
        surface.drawText(75, 60, computed.reason());
        return;
    }
    surface.setTextColor(GridHeadColor);
    for (int j = 0; j < 7; ++j)
        surface.drawText(j * 60 + 75, 45, format("%6.0f", grid.amounts[static_cast<std::size_t>(j)]));
    for (int i = 0; i < 12; ++i)
        surface.drawText(5, i * 15 + 60, format("%5.2f%%", grid.percents[static_cast<std::size_t>(i)]));
    surface.setTextColor(TextRed);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 7; ++j)
            drawFigure(
                surface, places, i, j, j * 60 + 75, i * 15 + 60,
                format("%7.2f", grid.payments[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]));
}

void PaintMortgageTable(DrawingSurface& surface, const LoanRecord& loan, FigurePlaces* places)
{
    if (beginPaint(surface)) {
        surface.setTextColor(Black);
        const int x = drawLabel(surface, 5, 10, mortgageAmountLabel());
        const int x2 = drawLabel(surface, 5, 25, interestRateLabel());
        surface.drawText(5, 80, totalLabel());
        surface.drawText(5, 210, yearsLabel());
        surface.drawText(5, 230, monthlyLabel());

        MortgageComparisonResult rows;
        const Outcome computed = MortgageComparison(loan, rows);
        if (computed) {
            for (int i = 1; i <= 6; ++i) {
                const MortgageRow& row = rows[static_cast<std::size_t>(i - 1)];
                surface.setTextColor(TextRed);
                drawFigure(surface, places, i - 1, MortgageTotalColumn, ColumnWidth * i, 80,
                           format("$%6.0f", row.total));
                surface.setTextColor(Blue);
                drawFigure(surface, places, i - 1, MortgageMonthlyColumn, ColumnWidth * i, 230,
                           format("$%5.2f", row.payment));
            }
        }
        surface.setTextColor(TextRed);
        if (!computed)
            surface.drawText(ColumnWidth, 80, computed.reason());
        surface.drawText(x + 10, 10, format("$ %s", loan.AmountText));
        surface.drawText(x2 + 10, 25, format("%s%%", loan.IntrateText));

        surface.setTextColor(Black);
        for (int i = 1; i <= 6; ++i)
            surface.drawText(ColumnWidth * i + 15, 210,
                             format("%d", MortgageDurations[static_cast<std::size_t>(i - 1)]));
    }
    for (int i = 1; i <= 6; ++i) {
        const std::size_t bar = static_cast<std::size_t>(i - 1);
        surface.drawRectangle(
            {ColumnWidth * i, BaseLine - BarHeights[bar], ColumnWidth * i + BarWidth, BaseLine},
            WindowBarBrushes[bar]);
    }
}

} // namespace quorvant
