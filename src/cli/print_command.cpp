#include "cli/print_command.h"

#include <string>
#include <vector>

#if QUORVANT_CLI_PRINT
#include "model/session.h"
#include "printing/pdf_document.h"
#include "layouts/printed_schedule.h"
#include "layouts/printed_tables.h"

#include <QGuiApplication>
#include <QString>
#endif

namespace quorvant::cli {
namespace {

enum class Table { Schedule, Payment, Mortgage };

struct PrintRequest {
    std::string_view loanFile;
    std::string_view pdfFile;
    Table table = Table::Schedule;
};

// LOAN.qrv OUT.pdf, and --table NAME (or --table=NAME) anywhere after print.
bool parse(Arguments arguments, PrintRequest& request, std::string& problem)
{
    std::vector<std::string_view> files;
    std::string_view tableName = "schedule";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--table") {
            if (i + 1 == arguments.size()) {
                problem = "--table needs schedule, payment or mortgage";
                return false;
            }
            tableName = arguments[++i];
        } else if (argument.starts_with("--table=")) {
            tableName = argument.substr(8);
        } else if (argument.starts_with("--")) {
            problem = "unknown option '" + std::string(argument) + "'";
            return false;
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 2) {
        problem = "print needs a parameter file and the name of the PDF file to write";
        return false;
    }
    if (tableName == "schedule")
        request.table = Table::Schedule;
    else if (tableName == "payment")
        request.table = Table::Payment;
    else if (tableName == "mortgage")
        request.table = Table::Mortgage;
    else {
        problem = "unknown table '" + std::string(tableName) + "': schedule, payment or mortgage";
        return false;
    }
    request.loanFile = files[0];
    request.pdfFile = files[1];
    return true;
}

#if QUORVANT_CLI_PRINT

// Qt's own notices (no runtime folder, font fallbacks) are not the tool's
// output.
void dropQtNotices(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        printError(message.toStdString());
}

int printDocument(const PrintRequest& request)
{
    Session& current = session();
    if (!loadLoan(request.loanFile, current))
        return ExitFailure;

    // The pages are drawn with the fonts the desktop program uses, without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropQtNotices);
    static int argc = 1;
    static char name[] = "quorvant-cli";
    static char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    const QString fileName =
        QString::fromUtf8(request.pdfFile.data(), static_cast<qsizetype>(request.pdfFile.size()));
    const char* title = request.table == Table::Schedule  ? "Amortization"
                        : request.table == Table::Payment ? "Payment Table"
                                                          : "Mortgage Table";
    PdfDocument document(fileName, QString::fromLatin1(title));
    if (!document.begin()) {
        printError("cannot write " + std::string(request.pdfFile) + ": " +
                   document.errorString().toStdString());
        return ExitFailure;
    }
    Outcome printed = Outcome::success();
    switch (request.table) {
    case Table::Schedule:
        printed = PrintSchedule(document.surface(), current.loan, current.table);
        break;
    case Table::Payment:
        printed = PrintPaymentTable(document.surface(), current.loan);
        break;
    case Table::Mortgage:
        printed = PrintMortgageTable(document.surface(), current.loan);
        break;
    }
    if (!printed) {
        printError(printed.reason());
        return ExitRefused;
    }
    if (!document.commit()) {
        printError("cannot write " + std::string(request.pdfFile) + ": " +
                   document.errorString().toStdString());
        return ExitFailure;
    }
    return ExitSuccess;
}

#endif

} // namespace

int runPrint(Arguments arguments)
{
    PrintRequest request;
    std::string problem;
    if (!parse(arguments, request, problem))
        return usageError(problem);
#if QUORVANT_CLI_PRINT
    return printDocument(request);
#else
    printError("print is not available: this quorvant-cli was built without Qt");
    return ExitFailure;
#endif
}

} // namespace quorvant::cli
