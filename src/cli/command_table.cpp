#include "cli/cli_commands.h"
#include "cli/print_command.h"

#include <array>

namespace quorvant::cli {

std::span<const Command> commands()
{
    // One row per command, in the order the usage text lists them. A command
    // in a source file of its own declares its handler in cli_commands.h and
    // adds its row here, e.g. the printout:
    // {"print", "LOAN.qrv OUT.pdf [--table schedule|payment|mortgage]", "...", runPrint}
    static constexpr std::array table = {
        Command{"export", "LOAN.qrv OUT.wkt", "write the schedule as a spreadsheet file", runExport},
        Command{"listing", "LOAN.qrv", "write the schedule listing to standard output", runListing},
        Command{"print", "LOAN.qrv OUT.pdf [--table schedule|payment|mortgage]", "write the printout as a PDF file",
                runPrint},
        Command{"summary", "LOAN.qrv", "write the payment, the number of payments and the total interest",
                runSummary},
    };
    return table;
}

} // namespace quorvant::cli
