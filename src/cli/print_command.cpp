// print: the printout of the schedule, of a comparison table or of the
// balance chart as a PDF file, drawn by the program's own print routines on
// the pages the program's PDF file printer uses.
#include "cli/cli_commands.h"

#include <string>

#if QUORVANT_CLI_PRINT
#include "cli/offscreen_painting.h"
#include "layouts/balance_chart.h"
#include "layouts/printed_schedule.h"
#include "layouts/printed_tables.h"
#include "printing/pdf_document.h"
#include "printing/system_paper.h"

#include <QString>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#endif

namespace quorvant::cli {
namespace {

enum class Table { Schedule, Payment, Mortgage, Chart };

std::optional<Table> tableNamed(std::string_view name)
{
    if (name == "schedule")
        return Table::Schedule;
    if (name == "payment")
        return Table::Payment;
    if (name == "mortgage")
        return Table::Mortgage;
    if (name == "chart")
        return Table::Chart;
    return std::nullopt;
}

#if QUORVANT_CLI_PRINT

// The document's name, as the desktop program's print job names it.
const char* titleOf(Table table)
{
    switch (table) {
    case Table::Schedule:
        return "Amortization";
    case Table::Payment:
        return "Payment Table";
    case Table::Mortgage:
        return "Mortgage Table";
    case Table::Chart:
        return "Balance Chart";
    }
    return "";
}

// A folder of its own for a PDF bound for standard output, removed with
// what is in it.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/quorvant-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~ScratchFolder()
    {
        if (!m_path.empty()) {
            unlink(file().c_str());
            rmdir(m_path.c_str());
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool made() const { return !m_path.empty(); }
    std::string file() const { return m_path + "/printout.pdf"; }

private:
    std::string m_path;
};

// Every byte of the PDF just written, appended to `out`.
bool appendFileBytes(const std::string& path, std::string& out)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        out.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return got == 0;
}

#endif

} // namespace

std::optional<std::string> checkPrintOptions(const Request& request)
{
    const std::string_view name = request.option("--table").value_or("schedule");
    if (!tableNamed(name))
        return "unknown table '" + std::string(name) + "': schedule, payment, mortgage or chart";
    return std::nullopt;
}

void runPrint(const LoanJob& job, Session& session, Reply& reply)
{
#if QUORVANT_CLI_PRINT
    const Table table = *tableNamed(job.request.option("--table").value_or("schedule"));
    const std::string_view output = job.request.output;
    const bool toStandardOutput = output == "-";

    const auto application = startOffscreenPainting();

    ScratchFolder scratch;
    if (toStandardOutput && !scratch.made())
        return reply.fail(std::string("cannot make a scratch folder for the PDF: ") + std::strerror(errno));
    const std::string fileName = toStandardOutput ? scratch.file() : std::string(output);
    // The name as given, byte for byte, whatever its encoding; the pages
    // those of the system's default paper, as the desktop program prints.
    PdfDocument document(fileName, QString::fromLatin1(titleOf(table)), systemPdfPageSetup());
    if (!document.begin())
        return reply.fail(unableToWrite(output, document.errorString().toStdString()));
    Outcome printed = Outcome::success();
    switch (table) {
    case Table::Schedule:
        printed = PrintSchedule(document.surface(), session.loan, session.table);
        break;
    case Table::Payment:
        printed = PrintPaymentTable(document.surface(), session.loan);
        break;
    case Table::Mortgage:
        printed = PrintMortgageTable(document.surface(), session.loan);
        break;
    case Table::Chart: {
        const auto chart = std::make_unique<BalanceChart>();
        chart->compute(session.loan);
        printed = PrintBalanceChart(document.surface(), *chart);
        break;
    }
    }
    if (!printed)
        return reply.refuse(printed);
    if (!document.commit())
        return reply.fail(unableToWrite(output, document.errorString().toStdString()));
    if (toStandardOutput && !appendFileBytes(fileName, reply.body))
        reply.fail(std::string("cannot read the PDF back: ") + std::strerror(errno));
#else
    (void)job;
    (void)session;
    reply.fail("print is not available: this quorvant-cli was built without Qt");
#endif
}

} // namespace quorvant::cli
