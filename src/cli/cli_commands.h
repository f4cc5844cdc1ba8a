// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// quorvant-cli: main() looks the first argument up in the command table,
// reads the rest into a Request (arguments.h), and hands it to the batch
// runner (batch.h), which reads each loan with the program's own reader,
// applies the loan options and calls the command's handler once per loan,
// each thread with a Session of its own. The handler runs the program's own
// code and puts its output and any error into a Reply; the runner writes the
// replies in the order the loans were given.
//
// Adding a command takes one row in command_table.cpp and one handler. A
// command that draws (print, chart) has its handler in the drawing part,
// the one part of the tool that loads Qt (drawing_part.h).
#pragma once

#include "base/outcome.h"
#include "model/session.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvant::cli {

enum ExitCode : int {
    ExitSuccess = 0,
    ExitFailure = 1, // a file that cannot be read or written
    ExitRefused = 2, // a loan the model cannot compute
    ExitUsage = 64,  // wrong command or arguments, or an option value that is not a number in its range
};

enum class Format { Text, Csv, Json };

enum class Shape {
    Loans,      // LOAN...: each loan's result on standard output, in the order given
    LoanToFile, // LOAN OUT: one loan written to the file OUT ("-": standard output)
    NoLoan,     // the command's own options alone: one result on standard output
};

// An option of one command: "--name" for a switch, "--name VALUE" for one
// that takes a value.
struct CommandOption {
    std::string_view spelling;
    std::string_view help;
};

// Whether a command writes text only, or takes --format text|csv|json and --json.
enum class Formats { TextOnly, Any };

struct Request;
struct LoanJob;
struct Reply;

// A command's work on one loan: it runs the program's own code and puts its
// output and any error into the reply.
using Handler = void (*)(const LoanJob& job, Session& session, Reply& reply);

// What a command draws: nothing, or a printout (PDF) or a picture, which
// only the drawing part can make.
enum class Drawing { Nothing, Printout, Picture };

struct Command {
    std::string_view name;
    std::string_view arguments; // as the usage text shows them
    std::string_view summary;
    Shape shape = Shape::Loans;
    Formats formats = Formats::TextOnly;
    std::array<CommandOption, 8> options{};
    Handler run = nullptr; // none for a command that draws
    // What is wrong with the command's own options, or nothing; checked
    // once, before any loan is read, and without Qt for a command that draws
    // too.
    std::optional<std::string> (*checkOptions)(const Request& request) = nullptr;
    Drawing draws = Drawing::Nothing;
};

std::span<const Command> commands();

struct LoanOption;

// What the command line asks for.
struct Request {
    const Command* command = nullptr;
    std::vector<std::string_view> loanFiles; // "-": standard input; none: the loan options alone
    std::string_view output;                 // Shape::LoanToFile: OUT
    Format format = Format::Text;
    unsigned jobs = 0; // 0: one a processor
    std::vector<std::pair<const LoanOption*, std::string_view>> loanOptions;
    std::vector<std::pair<std::string_view, std::string_view>> given; // the command's own options
    bool help = false;

    // The value of the command's own option `name` ("" for a switch), when given.
    std::optional<std::string_view> option(std::string_view name) const;
};

// One loan of a request, as a handler sees it.
struct LoanJob {
    const Request& request;
    bool fromFile = false;     // false for a loan of options only
    std::string_view fileName; // as given
    bool severalLoans = false;
};

struct Reply {
    int exitCode = ExitSuccess;
    std::string header; // CSV: the header row, written once, before the first loan's rows
    std::string body;   // standard output
    std::string error;  // one line for standard error, without the program's name

    void refuse(const Outcome& outcome)
    {
        error = outcome.reason();
        exitCode = ExitRefused;
    }
    void fail(std::string message)
    {
        error = std::move(message);
        exitCode = ExitFailure;
    }
};

// "Unable to Write NAME: REASON", the message of a file that cannot be written.
std::string unableToWrite(std::string_view name, const std::string& reason);

// The handlers of the commands that compute, one per row of the command
// table.
void runApr(const LoanJob& job, Session& session, Reply& reply);
void runBalance(const LoanJob& job, Session& session, Reply& reply);
void runExport(const LoanJob& job, Session& session, Reply& reply);
void runLargerPayment(const LoanJob& job, Session& session, Reply& reply);
void runListing(const LoanJob& job, Session& session, Reply& reply);
void runOffers(const LoanJob& job, Session& session, Reply& reply);
void runPlan(const LoanJob& job, Session& session, Reply& reply);
void runSchedule(const LoanJob& job, Session& session, Reply& reply);
void runSolve(const LoanJob& job, Session& session, Reply& reply);
void runSummary(const LoanJob& job, Session& session, Reply& reply);
void runTable(const LoanJob& job, Session& session, Reply& reply);

std::optional<std::string> checkAprOptions(const Request& request);
std::optional<std::string> checkBalanceOptions(const Request& request);
std::optional<std::string> checkChartOptions(const Request& request);
std::optional<std::string> checkLargerPaymentOptions(const Request& request);
std::optional<std::string> checkOffersOptions(const Request& request);
std::optional<std::string> checkPlanOptions(const Request& request);
std::optional<std::string> checkPrintOptions(const Request& request);
std::optional<std::string> checkSolveOptions(const Request& request);
std::optional<std::string> checkTableOptions(const Request& request);

} // namespace quorvant::cli
