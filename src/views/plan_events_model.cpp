// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "views/plan_events_model.h"

#include "dialogkit/dialog_parts.h"
#include "document/loan_document.h"
#include "model/blanks.h"
#include "model/format.h"
#include "model/plan_listing.h"
#include "model/text_values.h"

#include <QCoreApplication>

#include <string>

namespace quorvant {
namespace {

// What an added event pays, and what a rate change becomes when it is made
// a lump sum or an extra.
constexpr double NewEventAmount = 100.00;

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// The reason a typed number is refused, for a text that is not one or a
// decimal comma; empty for a number out of its range.
QString unreadable(NumberProblem problem, std::string_view typed)
{
    if (problem == NumberProblem::DecimalComma)
        return dialogs::useDecimalPoint(typed);
    if (problem == NumberProblem::NotANumber)
        return QCoreApplication::translate("quorvant::PlanEventsModel", "Not a number: %1")
            .arg(fromStd(std::string(typed)));
    return {};
}

} // namespace

PlanEventsModel::PlanEventsModel(LoanDocument& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document), m_events(document.plan().events)
{
    connect(&m_document, &LoanDocument::planChanged, this, &PlanEventsModel::followPlan);
    connect(&m_document, &LoanDocument::loanChanged, this, &PlanEventsModel::followLoan);
}

int PlanEventsModel::addEvent()
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_events.push_back(PlanEvent::lumpSum(1, NewEventAmount));
    endInsertRows();
    commit();
    return row;
}

void PlanEventsModel::removeEvent(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_events.erase(m_events.begin() + row);
    endRemoveRows();
    commit();
}

int PlanEventsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_events.size());
}

int PlanEventsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString PlanEventsModel::paymentText(int payment) const
{
    // The period names need a calendar the listing accepts.
    const LoanRecord& loan = m_document.loan();
    if (!checkLoan(loan, CheckCalendar))
        return QString::number(payment);
    return fromStd(planPaymentText(loan, payment));
}

QVariant PlanEventsModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::AccessibleTextRole && index.isValid()) {
        // What a screen reader speaks of a cell: its text with its column,
        // and the event's number before the first ("Event 1, Kind Lump
        // sum"), so that an event read cell by cell says which it is and
        // what each text is.
        const QString shown = data(index, Qt::DisplayRole).toString();
        if (shown.isEmpty())
            return shown;
        const QString cell =
            headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString() + u' ' + shown;
        return index.column() == 0 ? tr("Event %1, %2").arg(index.row() + 1).arg(cell) : cell;
    }
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const PlanEvent& event = m_events[static_cast<std::size_t>(index.row())];
    const bool editing = role == Qt::EditRole;
    switch (index.column()) {
    case Kind:
        if (editing)
            return static_cast<int>(event.kind);
        return fromStd(shownPlanEventKindName(event.kind));
    case From:
        return editing ? QString::number(event.from) : paymentText(event.from);
    case To:
        if (!planEventHasLastPayment(event.kind))
            return QString();
        if (!event.to)
            return editing ? QString() : tr("the end");
        return editing ? QString::number(*event.to) : paymentText(*event.to);
    case Value:
        if (!planEventHasValue(event.kind))
            return QString();
        if (editing) {
            std::string text;
            appendDecimal(text, event.value);
            return fromStd(text);
        }
        return fromStd(planEventValueText(event));
    default:
        return {};
    }
}

QVariant PlanEventsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case Kind:
        return tr("Kind");
    case From:
        return tr("From");
    case To:
        return tr("To");
    case Value:
        return tr("Amount or Rate");
    default:
        return {};
    }
}

Qt::ItemFlags PlanEventsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only an extra and a holiday have a last payment, and only a lump sum,
    // an extra and a rate change an amount or a rate.
    const PlanEventKind kind = m_events[static_cast<std::size_t>(index.row())].kind;
    const bool editable = (index.column() != To || planEventHasLastPayment(kind)) &&
                          (index.column() != Value || planEventHasValue(kind));
    if (editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool PlanEventsModel::readPayment(const QModelIndex& index, const QString& text, int& payment)
{
    const std::string typed = text.toStdString();
    const std::string_view number = trimBlanks(typed);
    const long highest = m_lastPayment > 0 ? m_lastPayment : ScheduleTable::MaxPaymentCount;
    const WholeNumber<long> read = wholeIntegerValue(number, 1, highest);
    if (read) {
        payment = static_cast<int>(read.value);
        return true;
    }
    QString reason = unreadable(read.problem, number);
    if (reason.isEmpty())
        reason = read.problem == NumberProblem::NotWhole
                     ? tr("A payment number is a whole number: %1").arg(fromStd(std::string(number)))
                     : tr("Payment number must be between 1 and %1").arg(highest);
    refuse(index, text, reason);
    return false;
}

void PlanEventsModel::refuse(const QModelIndex& index, const QString& typed, const QString& reason)
{
    emit refused(index, typed,
                 tr("Event %1, %2: %3")
                     .arg(index.row() + 1)
                     .arg(headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString(), reason));
}

bool PlanEventsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    PlanEvent event = m_events[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case Kind: {
        const int chosen = value.toInt();
        if (chosen < 0 || chosen > static_cast<int>(PlanEventKind::PaymentHoliday))
            return false;
        const auto kind = static_cast<PlanEventKind>(chosen);
        // A rate change starts at the loan's own rate, an amount at 100.00
        // (a lump sum and an extra keep theirs); a holiday starts as one
        // payment long, or keeps an extra's last payment.
        if (planEventHasRate(kind) && event.kind != kind)
            event.value = m_document.loan().Intrate;
        else if (planEventHasAmount(kind) && !planEventHasAmount(event.kind))
            event.value = NewEventAmount;
        else if (!planEventHasValue(kind))
            event.value = 0.0;
        if (!planEventHasLastPayment(kind))
            event.to.reset();
        else if (kind == PlanEventKind::PaymentHoliday && !event.to)
            event.to = event.from;
        event.kind = kind;
        break;
    }
    case From:
        if (!readPayment(index, value.toString(), event.from))
            return false;
        break;
    case To:
        if (trimBlanks(value.toString().toStdString()).empty()) {
            if (event.kind == PlanEventKind::PaymentHoliday) {
                refuse(index, value.toString(), tr("A holiday needs its last payment"));
                return false;
            }
            event.to.reset();
        } else if (!readPayment(index, value.toString(), event.to.emplace())) {
            return false;
        }
        break;
    case Value: {
        const std::string typed = value.toString().toStdString();
        const std::string_view number = trimBlanks(typed);
        const bool amount = planEventHasAmount(event.kind);
        const WholeNumber<double> read = amount
                                             ? wholeDecimalValue(number, LowestPlanAmount, HighestPlanAmount)
                                             : wholeDecimalValue(number, LowestRate, HighestRate);
        if (!read) {
            QString reason = unreadable(read.problem, number);
            if (reason.isEmpty())
                reason = amount ? tr("Amount must be between $0.01 and $9,999,999.99")
                                : tr("Interest rate must be between 1.00% and 20.00%");
            refuse(index, value.toString(), reason);
            return false;
        }
        event.value = read.value;
        break;
    }
    default:
        return false;
    }
    PlanEvent& kept = m_events[static_cast<std::size_t>(index.row())];
    if (event == kept)
        return true;
    kept = event;
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    commit();
    return true;
}

void PlanEventsModel::commit()
{
    m_document.setPlan(PaymentPlan{m_events});
}

void PlanEventsModel::followPlan()
{
    // The document's own plan again after commit(): nothing to show anew.
    if (m_document.plan().events == m_events)
        return;
    if (m_document.plan().events.size() == m_events.size()) {
        m_events = m_document.plan().events;
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
        return;
    }
    beginResetModel();
    m_events = m_document.plan().events;
    endResetModel();
}

void PlanEventsModel::followLoan()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, From), index(rowCount() - 1, To));
}

} // namespace quorvant
