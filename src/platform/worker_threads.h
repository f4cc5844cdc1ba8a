// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Work the machine's cores share. runTogether() runs a few independent
// tasks at once: the calling thread takes them one by one, and so do the
// program's worker threads, a small set started at the first call (one less
// than the processors the program may run on, at most seven) that sleep
// between calls. It returns once every task has finished. As the caller
// takes its share, a task no worker is free for waits for nobody, and a
// task may call runTogether itself. On one processor every task runs on the
// caller, one after another.
#pragma once

#include <functional>
#include <span>

namespace quorvant {

// Runs each of `tasks` once and returns when all have finished; what one
// task writes no other may touch until then. An exception a task throws is
// thrown again here, the first one only, once all have finished.
void runTogether(std::span<const std::function<void()>> tasks);

// The worker threads runTogether shares tasks with: 0 on one processor.
int workerThreadCount();

} // namespace quorvant
