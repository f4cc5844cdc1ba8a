// How long printing takes, through the program's PDF pages: the 360-payment
// schedule of the default loan (several pages) beside the one-page payment
// table, and their ratio. Each run writes a whole PDF file, from the start of
// the document to the file under its name. Runs on the offscreen platform;
// not a test.
#include "model/loan_record.h"
#include "model/schedule.h"
#include "printing/pdf_document.h"
#include "layouts/printed_schedule.h"
#include "layouts/printed_tables.h"

#include <QGuiApplication>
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
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double schedule = reporter.milliseconds["PrintSchedule360ToPdf"];
    const double table = reporter.milliseconds["PrintPaymentTableToPdf"];
    if (schedule > 0 && table > 0)
        std::printf("360-payment schedule: %.2f ms (under 200 ms: %s); payment table: %.2f ms; ratio %.1f\n",
                    schedule, schedule < 200.0 ? "yes" : "NO", table, schedule / table);
    return 0;
}
