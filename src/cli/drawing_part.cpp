// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "cli/drawing_part.h"

#include "cli/batch.h"
#include "platform/standard_descriptors.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace quorvant::cli {
namespace {

// The drawing part's path from the folder quorvant-cli is in, the same in
// the build tree as where it is installed (the build puts it there).
constexpr const char* DrawingPartFromProgram = QUORVANT_DRAWING_PART;

void refused(const LoanJob& job, Session&, Reply& reply)
{
    reply.fail(std::string(job.request.command->name) +
               " is not available: this quorvant-cli was built without Qt");
}

} // namespace

std::string drawingPartPath()
{
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return {};
    // The running program's path has no link and no "..": the relative
    // part may be taken away word by word.
    const std::filesystem::path program(std::string(self, static_cast<std::size_t>(length)));
    return (program.parent_path() / DrawingPartFromProgram).lexically_normal().string();
}

int runInDrawingPart(const Request& request, const ToolStart& start)
{
    const std::string part = drawingPartPath();
    int error = ENOENT;
    if (!part.empty()) {
        std::fflush(nullptr);
        // The drawing part finds the descriptors as this program found them.
        if (start.closed.input)
            close(STDIN_FILENO);
        if (start.closed.output)
            close(STDOUT_FILENO);
        if (start.closed.error)
            close(STDERR_FILENO);
        // Named as what it is, wherever the tool's own name came from.
        std::vector<char*> arguments(start.argv, start.argv + start.argc + 1);
        arguments.front() = const_cast<char*>(part.c_str());
        execv(part.c_str(), arguments.data());
        error = errno;
        (void)openClosedStandardDescriptors();
    }
    std::fprintf(stderr, "quorvant-cli: %.*s is not available: cannot run %s: %s\n",
                 static_cast<int>(request.command->name.size()), request.command->name.data(),
                 part.empty() ? "the drawing part (no /proc/self/exe)" : part.c_str(), std::strerror(error));
    return ExitFailure;
}

int refuseToDraw(const Request& request, const ToolStart&)
{
    return runRequest(request, refused);
}

} // namespace quorvant::cli
