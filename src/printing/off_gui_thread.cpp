// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "printing/off_gui_thread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

namespace quorvant {
namespace {

constexpr int PollMs = 10;
// What a person does not notice; an answer within it comes without the
// program's events having run in between.
constexpr auto QuickAnswer = std::chrono::milliseconds(50);
// How long the spooler may keep a lookup waiting that has no abort dialog.
constexpr auto SpoolerAnswer = std::chrono::seconds(2);

std::atomic<int> leftRunning = 0;

} // namespace

bool handleEventsUntil(const std::function<bool()>& done, const std::function<bool()>& stopped)
{
    for (const auto until = std::chrono::steady_clock::now() + QuickAnswer;
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(std::chrono::milliseconds(1)))
        if (done())
            return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(PollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || (stopped && stopped()))
            loop.quit();
    });
    poll.start();
    loop.exec();
    return done();
}

std::function<bool()> spoolerAnswerLimit()
{
    return [until = std::chrono::steady_clock::now() + SpoolerAnswer] {
        return std::chrono::steady_clock::now() >= until;
    };
}

int workLeftRunning()
{
    return leftRunning.load();
}

namespace detail {

void countLeftRunning(int change)
{
    leftRunning += change;
}

} // namespace detail

} // namespace quorvant
