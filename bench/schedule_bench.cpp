// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "formats/spreadsheet_export.h"
#include "layouts/balance_chart.h"
#include "model/comparison.h"
#include "model/payment_plan.h"
#include "model/schedule.h"
#include "model/schedule_listing.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace quorvant {
namespace {

constexpr int FloorSteps = 851;

// What any schedule computation costs at least: per payment one extended
// multiply, the ceiling of its double and one subtraction, each step waiting
// for the one before.
void ArithmeticFloor(benchmark::State& state)
{
    long double rate = 10.25L / 1200;
    long double payment = 896.11L;
    benchmark::DoNotOptimize(rate);
    benchmark::DoNotOptimize(payment);
    for (auto _ : state) {
        long double balance = 100000.0L;
        benchmark::DoNotOptimize(balance);
        for (int k = 0; k < FloorSteps; ++k)
            balance = balance - (payment - std::ceil(static_cast<double>(balance * rate)));
        benchmark::DoNotOptimize(balance);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ArithmeticFloor);

LoanRecord loanWith(int payments, Int16 interestMethod)
{
    LoanRecord loan;
    loan.Intsw = interestMethod;
    if (payments == 851) {
        loan.NumPay = 24;
        loan.Years = 35;
        loan.Months = 11;
    } else if (payments == 31200) {
        // The longest a parameter file can ask for in whole years.
        loan.NumPay = 24;
        loan.Years = 1300;
    }
    return loan;
}

void PrepareAndComputeSchedule(benchmark::State& state)
{
    LoanRecord loan = loanWith(static_cast<int>(state.range(0)), static_cast<Int16>(state.range(1)));
    auto table = std::make_unique<ScheduleTable>();
    for (auto _ : state) {
        const Outcome prepared = PrepareLoan(loan, *table);
        benchmark::DoNotOptimize(prepared.ok());
        ComputeSchedule(loan, *table);
        benchmark::DoNotOptimize(loan.TotalInterest);
        benchmark::ClobberMemory();
    }
    state.SetLabel(state.range(1) == RuleOf78 ? "Rule of 78" : "simple");
}
BENCHMARK(PrepareAndComputeSchedule)
    ->ArgNames({"payments", "Intsw"})
    ->Args({360, SwitchYes})
    ->Args({360, RuleOf78})
    ->Args({851, SwitchYes})
    ->Args({851, RuleOf78})
    ->Args({31200, SwitchYes})
    ->Args({31200, RuleOf78});

// Ten events over the loan's payments: lump sums, extras for a while and to
// the end, rate changes (each recomputes the payment). On the 360-payment
// loan the plan pays off with payment 297; on the 31,200-payment loan, whose
// payment is only its interest until a rate change amortizes it, with
// payment 29,338.
PaymentPlan planOfTenEvents(int payments)
{
    if (payments == 31200)
        return {{PlanEvent::rateChange(3001, 9.5), PlanEvent::rateChange(9001, 11.0),
                 PlanEvent::rateChange(15001, 8.25), PlanEvent::rateChange(21001, 10.0),
                 PlanEvent::rateChange(27001, 12.5), PlanEvent::extraEveryPayment(0.50, 28001, 29000),
                 PlanEvent::lumpSum(29500, 1000.00), PlanEvent::extraEveryPayment(1.00, 30001),
                 PlanEvent::lumpSum(30500, 500.00), PlanEvent::rateChange(31001, 9.0)}};
    return {{PlanEvent::lumpSum(12, 5000.00), PlanEvent::extraEveryPayment(200.00, 13, 60),
             PlanEvent::rateChange(61, 11.5), PlanEvent::lumpSum(72, 3000.00),
             PlanEvent::extraEveryPayment(50.00, 73), PlanEvent::rateChange(121, 9.75),
             PlanEvent::lumpSum(150, 10000.00), PlanEvent::rateChange(181, 12.0),
             PlanEvent::extraEveryPayment(100.00, 200, 240), PlanEvent::lumpSum(241, 2500.00)}};
}

// The plan's schedule on a loan already computed, as the plan's window
// computes it again after each edit; best read beside
// PrepareAndComputeSchedule of as many payments.
void PlanOfTenEvents(benchmark::State& state)
{
    const int payments = static_cast<int>(state.range(0));
    LoanRecord loan = loanWith(payments, SwitchYes);
    auto table = std::make_unique<ScheduleTable>();
    const PaymentPlan plan = planOfTenEvents(payments);
    PlanSchedule schedule;
    if (!prepareAndCompute(loan, *table) || !schedule.compute(loan, *table, plan)) {
        state.SkipWithError("refused");
        return;
    }
    for (auto _ : state) {
        const Outcome computed = schedule.compute(loan, *table, plan);
        benchmark::DoNotOptimize(computed.ok());
        benchmark::DoNotOptimize(schedule.totals().totalInterest);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(schedule.totals().payments) + " rows");
}
BENCHMARK(PlanOfTenEvents)->ArgName("payments")->Arg(360)->Arg(31200);

// The loan's schedule and the plan's together, as quorvant-cli computes them.
void PrepareAndComputePlanOfTenEvents(benchmark::State& state)
{
    const int payments = static_cast<int>(state.range(0));
    LoanRecord loan = loanWith(payments, SwitchYes);
    auto table = std::make_unique<ScheduleTable>();
    const PaymentPlan plan = planOfTenEvents(payments);
    PlanSchedule schedule;
    for (auto _ : state) {
        const Outcome computed = prepareAndComputePlan(loan, *table, plan, schedule);
        benchmark::DoNotOptimize(computed.ok());
        benchmark::DoNotOptimize(schedule.totals().totalInterest);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PrepareAndComputePlanOfTenEvents)->ArgName("payments")->Arg(360)->Arg(31200);

// A surface that draws nothing, so the chart's own work is what is timed.
class DiscardingSurface : public DrawingSurface {
public:
    int dpiX() const override { return 96; }
    int dpiY() const override { return 96; }
    int pageHeight() const override { return 360; }
    bool selectFont(const FontRequest&) override { return true; }
    FontMetrics fontMetrics() const override { return {13, 0, 5}; }
    int textWidth(std::string_view text) const override { return 5 * static_cast<int>(text.size()); }
    void setTextColor(Rgb) override {}
    void setTransparentBackground() override {}
    void drawText(int, int, std::string_view) override {}
    void drawTabbedText(int, int, std::string_view, std::span<const int>, int) override {}
    void drawRectangle(const Rect&, const Brush&) override {}
    void fillRectangle(const Rect&, const Brush&) override {}
    void drawPolyline(std::span<const Point> points, const Pen&) override
    {
        benchmark::DoNotOptimize(points.data());
    }
    int endPage() override { return 1; }
    void endDocument() override {}
    void abortDocument() override {}
    bool printAborted() const override { return false; }
};

// A paint of the balance chart in a window of its opening size: the chart
// computes its own schedule (and the larger payment's) and draws; best read
// beside PrepareAndComputeSchedule of as many payments.
void BalanceChartPaint(benchmark::State& state)
{
    const LoanRecord loan = loanWith(static_cast<int>(state.range(0)), static_cast<Int16>(state.range(1)));
    auto chart = std::make_unique<BalanceChart>();
    DiscardingSurface surface;
    for (auto _ : state) {
        const Outcome computed = chart->compute(loan, {.additional = 100.00});
        benchmark::DoNotOptimize(computed.ok());
        PaintBalanceChart(surface, *chart, 560, 360);
        benchmark::ClobberMemory();
    }
    state.SetLabel(state.range(1) == RuleOf78 ? "Rule of 78, with a larger payment"
                                              : "simple, with a larger payment");
}
BENCHMARK(BalanceChartPaint)
    ->ArgNames({"payments", "Intsw"})
    ->Args({360, SwitchYes})
    ->Args({31200, SwitchYes})
    ->Args({31200, RuleOf78});

// The listing of a computed schedule, into a new string as a window makes it.
void ScheduleListing360(benchmark::State& state)
{
    LoanRecord loan;
    auto table = std::make_unique<ScheduleTable>();
    if (!prepareAndCompute(loan, *table)) {
        state.SkipWithError("refused");
        return;
    }
    for (auto _ : state) {
        std::string text;
        BuildScheduleListing(loan, *table, text);
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ScheduleListing360);

// The whole export to memory: it prepares and computes the schedule first.
void ExportToMemory360(benchmark::State& state)
{
    LoanRecord loan;
    auto table = std::make_unique<ScheduleTable>();
    for (auto _ : state) {
        std::string text;
        const Outcome exported = exportScheduleText(loan, *table, text);
        benchmark::DoNotOptimize(exported.ok());
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ExportToMemory360);

void PaymentComparisonGrid(benchmark::State& state)
{
    const LoanRecord loan;
    PaymentGridResult result;
    for (auto _ : state) {
        const Outcome computed = PaymentGrid(loan, result);
        benchmark::DoNotOptimize(computed.ok());
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PaymentComparisonGrid);

void MortgageComparisonTable(benchmark::State& state)
{
    const LoanRecord loan;
    MortgageComparisonResult result;
    for (auto _ : state) {
        const Outcome computed = MortgageComparison(loan, result);
        benchmark::DoNotOptimize(computed.ok());
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MortgageComparisonTable);

} // namespace
} // namespace quorvant

BENCHMARK_MAIN();
