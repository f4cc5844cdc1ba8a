// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "printing/print_job.h"

#include "dialogkit/frame_link.h"
#include "dialogkit/message_box.h"
#include "model/string_table.h"
#include "printing/abort_dialog.h"
#include "printing/off_gui_thread.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace quorvant {
namespace {

// Disables the calling window while the job runs, and gives it back.
class DisabledWhileRunning {
public:
    explicit DisabledWhileRunning(QWidget* caller)
    {
        if (caller && caller->isEnabled()) {
            caller->setEnabled(false);
            m_caller = caller;
        }
    }
    ~DisabledWhileRunning()
    {
        if (m_caller)
            m_caller->setEnabled(true);
    }
    DisabledWhileRunning(const DisabledWhileRunning&) = delete;
    DisabledWhileRunning& operator=(const DisabledWhileRunning&) = delete;

private:
    QPointer<QWidget> m_caller;
};

} // namespace

Printing::Printing(QObject* parent) : QObject(parent) {}

Printing::~Printing() = default;

void Printing::stopMessage(const QString& message)
{
    messageBox(focusWindow(), message, tr("PRINT"), MB_ICONSTOP | MB_OK);
}

bool Printing::ABORTPROC()
{
    if (!m_aborted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !m_aborted;
}

void Printing::RunPrintJob(QWidget* caller, const PrintJobTexts& texts, const PrintRoutine& routine)
{
    if (m_running)
        return;
    m_running = true;
    struct EndOfJob {
        Printing& printing;
        ~EndOfJob()
        {
            printing.m_running = false;
            emit printing.jobFinished();
        }
    } endOfJob{*this};
    emit jobStarted();
    const QPointer<QWidget> callingWindow(caller);
    const auto stopped = [this] { return m_aborted; };

    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_aborted = false;
    Outcome failed = Outcome::success();
    {
        // The abort dialog is there at once and stays until the spooler has
        // the whole job; the printer lookup and the hand-over to the spooler
        // wait off the GUI thread, so the windows keep painting and the
        // dialog answers.
        auto abortDialog =
            std::make_unique<AbortDialog>(texts.abortDialogText, caller, [this] { m_aborted = true; });
        abortDialog->show();
        const DisabledWhileRunning disabled(caller);
        failed = runJob(caller, texts, routine, stopped);
        QApplication::restoreOverrideCursor();
    }
    // The abort dialog's hint goes with it, as every dialog's does.
    if (callingWindow) {
        showHint(callingWindow, StringId::BlankHint);
        callingWindow->window()->activateWindow();
    }
    if (!failed)
        stopMessage(QString::fromStdString(failed.reason()));
}

Outcome Printing::runJob(QWidget* caller, const PrintJobTexts& texts, const PrintRoutine& routine,
                         const std::function<bool()>& stopped)
{
    std::optional<PrinterLookup> lookup = runOffGuiThread(m_printers.currentPrinterLookup(), stopped);
    if (!lookup)
        return Outcome::success(); // stopped while the spooler kept the lookup waiting
    bool declined = false;
    std::unique_ptr<PrinterDC> printerDC =
        m_printers.CreatePrinterDC(caller, texts.documentName, std::move(*lookup), declined);
    if (!printerDC)
        return declined ? Outcome::success() : Outcome::refused(texts.noPrinterMessage.toStdString());
    if (Outcome started = printerDC->startDocument(texts.documentName); !started)
        return started;
    PainterSurface& surface = printerDC->surface();
    surface.setAbortProcedure([this] { return ABORTPROC(); });
    surface.setAbortedQuery(stopped);
    if (Outcome printed = routine(surface); !printed)
        return printed;
    if (!printerDC->completed())
        return Outcome::success(); // stopped between pages
    return printerDC->deliver(stopped);
}

} // namespace quorvant
