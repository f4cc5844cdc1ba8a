// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "cli/cli_commands.h"
#include "cli/offer_options.h"
#include "cli/option_values.h"
#include "cli/plan_options.h"

#include "model/loan_record.h"

#include <array>
#include <string>

namespace quorvant::cli {

std::span<const Command> commands()
{
    // larger-payment's --additional goes up to the largest loan amount
    // either way, as the command reads it.
    static const std::string additionalHelp =
        "the amount added to every payment, " + rangeText(-HighestAmount, HighestAmount, MoneyDecimals);
    static const std::span<const CommandOption> offer = offerOptions();
    // One row per command, in the order the usage text lists them. Every
    // command also takes the loan options; a Shape::Loans command takes
    // --jobs too.
    static const std::array table = {
        Command{
            "apr",
            "--financed AMOUNT --payment P --payments N [--per-year W] [--first P1] [--final PN] "
            "[--first-period T] [--format text|csv|json]",
            "write the annual percentage rate of payments that repay one advance, by the actuarial method",
            Shape::NoLoan,
            Formats::Any,
            {{{"--financed AMOUNT", "the amount financed, 0.01 to 999999999.99"},
              {"--payment P", "each payment but an odd first or final one, 0.00 to 999999999.99"},
              {"--payments N", "the number of payments, 1 to 32767"},
              {"--per-year W", "unit periods a year, the payments' spacing: 1, 2, 4, 6, 12 (the default), "
                               "13, 24, 26 or 52"},
              {"--first P1", "an odd first payment"},
              {"--final PN", "an odd final payment"},
              {"--first-period T", "unit periods from the advance to the first payment: a whole number N "
                                   "or N+D/U, D/U a fraction of one (default 1)"}}},
            runApr,
            checkAprOptions},
        Command{"balance",
                "LOAN... --after N [--format text|csv|json]",
                "write the balance remaining after payment N",
                Shape::Loans,
                Formats::Any,
                {{{"--after N", "the payment number, 0 to the last payment"}}},
                runBalance,
                checkBalanceOptions},
        Command{"chart",
                "LOAN OUT.svg|OUT.png [--size WxH] [--lump N:AMOUNT]... [--extra AMOUNT[:FROM[:TO]]]... "
                "[--rate-change N:RATE]... [--recast N]... [--holiday FROM:TO]...",
                "write the balance chart as an SVG or PNG picture, as OUT's extension says (- writes SVG), "
                "with the payment plan's line: the file's plan, then the options' events",
                Shape::LoanToFile,
                Formats::TextOnly,
                {{{"--size WxH", "the picture's width and height in pixels (default 560x360)"},
                  LumpSumOption,
                  ExtraOption,
                  RateChangeOption,
                  RecastOption,
                  HolidayOption}},
                nullptr,
                checkChartOptions,
                Drawing::Picture},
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
                {{{"--additional AMOUNT", additionalHelp}}},
                runLargerPayment,
                checkLargerPaymentOptions},
        Command{"listing",
                "LOAN...",
                "write the schedule window's listing",
                Shape::Loans,
                Formats::TextOnly,
                {},
                runListing},
        Command{"offers",
                "LOAN... [--offer RATE:YEARS[:MONTHS[:POINTS[:FEES]]]]... [--home-value V] [--tax T] "
                "[--insurance I] [--dues D] [--mi-rate R] [--horizon H] [--format text|csv|json]",
                "compare loan offers, what each costs a month and over the horizon, its APR and its "
                "break-even: offer 1 is the file's loan, then the file's offers, then the options'",
                Shape::Loans,
                Formats::Any,
                {{offer[0], offer[1], offer[2], offer[3], offer[4], offer[5], offer[6]}},
                runOffers,
                checkOffersOptions},
        Command{"plan",
                "LOAN... [--lump N:AMOUNT]... [--extra AMOUNT[:FROM[:TO]]]... [--rate-change N:RATE]... "
                "[--recast N]... [--holiday FROM:TO]...",
                "write the payment plan's schedule: the file's plan, then the options' events",
                Shape::Loans,
                Formats::Any,
                {{LumpSumOption, ExtraOption, RateChangeOption, RecastOption, HolidayOption}},
                runPlan,
                checkPlanOptions},
        Command{"print",
                "LOAN OUT.pdf [--table schedule|payment|mortgage|chart|plan|offers] [--lump N:AMOUNT]... "
                "[--extra AMOUNT[:FROM[:TO]]]... [--rate-change N:RATE]... [--recast N]... [--holiday "
                "FROM:TO]...",
                "write the printout as a PDF file; the chart's plan line and the plan with the file's plan, "
                "then the options' events; the offers with the file's offers",
                Shape::LoanToFile,
                Formats::TextOnly,
                {{{"--table NAME", "schedule (the default), payment, mortgage, chart, plan or offers"},
                  LumpSumOption,
                  ExtraOption,
                  RateChangeOption,
                  RecastOption,
                  HolidayOption}},
                nullptr,
                checkPrintOptions,
                Drawing::Printout},
        Command{"schedule",
                "LOAN... [--format text|csv|json]",
                "write every listed payment and each year's interest",
                Shape::Loans,
                Formats::Any,
                {},
                runSchedule},
        Command{"solve",
                "LOAN... --payment AMOUNT --for amount|rate|duration [--format text|csv|json]",
                "write the loan solved for the payment you can make: the largest amount, the highest rate or "
                "the fewest payments whose payment is at most AMOUNT",
                Shape::Loans,
                Formats::Any,
                {{{"--payment AMOUNT", "the payment you can make, 0.01 to 9999999.99, in whole cents"},
                  {"--for NAME", "what to solve for: amount, rate or duration"}}},
                runSolve,
                checkSolveOptions},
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
