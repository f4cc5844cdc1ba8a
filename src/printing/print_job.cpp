#include "printing/print_job.h"

#include "desktop/frame_link.h"
#include "desktop/message_box.h"
#include "model/string_table.h"
#include "printing/abort_dialog.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace quorvant {
namespace {

const QString PrintCaption = QStringLiteral("PRINT");

void stopMessage(const QString& message)
{
    messageBox(focusWindow(), message, PrintCaption, MB_ICONSTOP | MB_OK);
}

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

PrintJobTexts schedulePrintJob()
{
    return {QStringLiteral("Amortization"), QStringLiteral("Amortization Schedule"),
            QStringLiteral("Can not print amortization")};
}

PrintJobTexts paymentTablePrintJob()
{
    return {QStringLiteral("Payment Table"), QStringLiteral("Payment Table"),
            QStringLiteral("Can not print payment table")};
}

PrintJobTexts mortgageTablePrintJob()
{
    return {QStringLiteral("Mortgage Table"), QStringLiteral("Mortgage Table"),
            QStringLiteral("Can not print mortgage table")};
}

Printing::Printing(QObject* parent) : QObject(parent) {}

Printing::~Printing() = default;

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

    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool declined = false;
    std::unique_ptr<PrinterDC> printerDC = m_printers.CreatePrinterDC(caller, texts.documentName, declined);
    if (!printerDC) {
        QApplication::restoreOverrideCursor();
        if (!declined)
            stopMessage(texts.noPrinterMessage);
        return;
    }
    if (!printerDC->startDocument(texts.documentName)) {
        QApplication::restoreOverrideCursor();
        printerDC.reset();
        stopMessage(QStringLiteral("Unable to start print job"));
        return;
    }
    PainterSurface& surface = printerDC->surface();
    surface.setAbortProcedure([this] { return ABORTPROC(); });
    surface.setAbortedQuery([this] { return m_aborted; });

    m_aborted = false;
    Outcome printed = Outcome::success();
    Outcome delivered = Outcome::success();
    {
        auto abortDialog =
            std::make_unique<AbortDialog>(texts.abortDialogText, caller, [this] { m_aborted = true; });
        abortDialog->show();
        const DisabledWhileRunning disabled(caller);
        printed = routine(surface);
        if (printed && printerDC->completed())
            delivered = printerDC->deliver();
        QApplication::restoreOverrideCursor();
    }
    printerDC.reset();
    // The abort dialog's hint goes with it, as every dialog's does.
    if (callingWindow) {
        showHint(callingWindow, StringId::BlankHint);
        callingWindow->window()->activateWindow();
    }
    if (!printed)
        stopMessage(QString::fromStdString(printed.reason()));
    else if (!delivered)
        stopMessage(QString::fromStdString(delivered.reason()));
}

} // namespace quorvant
