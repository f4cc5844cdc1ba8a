// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// How long printing takes, through the program's PDF pages: the 360-payment
// schedule of the default loan (several pages) beside the one-page payment
// table, and their ratio. Each run writes a whole PDF file, from the start of
// the document to the file under its name. Then the balance chart of the
// longest loan, 31,200 payments: computed and painted at the window's opening
// size (and the default loan's beside it), painted again as the window's
// paint events paint it (at that size, and at a width that changes from
// paint to paint), written as a PNG picture and printed, each beside the
// computation of its schedule.
// Runs on the offscreen platform; not a test.
#include "layouts/balance_chart.h"
#include "layouts/printed_schedule.h"
#include "layouts/printed_tables.h"
#include "model/loan_record.h"
#include "model/schedule.h"
#include "painting/chart_picture.h"
#include "painting/line_layers.h"
#include "painting/painter_surface.h"
#include "painting/pdf_document.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace quorvant;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

template <typename Routine> void printToPdf(benchmark::State& state, const Routine& routine)
{
    const QString fileName = folder().filePath(QStringLiteral("bench.pdf"));
    int pages = 0;
    for (auto _ : state) {
        PdfDocument document(fileName, QStringLiteral("Amortization"));
        if (!document.begin() || !routine(document.surface()) || !document.commit()) {
            state.SkipWithError("the printout was not written");
            return;
        }
        pages = document.pageCount();
    }
    state.counters["pages"] = pages;
}

void printSchedule360(benchmark::State& state)
{
    LoanRecord loan;
    auto table = std::make_unique<ScheduleTable>();
    printToPdf(state, [&](DrawingSurface& surface) { return PrintSchedule(surface, loan, *table).ok(); });
    state.counters["payments"] = loan.PaymentCount;
}

void printPaymentTable(benchmark::State& state)
{
    const LoanRecord loan;
    printToPdf(state, [&](DrawingSurface& surface) { return PrintPaymentTable(surface, loan).ok(); });
}

// 24 payments a year for 1,300 years, with a larger payment tried.
LoanRecord longestLoan()
{
    LoanRecord loan;
    loan.NumPay = 24;
    loan.Years = 1300;
    loan.Intsw = RuleOf78;
    return loan;
}
constexpr double Additional = 100.00;

void computeLongestSchedule(benchmark::State& state)
{
    LoanRecord loan = longestLoan();
    auto table = std::make_unique<ScheduleTable>();
    for (auto _ : state) {
        const Outcome computed = prepareAndCompute(loan, *table);
        benchmark::DoNotOptimize(computed.ok());
        benchmark::DoNotOptimize(loan.TotalInterest);
    }
}

// What a change of the loan costs the window: compute the chart and paint
// it, nothing kept from the paint before; of the longest loan, or with
// `defaultLoan` of the default 360-payment one.
void paintChart(benchmark::State& state, bool defaultLoan)
{
    const LoanRecord loan = defaultLoan ? LoanRecord{} : longestLoan();
    auto chart = std::make_unique<BalanceChart>();
    QImage window(560, 360, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.fill(Qt::white);
        const Outcome computed = chart->compute(loan, {.additional = Additional});
        benchmark::DoNotOptimize(computed.ok());
        QPainter painter(&window);
        PainterSurface surface(painter);
        PaintBalanceChart(surface, *chart, window.width(), window.height());
    }
}

// What the window's paint event costs between two changes: paint the chart
// it computed, as the window does, keeping its long lines from one paint to
// the next; with `resized`, at a width one pixel wider than the paint
// before, as while the window's edge is dragged (from 401 to 560 pixels,
// and again).
void repaintLongestChart(benchmark::State& state, bool resized)
{
    const LoanRecord loan = longestLoan();
    auto chart = std::make_unique<BalanceChart>();
    if (!chart->compute(loan, {.additional = Additional}).ok()) {
        state.SkipWithError("the chart was not computed");
        return;
    }
    QImage window(560, 360, QImage::Format_ARGB32_Premultiplied);
    LineLayers layers;
    int width = window.width();
    for (auto _ : state) {
        window.fill(Qt::white);
        QPainter painter(&window);
        PainterSurface surface(painter);
        surface.keepLongLinesIn(&layers);
        if (resized)
            width = width == window.width() ? 401 : width + 1;
        PaintBalanceChart(surface, *chart, width, window.height());
    }
}

void writeLongestChartPng(benchmark::State& state)
{
    const std::string fileName = folder().filePath(QStringLiteral("chart.png")).toStdString();
    const LoanRecord loan = longestLoan();
    for (auto _ : state) {
        if (!writeChartPicture(fileName, loan, DefaultChartPictureSize, {.additional = Additional})) {
            state.SkipWithError("the picture was not written");
            return;
        }
    }
}

void printLongestChart(benchmark::State& state)
{
    const LoanRecord loan = longestLoan();
    auto chart = std::make_unique<BalanceChart>();
    printToPdf(state, [&](DrawingSurface& surface) {
        return chart->compute(loan, {.additional = Additional}).ok() &&
               PrintBalanceChart(surface, *chart).ok();
    });
}

// Keeps each benchmark's mean time beside the usual console report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    std::map<std::string, double> milliseconds;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                milliseconds[run.benchmark_name()] =
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::RegisterBenchmark("PrintSchedule360ToPdf", printSchedule360)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PrintPaymentTableToPdf", printPaymentTable)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ComputeSchedule31200", computeLongestSchedule)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PaintChart31200", paintChart, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PaintChart360", paintChart, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RepaintChart31200", repaintLongestChart, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ResizeChart31200", repaintLongestChart, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WriteChart31200Png", writeLongestChartPng)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PrintChart31200ToPdf", printLongestChart)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double schedule = reporter.milliseconds["PrintSchedule360ToPdf"];
    const double table = reporter.milliseconds["PrintPaymentTableToPdf"];
    if (schedule > 0 && table > 0)
        std::printf("360-payment schedule: %.2f ms (under 200 ms: %s); payment table: %.2f ms; ratio %.1f\n",
                    schedule, schedule < 200.0 ? "yes" : "NO", table, schedule / table);
    const double computation = reporter.milliseconds["ComputeSchedule31200"];
    const double paint = reporter.milliseconds["PaintChart31200"];
    const double repaint = reporter.milliseconds["RepaintChart31200"];
    const double resize = reporter.milliseconds["ResizeChart31200"];
    const double png = reporter.milliseconds["WriteChart31200Png"];
    const double page = reporter.milliseconds["PrintChart31200ToPdf"];
    if (computation > 0 && paint > 0 && repaint > 0 && resize > 0 && png > 0 && page > 0)
        std::printf("31200-payment chart: schedule %.2f ms; computed and painted %.2f ms (under 50 ms: %s, "
                    "ratio %.1f); window repaint %.2f ms (ratio %.1f), at a new width %.2f ms (ratio %.1f); "
                    "PNG %.2f ms (under 2 s: %s, ratio %.1f); printed page %.2f ms (ratio %.1f)\n",
                    computation, paint, paint < 50.0 ? "yes" : "NO", paint / computation, repaint,
                    repaint / computation, resize, resize / computation, png, png < 2000.0 ? "yes" : "NO",
                    png / computation, page, page / computation);
    return 0;
}
