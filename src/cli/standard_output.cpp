// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quorvant::cli {
namespace {

// Standard output was closed at the start, and whether that has been said.
bool outputClosed = false;
bool outputClosedSaid = false;

} // namespace

void standardOutputWasClosed()
{
    outputClosed = true;
}

bool writeStandardOutput(std::string_view bytes)
{
    if (bytes.empty())
        return !std::ferror(stdout);
    if (outputClosed) {
        if (!outputClosedSaid)
            std::fprintf(stderr, "quorvant-cli: standard output is closed\n");
        outputClosedSaid = true;
        return false;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return !std::ferror(stdout);
}

bool flushStandardOutput()
{
    if (outputClosedSaid)
        return false;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::ferror(stdout))
        return true;
    std::fprintf(stderr, "quorvant-cli: cannot write standard output: %s\n", std::strerror(error));
    return false;
}

} // namespace quorvant::cli
