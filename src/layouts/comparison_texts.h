// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Labels and brushes the comparison windows and the printed tables share.
#pragma once

#include "layouts/drawing_surface.h"
#include "model/string_table.h"

#include <array>
#include <string_view>

namespace quorvant {

inline const std::string_view MortgageAmountLabel = stringText(StringId::MortgageAmountLabel);
inline const std::string_view InterestRateLabel = stringText(StringId::InterestRateLabel);
inline const std::string_view PaymentsLabel = stringText(StringId::PaymentsLabel);
inline const std::string_view RatesLabel = stringText(StringId::RatesLabel);
inline const std::string_view IncrementLabel = stringText(StringId::IncrementAmountLabel);
inline const std::string_view YearsLabel = stringText(StringId::YearsLabel);
inline const std::string_view MonthlyLabel = stringText(StringId::MonthlyLabel);
inline const std::string_view TotalLabel = stringText(StringId::TotalLabel);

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
