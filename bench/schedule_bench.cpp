#include "formats/spreadsheet_export.h"
#include "layouts/balance_chart.h"
#include "model/comparison.h"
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
        const Outcome computed = chart->compute(loan, 100.00);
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
