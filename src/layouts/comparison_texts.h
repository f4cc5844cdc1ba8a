// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Labels and brushes the comparison windows and the printed tables share.
#pragma once

#include "layouts/drawing_surface.h"
#include "model/string_table.h"

#include <array>
#include <string>

namespace quorvant {

// The labels, in the language shown.
inline std::string mortgageAmountLabel()
{
    return stringText(StringId::MortgageAmountLabel);
}
inline std::string interestRateLabel()
{
    return stringText(StringId::InterestRateLabel);
}
inline std::string paymentsLabel()
{
    return stringText(StringId::PaymentsLabel);
}
inline std::string ratesLabel()
{
    return stringText(StringId::RatesLabel);
}
inline std::string incrementLabel()
{
    return stringText(StringId::IncrementAmountLabel);
}
inline std::string yearsLabel()
{
    return stringText(StringId::YearsLabel);
}
inline std::string monthlyLabel()
{
    return stringText(StringId::MonthlyLabel);
}
inline std::string totalLabel()
{
    return stringText(StringId::TotalLabel);
}

// The bars of the printed mortgage table, 10 to 35 years.
inline constexpr std::array<Brush, 6> PrintedBarBrushes = {
    Brush{Brush::Style::StockLightGray, {}},      Brush{Brush::Style::StockGray, {}},
    Brush{Brush::Style::StockDarkGray, {}},       Brush{Brush::Style::DiagonalCross, Black},
    Brush{Brush::Style::BackwardDiagonal, Black}, Brush{Brush::Style::ForwardDiagonal, Black},
};

// The bars of the mortgage window, 10 to 35 years.
inline constexpr std::array<Brush, 6> WindowBarBrushes = {
    Brush{Brush::Style::Solid, Red},
    Brush{Brush::Style::Solid, Green},
    Brush{Brush::Style::Solid, Blue},
    Brush{Brush::Style::DiagonalCross, Red},
    Brush{Brush::Style::BackwardDiagonal, Green},
    Brush{Brush::Style::ForwardDiagonal, Blue},
};

} // namespace quorvant
