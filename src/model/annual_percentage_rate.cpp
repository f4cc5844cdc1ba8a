// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "model/annual_percentage_rate.h"

#include "model/fixed_point.h"
#include "model/shown_text.h"

#include <array>
#include <cfloat>
#include <cmath>

namespace quorvant {
namespace {

using Extended = long double;

constexpr std::array UnitPeriodsPerYear = {1, 2, 4, 6, 12, 13, 24, 26, 52};

// The unit-period rate beyond which no rate is sought: a million times the
// advance a unit period, far past any credit, and small enough that the
// rate in thousandths of a percent stays a long long.
constexpr Extended HighestUnitRate = 1048576.0L;
// Bisection halves the bracket until it holds no long double between its
// ends, which takes some 64 steps below the bracket's first width; this is
// only a bound.
constexpr int MostBisections = 512;
// The rounding of one long double operation.
constexpr Extended Unit = LDBL_EPSILON / 2;

// The equation's value at one rate, and a bound on its rounding error.
struct Evaluation {
    Extended value = 0;
    Extended bound = 0;
};

class Equation {
public:
    Equation(long long financed, std::span<const long long> payments, const FirstPeriod& first)
        : m_financed(static_cast<Extended>(financed)), m_payments(payments), m_whole(first.whole),
          m_fraction(static_cast<Extended>(first.numerator) / first.denominator)
    {
    }

    // The present value of the payments at unit-period rate i, less the
    // amount financed: positive below the root, negative above it.
    Evaluation at(Extended i) const
    {
        const Extended v = 1 / (1 + i);
        // Horner's rule from the last payment, which keeps the error within
        // a few roundings a payment of the sum of the terms' magnitudes.
        Extended sum = 0;
        Extended magnitude = 0;
        for (auto payment = m_payments.rbegin(); payment != m_payments.rend(); ++payment) {
            sum = sum * v + static_cast<Extended>(*payment);
            magnitude = magnitude * v + std::fabs(static_cast<Extended>(*payment));
        }
        const Extended discount = std::pow(v, static_cast<Extended>(m_whole)) / (1 + m_fraction * i);
        const auto operations = static_cast<Extended>(m_payments.size()) + static_cast<Extended>(m_whole) + 8;
        return {sum * discount - m_financed,
                4 * operations * Unit * magnitude * discount + Unit * m_financed};
    }

private:
    Extended m_financed;
    std::span<const long long> m_payments;
    long m_whole;
    Extended m_fraction;
};

Outcome checkStream(long long financed, std::span<const long long> payments, int perYear,
                    const FirstPeriod& first, long long& total)
{
    if (financed <= 0)
        return Outcome::refused(
            shownFormat(QUORVANT_TEXT("Apr", "The amount financed is %s; it must be above 0.00."),
                        unitsText(financed, 2)));
    if (payments.empty())
        return Outcome::refused(shown(QUORVANT_TEXT("Apr", "There are no payments.")));
    if (!isUnitPeriodsPerYear(perYear))
        return Outcome::refused(shownFormat(
            QUORVANT_TEXT("Apr", "%d unit periods a year: it must be 1, 2, 4, 6, 12, 13, 24, 26 or 52."),
            perYear));
    if (first.whole < 0 || first.denominator < 1 || first.numerator < 0 ||
        first.numerator >= first.denominator)
        return Outcome::refused(
            shown(QUORVANT_TEXT("Apr", "The first period must be a whole number of unit "
                                       "periods and a fraction D/U of one, D from 0 to U - 1.")));
    if (first.whole == 0 && first.numerator == 0)
        return Outcome::refused(
            shown(QUORVANT_TEXT("Apr", "The first payment falls at the advance; it must come after it.")));
    total = 0;
    for (const long long payment : payments)
        if (__builtin_add_overflow(total, payment, &total))
            return Outcome::refused(shown(
                QUORVANT_TEXT("Apr", "The payments add up to more than the rate can be computed for.")));
    if (total < financed)
        return Outcome::refused(
            shownFormat(QUORVANT_TEXT("Apr", "The payments add up to %s, less than the amount "
                                             "financed, %s: no rate at or above 0%% repays it."),
                        unitsText(total, 2), unitsText(financed, 2)));
    return Outcome::success();
}

} // namespace

bool isUnitPeriodsPerYear(int perYear)
{
    for (const int choice : UnitPeriodsPerYear)
        if (choice == perYear)
            return true;
    return false;
}

Outcome solveAnnualPercentageRate(long long financed, std::span<const long long> payments, int perYear,
                                  const FirstPeriod& first, AnnualPercentageRate& rate)
{
    long long total = 0;
    if (Outcome checked = checkStream(financed, payments, perYear, first, total); !checked)
        return checked;
    rate = {};
    if (total == financed)
        return Outcome::success();

    const Equation equation(financed, payments, first);
    // A bracket [low, high] with the root inside: the value falls as the
    // rate rises, from the payments' excess over the amount at rate 0.
    Extended low = 0;
    Extended high = 1;
    while (equation.at(high).value >= 0) {
        low = high;
        high *= 2;
        if (high > HighestUnitRate)
            return Outcome::refused(shown(QUORVANT_TEXT("Apr", "The rate is too large to compute.")));
    }
    for (int step = 0; step < MostBisections; ++step) {
        const Extended middle = low + (high - low) / 2;
        if (middle <= low || middle >= high)
            break;
        if (equation.at(middle).value >= 0)
            low = middle;
        else
            high = middle;
    }

    // The figure, then its confirmation: the root lies at or above the
    // halfway rate below it and below the one above it. The halfway rates
    // in halves of a thousandth of a percent: 2k + 1 is k.5 thousandths.
    const Extended halvesPerUnitRate = 200000.0L * perYear;
    const auto atOrAbove = [&](long long halves) {
        const Evaluation halfway = equation.at(static_cast<Extended>(halves) / halvesPerUnitRate);
        return halfway.value >= -halfway.bound;
    };
    long long thousandths = std::llround(low * 100 * perYear * 1000);
    for (;;) {
        if (thousandths > 0 && !atOrAbove(2 * thousandths - 1))
            --thousandths;
        else if (atOrAbove(2 * thousandths + 1))
            ++thousandths;
        else
            break;
    }
    rate.thousandths = thousandths;
    rate.unitRate = low;
    return Outcome::success();
}

std::string thousandthsText(long long thousandths)
{
    return unitsText(thousandths, 3);
}

} // namespace quorvant
