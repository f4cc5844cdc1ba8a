// Printer setup: the installed printers as "%s on %s" (printer and port),
// sorted, the system's default selected. OK chooses the printer for the
// program's jobs until it ends, Cancel returns them to the default printer,
// Setup opens the selected printer's properties and Options the Print
// Options dialog. No help topic.
#pragma once

#include "printing/printers.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace quorvant {

class BitmapButton;
struct Session;

class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    PrinterSetupDialog(Printers& printers, Session& session, QWidget* frame);

    QListWidget* printerList() const { return m_list; }
    QPushButton* okButton() const { return m_ok; }
    // The list again from the catalogue, with the default printer selected.
    void fillList();
    void selectDefaultPrinter();

public slots:
    void accept() override;
    void reject() override;

private:
    PrinterPort selectedPort() const;
    void setup();
    void options();
    void restoreDefaultButton();

    Printers& m_printers;
    Session& m_session;
    QWidget* m_frame;
    QList<PrinterItem> m_items;
    QListWidget* m_list;
    QPushButton* m_ok;
    BitmapButton* m_setup;
    BitmapButton* m_options;
};

} // namespace quorvant
