// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The loan as a document: the desktop program's one Session (the loan's input
// fields, its derived values and schedule table, the payment plan, the
// current parameter file, the loan offers) and the amount the Additional
// Payments dialog holds, with a signal for each kind of change. Everything
// that changes them goes through the document: the input fields, the plan
// and the offers change through mutators that say so, the computations that write the derived values and
// the table run here, and the windows read the rest as constants. Start-up
// makes one around its Session and hands it to the frame, which hands it to
// every dialog and window it opens; a window that shows the loan connects
// to the signals and recomputes when told.
#pragma once

#include "base/outcome.h"
#include "model/session.h"
#include "model/what_if.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvant {

class DrawingSurface;
struct ExportResult;

class LoanDocument : public QObject {
    Q_OBJECT
public:
    explicit LoanDocument(Session& session, QObject* parent = nullptr);

    const Session& session() const { return m_session; }
    const LoanRecord& loan() const { return m_session.Loan; }
    const PaymentPlan& plan() const { return m_session.Plan; }
    // The offers compared with the loan, which is offer 1: the fields they
    // share, offer 1's points and fees, and the offers after it.
    const LoanOffers& offers() const { return m_session.Offers; }
    // The inputs changed since they were last saved (ParametersChanged).
    bool isModified() const { return m_session.ParametersChanged; }
    const std::string& fileName() const { return m_session.CurrentFileName; }
    // The frame's caption: AppTitle, then " - " and the name of the last
    // parameter file read other than the settings file. Writing a file under
    // another name leaves it.
    const std::string& caption() const { return m_caption; }

    // Sets input fields of the loan, as a dialog's OK or a bar toggle does.
    // The loan then has changes to save, whether or not a value differs;
    // loanChanged() follows when one does.
    void changeLoan(const std::function<void(LoanRecord&)>& change);
    // A plan that differs from the loan's is a change to save.
    void setPlan(PaymentPlan plan);
    // Offers that differ from the loan's are a change to save.
    void setOffers(LoanOffers offers);
    // Use This Offer: offer `number` (2 and up, one of offers().further)
    // becomes the loan's rate and duration, with its points and fees as
    // offer 1's, and the loan's own terms take its place among the offers,
    // so that no offer is lost and a second use goes back. Nothing happens
    // for a number there is no offer of.
    void useOffer(int number);

    // The loan, the plan and the offers from the file the current name designates
    // (the settings file at start-up); a missing file gives the defaults.
    // A file that is no loan file is refused, and the loan stays as it was.
    Outcome readCurrentFile();
    // Open: `name` as the user gave it, resolved against the current folder.
    // A file that is no loan file is refused, and the loan and the current
    // name stay as they were.
    Outcome openFile(std::string name);
    // A file read from outside the Open dialog: its bytes, the name the
    // caption and the questions show, and where it is; refused, with
    // nothing changed, when the bytes are no loan file's.
    Outcome openFileRead(std::string_view bytes, std::string name, std::string path);
    // Writes the loan, the plan and the offers to the current file; once written the
    // loan has no changes to save. Refused with the system's reason.
    Outcome save();
    // Save As: the file takes `name` (also when it cannot be written).
    Outcome saveAs(std::string name);
    // The folder part of the last pattern or name a file dialog was given;
    // the file dialogs keep it here, and it is no part of the loan.
    std::string& directoryPrefix() { return m_session.DirectoryPrefix; }

    // The computations, each on the one schedule table: what they leave
    // there is what the what-if dialogs answer from.
    // The schedule window's listing of the loan as it is now.
    Outcome computeScheduleListing(std::string& listing);
    // Additional Payments: the schedule run again with larger payments,
    // which it leaves in the table; computeSchedule() puts the loan's own
    // schedule back, as the dialog does when it closes.
    LargerPaymentResult runLargerPayment(double additional);
    void computeSchedule();
    // The printed schedule and the export, both computed afresh.
    Outcome printSchedule(DrawingSurface& surface);
    ExportResult exportSchedule(std::string_view fileName);

    // The amount added to every payment while the Additional Payments
    // dialog shows figures for one; none while its field is blank and once
    // it has closed.
    std::optional<double> whatIfAmount() const { return m_whatIfAmount; }
    void setWhatIfAmount(std::optional<double> additional);
    // Whether the table the what-if runs on holds the schedule of the loan
    // as its inputs are now: the loan a balance chart draws. It holds the
    // loan as last prepared, which an older schedule window's dialog goes
    // on answering for after the loan has changed.
    bool whatIfOfCurrentLoan() const;

signals:
    // An input field of the loan changed.
    void loanChanged();
    // A file was read into the loan, the plan and the offers, in place of
    // what they held, whether or not a value differs: what a dialog that shows the
    // loan's fields shows from now on.
    void contentsReplaced();
    // The payment plan changed.
    void planChanged();
    // The offers changed (offer 1's rate and duration are the loan's, and
    // say so with loanChanged).
    void offersChanged();
    // The current file's name changed, or a file other than the settings
    // file was read, which the caption names.
    void fileNameChanged();
    // The loan came to have changes to save, or no longer has.
    void modifiedChanged(bool modified);
    // The Additional Payments dialog's amount changed.
    void whatIfChanged();

private:
    // Runs `read`, which replaces the inputs, the plan and the offers unless
    // it refuses, and tells what changed; a read leaves the changed flag as
    // it was.
    Outcome replaceContents(const std::function<Outcome()>& read);
    // After a file has been read: the caption, and whether the name changed.
    void fileRead(const std::string& nameBefore);
    void setModified(bool modified);
    // After a computation that prepares the loan: what the table now holds.
    void notePrepared(const Outcome& prepared);

    Session& m_session;
    std::string m_caption;
    std::optional<double> m_whatIfAmount;
    // The inputs the table was last computed from; none before the first
    // computation.
    std::optional<LoanRecord> m_prepared;
};

} // namespace quorvant
