// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "layouts/balance_chart.h"

#include "layouts/comparison_texts.h"
#include "layouts/finish_document.h"
#include "layouts/page_writer.h"
#include "layouts/shown_tables.h"
#include "model/format.h"
#include "model/plan_listing.h"
#include "model/shown_text.h"
#include "platform/worker_threads.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

namespace quorvant {
namespace {

// Apart in greyscale too: a dark solid line, a dashed one, light solid bars
// and hatched ones.
constexpr Rgb BalanceColor{0, 0, 160};
constexpr Rgb WhatIfColor{0, 112, 0};
constexpr Rgb PlanColor{208, 96, 0};
constexpr Rgb GridColor{176, 176, 176};
constexpr Brush PrincipalBrush{Brush::Style::Solid, {176, 196, 222}};
constexpr Brush InterestBrush{Brush::Style::BackwardDiagonal, {192, 0, 0}};

// The chart's words, each shown in the language shown.
constexpr ProgramText TitleText = QUORVANT_TEXT("Chart", "\t[ BALANCE CHART ]");
constexpr ProgramText BalanceLabel = QUORVANT_TEXT("Chart", "Balance");
constexpr ProgramText PlanLabel = QUORVANT_TEXT("Chart", "With plan");
constexpr ProgramText WhatIfOfAnotherLoanText =
    QUORVANT_TEXT("Chart", "Additional Payments: the what-if belongs to another schedule window");
constexpr ProgramText PrincipalLabel = QUORVANT_TEXT("Chart", "Principal");
constexpr ProgramText InterestLabel = QUORVANT_TEXT("Chart", "Interest");
constexpr ProgramText PaymentAmountLabel = QUORVANT_TEXT("Chart", "Payment Amount:");
constexpr ProgramText TotalInterestLabel = QUORVANT_TEXT("Chart", "Total Interest Paid:");
constexpr ProgramText LastPaymentLabel = QUORVANT_TEXT("Chart", "Last Payment:");
constexpr ProgramText BalloonLabel = QUORVANT_TEXT("Chart", "Balloon Payment:");

// Window: figures from (5, 10), a line every 15 pixels, as in the comparison
// windows.
constexpr int WindowMargin = 5;
constexpr int WindowFirstLine = 10;
constexpr int WindowLineStep = 15;
// The window's PRINT button: 12 x 12 pixels at y 10, 8 pixels in from the
// right edge; the figures keep 4 pixels from it.
constexpr int PrintButtonTop = 10;
constexpr int PrintButtonSize = 12;
constexpr int PrintButtonRightGap = 8;
constexpr int PrintButtonClearance = 4;

// Pen widths and small distances grow with the device: one pixel on a screen.
int unitOf(const DrawingSurface& surface)
{
    return std::max(1, (surface.dpiX() + 48) / 96);
}

int lineHeightOf(const DrawingSurface& surface)
{
    const FontMetrics metrics = surface.fontMetrics();
    return std::max(1, metrics.height + metrics.externalLeading);
}

int charWidthOf(const DrawingSurface& surface)
{
    return std::max(1, surface.fontMetrics().averageCharWidth);
}

std::string dateText(const PaymentDate& date)
{
    return format("%s %d", shownMonthName(date.month), date.year);
}

// "last payment in 2011", or "not paid off within 360 payments".
std::string endingText(const ChartLine& line, int paymentCount)
{
    if (line.paidOff)
        return shownFormat(QUORVANT_TEXT("Chart", "last payment in %d"), line.lastPaymentDate.year);
    return shownFormat(QUORVANT_TEXT("Chart", "not paid off within %d payments"), paymentCount);
}

std::string whatIfText(const ChartWhatIf& whatIf, int paymentCount)
{
    return shownFormat(QUORVANT_TEXT("Chart", "%s at $ %.2f a payment: %s, interest saved $ %.2f"),
                       shown(BalanceLabel), whatIf.largerPayment, endingText(whatIf.line, paymentCount),
                       whatIf.line.interestSaved);
}

// "130 payments sooner, interest saved $ 94396.47", or "... interest
// $ 2275.24 more": the plan's summary's words.
std::string planSavingText(const BalanceChart& chart)
{
    const PlanTotals& totals = chart.planSchedule().totals();
    std::string text;
    appendPlanTiming(text, totals);
    std::string saving;
    appendPlanSaving(saving, totals);
    return shownFormat(QUORVANT_TEXT("Chart", "%s, interest %s"), text, saving);
}

std::string planText(const BalanceChart& chart)
{
    if (const auto& plan = chart.plan())
        return format("%s: %s, %s", shown(PlanLabel), endingText(*plan, chart.loan().PaymentCount),
                      planSavingText(chart));
    return shownFormat(QUORVANT_TEXT("Chart", "%s: not drawn. %s"), shown(PlanLabel),
                       chart.planOutcome().reason());
}

// The loan's figures as rows of labels and values; a refused loan has only
// the values its inputs give.
struct Figure {
    std::string label;
    std::string value;
};
using FigureRows = std::vector<std::vector<Figure>>;

FigureRows figureRows(const BalanceChart& chart)
{
    const LoanRecord& loan = chart.loan();
    const bool computed = chart.outcome().ok();
    const auto when = [computed](std::string value) { return computed ? std::move(value) : std::string(); };
    FigureRows rows = {
        {{mortgageAmountLabel(), format("$ %s", loan.AmountText)},
         {paymentsLabel(), format("%d", int{paymentCountOf(loan)})},
         {shown(PaymentAmountLabel), when(format("$ %.2f", loan.PaymentAmount))}},
        {{interestRateLabel(), format("%s%%", loan.IntrateText)},
         {shown(TotalInterestLabel), when(format("$ %.2f", chart.listedInterest()))},
         {shown(LastPaymentLabel), when(dateText(chart.lastPaymentDate()))}},
    };
    if (computed && chart.lastPayment() == loan.Balloon)
        rows.push_back({{shown(BalloonLabel), format("%d", int{loan.Balloon})}});
    return rows;
}

// Where each column's labels and values start, from `left`: a label column
// as wide as its widest label and a blank, a value column as wide as its
// widest value and three blanks.
std::vector<int> figureStops(const DrawingSurface& surface, const FigureRows& rows, int left)
{
    const int blank = charWidthOf(surface);
    std::vector<int> stops;
    int x = left;
    for (std::size_t column = 0;; ++column) {
        int labelWidth = -1;
        int valueWidth = 0;
        for (const auto& row : rows) {
            if (column >= row.size())
                continue;
            labelWidth = std::max(labelWidth, surface.textWidth(row[column].label));
            valueWidth = std::max(valueWidth, surface.textWidth(row[column].value));
        }
        if (labelWidth < 0)
            return stops;
        stops.push_back(x);
        x += labelWidth + blank;
        stops.push_back(x);
        x += valueWidth + 3 * blank;
    }
}

struct LegendEntry {
    enum class Sample { None, Line, DashedLine, PlanLine, PrincipalBar, InterestBar };
    Sample sample = Sample::Line;
    std::string text;
    std::vector<std::string> lines{}; // the text as drawn, wrapped to the legend's width
    int x = 0;
    int row = 0;
};

// Room for an entry's sample and the blank after it.
int sampleRoomOf(const LegendEntry& entry, int blank)
{
    return entry.sample == LegendEntry::Sample::None ? 0 : 4 * blank;
}

// `text` in lines of at most `width`, broken at blanks; an amount keeps its
// "$ " and a word wider than `width` has a line of its own.
std::vector<std::string> wrapped(const DrawingSurface& surface, std::string_view text, int width)
{
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(' ', start);
        if (end != std::string_view::npos && text.substr(start, end - start) == "$")
            end = text.find(' ', end + 1);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::string> lines;
    for (std::string& word : words) {
        if (!lines.empty() && surface.textWidth(lines.back() + ' ' + word) <= width)
            lines.back() += ' ' + word;
        else
            lines.push_back(std::move(word));
    }
    return lines;
}

// The entries placed left to right from `left`, a new row when the next one
// would pass `right`; an entry wider than the whole legend wraps onto rows
// of its own.
std::vector<LegendEntry> legendFor(const BalanceChart& chart, const DrawingSurface& surface, int left,
                                   int right)
{
    std::vector<LegendEntry> entries = {
        {LegendEntry::Sample::Line, shown(BalanceLabel)},
        {LegendEntry::Sample::PrincipalBar, shown(PrincipalLabel)},
        {LegendEntry::Sample::InterestBar, shown(InterestLabel)},
    };
    if (chart.whatIf())
        entries.push_back(
            {LegendEntry::Sample::DashedLine, whatIfText(*chart.whatIf(), chart.loan().PaymentCount)});
    else if (chart.whatIfOfAnotherLoan())
        entries.push_back({LegendEntry::Sample::None, shown(WhatIfOfAnotherLoanText)});
    if (chart.plan())
        entries.push_back({LegendEntry::Sample::PlanLine, planText(chart)});
    else if (!chart.planOutcome())
        entries.push_back({LegendEntry::Sample::None, planText(chart)});
    const int blank = charWidthOf(surface);
    int x = left;
    int row = 0;
    for (LegendEntry& entry : entries) {
        const int sampleRoom = sampleRoomOf(entry, blank);
        entry.lines = wrapped(surface, entry.text, right - left - sampleRoom);
        int width = 0;
        for (const std::string& line : entry.lines)
            width = std::max(width, sampleRoom + surface.textWidth(line));
        if (x > left && x + width > right) {
            x = left;
            ++row;
        }
        entry.x = x;
        entry.row = row;
        if (entry.lines.size() > 1) {
            // The next entry starts on the row below the last line.
            row += static_cast<int>(entry.lines.size()) - 1;
            x = right;
        } else {
            x += width + 3 * blank;
        }
    }
    return entries;
}

int legendRows(const std::vector<LegendEntry>& entries)
{
    int rows = 0;
    for (const LegendEntry& entry : entries)
        rows = std::max(rows, entry.row + static_cast<int>(entry.lines.size()));
    return rows;
}

Pen balancePen(int unit)
{
    return {Pen::Style::Solid, 2 * unit, BalanceColor};
}

Pen whatIfPen(int unit)
{
    return {Pen::Style::Dashed, 2 * unit, WhatIfColor};
}

Pen planPen(int unit)
{
    return {Pen::Style::Dotted, 3 * unit, PlanColor};
}

// The pen of a line sample: the balance line's, the what-if's or the plan's.
Pen linePenOf(LegendEntry::Sample sample, int unit)
{
    if (sample == LegendEntry::Sample::DashedLine)
        return whatIfPen(unit);
    if (sample == LegendEntry::Sample::PlanLine)
        return planPen(unit);
    return balancePen(unit);
}

void drawLegend(DrawingSurface& surface, const std::vector<LegendEntry>& entries, int top)
{
    const int unit = unitOf(surface);
    const int height = lineHeightOf(surface);
    const int blank = charWidthOf(surface);
    const int sample = 3 * blank;
    surface.setTextColor(Black);
    for (const LegendEntry& entry : entries) {
        const int y = top + entry.row * height;
        const int middle = y + height / 2;
        switch (entry.sample) {
        case LegendEntry::Sample::None:
            break;
        case LegendEntry::Sample::Line:
        case LegendEntry::Sample::DashedLine:
        case LegendEntry::Sample::PlanLine:
            surface.drawLine({entry.x, middle}, {entry.x + sample, middle}, linePenOf(entry.sample, unit));
            break;
        case LegendEntry::Sample::PrincipalBar:
            surface.drawRectangle({entry.x, y + height / 4, entry.x + sample, y + height - height / 4},
                                  PrincipalBrush);
            break;
        case LegendEntry::Sample::InterestBar:
            surface.drawRectangle({entry.x, y + height / 4, entry.x + sample, y + height - height / 4},
                                  InterestBrush);
            break;
        }
        const int textX = entry.x + sampleRoomOf(entry, blank);
        for (std::size_t line = 0; line < entry.lines.size(); ++line)
            surface.drawText(textX, y + static_cast<int>(line) * height, entry.lines[line]);
    }
}

std::string yearText(int year)
{
    return format("%d", year);
}

bool multipleOf(int year, int step)
{
    return ((year % step) + step) % step == 0;
}

// The smallest of 1, 2, 5, 10, 20, 50... years between labels at which the
// labels of the years it picks stay apart; widths.of(g) is the width of year
// g's label.
template <typename Widths>
int yearLabelStep(const DrawingSurface& surface, const std::vector<ListedYear>& years,
                  const std::vector<int>& centres, Widths& widths)
{
    const int gap = charWidthOf(surface);
    for (int power = 1;; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            const int step = factor * power;
            int previousRight = INT_MIN / 2;
            bool apart = true;
            for (std::size_t g = 0; g < years.size() && apart; ++g) {
                if (!multipleOf(years[g].year, step))
                    continue;
                const int width = widths.of(g);
                const int left = centres[g] - width / 2;
                apart = left >= previousRight + gap;
                previousRight = left + width;
            }
            if (apart || step > 100000)
                return step;
        }
    }
}

constexpr long double powerOfTwo(int exponent)
{
    long double power = 1.0L;
    for (; exponent > 0; --exponent)
        power *= 2;
    return power;
}

// Added to a value of less than 2^52 and taken away again, it rounds the
// value to the nearest whole number (the even one at a half): the sum has no
// bits below the units.
constexpr long double WholeShift = powerOfTwo(std::numeric_limits<long double>::digits - 1);

// std::lround of `value` (halves away from zero) without the library's call,
// which the lines' many points would make the dearest part of their drawing.
// Nor does it convert a long double to an integer, which on x87 switches the
// rounding mode there and back, a stall in the loop over the points.
long long roundedHalfAway(long double value)
{
    constexpr long double Limit = 0x1p52L;
    if (!(value > -Limit && value < Limit))
        return std::llround(value);
    const bool negative = value < 0.0L;
    const long double nearest =
        negative ? (value - WholeShift) + WholeShift : (value + WholeShift) - WholeShift;
    const long double rest = value - nearest; // exact, from -0.5 to 0.5
    // Whole and below 2^52, it is a double exactly.
    const auto whole = static_cast<long long>(static_cast<double>(nearest));
    if (!negative && rest == 0.5L)
        return whole + 1;
    if (negative && rest == -0.5L)
        return whole - 1;
    return whole;
}

// The column of the chart's table (BalanceChartRows) that shows `column`;
// -1 where the table has none.
int tableColumnOf(const BalanceChartLines& chart, ChartColumn column)
{
    const std::vector<ChartColumn> columns = BalanceChartColumns(chart);
    const auto found = std::find(columns.begin(), columns.end(), column);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

// A point of a line drawn with `pen`: the square the pen covers there.
Rect placeOfPoint(Point point, const Pen& pen)
{
    const int left = point.x - pen.width / 2;
    const int top = point.y - pen.width / 2;
    return {left, top, left + pen.width, top + pen.width};
}

} // namespace

int ChartFrame::xOf(int k) const
{
    // k × width / span to the nearest pixel, halves away from zero, in
    // whole numbers.
    const long long scaled = 2LL * k * (plot.right - plot.left);
    const long long divisor = 2LL * span;
    const long long pixels = scaled >= 0 ? (scaled + span) / divisor : -((span - scaled) / divisor);
    return plot.left + static_cast<int>(pixels);
}

int ChartFrame::yOf(double value) const
{
    const long double height = plot.bottom - plot.top;
    return plot.bottom -
           static_cast<int>(roundedHalfAway((value - axis.low) * height / (axis.high - axis.low)));
}

// The widths of the year labels, each measured when first asked for: a
// drawing measures only the labels it may show.
class BalanceChart::YearLabelWidths {
public:
    YearLabelWidths(const DrawingSurface& surface, const std::vector<ListedYear>& years)
        : m_surface(surface), m_years(years), m_widths(years.size(), -1)
    {
    }

    int of(std::size_t g)
    {
        if (m_widths[g] < 0)
            m_widths[g] = m_surface.textWidth(yearText(m_years[g].year));
        return m_widths[g];
    }

private:
    const DrawingSurface& m_surface;
    const std::vector<ListedYear>& m_years;
    std::vector<int> m_widths;
};

// Lines of this many balances or more are reduced to their points in this
// many parts at once.
constexpr std::size_t PointsReducedInParts = 8192;
constexpr std::size_t ReducedParts = 4;

// What a drawing worked out of the lines on its frame: each line's points,
// a few a pixel column, as drawn. The frame decides them all.
struct BalanceChart::Drawn {
    std::uint64_t generation = 0;
    ChartFrame frame;
    std::vector<Point> balance;
    std::vector<Point> plan;
    std::vector<Point> whatIf;
    std::vector<std::vector<Point>> parts; // of a long line, reduced side by side
};

BalanceChart::BalanceChart() = default;

BalanceChart::~BalanceChart() = default;

ChartFrame BalanceChart::frameFor(DrawingSurface& surface, const Rect& area, int legendHeight,
                                  YearLabelWidths& labelWidths) const
{
    const int unit = unitOf(surface);
    const int lineHeight = lineHeightOf(surface);
    const int tick = 3 * unit;
    ChartFrame frame;
    frame.span = std::max(1, lastPayment());
    // Room above for half the top label, below for the year labels and the legend.
    const int top = area.top + lineHeight / 2 + unit;
    const int bottom = area.bottom - legendHeight - lineHeight - tick - 2 * unit;
    const MoneyAxis axis = moneyAxisFor(lowest(), highest(), (bottom - top) / (3 * lineHeight) + 1);
    frame.axis = axis;
    int labelWidth = 0;
    for (int i = 0; i < axis.ticks; ++i)
        labelWidth = std::max(labelWidth, surface.textWidth(moneyTickLabel(axis.tick(i), axis.step)));
    const int lastLabel = years().empty() ? 0 : labelWidths.of(years().size() - 1);
    frame.plot = {area.left + labelWidth + tick + unit, top, area.right - lastLabel / 2 - unit, bottom};
    if (!frame.hasPlot())
        frame.plot = {};
    return frame;
}

ChartFrame BalanceChart::draw(DrawingSurface& surface, const Rect& area, const FontRequest& font,
                              FigurePlaces* places) const
{
    if (!outcome() || !surface.selectFont(font))
        return {};
    const std::vector<LegendEntry> legend = legendFor(*this, surface, area.left, area.right);
    const int legendHeight = legendRows(legend) * lineHeightOf(surface);
    YearLabelWidths labelWidths(surface, years());
    const ChartFrame frame = frameFor(surface, area, legendHeight, labelWidths);
    if (!frame.hasPlot())
        return frame;
    drawMoneyTicks(surface, frame);
    const std::vector<int> centres = drawBars(surface, frame, places);
    drawAxes(surface, frame);
    drawYearLabels(surface, frame, centres, labelWidths);
    drawBalanceLines(surface, frame, places);
    drawLegend(surface, legend, area.bottom - legendHeight);
    return frame;
}

void BalanceChart::drawMoneyTicks(DrawingSurface& surface, const ChartFrame& frame) const
{
    // A tick and its label at each step, with a dotted line across the plot
    // at each but zero.
    const int unit = unitOf(surface);
    const int textHeight = surface.fontMetrics().height;
    const int tick = 3 * unit;
    const Rect& plot = frame.plot;
    const int zero = frame.yOf(0.0);
    surface.setTextColor(Black);
    const MoneyAxis& axis = frame.axis;
    for (int i = 0; i < axis.ticks; ++i) {
        const double value = axis.tick(i);
        const int y = frame.yOf(value);
        if (y != zero)
            surface.drawLine({plot.left, y}, {plot.right, y}, {Pen::Style::Dotted, unit, GridColor});
        surface.drawLine({plot.left - tick, y}, {plot.left, y}, {Pen::Style::Solid, unit, Black});
        const std::string label = moneyTickLabel(value, axis.step);
        surface.drawText(plot.left - tick - unit - surface.textWidth(label), y - textHeight / 2, label);
    }
}

std::vector<int> BalanceChart::drawBars(DrawingSurface& surface, const ChartFrame& frame,
                                        FigurePlaces* places) const
{
    // A bar a year, as wide as its payments; principal from zero, the
    // interest on top of it (or from zero on the other side, when a Rule of
    // 78 year pays back less principal than it adds).
    const int unit = unitOf(surface);
    const auto insetOf = [unit](int width) { return width >= 5 * unit ? std::max(unit, width / 8) : 0; };
    // Outlined at any height, so that the last years' few dollars of
    // interest still show; all alike, and only where a whole year's bar
    // leaves room for some fill between its outline.
    const int yearWidth = frame.xOf(loan().NumPay) - frame.xOf(0);
    const bool outlined = yearWidth - 2 * insetOf(yearWidth) >= 4;
    const int principalColumn = tableColumnOf(*this, ChartColumn::Principal);
    const int interestColumn = tableColumnOf(*this, ChartColumn::Interest);
    std::vector<int> centres;
    centres.reserve(years().size());
    for (std::size_t g = 0; g < years().size(); ++g) {
        const ListedYear& year = years()[g];
        const int x0 = frame.xOf(year.firstPayment - 1);
        const int x1 = frame.xOf(year.lastPayment);
        centres.push_back((x0 + x1) / 2);
        const int inset = insetOf(x1 - x0);
        const int left = x0 + inset;
        const int right = x1 - inset;
        if (right <= left)
            continue;
        const bool together = (year.principal >= 0.0) == (year.interest >= 0.0);
        const double interestBase = together ? year.principal : 0.0;
        const auto bar = [&](double from, double to, const Brush& brush, int column) {
            const int a = frame.yOf(from);
            const int b = frame.yOf(to);
            const Rect rect{left, std::min(a, b), right, std::max(a, b)};
            if (rect.bottom <= rect.top)
                return;
            if (outlined)
                surface.drawRectangle(rect, brush);
            else
                surface.fillRectangle(rect, brush);
            if (places)
                places->place(static_cast<int>(g), column, rect);
        };
        bar(0.0, year.principal, PrincipalBrush, principalColumn);
        bar(interestBase, interestBase + year.interest, InterestBrush, interestColumn);
    }
    return centres;
}

void BalanceChart::drawAxes(DrawingSurface& surface, const ChartFrame& frame) const
{
    // Over the bars: the money axis at the left and the zero line.
    const Pen axisPen{Pen::Style::Solid, unitOf(surface), Black};
    const Rect& plot = frame.plot;
    const int zero = frame.yOf(0.0);
    surface.drawLine({plot.left, plot.top}, {plot.left, plot.bottom}, axisPen);
    surface.drawLine({plot.left, zero}, {plot.right, zero}, axisPen);
}

void BalanceChart::drawYearLabels(DrawingSurface& surface, const ChartFrame& frame,
                                  const std::vector<int>& centres, YearLabelWidths& widths) const
{
    // The first and the last always, between them every step-th year that
    // leaves them apart; each with a tick below the bar's centre.
    const std::vector<ListedYear>& years = this->years();
    if (years.empty())
        return;
    const int unit = unitOf(surface);
    const int tick = 3 * unit;
    const Pen axisPen{Pen::Style::Solid, unit, Black};
    const Rect& plot = frame.plot;
    const int step = yearLabelStep(surface, years, centres, widths);
    const int gap = charWidthOf(surface);
    const int labelTop = plot.bottom + tick + unit;
    const std::size_t last = years.size() - 1;
    const int lastLeft = centres[last] - widths.of(last) / 2;
    int previousRight = INT_MIN / 2;
    for (std::size_t g = 0; g <= last; ++g) {
        const bool end = g == 0 || g == last;
        if (!end && !multipleOf(years[g].year, step))
            continue;
        const int width = widths.of(g);
        const int left = centres[g] - width / 2;
        if (!end && (left < previousRight + gap || left + width + gap > lastLeft))
            continue;
        surface.drawLine({centres[g], plot.bottom}, {centres[g], plot.bottom + tick}, axisPen);
        surface.drawText(left, labelTop, yearText(years[g].year));
        previousRight = left + width;
    }
}

void BalanceChart::drawBalanceLines(DrawingSurface& surface, const ChartFrame& frame,
                                    FigurePlaces* places) const
{
    // The listing's balance, the plan's and the larger payment's when there
    // are any, each reduced to a few points a pixel column, worked out once
    // for a frame. The balloon payment pays the whole balance at once: a
    // step straight down from the balance it pays off.
    if (!m_drawn || m_drawn->generation != generation() || !(m_drawn->frame == frame)) {
        if (!m_drawn)
            m_drawn = std::make_unique<Drawn>();
        const int balloon = loan().Balloon;
        const auto reduce = [&](std::span<const double> balances, std::size_t from, std::size_t to,
                                std::vector<Point>& points) {
            ColumnReducer line(points);
            for (std::size_t k = from; k < to; ++k) {
                const int x = frame.xOf(static_cast<int>(k));
                if (k > 0 && static_cast<int>(k) == balloon)
                    line.add({x, frame.yOf(balances[k - 1])});
                line.add({x, frame.yOf(balances[k])});
            }
            line.finish();
        };
        // A long line is reduced in parts side by side on the worker
        // threads, each part starting where a new pixel column does, so that
        // the parts end to end are the whole line's points.
        const std::span<const double> lines[] = {balances(), planBalances(), whatIfBalances()};
        std::vector<Point>* const points[] = {&m_drawn->balance, &m_drawn->plan, &m_drawn->whatIf};
        std::vector<std::function<void()>> tasks;
        std::vector<std::pair<std::size_t, std::size_t>> parts; // line, first part
        std::size_t partCount = 0;
        for (std::size_t l = 0; l < 3; ++l) {
            const std::span<const double> line = lines[l];
            if (line.size() < PointsReducedInParts) {
                tasks.emplace_back([&reduce, line, to = points[l]] { reduce(line, 0, line.size(), *to); });
                continue;
            }
            const std::size_t count = ReducedParts;
            std::size_t from = 0;
            for (std::size_t part = 0; part < count; ++part) {
                std::size_t to = part + 1 == count ? line.size() : line.size() * (part + 1) / count;
                while (to < line.size() && to > from &&
                       frame.xOf(static_cast<int>(to)) == frame.xOf(static_cast<int>(to) - 1))
                    ++to;
                parts.emplace_back(l, partCount);
                const std::size_t slot = partCount++;
                tasks.emplace_back(
                    [&, line, from, to, slot] { reduce(line, from, to, m_drawn->parts[slot]); });
                from = to;
            }
        }
        if (m_drawn->parts.size() < partCount)
            m_drawn->parts.resize(partCount);
        if (partCount > 0) {
            runTogether(tasks);
        } else {
            for (const std::function<void()>& task : tasks)
                task();
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            std::vector<Point>& to = *points[parts[i].first];
            if (i == 0 || parts[i - 1].first != parts[i].first)
                to.clear();
            const std::vector<Point>& part = m_drawn->parts[parts[i].second];
            to.insert(to.end(), part.begin(), part.end());
        }
        m_drawn->generation = generation();
        m_drawn->frame = frame;
    }
    const int unit = unitOf(surface);
    surface.drawPolyline(m_drawn->balance, balancePen(unit));
    if (plan())
        surface.drawPolyline(m_drawn->plan, planPen(unit));
    if (whatIf())
        surface.drawPolyline(m_drawn->whatIf, whatIfPen(unit));
    if (!places)
        return;
    // Each line where it stands at the end of each year it runs into, or
    // where it ends in the year it pays off.
    const auto placeEnds = [&](ChartColumn column, std::span<const double> balances, const Pen& pen) {
        const int tableColumn = tableColumnOf(*this, column);
        if (tableColumn < 0 || balances.empty())
            return;
        const int end = static_cast<int>(balances.size()) - 1;
        for (std::size_t g = 0; g < years().size(); ++g) {
            if (years()[g].firstPayment > end)
                break;
            const int k = std::min(years()[g].lastPayment, end);
            places->place(
                static_cast<int>(g), tableColumn,
                placeOfPoint({frame.xOf(k), frame.yOf(balances[static_cast<std::size_t>(k)])}, pen));
        }
    };
    placeEnds(ChartColumn::Balance, balances(), balancePen(unit));
    placeEnds(ChartColumn::WhatIf, whatIfBalances(), whatIfPen(unit));
    placeEnds(ChartColumn::Plan, planBalances(), planPen(unit));
}

namespace {

struct FoldedFigures {
    FigureRows rows;
    bool besideButton = true; // false: too wide even one a row, so they start below the button
};

// The figures in rows of as many columns as fit `width` beside the PRINT
// button, read row by row as the wide window shows them; at least one a row.
FoldedFigures foldedToFit(const DrawingSurface& surface, const FigureRows& rows, int width)
{
    const int room = chartPrintButtonPlace(width).left - PrintButtonClearance;
    const auto fits = [&](const FigureRows& folded) {
        const std::vector<int> stops = figureStops(surface, folded, WindowMargin);
        int right = 0;
        for (const auto& row : folded)
            right = std::max(right, stops[2 * row.size() - 1] + surface.textWidth(row.back().value));
        return right <= room;
    };
    std::size_t columns = 0;
    for (const auto& row : rows)
        columns = std::max(columns, row.size());
    for (; columns > 0; --columns) {
        FoldedFigures folded;
        for (const auto& row : rows)
            for (std::size_t start = 0; start < row.size(); start += columns)
                folded.rows.emplace_back(
                    row.begin() + static_cast<std::ptrdiff_t>(start),
                    row.begin() + static_cast<std::ptrdiff_t>(std::min(row.size(), start + columns)));
        folded.besideButton = fits(folded.rows);
        if (folded.besideButton || columns == 1)
            return folded;
    }
    return {};
}

} // namespace

Rect chartPrintButtonPlace(int width)
{
    const int left = width - PrintButtonRightGap - PrintButtonSize;
    return {left, PrintButtonTop, left + PrintButtonSize, PrintButtonTop + PrintButtonSize};
}

void PaintBalanceChart(DrawingSurface& surface, const BalanceChart& chart, int width, int height,
                       FigurePlaces* places)
{
    surface.setTransparentBackground();
    const FontRequest font{pointsToFontHeight(8, surface.dpiY()), FontWeightNormal};
    if (!surface.selectFont(font))
        return;

    const FoldedFigures figures = foldedToFit(surface, figureRows(chart), width);
    const std::vector<int> stops = figureStops(surface, figures.rows, WindowMargin);
    // Too wide to pass the button, they start a line lower, below it.
    int y = figures.besideButton ? WindowFirstLine : WindowFirstLine + WindowLineStep;
    for (const auto& row : figures.rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            surface.setTextColor(Black);
            surface.drawText(stops[2 * column], y, row[column].label);
            surface.setTextColor(TextRed);
            surface.drawText(stops[2 * column + 1], y, row[column].value);
        }
        y += WindowLineStep;
    }
    const int top = y + WindowMargin;
    if (!chart.outcome()) {
        surface.drawText(WindowMargin, top, chart.outcome().reason());
        return;
    }
    chart.draw(surface, {WindowMargin, top, width - WindowMargin, height - WindowMargin}, font, places);
}

Outcome PrintBalanceChart(DrawingSurface& surface, const BalanceChart& chart)
{
    if (!chart.outcome()) {
        surface.abortDocument();
        return chart.outcome();
    }
    PageWriter page(surface);
    const int dpi = page.dpiX();
    page.selectFont({pointsToFontHeight(14, page.dpiY()), FontWeightBold});
    page.setLineNumber(1);
    const std::string title = shown(TitleText);
    page.setCentredStop(title);
    page.drawLine(title);

    const FontRequest body{pointsToFontHeight(10, page.dpiY()), FontWeightNormal};
    page.selectFont(body);
    page.setLineNumber(4);
    const FigureRows rows = figureRows(chart);
    page.setTabStops(figureStops(surface, rows, dpi * 5 / 10));
    for (const auto& row : rows) {
        std::string line;
        for (const Figure& figure : row)
            appendFormat(line, "\t%s\t%s", figure.label, figure.value);
        page.drawLine(line);
    }
    page.skip(2);

    // Seven inches wide and at most six high, above the page's last line.
    const int top = page.lineNumber() * page.lineHeight();
    const int bottom = std::min(top + page.dpiY() * 6, surface.pageHeight() - page.lineHeight());
    chart.draw(surface, {dpi * 5 / 10, top, dpi * 75 / 10, bottom}, body);
    FinishDocument(surface, 0);
    return Outcome::success();
}

ChartDescription DescribeBalanceChart(const BalanceChart& chart)
{
    const LoanRecord& loan = chart.loan();
    if (!chart.outcome())
        return {shown(QUORVANT_TEXT("Chart", "Balance chart")), chart.outcome().reason()};
    ChartDescription text;
    text.name = shownFormat(QUORVANT_TEXT("Chart", "Balance chart of $ %s at %s%%"), loan.AmountText,
                            loan.IntrateText);
    text.description = shownFormat(
        QUORVANT_TEXT("Chart", "Payment $ %.2f, %d payments. Total interest $ %.2f; last payment %s."),
        loan.PaymentAmount, int{loan.PaymentCount}, chart.listedInterest(),
        dateText(chart.lastPaymentDate()));
    const auto ending = [&](const ChartLine& line) {
        if (line.paidOff)
            return shownFormat(QUORVANT_TEXT("Chart", "the last payment is in %d"),
                               line.lastPaymentDate.year);
        return shownFormat(QUORVANT_TEXT("Chart", "the loan is not paid off within %d payments"),
                           int{loan.PaymentCount});
    };
    if (const auto& whatIf = chart.whatIf())
        text.description +=
            ' ' +
            shownFormat(QUORVANT_TEXT("Chart", "At $ %.2f a payment %s and $ %.2f of interest is saved."),
                        whatIf->largerPayment, ending(whatIf->line), whatIf->line.interestSaved);
    else if (chart.whatIfOfAnotherLoan())
        text.description +=
            ' ' + shown(QUORVANT_TEXT("Chart",
                                      "The Additional Payments what-if belongs to another schedule window."));
    if (const auto& plan = chart.plan())
        text.description += ' ' + shownFormat(QUORVANT_TEXT("Chart", "With the plan %s, %s."), ending(*plan),
                                              planSavingText(chart));
    else if (!chart.planOutcome())
        text.description += ' ' + shownFormat(QUORVANT_TEXT("Chart", "The plan is not drawn: %s"),
                                              chart.planOutcome().reason());
    return text;
}

} // namespace quorvant
