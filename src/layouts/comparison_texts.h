// Labels and brushes the comparison windows and the printed tables share.
#pragma once

#include "layouts/drawing_surface.h"

#include <array>
#include <string_view>

namespace quorvant {

inline constexpr std::string_view MortgageAmountLabel = "Mortgage Amount:";
inline constexpr std::string_view InterestRateLabel = "Interest Rate:";
inline constexpr std::string_view PaymentsLabel = "Payments:";
inline constexpr std::string_view RatesLabel = "RATES";
inline constexpr std::string_view IncrementLabel = "Increment Amount:";
inline constexpr std::string_view YearsLabel = "Years";
inline constexpr std::string_view MonthlyLabel = "Monthly";
inline constexpr std::string_view TotalLabel = "Total";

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
