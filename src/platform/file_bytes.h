// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Reading a whole file, and making the folders a file is to be written in.
#pragma once

#include "base/outcome.h"

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace quorvant {

// The most a file the program reads may hold. A parameter file is a few
// hundred bytes; hand-edited ones with other sections stay far below this.
inline constexpr std::size_t ReadLimit = 1024 * 1024;

// Every byte of the regular file at `path`, at most ReadLimit of them. The
// file is opened without waiting (a FIFO does not block) and its type is
// checked on the open file before anything is read or allocated. Refused,
// with `bytes` left empty, for the reason "not a regular file", "larger than
// 1 MiB", or the system's error text ("No such file or directory", ...); the
// reason does not repeat the name.
Outcome readWholeFile(const std::string& path, std::string& bytes);

// Every byte the open `fd` gives until its end, at most ReadLimit of them:
// for standard input and other streams, which have no size to check first.
// Refused, with `bytes` left empty, for "larger than 1 MiB" or the system's
// error text.
Outcome readAllBytes(int fd, std::string& bytes);

// Creates `path` and every missing folder above it with `mode` (mkdir -p).
Outcome makeDirectories(const std::string& path, mode_t mode);

} // namespace quorvant
