// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "views/payment_plan_window.h"

#include "accessibility/accessible_table.h"
#include "accessibility/accessible_text.h"
#include "accessibility/listing_model.h"
#include "accessibility/listing_view.h"
#include "dialogkit/controls.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/dialog_units.h"
#include "dialogkit/message_box.h"
#include "dialogkit/own_colours.h"
#include "document/loan_document.h"
#include "integration/pictures.h"
#include "layouts/printed_plan.h"
#include "model/plan_listing.h"
#include "views/plan_events_model.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <array>

namespace quorvant {
namespace {

// Dialog units. The events' frame at the top, its table and the buttons
// beside it; the summary below; the listing's frame with the headings and
// the listing below that, taking the rest of the window.
constexpr int Margin = 6;
constexpr int FrameInset = 4; // from a frame to what it holds
constexpr int EventsTop = 22; // below the PRINT button
constexpr int TableHeight = 72;
constexpr int KindWidth = 84;
constexpr int PaymentWidth = 84; // From and To, wider where a payment's name needs it
constexpr int ButtonWidth = 44;
constexpr int ButtonHeight = 14;
constexpr int ButtonGap = 4;
constexpr int SummaryHeight = 18; // two lines
constexpr int HeadingHeight = 8;
constexpr int MinimumListingHeight = 24;
// The listing's tab stops, every 32 units as in a schedule window; its
// columns start at the second, fourth, sixth and eighth stop.
constexpr int TabStop = 32;

struct Heading {
    const char* text;
    int x;     // from the listing's left edge
    int width; // dialog units
};
// Over the right-aligned figures of each column, as a schedule window's.
constexpr std::array<Heading, 4> Headings = {
    {{QT_TRANSLATE_NOOP("quorvant::PaymentPlanWindow", "PRINCIPAL"), 2 * TabStop - 3, 42},
     {QT_TRANSLATE_NOOP("quorvant::PaymentPlanWindow", "EXTRA"), 4 * TabStop + 3, 30},
     {QT_TRANSLATE_NOOP("quorvant::PaymentPlanWindow", "INTEREST"), 6 * TabStop - 1, 45},
     {QT_TRANSLATE_NOOP("quorvant::PaymentPlanWindow", "BALANCE"), 8 * TabStop, 36}}};

// The kinds in a combo box; every other cell is a line edit.
class EventDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        if (index.column() != PlanEventsModel::Kind)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* kinds = new QComboBox(parent);
        for (const PlanEventKind kind : PlanEventKinds)
            kinds->addItem(QString::fromStdString(shownPlanEventKindName(kind)), static_cast<int>(kind));
        // Named by its column, as a screen reader tells the choice in it.
        kinds->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
        return kinds;
    }

    // Finds the entry by the stored kind, not by its place in the list. A value that matches no
    // entry gives -1, which leaves the box without a choice.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* kinds = qobject_cast<QComboBox*>(editor))
            kinds->setCurrentIndex(kinds->findData(index.data(Qt::EditRole)));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    // The base class would hand the model the combo's shown text; this passes the kind's number
    // instead. The model decides whether to take it.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* kinds = qobject_cast<QComboBox*>(editor))
            model->setData(index, kinds->currentData(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

// The parent owns the button. The ampersand in a caption marks its Alt key, so the object name is
// given separately and stays plain.
QPushButton* buttonNamed(QWidget* parent, const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

PaymentPlanWindow::PaymentPlanWindow(LoanDocument& document, Printing& printing, const WindowNames& names)
    : ResultWindow(document, printing, names, QStringLiteral("PLANTAB")),
      m_scheduleTable(std::make_unique<ScheduleTable>())
{
    setAccessibleName(windowTitle());
    setWindowIcon(programIcon(QStringLiteral("amtab")));
    setFont(dialogFont());
    dialogs::useTextOnWhite(this, colours::Blue);
    const DialogUnits units(font());

    m_eventsFrame = new Shade(Shade::GroupFrame, this);
    m_events = new PlanEventsModel(m_document, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("events"));
    m_table->setAccessibleName(tr("Events"));
    m_table->setModel(m_events);
    m_table->setItemDelegate(new EventDelegate(m_table));
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the table; the arrows move between its cells.
    m_table->setTabKeyNavigation(false);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->resizeSection(PlanEventsModel::Kind, units.x(KindWidth));
    m_table->horizontalHeader()->resizeSection(PlanEventsModel::From, units.x(PaymentWidth));
    m_table->horizontalHeader()->resizeSection(PlanEventsModel::To, units.x(PaymentWidth));
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->installEventFilter(this);
    // A screen reader is on the cell the user is on whenever the table has
    // the focus, after an edit too.
    tellCurrentCellOnFocus(m_table);

    m_add = buttonNamed(this, tr("&Add"), QStringLiteral("add"));
    m_remove = buttonNamed(this, tr("&Remove"), QStringLiteral("remove"));

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_summary->setTextFormat(Qt::PlainText);

    m_listingFrame = new Shade(Shade::GroupFrame, this);
    for (const Heading& heading : Headings) {
        auto* label = new QLabel(tr(heading.text), this);
        label->setObjectName(QStringLiteral("heading%1").arg(QString::fromLatin1(heading.text)));
        m_headings << label;
    }
    m_listing = new ListingView(this);
    m_listing->setObjectName(QStringLiteral("listing"));
    m_listing->setTabStopDistance(units.x(TabStop));
    // Screen readers read the listing as the table it lays out.
    m_listing->setAccessibleName(tr("Payment plan schedule"));
    m_listingRows = showListing(m_listing);

    QWidget::setTabOrder(m_table, m_add);
    QWidget::setTabOrder(m_add, m_remove);
    QWidget::setTabOrder(m_remove, m_listing);
    QWidget::setTabOrder(m_listing, printButton());

    connect(m_add, &QPushButton::clicked, this, &PaymentPlanWindow::addEvent);
    connect(m_remove, &QPushButton::clicked, this, &PaymentPlanWindow::removeEvent);
    // The reason is shown once the cell's editor has closed.
    connect(m_events, &PlanEventsModel::refused, this, &PaymentPlanWindow::showRefusal, Qt::QueuedConnection);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PaymentPlanWindow::updateRemoveButton);
    connect(m_events, &QAbstractItemModel::modelReset, this, &PaymentPlanWindow::updateRemoveButton);
    connect(m_events, &QAbstractItemModel::rowsRemoved, this, &PaymentPlanWindow::updateRemoveButton);
    connect(m_events, &QAbstractItemModel::modelReset, this, &PaymentPlanWindow::fitPaymentColumns);
    connect(m_events, &QAbstractItemModel::rowsInserted, this, &PaymentPlanWindow::fitPaymentColumns);
    connect(m_events, &QAbstractItemModel::dataChanged, this, &PaymentPlanWindow::fitPaymentColumns);
    connect(&m_document, &LoanDocument::planChanged, this, &PaymentPlanWindow::computePlan);

    computeLoan();
    computePlan();
    updateRemoveButton();
    // The window's focus goes to the events, where a keyboard user starts.
    takeFocusOn(m_table);
}

PaymentPlanWindow::~PaymentPlanWindow() = default;

void PaymentPlanWindow::resizeEvent(QResizeEvent* event)
{
    ResultWindow::resizeEvent(event);
    keepPrintButtonRight(width());

    const DialogUnits units(font());
    const int left = units.x(Margin);
    const int right = width() - units.x(Margin);
    const int inset = units.x(FrameInset);
    const int insetY = units.y(FrameInset);

    const QRect events(left, units.y(EventsTop), right - left, units.y(TableHeight) + 2 * insetY);
    m_eventsFrame->setGeometry(events);
    const int buttonsX = events.right() - inset - units.x(ButtonWidth);
    m_add->setGeometry(buttonsX, events.top() + insetY, units.x(ButtonWidth), units.y(ButtonHeight));
    m_remove->setGeometry(buttonsX, m_add->geometry().bottom() + 1 + units.y(ButtonGap), units.x(ButtonWidth),
                          units.y(ButtonHeight));
    m_table->setGeometry(events.left() + inset, events.top() + insetY,
                         std::max(units.x(60), buttonsX - units.x(ButtonGap) - events.left() - inset),
                         units.y(TableHeight));

    const int summaryTop = events.bottom() + 1 + units.y(Margin);
    m_summary->setGeometry(left + inset, summaryTop, right - left - 2 * inset, units.y(SummaryHeight));

    const int listingFrameTop = summaryTop + units.y(SummaryHeight) + units.y(Margin) / 2;
    const QRect frame(left, listingFrameTop, right - left,
                      std::max(units.y(MinimumListingHeight + HeadingHeight) + 2 * insetY,
                               height() - units.y(Margin) - listingFrameTop));
    m_listingFrame->setGeometry(frame);
    const int listingLeft = frame.left() + inset;
    const int headingTop = frame.top() + insetY;
    // A heading longer in translation than in English reaches further right,
    // over the gap before the next column's.
    for (int i = 0; i < m_headings.size(); ++i) {
        QLabel* heading = m_headings[i];
        const Heading& designed = Headings[static_cast<std::size_t>(i)];
        const int width =
            std::max(units.x(designed.width), heading->fontMetrics().horizontalAdvance(heading->text()));
        heading->setGeometry(listingLeft + units.x(designed.x), headingTop, width, units.y(HeadingHeight));
    }
    const int listingTop = headingTop + units.y(HeadingHeight);
    m_listing->setGeometry(listingLeft, listingTop, frame.width() - 2 * inset,
                           frame.bottom() + 1 - insetY - listingTop);
}

bool PaymentPlanWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Delete removes the event of the current cell while no cell is edited
    // (an editor has the focus then, and may pass the key on to the table).
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && m_table->hasFocus()) {
        removeEvent();
        return true;
    }
    return ResultWindow::eventFilter(watched, event);
}

// Replaces the base version without calling it: there is no table function to run, and the labels
// and the listing repaint themselves when their contents are set.
void PaymentPlanWindow::followLoan()
{
    computeLoan();
    computePlan();
}

void PaymentPlanWindow::computeLoan()
{
    m_loan = m_document.loan();
    m_loanOutcome = prepareAndCompute(m_loan, *m_scheduleTable);
    m_events->setLastPayment(m_loanOutcome ? lastListedPayment(m_loan) : 0);
    // A plan is worked out on simple interest only: no event is added to
    // one that cannot be.
    m_add->setEnabled(m_loan.Intsw != RuleOf78);
    fitPaymentColumns();
}

void PaymentPlanWindow::computePlan()
{
    const QString summaryBefore = m_summary->text();
    std::string listing;
    Outcome computed = m_loanOutcome;
    if (computed && m_loan.Intsw == RuleOf78)
        computed = Outcome::refused(tr("This loan uses the Rule of 78. A payment plan needs simple interest: "
                                       "choose Simple Interest in Options, Interest Type.")
                                        .toStdString());
    if (computed)
        computed = m_schedule.compute(m_loan, *m_scheduleTable, m_document.plan());
    if (computed) {
        // A sentence a line, as the printed plan has them.
        const PlanSummarySentences summary = planSummarySentences(m_loan, m_schedule);
        m_summary->setText(QString::fromStdString(summary.payoff + '\n' + summary.interest));
        buildPlanListing(m_loan, m_schedule, listing);
        m_listingRows->setTable(planListingTable(m_loan, m_schedule));
    } else {
        m_summary->setText(QString::fromStdString(computed.reason()));
        m_listingRows->setTable({});
    }
    // What a change of the open window's plan or loan did, heard where the
    // user is.
    if (isVisible() && m_summary->text() != summaryBefore)
        announceAfterFocus(this, m_summary->text().replace(u'\n', u' '));
    m_listing->setText(std::move(listing));
    // The line the user is on may stand for another row of the new table.
    const int line = m_listing->currentLine();
    showCurrentLine(m_listing, *m_listingRows, line, m_listing->lineText(line), m_listing->currentPosition());
}

void PaymentPlanWindow::fitPaymentColumns()
{
    const DialogUnits units(font());
    const QFontMetrics metrics = m_table->fontMetrics();
    for (const int column : {PlanEventsModel::From, PlanEventsModel::To}) {
        int width = units.x(PaymentWidth);
        for (int row = 0; row < m_events->rowCount(); ++row)
            width =
                std::max(width, metrics.horizontalAdvance(m_events->index(row, column).data().toString()) +
                                    units.x(2 * FrameInset));
        m_table->horizontalHeader()->resizeSection(column, width);
    }
}

void PaymentPlanWindow::addEvent()
{
    const int row = m_events->addEvent();
    // The focus first, so that the new event's first cell takes it as it
    // becomes the current one.
    m_table->setFocus();
    m_table->setCurrentIndex(m_events->index(row, PlanEventsModel::Kind));
    updateRemoveButton();
}

// Serves both the button and the Delete key, so it has to allow for there being no current cell,
// whose row is -1.
void PaymentPlanWindow::removeEvent()
{
    const int row = m_table->currentIndex().row();
    if (row < 0)
        return;
    // Read before the removal, which can move or clear the current cell.
    const int column = m_table->currentIndex().column();
    m_events->removeEvent(row);
    const int rows = m_events->rowCount();
    // The cell that moves up into the gap becomes current. Removing row 2 of three leaves two
    // rows, and min(2, 1) picks row 1; removing row 0 stays at 0. With no rows left there is
    // nothing to select.
    if (rows > 0)
        m_table->setCurrentIndex(m_events->index(std::min(row, rows - 1), column));
    m_table->setFocus();
    updateRemoveButton();
}

// The button depends on the current cell, not on the number of events: with rows in the table but
// no current cell it is still disabled.
void PaymentPlanWindow::updateRemoveButton()
{
    m_remove->setEnabled(m_table->currentIndex().isValid());
}

void PaymentPlanWindow::showRefusal(const QModelIndex& index, const QString& typed, const QString& message)
{
    messageBox(focusWindow(), message, windowTitle(), MB_ICONSTOP | MB_OK);
    m_table->setFocus();
    if (!index.isValid())
        return;
    // The cell's editor again, holding what was typed, to put it right.
    m_table->setCurrentIndex(index);
    m_table->edit(index);
    if (auto* editor = qobject_cast<QLineEdit*>(m_table->indexWidget(index))) {
        editor->setText(typed);
        editor->setFocus();
    }
}

Outcome PaymentPlanWindow::printPage(DrawingSurface& surface) const
{
    // The plan of the loan as it is when the pages are drawn, on a copy.
    LoanRecord loan = m_document.loan();
    // A table of its own keeps the one behind the window's listing unchanged while printing, and
    // the plan is computed anew rather than taken from m_schedule.
    const auto table = std::make_unique<ScheduleTable>();
    return PrintPaymentPlan(surface, loan, *table, m_document.plan());
}

} // namespace quorvant
