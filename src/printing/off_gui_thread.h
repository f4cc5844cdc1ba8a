// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Waiting for the spooler without freezing the windows: work that may block
// (the printer lookup, asking the spooler for its paper) runs on a thread of
// its own while the GUI thread goes on handling events, and the wait ends
// early when the user stops the job. Work left behind finishes on its own
// thread and its result is thrown away.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace quorvant {

// Handles the program's events until `done` or `stopped` answers true;
// true when `done` did.
bool handleEventsUntil(const std::function<bool()>& done, const std::function<bool()>& stopped);

// How many pieces of work left behind are still running; the program ends
// without waiting for them.
int workLeftRunning();

namespace detail {
void countLeftRunning(int change);
} // namespace detail

// A `stopped` for work nobody can stop by hand: answers true once the
// spooler has had two seconds from now to answer.
std::function<bool()> spoolerAnswerLimit();

// Runs `work` on a thread of its own; its result, or nothing when `stopped`
// answered true first.
template <class Result>
std::optional<Result> runOffGuiThread(std::function<Result()> work, const std::function<bool()>& stopped)
{
    enum State { Running, Done, Abandoned };
    struct Shared {
        std::mutex mutex;
        std::optional<Result> result;
        std::atomic<int> state = Running;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, work = std::move(work)] {
        Result result = work();
        {
            const std::lock_guard lock(shared->mutex);
            shared->result.emplace(std::move(result));
        }
        if (shared->state.exchange(Done) == Abandoned)
            detail::countLeftRunning(-1);
    }).detach();
    if (!handleEventsUntil([&shared] { return shared->state.load() == Done; }, stopped)) {
        detail::countLeftRunning(+1);
        if (shared->state.exchange(Abandoned) == Done)
            detail::countLeftRunning(-1);
        return std::nullopt;
    }
    const std::lock_guard lock(shared->mutex);
    return std::move(shared->result);
}

} // namespace quorvant
