// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/worker_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quorvant {
namespace {

TEST(WorkerThreads, every_task_runs_once_and_all_have_finished_on_return)
{
    for (const std::size_t count : {0u, 1u, 2u, 3u, 8u, 40u}) {
        std::vector<int> runs(count, 0);
        std::vector<std::function<void()>> tasks;
        for (std::size_t i = 0; i < count; ++i)
            tasks.emplace_back([&runs, i] {
                // Long enough that the workers take some of them.
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                ++runs[i];
            });
        runTogether(tasks);
        EXPECT_EQ(runs, std::vector<int>(count, 1)) << count << " tasks";
    }
}

TEST(WorkerThreads, tasks_run_at_the_same_time_when_there_are_workers)
{
    if (workerThreadCount() == 0)
        GTEST_SKIP() << "one processor: the tasks run one after another";
    // Each task waits for the other to have started: one after the other
    // they would wait for ever, so each gives up after ten seconds.
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    std::set<std::thread::id> threads;
    const auto meet = [&] {
        std::unique_lock lock(mutex);
        ++started;
        threads.insert(std::this_thread::get_id());
        changed.notify_all();
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return started == 2; });
    };
    std::atomic<int> met = 0;
    const std::vector<std::function<void()>> tasks = {[&] { met += meet() ? 1 : 0; },
                                                      [&] { met += meet() ? 1 : 0; }};
    runTogether(tasks);
    EXPECT_EQ(met, 2);
    EXPECT_EQ(threads.size(), 2u);
}

TEST(WorkerThreads, a_task_may_share_tasks_of_its_own)
{
    std::atomic<int> runs = 0;
    std::vector<std::function<void()>> inner(4, [&runs] { ++runs; });
    std::vector<std::function<void()>> outer(8, [&] { runTogether(inner); });
    runTogether(outer);
    EXPECT_EQ(runs, 32);
}

TEST(WorkerThreads, the_first_exception_comes_back_after_every_task_has_run)
{
    std::atomic<int> runs = 0;
    const std::vector<std::function<void()>> tasks = {
        [&] {
            ++runs;
            throw std::runtime_error("first");
        },
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++runs;
        },
        [&] { ++runs; },
    };
    try {
        runTogether(tasks);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first");
    }
    EXPECT_EQ(runs, 3);
}

} // namespace
} // namespace quorvant
