// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "printing/print_job.h"

#include "painting/painter_surface.h"
#include "printing/off_gui_thread.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace quorvant {
namespace {

// What the preview needs of the spooler: the printer, and the device the
// pages are drawn on, since making a QPrinter asks the spooler for its
// default printer.
struct PreviewPrinter {
    PrinterLookup lookup;
    std::unique_ptr<QPrinter> pages;
};

// Qt's preview names none of its parts; screen readers hear them by these.
void nameParts(QPrintPreviewDialog& preview)
{
    for (QMainWindow* page : preview.findChildren<QMainWindow*>())
        page->setAccessibleName(preview.windowTitle());
    for (QToolBar* tools : preview.findChildren<QToolBar*>())
        tools->setAccessibleName(QCoreApplication::translate("quorvant::PrintPreview", "Preview tools"));
    for (QPrintPreviewWidget* pages : preview.findChildren<QPrintPreviewWidget*>())
        pages->setAccessibleName(QCoreApplication::translate("quorvant::PrintPreview", "Pages"));
    for (QGraphicsView* pages : preview.findChildren<QGraphicsView*>())
        pages->setAccessibleName(QCoreApplication::translate("quorvant::PrintPreview", "Pages"));
    // The zoom's field is its list's part; the other field is the page's.
    for (QLineEdit* field : preview.findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(field->parentWidget()))
            field->setAccessibleName(QCoreApplication::translate("quorvant::PrintPreview", "Page number"));
}

} // namespace

void Printing::printPreview(QWidget* caller, const PrintJobTexts& texts, const PrintRoutine& routine)
{
    if (m_running)
        return;
    // While the printer is looked up, nothing else may start a job. Nothing
    // goes to the spooler, so there is no abort dialog: a spooler that does
    // not answer in time has no printer to preview.
    m_running = true;
    emit jobStarted();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<PreviewPrinter> found = runOffGuiThread<PreviewPrinter>(
        [lookup = m_printers.currentPrinterLookup()] {
            auto pages = std::make_unique<QPrinter>(QPrinter::HighResolution);
            pages->setOutputFormat(QPrinter::PdfFormat);
            return PreviewPrinter{lookup(), std::move(pages)};
        },
        spoolerAnswerLimit());
    QApplication::restoreOverrideCursor();
    m_running = false;
    emit jobFinished();
    QPrinter* settings = found ? m_printers.settingsFor(found->lookup) : nullptr;
    if (!settings) {
        stopMessage(texts.noPrinterMessage);
        return;
    }

    // The pages of the job: its layout at its resolution.
    QPrinter& pages = *found->pages;
    pages.setResolution(defaultPdfPageSetup().resolution);
    pages.setPageLayout(settings->pageLayout());
    pages.setDocName(texts.documentName);

    QPrintPreviewDialog preview(&pages, caller);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(QCoreApplication::translate("quorvant::PrintPreview", "Print Preview"));
    nameParts(preview);
    std::string refused;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* printer) {
        QPainter painter;
        if (!painter.begin(printer))
            return;
        // Pages on the screen: nothing to throw away when the routine stops.
        PainterSurface surface(painter, static_cast<QPagedPaintDevice&>(*printer));
        const Outcome drawn = routine(surface);
        if (painter.isActive())
            painter.end();
        if (!drawn) {
            refused = drawn.reason();
            QTimer::singleShot(0, &preview, &QDialog::reject);
        }
    });
    // Print runs the program's own job, with its abort dialog, once the
    // preview has closed.
    bool print = false;
    // Qt's own name of the preview's Print action, in the language of Qt's
    // translation (a context of Qt's, not one of the program's texts).
    const char* const qtContext = "QPrintPreviewDialog";
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->text() != QCoreApplication::translate(qtContext, "Print"))
            continue;
        action->disconnect(&preview);
        QObject::connect(action, &QAction::triggered, &preview, [&print, &preview] {
            print = true;
            preview.accept();
        });
    }
    preview.exec();
    // Page setup in the preview is the printer's own.
    if (pages.pageLayout() != settings->pageLayout())
        settings->setPageLayout(pages.pageLayout());
    if (!refused.empty())
        stopMessage(QString::fromStdString(refused));
    else if (print)
        RunPrintJob(caller, texts, routine);
}

} // namespace quorvant
