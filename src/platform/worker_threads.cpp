// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/worker_threads.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvant {
namespace {

constexpr int MostWorkers = 7;

int processorsToRunOn()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The tasks of one runTogether call, on its caller's stack until all have
// finished. Everything but the tasks themselves is read and written under
// the pool's lock.
struct Batch {
    std::span<const std::function<void()>> tasks;
    std::size_t taken = 0;
    std::size_t finished = 0;
    std::exception_ptr error;
};

class Pool {
public:
    Pool()
    {
        const int count = std::min(MostWorkers, processorsToRunOn() - 1);
        m_threads.reserve(static_cast<std::size_t>(std::max(0, count)));
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back([this] { work(); });
    }

    ~Pool()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    int workerCount() const { return static_cast<int>(m_threads.size()); }

    void run(std::span<const std::function<void()>> tasks)
    {
        Batch batch;
        batch.tasks = tasks;
        std::unique_lock lock(m_mutex);
        m_open.push_back(&batch);
        const std::size_t helpers = std::min(tasks.size() - 1, m_threads.size());
        lock.unlock();
        for (std::size_t i = 0; i < helpers; ++i)
            m_wake.notify_one();
        lock.lock();
        while (batch.taken < tasks.size())
            runOne(batch, lock);
        m_finished.wait(lock, [&] { return batch.finished == tasks.size(); });
        if (batch.error)
            std::rethrow_exception(batch.error);
    }

private:
    // Takes the batch's next task and runs it outside the lock.
    void runOne(Batch& batch, std::unique_lock<std::mutex>& lock)
    {
        const std::size_t index = batch.taken++;
        if (batch.taken == batch.tasks.size())
            m_open.erase(std::find(m_open.begin(), m_open.end(), &batch));
        lock.unlock();
        std::exception_ptr error;
        try {
            batch.tasks[index]();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        if (error && !batch.error)
            batch.error = error;
        // Once the last has finished the caller may return and the batch go.
        if (++batch.finished == batch.tasks.size())
            m_finished.notify_all();
    }

    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_open.empty(); });
            if (m_stopping)
                return;
            runOne(*m_open.front(), lock);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;     // a batch has tasks nobody took yet, or the pool stops
    std::condition_variable m_finished; // a batch's last task finished
    std::vector<Batch*> m_open;         // batches with tasks not taken yet, oldest first
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

Pool& pool()
{
    static Pool instance;
    return instance;
}

} // namespace

void runTogether(std::span<const std::function<void()>> tasks)
{
    if (tasks.empty())
        return;
    if (tasks.size() > 1 && pool().workerCount() > 0) {
        pool().run(tasks);
        return;
    }
    std::exception_ptr error;
    for (const std::function<void()>& task : tasks) {
        try {
            task();
        } catch (...) {
            if (!error)
                error = std::current_exception();
        }
    }
    if (error)
        std::rethrow_exception(error);
}

int workerThreadCount()
{
    return pool().workerCount();
}

} // namespace quorvant
