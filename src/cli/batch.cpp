// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "cli/batch.h"

#include "cli/loan_options.h"
#include "cli/standard_output.h"
#include "formats/parameter_file.h"
#include "platform/file_bytes.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

namespace quorvant::cli {
namespace {

constexpr std::string_view StandardInputName = "-";
// How far the threads may run ahead of the writer, in loans a thread.
constexpr std::size_t LoansAheadPerThread = 64;

class Runner {
public:
    Runner(const Request& request, Handler handler) : m_request(request), m_handler(handler)
    {
        if (std::find(request.loanFiles.begin(), request.loanFiles.end(), StandardInputName) !=
            request.loanFiles.end())
            m_standardInput = readAllBytes(STDIN_FILENO, m_standardInputBytes);
    }

    std::size_t loanCount() const { return std::max<std::size_t>(m_request.loanFiles.size(), 1); }

    Reply run(std::size_t index, Session& session) const
    {
        Reply reply;
        const bool fromFile = !m_request.loanFiles.empty();
        const std::string_view fileName = fromFile ? m_request.loanFiles[index] : std::string_view{};
        session.Loan.reset();
        session.Plan = PaymentPlan{};
        session.Offers = LoanOffers{};
        if (fromFile && !load(fileName, session, reply))
            return reply;
        for (const auto& [option, value] : m_request.loanOptions)
            applyLoanOption(*option, value, session.Loan); // checked before any loan was read
        const LoanJob job{m_request, fromFile, fileName, m_request.loanFiles.size() > 1};
        m_handler(job, session, reply);
        // Among several loans, a refusal says whose it is.
        if (job.severalLoans && !reply.error.empty())
            reply.error = std::string(fileName) + ": " + reply.error;
        return reply;
    }

    // Writes one reply; false when standard output failed.
    bool write(std::size_t index, const Reply& reply)
    {
        m_exitCode = std::max(m_exitCode, reply.exitCode);
        if (!reply.error.empty()) {
            std::fflush(stdout);
            std::fprintf(stderr, "quorvant-cli: %.*s\n", static_cast<int>(reply.error.size()),
                         reply.error.data());
        }
        if (reply.exitCode != ExitSuccess)
            return true;
        std::string text;
        if (!m_headerWritten && !reply.header.empty()) {
            text += reply.header;
            m_headerWritten = true;
        }
        if (m_request.format == Format::Text && m_request.loanFiles.size() > 1) {
            if (m_blocksWritten++ > 0)
                text += '\n';
            text += "file: ";
            text += m_request.loanFiles[index];
            text += '\n';
            text += reply.body;
            if (!reply.body.empty() && reply.body.back() != '\n')
                text += '\n';
            return writeStandardOutput(text);
        }
        return writeStandardOutput(text) && writeStandardOutput(reply.body);
    }

    // The exit code after the last reply; flushes standard output.
    int finish() { return flushStandardOutput() ? m_exitCode : ExitFailure; }

private:
    // The file's loan, its plan and its offers, which only the commands of
    // each look at.
    bool load(std::string_view fileName, Session& session, Reply& reply) const
    {
        if (fileName == StandardInputName) {
            if (!m_standardInput) {
                reply.fail("cannot read standard input: " + m_standardInput.reason());
                return false;
            }
            return loaded(readLoanFile(m_standardInputBytes, "standard input", session.Loan, session.Plan,
                                       session.Offers),
                          reply);
        }
        std::string bytes;
        const Outcome read = readWholeFile(std::string(fileName), bytes);
        if (!read) {
            reply.fail("cannot read " + std::string(fileName) + ": " + read.reason());
            return false;
        }
        return loaded(readLoanFile(bytes, fileName, session.Loan, session.Plan, session.Offers), reply);
    }

    // A file that is no loan file is refused as one that cannot be read.
    static bool loaded(const Outcome& read, Reply& reply)
    {
        if (!read)
            reply.fail(read.reason());
        return read.ok();
    }

    const Request& m_request;
    const Handler m_handler;
    Outcome m_standardInput = Outcome::success();
    std::string m_standardInputBytes;
    int m_exitCode = ExitSuccess;
    bool m_headerWritten = false;
    std::size_t m_blocksWritten = 0;
};

// The replies of the threads, handed to the writer in the order of the loans.
class OrderedReplies {
public:
    OrderedReplies(std::size_t count, std::size_t ahead) : m_slots(count), m_ahead(ahead) {}

    // The next loan for a thread, once the writer is near enough; none when
    // every loan is taken or the writer stopped.
    std::optional<std::size_t> take()
    {
        const std::size_t index = m_next.fetch_add(1);
        if (index >= m_slots.size())
            return std::nullopt;
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [&] { return m_stopped || index < m_written + m_ahead; });
        if (m_stopped)
            return std::nullopt;
        return index;
    }

    void put(std::size_t index, Reply reply)
    {
        const std::lock_guard lock(m_mutex);
        m_slots[index] = std::move(reply);
        if (index == m_written)
            m_ready.notify_one();
    }

    // Waits for the reply of loan `index`, the next one to write.
    Reply wait(std::size_t index)
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return m_slots[index].has_value(); });
        Reply reply = std::move(*m_slots[index]);
        m_slots[index].reset();
        return reply;
    }

    void written(std::size_t index)
    {
        const std::lock_guard lock(m_mutex);
        m_written = index + 1;
        m_room.notify_all();
    }

    void stop()
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_room.notify_all();
    }

private:
    std::vector<std::optional<Reply>> m_slots;
    const std::size_t m_ahead;
    std::atomic<std::size_t> m_next{0};
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_room;
    std::size_t m_written = 0;
    bool m_stopped = false;
};

int runInThreads(Runner& runner, unsigned threadCount)
{
    const std::size_t count = runner.loanCount();
    OrderedReplies replies(count, LoansAheadPerThread * threadCount);
    std::vector<std::jthread> threads;
    threads.reserve(threadCount);
    for (unsigned t = 0; t < threadCount; ++t)
        threads.emplace_back([&] {
            const auto session = std::make_unique<Session>();
            while (const std::optional<std::size_t> index = replies.take())
                replies.put(*index, runner.run(*index, *session));
        });
    for (std::size_t index = 0; index < count; ++index) {
        if (!runner.write(index, replies.wait(index))) {
            replies.stop();
            break;
        }
        replies.written(index);
    }
    threads.clear();
    return runner.finish();
}

} // namespace

int runRequest(const Request& request, Handler handler)
{
    Runner runner(request, handler);
    const std::size_t count = runner.loanCount();
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    const unsigned threadCount =
        static_cast<unsigned>(std::min<std::size_t>(request.jobs != 0 ? request.jobs : processors, count));
    if (threadCount > 1)
        return runInThreads(runner, threadCount);

    const auto session = std::make_unique<Session>();
    for (std::size_t index = 0; index < count; ++index)
        if (!runner.write(index, runner.run(index, *session)))
            break;
    return runner.finish();
}

} // namespace quorvant::cli
