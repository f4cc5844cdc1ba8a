// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Helpers of the file tests: a temporary folder removed afterwards, an
// environment variable set for one test, child processes for limits and
// waits that must not reach the test runner, a guard that gives up root's
// right to write anything so refusals can be seen, and a snapshot of a
// folder to show that nothing in it changed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvant::testing_support {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(std::string_view name) const { return m_path + "/" + std::string(name); }
    // Names in the folder, "." and ".." left out.
    std::vector<std::string> entries() const;

private:
    std::string m_path;
};

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value); // nullptr unsets
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_saved;
};

class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(const std::string& path);
    ~ScopedWorkingDirectory();
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    std::string m_saved;
};

// Under root, runs as the unprivileged user "nobody" (effective ids only)
// until destroyed, so permission bits apply as they do to any user.
class UnprivilegedScope {
public:
    UnprivilegedScope();
    ~UnprivilegedScope();
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

private:
    bool m_dropped = false;
};

// Under root, gives up root for good (real, effective and saved ids) and
// runs as "nobody": for a forked child that is to be another user. False
// when it could not.
bool becomeNobody();

// Runs `body` in a forked child and returns its exit status, or -1 when it
// did not exit normally.
int runInChild(const std::function<int()>& body);

// Runs `body` in a forked child that is killed after `seconds`; the text it
// returned, or nothing when it did not finish in time.
std::optional<std::string> runWithTimeLimit(unsigned seconds, const std::function<std::string()>& body);

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `argv[0]` (a path, or a name looked up on PATH) with the rest of
// `argv` as its arguments; its output passes through files in `folder`, and
// so does `input`, its standard input (empty when none is given). With a
// `fileSizeLimit` its files may grow to that many bytes at most, and SIGXFSZ
// has its default action (ending it) unless it changes that itself.
ProcessResult runProgram(const TemporaryFolder& folder, std::vector<std::string> argv,
                         std::string_view input = {}, std::size_t fileSizeLimit = 0);

// Runs `body` in a child whose files may grow to `limit` bytes at most, as a
// full disk would stop them; writing past it fails instead of killing it.
int runWithFileSizeLimit(std::size_t limit, const std::function<int()>& body);

// Things that are not regular files, made in `folder` under `name` for a
// test to show they are refused; each gives its full name.
std::string makeFifo(const TemporaryFolder& folder, std::string_view name);
std::string makeSocket(const TemporaryFolder& folder, std::string_view name);
std::string makeLink(const TemporaryFolder& folder, std::string_view name, const std::string& target);

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, std::string_view bytes);
bool exists(const std::string& path);
unsigned permissionBits(const std::string& path);
bool runningAsRoot();

// Every entry under `path`, one line each, sorted: its name, type,
// permission bits, owner, inode, time of the last write, size, and a small file's
// bytes or a link's target. Equal snapshots: nothing was replaced, written,
// added or left behind.
std::string folderSnapshot(const std::string& path);

} // namespace quorvant::testing_support
