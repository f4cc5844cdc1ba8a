// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// cli_batch_bench: what a portfolio costs through quorvant-cli. Writes 10,000
// generated parameter files, times `quorvant-cli summary` on all of them in
// one call (in one thread and in the default number of threads) beside 10
// single-file calls, and reports each as a ratio to one single-file call,
// which is one process start plus one loan. The aim: the 10,000 summaries
// in one call cost less than 25 single-file calls. First, one single-file
// call beside the yardstick read_parameter_file, a C++ program that reads
// the file and prints one line, the two started in turn, and the shared
// libraries (Qt's among them) that ldd lists for each. Not a test.
// Usage: cli_batch_bench [QUORVANT-CLI [READ_PARAMETER_FILE]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int LoanCount = 10000;
constexpr int SingleCalls = 10;
constexpr int BaselineRuns = 41;
constexpr int BatchRuns = 3;

using Clock = std::chrono::steady_clock;

// Seconds that `argv` takes from spawn to exit, its output dropped; a failed
// run ends the benchmark.
double timeRun(const std::vector<std::string>& argv)
{
    std::vector<char*> arguments;
    for (const std::string& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) {
        std::perror(arguments[0]);
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d\n", arguments[0], status);
        std::exit(1);
    }
    return seconds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Libraries {
    int all = 0;
    int qt = 0;
};

// What ldd lists for `program`: its shared libraries, and of them Qt's.
Libraries librariesOf(const std::string& program)
{
    Libraries count;
    const std::string command = "ldd '" + program + "' 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr)
        return count;
    char line[4096];
    while (std::fgets(line, sizeof line, out) != nullptr) {
        if (std::strstr(line, "=>") == nullptr)
            continue; // the vDSO and the dynamic loader itself
        ++count.all;
        if (std::strstr(line, "libQt") != nullptr)
            ++count.qt;
    }
    pclose(out);
    return count;
}

// Loans of every kind the program takes: amounts, rates and durations
// spread over their ranges, all four payment frequencies, some Rule of 78.
std::vector<std::string> writeLoans(const std::filesystem::path& folder)
{
    static constexpr int PerYear[] = {1, 4, 12, 24};
    std::vector<std::string> files;
    for (int i = 0; i < LoanCount; ++i) {
        const std::string file = (folder / ("loan" + std::to_string(i) + ".qrv")).string();
        std::ofstream out(file, std::ios::binary);
        out << "[Quorvant]\r\nAmount=" << 1000 + (i * 7919) % 998999 << ".00\r\nIntrate=" << 1 + i % 19 << "."
            << (i * 37) % 100 << "\r\nYears=" << 1 + i % 35 << "\r\nNumPay=" << PerYear[i % 4]
            << "\r\nIntsw=" << (i % 5 == 0 ? 78 : 89) << "\r\n";
        files.push_back(file);
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string cli = argc > 1 ? argv[1] : QUORVANT_CLI;
    const std::string baseline = argc > 2 ? argv[2] : READ_PARAMETER_FILE;
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvant-cli-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path folder = pattern;
    const std::vector<std::string> files = writeLoans(folder);

    // One call of each in turn, so that both meet the machine as it is.
    std::vector<double> ours;
    std::vector<double> yardstick;
    (void)timeRun({cli, "summary", files[0]}); // warm the caches
    (void)timeRun({baseline, files[0]});
    for (int i = 0; i < BaselineRuns; ++i) {
        const std::string& file = files[static_cast<std::size_t>(i)];
        ours.push_back(timeRun({cli, "summary", file}));
        yardstick.push_back(timeRun({baseline, file}));
    }
    const Libraries cliLibraries = librariesOf(cli);
    const Libraries baselineLibraries = librariesOf(baseline);
    std::printf("quorvant-cli summary FILE: %.2f ms, %d shared libraries, %d of them Qt's\n",
                median(ours) * 1e3, cliLibraries.all, cliLibraries.qt);
    std::printf("read_parameter_file FILE:  %.2f ms, %d shared libraries, %d of them Qt's\n",
                median(yardstick) * 1e3, baselineLibraries.all, baselineLibraries.qt);
    std::printf("ratio: %.2f (medians of %d calls each, in turn)\n", median(ours) / median(yardstick),
                BaselineRuns);

    std::vector<double> singles;
    for (int i = 0; i < SingleCalls; ++i)
        singles.push_back(timeRun({cli, "summary", files[static_cast<std::size_t>(i)]}));
    const double single = median(singles);

    const auto batch = [&](const std::vector<std::string>& options) {
        std::vector<std::string> argv = {cli, "summary"};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.insert(argv.end(), files.begin(), files.end());
        std::vector<double> runs;
        for (int i = 0; i < BatchRuns; ++i)
            runs.push_back(timeRun(argv));
        return median(runs);
    };

    std::printf("one single-file call (a process start and one loan): %.2f ms, median of %d\n", single * 1e3,
                SingleCalls);
    std::printf("%d single-file calls: %.1f ms\n", SingleCalls, single * SingleCalls * 1e3);
    const auto report = [&](const char* name, double seconds) {
        const double perLoan = (seconds - single) / (LoanCount - 1);
        std::printf("%d loans in one call, %s: %.1f ms = %.1f single-file calls; a loan costs %.2f us = "
                    "%.4f process starts\n",
                    LoanCount, name, seconds * 1e3, seconds / single, perLoan * 1e6, perLoan / single);
        return seconds / single;
    };
    report("--jobs 1", batch({"--jobs", "1"}));
    const double ratio = report("one thread a processor", batch({}));
    report("--jobs 1 --format csv", batch({"--jobs", "1", "--format", "csv"}));
    std::printf("aim, fewer than 25 single-file calls: %s\n", ratio < 25 ? "met" : "missed");

    std::filesystem::remove_all(folder);
    return 0;
}
