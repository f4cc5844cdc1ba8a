// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "document/loan_document.h"

#include "base/program_identity.h"
#include "formats/parameter_file.h"
#include "formats/spreadsheet_export.h"
#include "layouts/printed_schedule.h"
#include "model/schedule_listing.h"

#include <utility>

namespace quorvant {

LoanDocument::LoanDocument(Session& session, QObject* parent)
    : QObject(parent), m_session(session), m_caption(AppTitle)
{
}

void LoanDocument::changeLoan(const std::function<void(LoanRecord&)>& change)
{
    // The file holds every input field, so its text tells whether one moved
    // (a control character and the blank the file has for it count as one).
    const std::string before = parameterFileText(m_session.Loan);
    change(m_session.Loan);
    setModified(true);
    if (parameterFileText(m_session.Loan) != before)
        emit loanChanged();
}

void LoanDocument::setPlan(PaymentPlan plan)
{
    if (plan == m_session.Plan)
        return;
    m_session.Plan = std::move(plan);
    setModified(true);
    emit planChanged();
}

void LoanDocument::setOffers(LoanOffers offers)
{
    if (offers == m_session.Offers)
        return;
    m_session.Offers = std::move(offers);
    setModified(true);
    emit offersChanged();
}

void LoanDocument::useOffer(int number)
{
    const std::size_t index = static_cast<std::size_t>(number) - 2;
    if (number < 2 || index >= m_session.Offers.further.size())
        return;
    const OfferTerms chosen = m_session.Offers.further[index];
    LoanOffers offers = m_session.Offers;
    offers.further[index] = loanAsOffer(m_session.Loan, offers);
    offers.points = chosen.points;
    offers.fees = chosen.fees;
    // Both are in place before either signal, so that whoever hears one
    // finds the loan and its offers agreeing.
    const std::string loanBefore = parameterFileText(m_session.Loan);
    m_session.Loan.setIntrateText(chosen.rateText);
    m_session.Loan.Years = chosen.years;
    m_session.Loan.Months = chosen.months;
    const bool offersDiffer = offers != m_session.Offers;
    m_session.Offers = std::move(offers);
    setModified(true);
    if (parameterFileText(m_session.Loan) != loanBefore)
        emit loanChanged();
    if (offersDiffer)
        emit offersChanged();
}

Outcome LoanDocument::replaceContents(const std::function<Outcome()>& read)
{
    const std::string loanBefore = parameterFileText(m_session.Loan);
    const PaymentPlan planBefore = m_session.Plan;
    const LoanOffers offersBefore = m_session.Offers;
    Outcome replaced = read();
    if (!replaced)
        return replaced;
    if (parameterFileText(m_session.Loan) != loanBefore)
        emit loanChanged();
    if (m_session.Plan != planBefore)
        emit planChanged();
    if (m_session.Offers != offersBefore)
        emit offersChanged();
    emit contentsReplaced();
    return replaced;
}

Outcome LoanDocument::readCurrentFile()
{
    return replaceContents([this] { return ReadParameterFile(m_session); });
}

Outcome LoanDocument::openFile(std::string name)
{
    const std::string nameBefore = m_session.CurrentFileName;
    const std::string pathBefore = m_session.CurrentFilePath;
    m_session.setCurrentFileName(std::move(name));
    Outcome read = readCurrentFile();
    if (!read) {
        m_session.CurrentFileName = nameBefore;
        m_session.CurrentFilePath = pathBefore;
        return read;
    }
    fileRead(nameBefore);
    return read;
}

Outcome LoanDocument::openFileRead(std::string_view bytes, std::string name, std::string path)
{
    const std::string nameBefore = m_session.CurrentFileName;
    Outcome read = replaceContents([&] {
        Outcome loaded = readLoanFile(bytes, name, m_session.Loan, m_session.Plan, m_session.Offers);
        if (loaded) {
            m_session.CurrentFileName = std::move(name);
            m_session.CurrentFilePath = std::move(path);
        }
        return loaded;
    });
    if (read)
        fileRead(nameBefore);
    return read;
}

void LoanDocument::fileRead(const std::string& nameBefore)
{
    // The caption names the file just read, unless it is the settings file.
    const std::optional<std::string> caption = frameCaptionForParameterFile(m_session.CurrentFileName);
    if (caption)
        m_caption = *caption;
    if (caption || m_session.CurrentFileName != nameBefore)
        emit fileNameChanged();
}

Outcome LoanDocument::save()
{
    const Outcome written = WriteParameterFile(m_session);
    if (written)
        setModified(false);
    return written;
}

Outcome LoanDocument::saveAs(std::string name)
{
    const std::string nameBefore = m_session.CurrentFileName;
    m_session.setCurrentFileName(std::move(name));
    if (m_session.CurrentFileName != nameBefore)
        emit fileNameChanged();
    return save();
}

void LoanDocument::setModified(bool modified)
{
    if (m_session.ParametersChanged == modified)
        return;
    m_session.ParametersChanged = modified;
    emit modifiedChanged(modified);
}

void LoanDocument::notePrepared(const Outcome& prepared)
{
    // A loan the model refuses leaves the table as it was.
    if (prepared)
        m_prepared = m_session.Loan;
}

Outcome LoanDocument::computeScheduleListing(std::string& listing)
{
    Outcome prepared = ComputeScheduleListing(m_session.Loan, m_session.Table, listing);
    notePrepared(prepared);
    return prepared;
}

LargerPaymentResult LoanDocument::runLargerPayment(double additional)
{
    return LargerPaymentWhatIf(m_session.Loan, m_session.Table, additional);
}

void LoanDocument::computeSchedule()
{
    ComputeSchedule(m_session.Loan, m_session.Table);
}

Outcome LoanDocument::printSchedule(DrawingSurface& surface)
{
    Outcome printed = PrintSchedule(surface, m_session.Loan, m_session.Table);
    notePrepared(printed);
    return printed;
}

ExportResult LoanDocument::exportSchedule(std::string_view fileName)
{
    ExportResult exported = ExportSchedule(m_session, fileName);
    notePrepared(exported.computed);
    return exported;
}

bool LoanDocument::whatIfOfCurrentLoan() const
{
    return m_prepared && sameScheduleInputs(*m_prepared, m_session.Loan);
}

void LoanDocument::setWhatIfAmount(std::optional<double> additional)
{
    if (additional == m_whatIfAmount)
        return;
    m_whatIfAmount = additional;
    emit whatIfChanged();
}

} // namespace quorvant
