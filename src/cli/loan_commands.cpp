#include "cli/cli_commands.h"

#include "platform/file_bytes.h"
#include "formats/parameter_file.h"
#include "formats/spreadsheet_export.h"
#include "model/format.h"
#include "model/schedule.h"
#include "model/schedule_listing.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace quorvant::cli {
namespace {

// A refused loan is reported before anything is written.
bool checkLoan(const LoanRecord& loan)
{
    const Outcome check = CheckLoan(loan);
    if (!check)
        printError(check.reason());
    return check.ok();
}

} // namespace

bool loadLoan(std::string_view fileName, Session& session)
{
    std::string bytes;
    const Outcome read = readWholeFile(std::string(fileName), bytes);
    if (!read) {
        printError("cannot read " + std::string(fileName) + ": " + read.reason());
        return false;
    }
    readParameters(bytes, session.loan);
    return true;
}

bool writeStandardOutput(std::string_view bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        printError(std::string("cannot write standard output: ") + std::strerror(errno));
        return false;
    }
    return true;
}

int runExport(Arguments arguments)
{
    if (arguments.size() != 2)
        return usageError("export needs a parameter file and the name of the file to write");
    Session& current = session();
    if (!loadLoan(arguments[0], current))
        return ExitFailure;
    if (!checkLoan(current.loan))
        return ExitRefused;
    const ExportResult exported = ExportSchedule(current, arguments[1]);
    if (!exported.computed) {
        printError(exported.computed.reason());
        return ExitRefused;
    }
    if (!exported.written) {
        printError("Unable to Write " + std::string(arguments[1]) + ": " + exported.written.reason());
        return ExitFailure;
    }
    return ExitSuccess;
}

int runListing(Arguments arguments)
{
    if (arguments.size() != 1)
        return usageError("listing needs one parameter file");
    Session& current = session();
    if (!loadLoan(arguments[0], current))
        return ExitFailure;
    std::string text;
    const Outcome listed = ComputeScheduleListing(current.loan, current.table, text);
    if (!listed) {
        printError(listed.reason());
        return ExitRefused;
    }
    return writeStandardOutput(text) ? ExitSuccess : ExitFailure;
}

int runSummary(Arguments arguments)
{
    if (arguments.size() != 1)
        return usageError("summary needs one parameter file");
    Session& current = session();
    if (!loadLoan(arguments[0], current))
        return ExitFailure;
    const Outcome computed = PrepareAndCompute(current.loan, current.table);
    if (!computed) {
        printError(computed.reason());
        return ExitRefused;
    }
    const LoanRecord& loan = current.loan;
    std::string text = "payment: ";
    appendFixed(text, loan.PaymentAmount, 0, 2);
    text += "\npayments: ";
    appendInteger(text, loan.PaymentCount, 0);
    text += "\ntotal interest: ";
    appendFixed(text, loan.TotalInterest, 0, 2);
    text += "\ninterest method: ";
    text += loan.Intsw == RuleOf78 ? "Rule of 78" : "simple";
    text += '\n';
    return writeStandardOutput(text) ? ExitSuccess : ExitFailure;
}

} // namespace quorvant::cli
