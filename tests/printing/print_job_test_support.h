// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// What the tests of print jobs share: a printer list of their own in place of
// the system's (also one that keeps the program waiting), the system's
// paper fixed to Letter, a PDF file name answered without a dialog, the
// abort dialog found on the screen, and reading a printed PDF back with
// poppler's pdftotext and pdfinfo.
#pragma once

#include "printing/printers.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace quorvant::testing {

class FakePrinters : public PrinterCatalogue {
public:
    struct List {
        QList<InstalledPrinter> printers;
        QString defaultName;
    };

    explicit FakePrinters(std::shared_ptr<List> list) : m_list(std::move(list)) {}
    QList<InstalledPrinter> installedPrinters() const override { return m_list->printers; }
    QString defaultPrinterName() const override { return m_list->defaultName; }

private:
    std::shared_ptr<List> m_list;
};

// A spooler that keeps every question waiting until the test lets it go
// (ten seconds at most), then answers `list`.
class StalledPrinters : public PrinterCatalogue {
public:
    StalledPrinters(std::shared_ptr<std::atomic<bool>> released, FakePrinters::List list)
        : m_released(std::move(released)), m_list(std::move(list))
    {
    }
    QList<InstalledPrinter> installedPrinters() const override
    {
        waitForRelease();
        return m_list.printers;
    }
    QString defaultPrinterName() const override
    {
        waitForRelease();
        return m_list.defaultName;
    }

private:
    void waitForRelease() const
    {
        for (int i = 0; i < 1000 && !*m_released; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::shared_ptr<std::atomic<bool>> m_released;
    FakePrinters::List m_list;
};

// Puts `list` in place of the system's printers; the test may change the
// list while it runs. Jobs go to the default printer again.
inline std::shared_ptr<FakePrinters::List>
installFakePrinters(Printers& printers, QList<InstalledPrinter> list = {}, QString defaultName = {})
{
    auto shared =
        std::make_shared<FakePrinters::List>(FakePrinters::List{std::move(list), std::move(defaultName)});
    printers.setCatalogue(std::make_unique<FakePrinters>(shared));
    printers.useDefaultPrinter();
    return shared;
}

// The printer "Office" chosen, then gone from the system's printers, as
// when it was uninstalled after Print Setup.
inline void chooseAPrinterThatIsGone(Printers& printers)
{
    const InstalledPrinter office{
        QStringLiteral("Office"), QStringLiteral("Generic"), {QStringLiteral("socket://192.0.2.7")}};
    const std::shared_ptr<FakePrinters::List> installed = installFakePrinters(printers, {office});
    printers.selectPrinter({office.deviceName, office.driverName, office.ports.front()});
    installed->printers.clear();
}

// The system's default paper is Letter, whatever the machine has, and no
// spooler answers; restoreSystemPaper() undoes it.
inline void useLetterPaperWithoutSpooler()
{
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    qputenv("LC_PAPER", "C");
    qputenv("PAPERSIZE", "letter");
}

inline void restoreSystemPaper()
{
    qunsetenv("CUPS_SERVER");
    qunsetenv("LC_PAPER");
    qunsetenv("PAPERSIZE");
}

// The PDF file printer writes to `fileName`; each document name asked for
// is appended to `asked`.
inline void answerPdfFileName(Printers& printers, const QString& fileName, QStringList* asked = nullptr)
{
    printers.setPdfFileNamePrompt([fileName, asked](QWidget*, const QString& documentName) {
        if (asked)
            asked->append(documentName);
        return fileName;
    });
}

// The abort dialog of the running job, while it is on the screen.
inline QDialog* visibleAbortDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("AbortDlg") && window->isVisible())
            return qobject_cast<QDialog*>(window);
    return nullptr;
}

inline QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdfText(const QString& fileName)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
}

// A field of pdfinfo ("Title", "Pages", "Page size"); empty when missing.
inline QString pdfInfo(const QString& fileName, const QString& field)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^%1:\\s+(.*)$").arg(field), QRegularExpression::MultilineOption)
            .match(runTool(QStringLiteral("pdfinfo"), {fileName}));
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

} // namespace quorvant::testing
