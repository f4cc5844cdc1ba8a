// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// How long the Schedule command takes from the command to the painted
// window: the longest loan the controls offer (24 payments a year for 35
// years and 11 more, 851 payments) beside a loan of 12 payments. Prints the
// median and the fastest of many openings and their ratio. Runs on the
// offscreen platform unless a display is given; not a test.
#include "shell/command_table.h"
#include "shell/workspace.h"
#include "views/schedule_window.h"

#include "window_bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace quorvant;

struct Timing {
    double median = 0.0;
    double fastest = 0.0;
    int payments = 0;
};

// Milliseconds from the command until the listing has been painted, for
// `runs` windows in turn; each window is closed before the next opens.
Timing timeOpenings(FrameWindow& frame, Int16 numPay, Int16 years, Int16 months, int runs)
{
    frame.context().document.changeLoan([&](LoanRecord& loan) {
        loan.reset();
        loan.NumPay = numPay;
        loan.Years = years;
        loan.Months = months;
    });
    std::vector<double> times;
    Timing timing;
    for (int run = 0; run < runs; ++run) {
        PaintWatcher watcher;
        QElapsedTimer clock;
        clock.start();
        frame.onCommand(Command::Schedule);
        auto* window = qobject_cast<ScheduleWindow*>(frame.workspace().activeChild());
        if (!window)
            return timing;
        window->form()->listingField()->viewport()->installEventFilter(&watcher);
        while (!watcher.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        window->form()->listingField()->viewport()->removeEventFilter(&watcher);
        timing.payments = frame.context().document.loan().PaymentCount;
        frame.workspace().closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    timing.median = times[times.size() / 2];
    timing.fastest = times.front();
    return timing;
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
    timeOpenings(frame, 12, 1, 0, 5); // fonts and pictures loaded once
    const Timing longest = timeOpenings(frame, 24, 35, 11, Runs);
    const Timing shortest = timeOpenings(frame, 12, 1, 0, Runs);
    if (longest.payments != 851 || shortest.payments != 12) {
        std::fprintf(stderr, "the loans did not open\n");
        return 1;
    }
    std::printf("platform %s, %d openings each, command to painted window\n",
                qPrintable(QGuiApplication::platformName()), Runs);
    std::printf("%4d payments: median %7.2f ms, fastest %7.2f ms\n", longest.payments, longest.median,
                longest.fastest);
    std::printf("%4d payments: median %7.2f ms, fastest %7.2f ms\n", shortest.payments, shortest.median,
                shortest.fastest);
    std::printf("ratio 851 / 12: %.2f (median), %.2f (fastest)\n", longest.median / shortest.median,
                longest.fastest / shortest.fastest);
    std::printf("851 payments under 50 ms: %s\n", longest.median < 50.0 ? "yes" : "no");
    return 0;
}
