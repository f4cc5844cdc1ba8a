// quorvant-cli: main() looks the first argument up in the command table and
// hands the rest to that command's handler, which reads the parameter file
// with the program's own reader, runs the program's own code and prints.
#pragma once

#include "model/session.h"

#include <span>
#include <string_view>

namespace quorvant::cli {

enum ExitCode : int {
    ExitSuccess = 0,
    ExitFailure = 1, // a file that cannot be read or written
    ExitRefused = 2, // a loan the model cannot compute
    ExitUsage = 64,  // wrong command or arguments
};

// The arguments after the command's name.
using Arguments = std::span<const std::string_view>;

struct Command {
    std::string_view name;
    std::string_view arguments; // as the usage text shows them
    std::string_view summary;
    int (*run)(Arguments arguments);
};

std::span<const Command> commands();

// Helpers for the handlers.
void printError(std::string_view message);                  // "quorvant-cli: message" on standard error
int usageError(std::string_view message);                   // the message and the usage text; ExitUsage
bool loadLoan(std::string_view fileName, Session& session); // the file into session.loan, or an error
bool writeStandardOutput(std::string_view bytes);           // all of it, or an error

int runExport(Arguments arguments);
int runListing(Arguments arguments);
int runSummary(Arguments arguments);

} // namespace quorvant::cli
