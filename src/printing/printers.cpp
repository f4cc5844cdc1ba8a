// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "printing/printers.h"

#include "formats/parameter_file.h"
#include "painting/spooler_tool.h"
#include "painting/system_paper.h"
#include "printing/off_gui_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

namespace quorvant {
namespace {

// "Unable to start print job" with the reason, in the words of the part
// that failed, on the line below.
QString unableToStart()
{
    return QCoreApplication::translate("quorvant::Printers", "Unable to start print job\n%1");
}

constexpr int DeviceListWaitMs = 5000;

// The device URI of each queue, as the spooler reports it ("device for
// NAME: URI"); Qt Print Support does not show it.
QHash<QString, QString> deviceUris()
{
    QHash<QString, QString> uris;
    const std::optional<QByteArray> devices =
        spoolerToolOutput(QStringLiteral("lpstat"), {QStringLiteral("-v")}, DeviceListWaitMs);
    if (!devices)
        return uris;
    const QString prefix = QStringLiteral("device for ");
    for (const QString& line : QString::fromLocal8Bit(*devices).split(QLatin1Char('\n'))) {
        if (!line.startsWith(prefix))
            continue;
        const qsizetype colon = line.indexOf(QStringLiteral(": "), prefix.size());
        if (colon > 0)
            uris.insert(line.mid(prefix.size(), colon - prefix.size()), line.mid(colon + 2).trimmed());
    }
    return uris;
}

class SystemCatalogue : public PrinterCatalogue {
public:
    QList<InstalledPrinter> installedPrinters() const override
    {
        QList<InstalledPrinter> printers;
        const QList<QPrinterInfo> queues = QPrinterInfo::availablePrinters();
        if (queues.isEmpty())
            return printers;
        const QHash<QString, QString> uris = deviceUris();
        for (const QPrinterInfo& queue : queues) {
            QString port = uris.value(queue.printerName());
            if (port.isEmpty())
                port = queue.location();
            if (port.isEmpty())
                port = QStringLiteral("CUPS:");
            const QString driver =
                queue.makeAndModel().isEmpty() ? QStringLiteral("CUPS") : queue.makeAndModel();
            printers.append({queue.printerName(), driver, {port}});
        }
        return printers;
    }

    QString defaultPrinterName() const override { return QPrinterInfo::defaultPrinterName(); }
};

QString askForPdfFileName(QWidget* owner, const QString& documentName)
{
    const QString suggested = QDir::current().filePath(documentName + QStringLiteral(".pdf"));
    QString name = QFileDialog::getSaveFileName(
        owner, QCoreApplication::translate("quorvant::Printers", "Print to PDF file"), suggested,
        QCoreApplication::translate("quorvant::Printers", "PDF files (*.pdf)"));
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    return name;
}

// The CUPS options set in the printer's properties (pages per sheet and
// their order), as name and value in turn. Qt keeps them under a key of its
// CUPS engine that it does not publish; a printer without them gives none.
QStringList cupsOptions(QPrinter& printer)
{
    constexpr auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    QPrintEngine* engine = printer.printEngine();
    return engine ? engine->property(CupsOptionsKey).toStringList() : QStringList();
}

// The settings of a printer that has none yet: its own defaults, and for
// the PDF file printer the system's default paper. Asks the spooler.
std::unique_ptr<QPrinter> newPrinterSettings(const QString& deviceName)
{
    if (deviceName == pdfFilePrinter().deviceName) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageLayout(systemPdfPageSetup().layout);
        return printer;
    }
    return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(deviceName), QPrinter::HighResolution);
}

PrinterPort defaultPrinterOf(const PrinterCatalogue& catalogue, const QList<InstalledPrinter>& installed)
{
    const QString name = catalogue.defaultPrinterName();
    if (!name.isEmpty())
        for (const InstalledPrinter& printer : installed)
            if (printer.deviceName.compare(name, Qt::CaseInsensitive) == 0 && !printer.ports.isEmpty())
                return {printer.deviceName, printer.driverName, printer.ports.front()};
    return pdfFilePrinter();
}

bool listed(const QList<InstalledPrinter>& installed, const QString& deviceName)
{
    return std::any_of(installed.begin(), installed.end(),
                       [&deviceName](const InstalledPrinter& p) { return p.deviceName == deviceName; });
}

// One item per printer and port, and the PDF file printer, sorted by text.
QList<PrinterItem> itemsOf(const QList<InstalledPrinter>& installed)
{
    QList<PrinterItem> items;
    for (const InstalledPrinter& printer : installed)
        for (const QString& port : printer.ports)
            items.append(printerItemOf({printer.deviceName, printer.driverName, port}));
    items.append(printerItemOf(pdfFilePrinter()));
    std::stable_sort(items.begin(), items.end(),
                     [](const PrinterItem& a, const PrinterItem& b) { return a.text < b.text; });
    return items;
}

} // namespace

std::unique_ptr<PrinterCatalogue> systemPrinterCatalogue()
{
    return std::make_unique<SystemCatalogue>();
}

Printers::Printers() : m_catalogue(systemPrinterCatalogue()) {}

Printers::~Printers() = default;

void Printers::setCatalogue(std::unique_ptr<PrinterCatalogue> catalogue)
{
    m_catalogue = catalogue ? std::move(catalogue) : systemPrinterCatalogue();
}

bool PrinterPort::isPdfFile() const
{
    return *this == pdfFilePrinter();
}

PrinterPort pdfFilePrinter()
{
    return {QStringLiteral("PDF file"), QStringLiteral("PDF"), QStringLiteral("FILE:")};
}

PrinterItem printerItemOf(const PrinterPort& port)
{
    // The PDF file printer's name is the program's and is shown in the
    // user's language; the settings file keeps it as it stands.
    const QString device =
        port.isPdfFile() ? QCoreApplication::translate("quorvant::Printers", "PDF file") : port.deviceName;
    return {QCoreApplication::translate("quorvant::Printers", "%1 on %2").arg(device, port.port), port};
}

std::function<PrinterList()> Printers::printerListLookup() const
{
    return [catalogue = m_catalogue] {
        const QList<InstalledPrinter> installed = catalogue->installedPrinters();
        return PrinterList{itemsOf(installed), defaultPrinterOf(*catalogue, installed)};
    };
}

void Printers::selectPrinter(const PrinterPort& port)
{
    m_useSelected = true;
    m_selected = port;
}

void Printers::useDefaultPrinter()
{
    m_useSelected = false;
}

QPrinter& Printers::printerSettings(const QString& deviceName)
{
    std::unique_ptr<QPrinter>& printer = m_settings[deviceName];
    if (!printer)
        printer = newPrinterSettings(deviceName);
    return *printer;
}

DriverSetup Printers::RunDriverSetup(QWidget* owner, PrinterLookup lookup)
{
    const bool pdfFile = lookup.printer.isPdfFile();
    QPrinter* printer = settingsFor(lookup);
    if (!printer)
        return DriverSetup::DriverNotFound;
    if (!pdfFile && !printer->isValid())
        return DriverSetup::InvalidDriver;
    QPageSetupDialog properties(printer, owner);
    properties.setObjectName(QStringLiteral("printerProperties"));
    properties.exec();
    return DriverSetup::Success;
}

PrinterDC::PrinterDC(PrinterPort printer, QString outputFile, PdfPageSetup setup)
    : m_printer(std::move(printer)), m_outputFile(std::move(outputFile)), m_setup(std::move(setup))
{
}

PrinterDC::~PrinterDC() = default;

Outcome PrinterDC::startDocument(const QString& documentName)
{
    m_documentName = documentName;
    if (m_printer.isPdfFile()) {
        // A name that is no file to write (a folder, a FIFO, a device) is
        // refused as every save is.
        m_document = std::make_unique<PdfDocument>(m_outputFile, documentName, m_setup);
        if (m_document->begin())
            return Outcome::success();
        return Outcome::refused(
            unableToWriteMessage(m_outputFile.toStdString(), m_document->errorString().toStdString()));
    }
    // The job cannot start, and why, in the words of the part that failed.
    const auto cannotStart = [](const QString& reason) {
        return Outcome::refused(unableToStart().arg(reason).toStdString());
    };
    m_spooler = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (m_spooler.isEmpty())
        return cannotStart(QStringLiteral("lp: not found"));
    m_spoolFolder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("quorvant-XXXXXX")));
    if (!m_spoolFolder->isValid())
        return cannotStart(QDir::toNativeSeparators(QDir::tempPath()) + QStringLiteral(": ") +
                           m_spoolFolder->errorString());
    m_document = std::make_unique<PdfDocument>(m_spoolFolder->filePath(QStringLiteral("job.pdf")),
                                               documentName, m_setup);
    return m_document->begin() ? Outcome::success() : cannotStart(m_document->errorString());
}

Outcome PrinterDC::deliver(const std::function<bool()>& stopped)
{
    if (m_printer.isPdfFile()) {
        if (m_document->commit())
            return Outcome::success();
        return Outcome::refused(
            unableToWriteMessage(m_outputFile.toStdString(), m_document->errorString().toStdString()));
    }
    if (!m_document->commit())
        return Outcome::refused(unableToStart().arg(m_document->errorString()).toStdString());
    QStringList arguments{QStringLiteral("-d"), m_printer.deviceName, QStringLiteral("-t"), m_documentName};
    for (qsizetype i = 0; i + 1 < m_cupsOptions.size(); i += 2)
        arguments << QStringLiteral("-o") << m_cupsOptions[i] + QLatin1Char('=') + m_cupsOptions[i + 1];
    arguments << m_document->fileName();
    QProcess lp;
    lp.start(m_spooler, arguments);
    if (!lp.waitForStarted())
        return Outcome::refused(unableToStart().arg(lp.errorString()).toStdString());
    if (!handleEventsUntil([&lp] { return lp.state() == QProcess::NotRunning; }, stopped)) {
        // The spooler has not taken the job: it never gets it.
        lp.kill();
        lp.waitForFinished();
        return Outcome::success();
    }
    if (lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0)
        return Outcome::success();
    QString reason = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    if (reason.isEmpty())
        reason = lp.errorString();
    return Outcome::refused(unableToStart().arg(reason).toStdString());
}

std::function<PrinterLookup()> Printers::currentPrinterLookup() const
{
    return lookupFor(m_useSelected ? std::optional(m_selected) : std::nullopt);
}

std::function<PrinterLookup()> Printers::lookupOf(const PrinterPort& port) const
{
    return lookupFor(port);
}

std::function<PrinterLookup()> Printers::lookupFor(std::optional<PrinterPort> selected) const
{
    const std::shared_ptr<PrinterCatalogue> catalogue = m_catalogue;
    QStringList known;
    for (const auto& [deviceName, settings] : m_settings)
        known << deviceName;
    return [catalogue, selected, known] {
        PrinterLookup lookup;
        const bool pdfFile = selected && selected->isPdfFile();
        const QList<InstalledPrinter> installed =
            pdfFile ? QList<InstalledPrinter>() : catalogue->installedPrinters();
        lookup.printer = selected ? *selected : defaultPrinterOf(*catalogue, installed);
        lookup.installed = lookup.printer.isPdfFile() || listed(installed, lookup.printer.deviceName);
        if (!lookup.printer.isEmpty() && lookup.installed && !known.contains(lookup.printer.deviceName))
            lookup.created = newPrinterSettings(lookup.printer.deviceName);
        return lookup;
    };
}

std::unique_ptr<PrinterDC> Printers::CreatePrinterDC(QWidget* owner, const QString& documentName,
                                                     PrinterLookup lookup, bool& cancelled)
{
    cancelled = false;
    const PrinterPort printer = lookup.printer;
    QPrinter* settings = settingsFor(lookup);
    if (!settings)
        return nullptr;
    PdfPageSetup setup{settings->pageLayout(), defaultPdfPageSetup().resolution};
    if (printer.isPdfFile()) {
        // The name is asked with the usual cursor, not the job's wait cursor.
        const bool waiting = QGuiApplication::overrideCursor() != nullptr;
        if (waiting)
            QGuiApplication::restoreOverrideCursor();
        const QString fileName =
            m_prompt ? m_prompt(owner, documentName) : askForPdfFileName(owner, documentName);
        if (waiting)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (fileName.isEmpty()) {
            cancelled = true;
            return nullptr;
        }
        return std::unique_ptr<PrinterDC>(new PrinterDC(printer, fileName, std::move(setup)));
    }
    auto printerDC = std::unique_ptr<PrinterDC>(new PrinterDC(printer, QString(), std::move(setup)));
    printerDC->m_cupsOptions = cupsOptions(*settings);
    return printerDC;
}

QPrinter* Printers::settingsFor(PrinterLookup& lookup)
{
    if (lookup.printer.isEmpty() || !lookup.installed)
        return nullptr;
    std::unique_ptr<QPrinter>& kept = m_settings[lookup.printer.deviceName];
    if (!kept)
        kept = lookup.created ? std::move(lookup.created) : newPrinterSettings(lookup.printer.deviceName);
    return kept.get();
}

} // namespace quorvant
