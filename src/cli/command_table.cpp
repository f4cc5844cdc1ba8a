#include "cli/cli_commands.h"

namespace quorvant::cli {

std::span<const Command> commands()
{
    // One row per command, in the order the usage text lists them. Every
    // command also takes the loan options; a Shape::Loans command takes
    // --jobs too.
    static constexpr std::array table = {
        Command{"balance",
                "LOAN... --after N [--format text|csv|json]",
                "write the balance remaining after payment N",
                Shape::Loans,
                Formats::Any,
                {{{"--after N", "the payment number, 0 to the last payment"}}},
                runBalance,
                checkBalanceOptions},
        Command{"export",
                "LOAN OUT.wkt",
                "write the schedule as a spreadsheet file",
                Shape::LoanToFile,
                Formats::TextOnly,
                {},
                runExport},
        Command{"larger-payment",
                "LOAN... --additional AMOUNT [--format text|csv|json]",
                "write the new number of payments and the interest a larger payment saves",
                Shape::Loans,
                Formats::Any,
                {{{"--additional AMOUNT", "the amount added to every payment (may be 0 or negative)"}}},
                runLargerPayment,
                checkLargerPaymentOptions},
        Command{"listing",
                "LOAN...",
                "write the schedule window's listing",
                Shape::Loans,
                Formats::TextOnly,
                {},
                runListing},
        Command{"print",
                "LOAN OUT.pdf [--table schedule|payment|mortgage]",
                "write the printout as a PDF file",
                Shape::LoanToFile,
                Formats::TextOnly,
                {{{"--table NAME", "schedule (the default), payment or mortgage"}}},
                runPrint,
                checkPrintOptions},
        Command{"schedule",
                "LOAN... [--format text|csv|json]",
                "write every listed payment and each year's interest",
                Shape::Loans,
                Formats::Any,
                {},
                runSchedule},
        Command{"summary",
                "LOAN... [--format text|csv|json]",
                "write the payment, the number of payments and the total interest",
                Shape::Loans,
                Formats::Any,
                {},
                runSummary},
        Command{"table",
                "LOAN... --payment|--mortgage [--format text|csv|json]",
                "write the payment or the mortgage comparison table",
                Shape::Loans,
                Formats::Any,
                {{{"--payment", "payments for 7 amounts at 12 rates"},
                  {"--mortgage", "payment and total for 10 to 35 years"}}},
                runTable,
                checkTableOptions},
    };
    return table;
}

} // namespace quorvant::cli
