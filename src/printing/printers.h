// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The printers a job can go to: the system's print queues (CUPS, through Qt
// Print Support) and the "PDF file" printer on port FILE:, which the program
// always offers and which asks for the name of the file when a job starts.
#pragma once

#include "base/outcome.h"
#include "painting/pdf_document.h"

#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QTemporaryDir;
class QWidget;

namespace quorvant {

struct InstalledPrinter {
    QString deviceName; // the queue's name
    QString driverName; // its make and model
    QStringList ports;  // where it prints
};

// Where the list of installed printers comes from. The system's catalogue
// lists the CUPS queues with their device URIs as ports (the location when
// the URI cannot be read); tests put a list of their own in its place.
class PrinterCatalogue {
public:
    virtual ~PrinterCatalogue() = default;
    virtual QList<InstalledPrinter> installedPrinters() const = 0;
    // The system's default queue; empty when it names none.
    virtual QString defaultPrinterName() const = 0;
};

// The system's catalogue: the CUPS queues through Qt Print Support.
std::unique_ptr<PrinterCatalogue> systemPrinterCatalogue();

// A printer and one of its ports.
struct PrinterPort {
    QString deviceName;
    QString driverName;
    QString port;
    bool isPdfFile() const;
    bool isEmpty() const { return deviceName.isEmpty(); }
    friend bool operator==(const PrinterPort&, const PrinterPort&) = default;
};

PrinterPort pdfFilePrinter(); // "PDF file", driver "PDF", port "FILE:"

// One list item per printer and port: "%s on %s" with device name and port.
struct PrinterItem {
    QString text;
    PrinterPort printer;
};
PrinterItem printerItemOf(const PrinterPort& port);

// What Printer setup lists: the items and the system's default printer,
// found out together.
struct PrinterList {
    QList<PrinterItem> items;
    PrinterPort defaultPrinter;
};

enum class DriverSetup { Success, DriverNotFound, InvalidDriver, InsufficientMemory };

// What a job needs to know of the printer it goes to, found out before the
// job starts.
struct PrinterLookup {
    PrinterPort printer;               // empty: there is none to print on
    bool installed = false;            // a queue still there; the PDF file printer always is
    std::unique_ptr<QPrinter> created; // the printer's settings, when it had none yet
};

// Asks where the PDF file printer writes `documentName`; empty when the user
// declines.
using PdfFileNamePrompt = std::function<QString(QWidget* owner, const QString& documentName)>;

class PrinterDC;

// The printers of one program: where the list of installed printers comes
// from, the choice Printer setup makes among them, the settings made in each
// printer's properties (all kept until the program ends), and the printing
// context a job draws on.
class Printers {
public:
    Printers();
    ~Printers();
    Printers(const Printers&) = delete;
    Printers& operator=(const Printers&) = delete;

    // Null restores the system's catalogue.
    void setCatalogue(std::unique_ptr<PrinterCatalogue> catalogue);

    // OK in Printer setup selects a printer for the program's jobs; Cancel
    // returns them to the default printer.
    void selectPrinter(const PrinterPort& port);
    void useDefaultPrinter();
    bool UseSelectedPrinter() const { return m_useSelected; }

    // The page size, orientation and margins made in a printer's properties.
    QPrinter& printerSettings(const QString& deviceName);
    // Opens the properties (page size, orientation, margins) of the printer
    // `lookup` found, modally; the next jobs to that printer use them.
    DriverSetup RunDriverSetup(QWidget* owner, PrinterLookup lookup);

    // Tests answer the PDF file name without a dialog; an empty prompt
    // restores the file dialog.
    void setPdfFileNamePrompt(PdfFileNamePrompt prompt) { m_prompt = std::move(prompt); }

    // The lookup of the current printer as work for another thread: it
    // asks the catalogue and the spooler (which may keep it waiting) and
    // reads nothing of this object once made.
    std::function<PrinterLookup()> currentPrinterLookup() const;
    // The same for `port`.
    std::function<PrinterLookup()> lookupOf(const PrinterPort& port) const;
    // Printer setup's list, as work for another thread in the same way.
    std::function<PrinterList()> printerListLookup() const;

    // The settings of the printer `lookup` found, kept from now on (those the
    // lookup made, when the printer had none); null when there is no
    // printer or the chosen queue is no longer installed.
    QPrinter* settingsFor(PrinterLookup& lookup);

    // The context for the printer `lookup` found; null when there is none
    // (the chosen queue is no longer installed) or, with `cancelled` set,
    // when the user declined to name the PDF file.
    std::unique_ptr<PrinterDC> CreatePrinterDC(QWidget* owner, const QString& documentName,
                                               PrinterLookup lookup, bool& cancelled);

private:
    std::function<PrinterLookup()> lookupFor(std::optional<PrinterPort> port) const;

    std::shared_ptr<PrinterCatalogue> m_catalogue;
    bool m_useSelected = false;
    PrinterPort m_selected;
    std::map<QString, std::unique_ptr<QPrinter>> m_settings;
    PdfFileNamePrompt m_prompt;
};

// The printing context of one job: its document is drawn into a PDF, which
// goes to the chosen file, or to the queue once it is complete, so that a
// stopped job never reaches the spooler.
class PrinterDC {
public:
    ~PrinterDC();
    PrinterDC(const PrinterDC&) = delete;
    PrinterDC& operator=(const PrinterDC&) = delete;

    // Starts the document: refused with "Unable to Write" and the name when
    // the PDF file printer's file cannot be written, with "Unable to start
    // print job" when a queue's document cannot be (no spooler command).
    Outcome startDocument(const QString& documentName);
    PainterSurface& surface() { return m_document->surface(); }
    bool completed() const { return m_document && m_document->completed(); }
    // Hands a completed document to its file or its queue. The spooler's
    // command runs while the program's events are handled; when `stopped`
    // answers true first, it is ended before the spooler has the job, which
    // is no failure.
    Outcome deliver(const std::function<bool()>& stopped);

private:
    friend class Printers;
    PrinterDC(PrinterPort printer, QString outputFile, PdfPageSetup setup);

    PrinterPort m_printer;
    QString m_outputFile; // of the PDF file printer
    PdfPageSetup m_setup;
    QString m_documentName;
    QString m_spooler;
    QStringList m_cupsOptions;
    std::unique_ptr<QTemporaryDir> m_spoolFolder;
    std::unique_ptr<PdfDocument> m_document;
};

} // namespace quorvant
