// Helpers of the file tests: a temporary folder removed afterwards, an
// environment variable set for one test, a child process for limits that must not reach the test runner, and
// a guard that gives up root's right to write anything so refusals can be seen.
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

// Runs `body` in a forked child and returns its exit status, or -1 when it
// did not exit normally.
int runInChild(const std::function<int()>& body);

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `argv[0]` (a path, or a name looked up on PATH) with the rest of
// `argv` as its arguments; its output passes through files in `folder`, and
// so does `input`, its standard input (empty when none is given).
ProcessResult runProgram(const TemporaryFolder& folder, std::vector<std::string> argv,
                         std::string_view input = {});

// Runs `body` in a child whose files may grow to `limit` bytes at most, as a
// full disk would stop them; writing past it fails instead of killing it.
int runWithFileSizeLimit(std::size_t limit, const std::function<int()>& body);

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, std::string_view bytes);
bool exists(const std::string& path);
unsigned permissionBits(const std::string& path);

} // namespace quorvant::testing_support
