// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// How long an edit of the Payment Plan window takes, from the value typed
// into the events table to the summary and the listing painted again: on
// the longest loan a file can ask for (24 payments a year for 1,300 years,
// 31,200 payments) with a plan that runs to its end, and on one of 360.
// Each edit changes a lump sum's amount, so the plan's schedule, its
// summary and its whole listing are new. Prints the median and the slowest
// of many edits; the aim is under 50 ms at 31,200 payments. Runs on the
// offscreen platform unless a display is given; not a test.
#include "accessibility/listing_view.h"
#include "shell/command_table.h"
#include "shell/workspace.h"
#include "views/payment_plan_window.h"
#include "views/plan_events_model.h"

#include "window_bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace quorvant;

struct Timing {
    double median = 0.0;
    double slowest = 0.0;
    int rows = 0;
};

// Milliseconds from each of `runs` edits until the listing has been painted.
Timing timeEdits(FrameWindow& frame, Int16 years, int lumpSumPayment, int runs)
{
    frame.workspace().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frame.context().document.changeLoan([&](LoanRecord& loan) {
        loan.reset();
        loan.NumPay = 24;
        loan.Years = years;
    });
    frame.context().document.setPlan({{PlanEvent::lumpSum(lumpSumPayment, 1.00)}});
    frame.onCommand(Command::PaymentPlan);
    auto* window = qobject_cast<PaymentPlanWindow*>(frame.workspace().activeChild());
    if (!window || !QTest::qWaitForWindowExposed(window))
        return {};
    QWidget* listing = window->listingField()->viewport();
    const QModelIndex amount = window->eventsModel()->index(0, PlanEventsModel::Value);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        PaintWatcher watcher;
        listing->installEventFilter(&watcher);
        QElapsedTimer clock;
        clock.start();
        window->eventsModel()->setData(amount, QString::number(1 + run % 2), Qt::EditRole);
        while (!watcher.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        listing->removeEventFilter(&watcher);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back(), window->listingField()->lineCount()};
}

} // namespace

int main(int argc, char** argv)
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    BenchFrame bench;
    if (!bench.show())
        return 1;
    FrameWindow& frame = bench.frame;
    constexpr int Runs = 40;
    timeEdits(frame, 15, 100, 5); // fonts and pictures loaded once
    const Timing longest = timeEdits(frame, 1300, 31000, Runs);
    const Timing shortest = timeEdits(frame, 15, 300, Runs);
    if (longest.rows < 31200 || shortest.rows < 360) {
        std::fprintf(stderr, "the plans did not compute\n");
        return 1;
    }
    std::printf("platform %s, %d edits each, typed value to painted listing\n",
                qPrintable(QGuiApplication::platformName()), Runs);
    std::printf("31200 payments (%d lines): median %7.2f ms, slowest %7.2f ms\n", longest.rows,
                longest.median, longest.slowest);
    std::printf("  360 payments (%d lines): median %7.2f ms, slowest %7.2f ms\n", shortest.rows,
                shortest.median, shortest.slowest);
    std::printf("31200 payments under 50 ms: %s\n", longest.median < 50.0 ? "yes" : "no");
    return 0;
}
