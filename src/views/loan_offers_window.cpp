// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "views/loan_offers_window.h"

#include "accessibility/accessible_table.h"
#include "accessibility/accessible_text.h"
#include "accessibility/listing_model.h"
#include "dialogkit/controls.h"
#include "dialogkit/dialog_parts.h"
#include "dialogkit/dialog_units.h"
#include "dialogkit/own_colours.h"
#include "document/loan_document.h"
#include "integration/pictures.h"
#include "layouts/printed_offers.h"
#include "model/blanks.h"
#include "model/fixed_point.h"
#include "model/offer_table.h"
#include "model/text_values.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>

#include <algorithm>
#include <limits>

namespace quorvant {
namespace {

// Dialog units. The shared fields' frame at the top, left of the PRINT
// button; the offers' frame below it with the titles, the terms, the
// buttons, the refusals and the figures, taking the rest of the window.
constexpr int Margin = 6;
constexpr int FrameInset = 4; // from a frame to what it holds
constexpr int FieldHeight = 12;
constexpr int RowPitch = 13; // from one field to the next below it
constexpr int LabelGap = 3;  // from a label to its field
constexpr int PairGap = 10;  // from a field to the next label on its line
constexpr int MoneyWidth = 46;
constexpr int RateWidth = 30;
constexpr int CountWidth = 18;
constexpr int PercentWidth = 8;
constexpr int RefusalLines = 2;
constexpr int MinimumTableHeight = 40;
// An offer's column is wide enough for the longest word group of its
// figures, and the figures' labels for the longest of theirs, in the
// language shown.
//: The widest word group of an offer's figures, as the core words it.
const char* const WidestFigure = QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "ends with payment 999");
//: The widest label of the figures, as the core words it.
const char* const WidestLabel =
    QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "In 35 years: principal paid off");

constexpr int CentPlaces = 2;
constexpr int ThousandthPlaces = 3;

// The shared fields in their order, three to a line.
struct SharedRow {
    OfferField field;
    const char* label; // with its mnemonic
    int places;        // 0 for a whole number
    int width;
    int maxLength;
};
constexpr std::array<SharedRow, 6> SharedRows = {{
    {OfferField::HomeValue, QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "Ho&me value"), CentPlaces,
     MoneyWidth, 12},
    {OfferField::PropertyTax, QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "Property &tax a year"),
     CentPlaces, MoneyWidth, 10},
    {OfferField::HomeownersInsurance,
     QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "Homeowner's &insurance a year"), CentPlaces, MoneyWidth,
     10},
    {OfferField::Dues, QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "&Dues a month"), CentPlaces,
     MoneyWidth, 10},
    {OfferField::MortgageInsuranceRate,
     QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "Mort&gage insurance rate"), ThousandthPlaces, RateWidth,
     6},
    {OfferField::Horizon, QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "Hori&zon in years"), 0, CountWidth,
     2},
}};

// An offer's terms in their order; the mnemonic of each row's label goes
// to offer 1's field.
struct TermRow {
    OfferField field;
    const char* label;
    int width;
    int maxLength;
    bool percent;
};
constexpr std::array<TermRow, 5> TermRows = {{
    {OfferField::Rate, QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "&Rate"), RateWidth,
     static_cast<int>(IntrateTextLimit), true},
    {OfferField::Years, QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "&Years"), CountWidth, 2, false},
    {OfferField::Months, QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "Mo&nths"), CountWidth, 2, false},
    {OfferField::Points, QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "&Points"), RateWidth, 6, true},
    {OfferField::Fees, QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "Fee&s"), MoneyWidth, 8, false},
}};

// The figures the table shows, each a row of offerTableRows; the terms are
// the fields above it, and when the insurance ends is told with it.
constexpr std::array<OfferRow, 12> FigureRows = {
    OfferRow::Payment,
    OfferRow::MortgageInsurance,
    OfferRow::Escrow,
    OfferRow::Dues,
    OfferRow::TotalFirstPayment,
    OfferRow::Apr,
    OfferRow::TotalInterestPercentage,
    OfferRow::HorizonPayments,
    OfferRow::HorizonTotalPaid,
    OfferRow::HorizonPrincipalPaid,
    OfferRow::CashAtClosing,
    OfferRow::BreakEven,
};
constexpr int InsuranceFigureRow = 1;

std::string prefixOf(int offer)
{
    return offer > 0 ? offerTitle(offer) + ": " : std::string();
}

// "Offer 2: Rate: Use a decimal point: 7.5".
std::string decimalPointFor(const QString& name, std::string_view typed)
{
    return QCoreApplication::translate("quorvant::LoanOffersWindow", "%1: %2")
        .arg(name, dialogs::useDecimalPoint(typed))
        .toStdString();
}

// A field's text as the number of its field, or why it is none. Only what
// does not read as a number is refused here; whether a number is within
// its range, and goes with the other fields, is checkOffers's to say, in
// the words every refusal of the offers has.
struct ReadValue {
    long long value = 0;
    std::optional<std::string> refused;
};
ReadValue readField(const QString& text, int offer, OfferField field, int places)
{
    const std::string bytes = text.toStdString();
    const std::string_view typed = trimBlanks(bytes);
    const QString name = QString::fromStdString(prefixOf(offer) + offerFieldName(field));
    const QString value = QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size()));
    const auto refused = [&](const char* english) {
        return ReadValue{0, QCoreApplication::translate("quorvant::LoanOffersWindow", english)
                                .arg(name, value)
                                .toStdString()};
    };
    if (typed.empty())
        return {0, QCoreApplication::translate("quorvant::LoanOffersWindow", "%1 needs a number.")
                       .arg(name)
                       .toStdString()};
    if (places == 0) {
        const WholeNumber<long> whole =
            wholeIntegerValue(typed, std::numeric_limits<Int16>::min(), std::numeric_limits<Int16>::max());
        if (whole)
            return {whole.value, std::nullopt};
        if (whole.problem == NumberProblem::NotWhole)
            return refused(QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "%1 %2 is not a whole number."));
        if (whole.problem == NumberProblem::OutOfRange)
            return refused(QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "%1 %2 is out of range."));
        return refused(QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "%1 %2 is not a number."));
    }
    constexpr double Largest = 1e12;
    const WholeNumber<double> number = wholeDecimalValue(typed, -Largest, Largest);
    if (number.problem == NumberProblem::DecimalComma)
        return {0, decimalPointFor(name, typed)};
    if (number.problem == NumberProblem::OutOfRange)
        return refused(QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "%1 %2 is out of range."));
    if (!number)
        return refused(QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "%1 %2 is not a number."));
    const std::optional<long long> units = unitsOf(number.value, places);
    if (!units)
        return refused(
            places == CentPlaces
                ? QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "%1 %2 is not a whole number of cents.")
                : QT_TRANSLATE_NOOP("quorvant::LoanOffersWindow", "%1 %2 has more than three decimals."));
    return {*units, std::nullopt};
}

// A rate is kept as written, as the loan keeps its own; only a blank field
// and a decimal comma are refused here, the rest by checkOffers.
std::optional<std::string> readRate(const QString& text, int offer)
{
    const std::string bytes = text.toStdString();
    const std::string_view typed = trimBlanks(bytes);
    const QString name = QString::fromStdString(prefixOf(offer) + offerFieldName(OfferField::Rate));
    if (typed.empty())
        return QCoreApplication::translate("quorvant::LoanOffersWindow", "%1 needs a number.")
            .arg(name)
            .toStdString();
    if (wholeDecimalValue(typed, LowestRate, HighestRate).problem == NumberProblem::DecimalComma)
        return decimalPointFor(name, typed);
    return std::nullopt;
}

long long sharedValue(const SharedOfferFields& shared, OfferField field)
{
    switch (field) {
    case OfferField::HomeValue:
        return shared.homeValue;
    case OfferField::PropertyTax:
        return shared.propertyTax;
    case OfferField::HomeownersInsurance:
        return shared.homeownersInsurance;
    case OfferField::Dues:
        return shared.dues;
    case OfferField::MortgageInsuranceRate:
        return shared.mortgageInsuranceRate;
    default:
        return shared.horizon;
    }
}

void setSharedValue(SharedOfferFields& shared, OfferField field, long long value)
{
    switch (field) {
    case OfferField::HomeValue:
        shared.homeValue = value;
        break;
    case OfferField::PropertyTax:
        shared.propertyTax = value;
        break;
    case OfferField::HomeownersInsurance:
        shared.homeownersInsurance = value;
        break;
    case OfferField::Dues:
        shared.dues = value;
        break;
    case OfferField::MortgageInsuranceRate:
        shared.mortgageInsuranceRate = static_cast<int>(value);
        break;
    default:
        shared.horizon = static_cast<int>(value);
        break;
    }
}

QString sharedText(const SharedOfferFields& shared, const SharedRow& row)
{
    const long long value = sharedValue(shared, row.field);
    return QString::fromStdString(row.places == 0 ? std::to_string(value) : unitsText(value, row.places));
}

QString termText(const OfferTerms& terms, OfferField field)
{
    switch (field) {
    case OfferField::Rate:
        return dialogs::fieldText(terms.rateText);
    case OfferField::Years:
        return QString::number(terms.years);
    case OfferField::Months:
        return QString::number(terms.months);
    case OfferField::Points:
        return QString::fromStdString(unitsText(terms.points, ThousandthPlaces));
    default:
        return QString::fromStdString(unitsText(terms.fees, CentPlaces));
    }
}

bool sameTerm(const OfferTerms& a, const OfferTerms& b, OfferField field)
{
    switch (field) {
    case OfferField::Rate:
        return a.rateText == b.rateText;
    case OfferField::Years:
        return a.years == b.years;
    case OfferField::Months:
        return a.months == b.months;
    case OfferField::Points:
        return a.points == b.points;
    default:
        return a.fees == b.fees;
    }
}

// The figures, right-aligned as the listings have them.
class OfferFiguresModel : public ListingModel {
public:
    using ListingModel::ListingModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole && index.isValid())
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return ListingModel::data(index, role);
    }
};

// The figures' view, which screen readers read as the program's own table
// of its model (showAsTable): each cell with its offer, a row's first with
// the row as well. The cell the user is on is that table's current cell;
// the view tells no focus or selection of its own, numbered as Qt's item
// views number their cells with their headers, which would name another.
class FiguresView : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QAbstractItemView::currentChanged(current, previous);
        if (current.isValid())
            setCurrentCell(this, current.row(), current.column());
    }
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override
    {
        QAbstractItemView::selectionChanged(selected, deselected);
    }
};

QLineEdit* newField(QWidget* parent, const DialogUnits& units, const QString& name, int maxLength)
{
    QLineEdit* field = dialogs::fieldAt(parent, units, 0, 0, 0, 10, FieldHeight);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    return field;
}

QLabel* newLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// What changed between two tables of the same offers, by offer: "Offer 2:
// Payment 843.21, APR 6.278%"; offers in `from` and `to` alike, and a
// figure that went empty, say nothing.
QString changedFigures(const ListingTable& from, const ListingTable& to)
{
    if (from.columns != to.columns || from.rows.size() != to.rows.size())
        return {};
    QStringList offers;
    for (std::size_t column = 0; column < to.columns.size(); ++column) {
        QStringList figures;
        for (std::size_t row = 0; row < to.rows.size(); ++row) {
            const ListingTable::Row& before = from.rows[row];
            const ListingTable::Row& now = to.rows[row];
            const std::string& text = now.cells[column];
            if (text.empty() || (before.header == now.header && before.cells[column] == text))
                continue;
            figures << QString::fromStdString(now.header + ' ' + text).replace(u'\n', u' ');
        }
        if (!figures.isEmpty())
            offers << QString::fromStdString(to.columns[column]) + QStringLiteral(": ") +
                          figures.join(QStringLiteral(", "));
    }
    return offers.join(QStringLiteral("; "));
}

} // namespace

LoanOffersWindow::LoanOffersWindow(LoanDocument& document, Printing& printing, const WindowNames& names)
    : ResultWindow(document, printing, names, QStringLiteral("OFFERTAB"))
{
    setAccessibleName(windowTitle());
    setWindowIcon(programIcon(QStringLiteral("ptab")));
    setFont(dialogFont());
    dialogs::useTextOnWhite(this, colours::Blue);
    const DialogUnits units(font());

    // Everything is on a page that scrolls where the window is smaller than
    // it (a large scale, a small screen); PRINT too, in its corner.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("page"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_page = new QWidget;
    m_page->installEventFilter(this);
    m_scroll->setWidget(m_page);
    QWidget* page = m_page;

    // Created in tab order: the shared fields, Add Offer, each offer's
    // terms and buttons, the figures, PRINT.
    m_sharedFrame = new Shade(Shade::GroupFrame, page);
    for (std::size_t i = 0; i < SharedRows.size(); ++i) {
        const SharedRow& row = SharedRows[i];
        m_sharedLabels[i] = newLabel(page, tr(row.label));
        m_shared[i] = newField(page, units, QStringLiteral("shared%1").arg(i + 1), row.maxLength);
        dialogs::labelFor(m_sharedLabels[i], m_shared[i]);
    }
    m_sharedPercent = newLabel(page, QStringLiteral("%"));
    m_shared[4]->setAccessibleDescription(tr("percent of the amount a year"));

    m_offersFrame = new Shade(Shade::GroupFrame, page);
    m_add = new QPushButton(tr("&Add Offer"), page);
    m_add->setObjectName(QStringLiteral("addOffer"));
    for (std::size_t i = 0; i < TermRows.size(); ++i)
        m_termLabels[i] = newLabel(page, tr(TermRows[i].label));
    for (int offer = 1; offer <= MaxOffers; ++offer) {
        Column& column = m_columns[static_cast<std::size_t>(offer - 1)];
        const QString title = QString::fromStdString(offerTitle(offer));
        column.title = newLabel(page, title);
        column.title->setObjectName(QStringLiteral("offer%1").arg(offer));
        for (std::size_t i = 0; i < TermRows.size(); ++i) {
            const TermRow& row = TermRows[i];
            const QString name = QString::fromUtf8(offerFieldName(row.field));
            QLineEdit* field =
                newField(page, units, QStringLiteral("offer%1%2").arg(offer).arg(name), row.maxLength);
            // Screen readers name each field with its offer.
            field->setAccessibleName(title + u' ' + name);
            if (offer == 1 && i < 3)
                field->setAccessibleDescription(tr("the loan's own, as in Edit Variables"));
            column.terms[i] = field;
        }
        column.percent = {newLabel(page, QStringLiteral("%")), newLabel(page, QStringLiteral("%"))};
        if (offer == 1) {
            column.note = newLabel(page, tr("the loan itself"));
            column.note->setObjectName(QStringLiteral("offer1Note"));
            // A row's mnemonic goes to offer 1's field, which screen
            // readers name by its label: the label says the offer.
            for (std::size_t i = 0; i < TermRows.size(); ++i) {
                m_termLabels[i]->setBuddy(column.terms[i]);
                m_termLabels[i]->setAccessibleName(column.terms[i]->accessibleName());
            }
        } else {
            column.use = new QPushButton(tr("Use This Offer"), page);
            column.use->setObjectName(QStringLiteral("use%1").arg(offer));
            column.use->setAccessibleName(tr("Use This Offer") + QStringLiteral(", ") + title);
            column.remove = new QPushButton(tr("Remove Offer"), page);
            column.remove->setObjectName(QStringLiteral("remove%1").arg(offer));
            column.remove->setAccessibleName(tr("Remove Offer") + QStringLiteral(", ") + title);
            connect(column.use, &QPushButton::clicked, this, [this, offer] { useOffer(offer); });
            connect(column.remove, &QPushButton::clicked, this, [this, offer] { removeOffer(offer); });
        }
    }

    m_refusal = newLabel(page, QString());
    m_refusal->setObjectName(QStringLiteral("refusal"));
    m_refusal->setWordWrap(true);
    m_refusal->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette refusalColours = m_refusal->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        refusalColours.setColor(group, QPalette::WindowText, colours::RedOnWhite);
    m_refusal->setPalette(refusalColours);

    m_figures = new OfferFiguresModel(this);
    m_table = new FiguresView(page);
    m_table->setObjectName(QStringLiteral("figures"));
    m_table->setModel(m_figures);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(true);
    m_table->setCornerButtonEnabled(false);
    m_table->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The figure the keyboard is on stands out in the window's own blue
    // while the table has the focus, whatever the theme's highlight.
    QPalette tableColours = m_table->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        tableColours.setColor(group, QPalette::Highlight, colours::Blue);
        tableColours.setColor(group, QPalette::HighlightedText, colours::White);
    }
    m_table->setPalette(tableColours);
    m_table->installEventFilter(this);
    m_table->setAccessibleName(tr("Loan offers"));
    m_table->setAccessibleDescription(tr("the figures of each offer, an offer a column"));
    showAsTable(m_table, m_figures, [this](int row, int column) {
        const QRect cell = m_table->visualRect(m_figures->index(row, column))
                               .intersected(m_table->viewport()->rect())
                               .translated(m_table->viewport()->pos());
        return cell.isEmpty() ? QRect() : cell;
    });
    printButton()->setParent(page);
    printButton()->show();
    placePrintButton(0);
    QWidget::setTabOrder(m_table, printButton());
    // The page shows what the keyboard goes to, by Tab or a mnemonic, and
    // the figure it moves to in the table.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_page->isAncestorOf(now)) {
            showOnPage(now);
            if (qobject_cast<QLineEdit*>(now))
                noteBeforeEdit();
        }
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (m_table->hasFocus())
            showOnPage(m_table);
    });

    for (QLineEdit* field : m_shared)
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (!m_filling)
                compute();
        });
    for (Column& column : m_columns)
        for (QLineEdit* field : column.terms)
            connect(field, &QLineEdit::textChanged, this, [this] {
                if (!m_filling)
                    compute();
            });
    connect(m_add, &QPushButton::clicked, this, &LoanOffersWindow::addOffer);
    connect(&m_document, &LoanDocument::offersChanged, this, &LoanOffersWindow::documentChanged);
    // A file read: every field shows it, a text left refused too.
    connect(&m_document, &LoanDocument::contentsReplaced, this, [this] {
        fillFromDocument(true);
        noteBeforeEdit();
        compute();
    });

    fillFromDocument(true);
    noteBeforeEdit();
    compute();
    takeFocusOn(m_table);
}

LoanOffersWindow::~LoanOffersWindow() = default;

QLineEdit* LoanOffersWindow::field(int offer, OfferField field) const
{
    if (offer == 0) {
        for (std::size_t i = 0; i < SharedRows.size(); ++i)
            if (SharedRows[i].field == field)
                return m_shared[i];
        return nullptr;
    }
    if (offer < 1 || offer > MaxOffers)
        return nullptr;
    for (std::size_t i = 0; i < TermRows.size(); ++i)
        if (TermRows[i].field == field)
            return m_columns[static_cast<std::size_t>(offer - 1)].terms[i];
    return nullptr;
}

QPushButton* LoanOffersWindow::useButton(int offer) const
{
    return offer >= 2 && offer <= MaxOffers ? m_columns[static_cast<std::size_t>(offer - 1)].use : nullptr;
}

QPushButton* LoanOffersWindow::removeButton(int offer) const
{
    return offer >= 2 && offer <= MaxOffers ? m_columns[static_cast<std::size_t>(offer - 1)].remove : nullptr;
}

void LoanOffersWindow::followLoan()
{
    documentChanged();
}

void LoanOffersWindow::documentChanged()
{
    // What the window writes itself it has shown already.
    if (m_writing)
        return;
    fillFromDocument(false);
    noteBeforeEdit();
    compute();
}

void LoanOffersWindow::noteBeforeEdit()
{
    m_beforeEdit = {m_document.offers(), loanAsOffer(m_document.loan(), m_document.offers())};
}

void LoanOffersWindow::fillFromDocument(bool all)
{
    const std::vector<OfferTerms> offers = offersOf(m_document.loan(), m_document.offers());
    const int count = std::min(static_cast<int>(offers.size()), MaxOffers);
    if (count != m_count) {
        all = true;
        showColumns(count);
    }
    m_filling = true;
    const SharedOfferFields& shared = m_document.offers().shared;
    for (std::size_t i = 0; i < SharedRows.size(); ++i)
        if (all ||
            sharedValue(shared, SharedRows[i].field) != sharedValue(m_synced.shared, SharedRows[i].field))
            m_shared[i]->setText(sharedText(shared, SharedRows[i]));
    for (int c = 0; c < count; ++c) {
        const OfferTerms& terms = offers[static_cast<std::size_t>(c)];
        const OfferTerms synced = c == 0 ? m_syncedLoan
                                  : static_cast<std::size_t>(c) <= m_synced.further.size()
                                      ? m_synced.further[static_cast<std::size_t>(c - 1)]
                                      : OfferTerms{};
        for (std::size_t i = 0; i < TermRows.size(); ++i)
            if (all || !sameTerm(terms, synced, TermRows[i].field))
                m_columns[static_cast<std::size_t>(c)].terms[i]->setText(termText(terms, TermRows[i].field));
    }
    m_filling = false;
    m_synced = m_document.offers();
    m_syncedLoan = loanAsOffer(m_document.loan(), m_document.offers());
}

void LoanOffersWindow::showColumns(int count)
{
    m_count = count;
    for (int c = 0; c < MaxOffers; ++c) {
        const Column& column = m_columns[static_cast<std::size_t>(c)];
        const bool shown = c < count;
        column.title->setVisible(shown);
        for (QLineEdit* field : column.terms)
            field->setVisible(shown);
        for (QLabel* percent : column.percent)
            percent->setVisible(shown);
        for (QWidget* widget : {static_cast<QWidget*>(column.note), static_cast<QWidget*>(column.use),
                                static_cast<QWidget*>(column.remove)})
            if (widget)
                widget->setVisible(shown);
    }
    m_add->setEnabled(count < MaxOffers);
    layOut();
}

void LoanOffersWindow::compute()
{
    // The fields as numbers, and what of them does not read as one.
    std::vector<std::string> refusals;
    SharedOfferFields shared = m_document.offers().shared;
    bool sharedRead = true;
    for (std::size_t i = 0; i < SharedRows.size(); ++i) {
        const ReadValue read = readField(m_shared[i]->text(), 0, SharedRows[i].field, SharedRows[i].places);
        if (read.refused) {
            if (sharedRead)
                refusals.push_back(*read.refused);
            sharedRead = false;
        } else {
            setSharedValue(shared, SharedRows[i].field, read.value);
        }
    }
    const std::vector<OfferTerms> held = offersOf(m_document.loan(), m_document.offers());
    std::vector<OfferTerms> typed(static_cast<std::size_t>(m_count));
    std::vector<std::optional<std::string>> columnRefusal(static_cast<std::size_t>(m_count));
    for (int c = 0; c < m_count; ++c) {
        const Column& column = m_columns[static_cast<std::size_t>(c)];
        OfferTerms& terms = typed[static_cast<std::size_t>(c)];
        std::optional<std::string>& refused = columnRefusal[static_cast<std::size_t>(c)];
        terms = static_cast<std::size_t>(c) < held.size() ? held[static_cast<std::size_t>(c)] : OfferTerms{};
        refused = readRate(column.terms[0]->text(), c + 1);
        terms.setRateText(dialogs::recordText(column.terms[0]->text(), IntrateTextLimit));
        for (std::size_t i = 1; i < TermRows.size() && !refused; ++i) {
            const OfferField field = TermRows[i].field;
            const int places = field == OfferField::Points ? ThousandthPlaces
                               : field == OfferField::Fees ? CentPlaces
                                                           : 0;
            const ReadValue read = readField(column.terms[i]->text(), c + 1, field, places);
            if (read.refused)
                refused = read.refused;
            else if (field == OfferField::Years)
                terms.years = static_cast<Int16>(read.value);
            else if (field == OfferField::Months)
                terms.months = static_cast<Int16>(read.value);
            else if (field == OfferField::Points)
                terms.points = static_cast<int>(std::clamp<long long>(
                    read.value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            else
                terms.fees = read.value;
        }
    }

    // The offers computed, each refused one standing in as offer 1 (offer 1
    // itself as it was before the edit) until none is refused, so that
    // every offer keeps its number. The shared fields and the loan refuse
    // them all; so does offer 1, which the others break even against.
    const auto before = [this](std::size_t c) {
        if (c == 0)
            return m_beforeEdit.first;
        return c - 1 < m_beforeEdit.offers.further.size() ? m_beforeEdit.offers.further[c - 1] : OfferTerms{};
    };
    std::vector<bool> standIn(typed.size(), false);
    bool computed = false;
    if (sharedRead && !typed.empty()) {
        std::vector<OfferTerms> offers = typed;
        const auto standInFor = [&](std::size_t c) {
            standIn[c] = true;
            offers[c] = c == 0 ? before(0) : offers[0];
            if (c == 0)
                for (std::size_t k = 1; k < offers.size(); ++k)
                    if (standIn[k])
                        offers[k] = offers[0];
        };
        for (std::size_t c = 0; c < offers.size(); ++c)
            if (columnRefusal[c])
                standInFor(c);
        while (true) {
            if (m_comparison.compute(m_document.loan(), shared, offers)) {
                computed = true;
                break;
            }
            const OfferRefusal& refusal = *m_comparison.refusal();
            const auto c = static_cast<std::size_t>(refusal.offer - 1);
            if (refusal.offer < 1 || c >= offers.size() || standIn[c]) {
                refusals.push_back(refusal.message);
                break;
            }
            columnRefusal[c] = refusal.message;
            standInFor(c);
        }
    }
    for (const std::optional<std::string>& refused : columnRefusal)
        if (refused)
            refusals.push_back(*refused);
    // Every figure needs offer 1.
    const bool shown = computed && !standIn[0];

    // What is taken goes into the document; what is refused leaves it as
    // it was before the edit, whatever keys on the way to it were taken.
    // Refused as a whole, the offers are left as they are.
    LoanOffers next = m_document.offers();
    OfferTerms first = loanAsOffer(m_document.loan(), next);
    next.shared = computed ? shared : m_beforeEdit.offers.shared;
    if (computed) {
        first = standIn[0] ? before(0) : typed[0];
        for (std::size_t c = 1; c < typed.size(); ++c)
            if (c - 1 < next.further.size())
                next.further[c - 1] = standIn[c] ? before(c) : typed[c];
    }
    next.points = first.points;
    next.fees = first.fees;
    const LoanRecord& loan = m_document.loan();
    m_writing = true;
    if (loan.IntrateText != first.rateText || loan.Years != first.years || loan.Months != first.months)
        m_document.changeLoan([&first](LoanRecord& changed) {
            changed.setIntrateText(first.rateText);
            changed.Years = first.years;
            changed.Months = first.months;
        });
    m_document.setOffers(std::move(next));
    m_writing = false;
    m_synced = m_document.offers();
    m_syncedLoan = loanAsOffer(m_document.loan(), m_document.offers());

    // The figures: each offer's column, empty for one refused.
    ListingTable table;
    table.name = tr("Loan offers").toStdString();
    table.description = tr("the figures of each offer, an offer a column").toStdString();
    for (int c = 0; c < m_count; ++c)
        table.columns.push_back(offerTitle(c + 1));
    // Refused, the comparison holds no offers, and its rows only their labels.
    if (!shown)
        (void)m_comparison.compute(m_document.loan(), shared, {});
    const std::vector<OfferTableRow> rows = offerTableRows(m_comparison);
    for (std::size_t r = 0; r < FigureRows.size(); ++r) {
        ListingTable::Row row;
        const auto index = static_cast<std::size_t>(FigureRows[r]);
        row.header = rows[index].label;
        for (std::size_t c = 0; c < static_cast<std::size_t>(m_count); ++c) {
            std::string cell;
            if (shown && !standIn[c]) {
                cell = rows[index].cells[c];
                if (static_cast<int>(r) == InsuranceFigureRow) {
                    const OfferResult& result = m_comparison.results()[c];
                    cell = result.insuranceEnds ? cell + '\n' + insuranceEndText(m_comparison.loan(), result)
                                                : insuranceEndText(m_comparison.loan(), result);
                }
            }
            row.cells.push_back(std::move(cell));
        }
        table.rows.push_back(std::move(row));
    }

    // Shown with the cell a keyboard user is on kept, and what changed told.
    const QString changes = changedFigures(m_figures->table(), table);
    const QString refusalText = QString::fromStdString([&] {
        std::string joined;
        for (const std::string& refusal : refusals)
            joined += (joined.empty() ? "" : "\n") + refusal;
        return joined;
    }());
    const bool refusalNews = refusalText != m_refusal->text() && !refusalText.isEmpty();
    const QModelIndex current = m_table->currentIndex();
    const int rowsBefore = m_figures->rowCount();
    const int columnsBefore = m_figures->columnCount();
    m_figures->updateTable(std::move(table));
    // A table of another shape (an offer added or removed) starts afresh:
    // the keyboard stays on the figure it was on, as near as there is one.
    if (rowsBefore != m_figures->rowCount() || columnsBefore != m_figures->columnCount() ||
        !m_table->currentIndex().isValid())
        m_table->setCurrentIndex(
            m_figures->index(std::clamp(current.row(), 0, m_figures->rowCount() - 1),
                             std::clamp(current.column(), 0, m_figures->columnCount() - 1)));
    m_table->resizeRowToContents(InsuranceFigureRow);
    m_refusal->setText(refusalText);
    layOut();
    for (int c = 1; c < m_count; ++c)
        m_columns[static_cast<std::size_t>(c)].use->setEnabled(shown &&
                                                               !standIn[static_cast<std::size_t>(c)]);
    const QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus)) {
        if (refusalNews)
            announce(refusalText);
        else if (!changes.isEmpty())
            announce(changes);
    }
}

void LoanOffersWindow::addOffer()
{
    if (m_count >= MaxOffers)
        return;
    // A copy of the loan's offer, to change; the other fields keep what
    // they hold, refused texts too.
    LoanOffers offers = m_document.offers();
    const OfferTerms copy = loanAsOffer(m_document.loan(), offers);
    offers.further.push_back(copy);
    m_writing = true;
    m_document.setOffers(std::move(offers));
    m_writing = false;
    m_synced = m_document.offers();
    noteBeforeEdit();
    showColumns(m_count + 1);
    Column& added = m_columns[static_cast<std::size_t>(m_count - 1)];
    m_filling = true;
    for (std::size_t i = 0; i < TermRows.size(); ++i)
        added.terms[i]->setText(termText(copy, TermRows[i].field));
    m_filling = false;
    compute();
    added.terms[0]->setFocus();
    added.terms[0]->selectAll();
}

void LoanOffersWindow::removeOffer(int offer)
{
    if (offer < 2 || offer > m_count)
        return;
    // The texts of the offers after it move along with them, refused ones too.
    std::vector<std::array<QString, 5>> texts;
    for (int c = offer; c < m_count; ++c) {
        std::array<QString, 5> column;
        for (std::size_t i = 0; i < TermRows.size(); ++i)
            column[i] = m_columns[static_cast<std::size_t>(c)].terms[i]->text();
        texts.push_back(column);
    }
    LoanOffers offers = m_document.offers();
    if (static_cast<std::size_t>(offer - 2) < offers.further.size())
        offers.further.erase(offers.further.begin() + (offer - 2));
    m_writing = true;
    m_document.setOffers(std::move(offers));
    m_writing = false;
    m_synced = m_document.offers();
    noteBeforeEdit();
    showColumns(m_count - 1);
    m_filling = true;
    for (std::size_t k = 0; k < texts.size(); ++k)
        for (std::size_t i = 0; i < TermRows.size(); ++i)
            m_columns[static_cast<std::size_t>(offer - 1) + k].terms[i]->setText(texts[k][i]);
    m_filling = false;
    compute();
    // The keyboard stays on the offer that took its place, else on the one before.
    const int next = std::min(offer, m_count);
    QPushButton* button = next >= 2 ? m_columns[static_cast<std::size_t>(next - 1)].remove : nullptr;
    if (button)
        button->setFocus();
    else
        m_add->setFocus();
}

void LoanOffersWindow::useOffer(int offer)
{
    m_document.useOffer(offer);
}

void LoanOffersWindow::showOnPage(QWidget* widget)
{
    // Of the table, the figure the keyboard is on, with its row's label.
    if (widget == m_table || m_table->isAncestorOf(widget)) {
        const QModelIndex current = m_table->currentIndex();
        QRect cell = current.isValid() ? m_table->visualRect(current) : QRect();
        if (cell.isEmpty()) {
            m_scroll->ensureWidgetVisible(m_table, 0, 0);
            return;
        }
        cell.moveTopLeft(m_table->viewport()->mapTo(m_page, cell.topLeft()));
        m_scroll->ensureVisible(cell.left(), cell.center().y(), 0, cell.height());
        m_scroll->ensureVisible(m_table->mapTo(m_page, QPoint(0, 0)).x(), cell.center().y(), 0,
                                cell.height());
        m_scroll->ensureVisible(cell.right(), cell.center().y(), 0, cell.height());
        return;
    }
    m_scroll->ensureWidgetVisible(widget, 0, 0);
}

int LoanOffersWindow::widthNeeded()
{
    ensurePolished();
    layOut();
    return m_page->minimumWidth() + 2 * m_scroll->frameWidth();
}

void LoanOffersWindow::resizeEvent(QResizeEvent* event)
{
    ResultWindow::resizeEvent(event);
    m_scroll->setGeometry(rect());
}

void LoanOffersWindow::showEvent(QShowEvent* event)
{
    ResultWindow::showEvent(event);
    // Opened on the figures: the page shows the one the keyboard is on,
    // once the page is laid out.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (focusWidget() == m_table)
                showOnPage(m_table);
        },
        Qt::QueuedConnection);
}

bool LoanOffersWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table && event->type() == QEvent::FocusOut)
        m_table->clearSelection();
    if (watched == m_table && event->type() == QEvent::FocusIn && m_table->currentIndex().isValid())
        m_table->selectionModel()->select(m_table->currentIndex(), QItemSelectionModel::ClearAndSelect);
    if (watched == m_page && event->type() == QEvent::Resize)
        layOut();
    return ResultWindow::eventFilter(watched, event);
}

void LoanOffersWindow::layOut()
{
    const DialogUnits units(font());
    const QFontMetrics metrics(font());
    const int pageWidth = m_page->width();
    const int pageHeight = m_page->height();
    const int left = units.x(Margin);
    const int inset = units.x(FrameInset);
    const int insetY = units.y(FrameInset);
    const int fieldHeight = units.y(FieldHeight);
    const int pitch = units.y(RowPitch);
    keepPrintButtonRight(pageWidth);
    const int printLeft = pageWidth - PrintButtonRoom;

    // The shared fields, three pairs a line; each pair's labels as wide as
    // the wider of its two.
    const int sharedTop = units.y(Margin);
    int x = left + inset;
    for (std::size_t pair = 0; pair < 3; ++pair) {
        int labelWidth = 0;
        int fieldWidth = 0;
        for (std::size_t line = 0; line < 2; ++line) {
            const std::size_t i = line * 3 + pair;
            labelWidth = std::max(labelWidth, m_sharedLabels[i]->sizeHint().width());
            fieldWidth = std::max(fieldWidth, units.x(SharedRows[i].width));
        }
        for (std::size_t line = 0; line < 2; ++line) {
            const std::size_t i = line * 3 + pair;
            const int y = sharedTop + insetY + static_cast<int>(line) * pitch;
            m_sharedLabels[i]->setGeometry(x, y, labelWidth, fieldHeight);
            m_shared[i]->setGeometry(x + labelWidth + units.x(LabelGap), y, units.x(SharedRows[i].width),
                                     fieldHeight);
            if (SharedRows[i].field == OfferField::MortgageInsuranceRate)
                m_sharedPercent->setGeometry(m_shared[i]->geometry().right() + 2, y, units.x(PercentWidth),
                                             fieldHeight);
        }
        x += labelWidth + units.x(LabelGap) + fieldWidth +
             (pair + 1 < 3 ? units.x(PercentWidth + PairGap) : 0);
    }
    const int sharedWidth = x + inset - left;
    // Clear of PRINT, as wide as the page allows.
    const QRect shared(left, sharedTop, std::max(sharedWidth, printLeft - units.x(Margin) - left),
                       2 * pitch + 2 * insetY - 1);
    m_sharedFrame->setGeometry(shared);

    // The offers: the figures' table sets the columns, and the terms stand
    // over its columns.
    int widestLabel = metrics.horizontalAdvance(tr(WidestLabel));
    for (int row = 0; row < m_table->model()->rowCount(); ++row)
        widestLabel =
            std::max(widestLabel,
                     metrics.horizontalAdvance(m_table->model()->headerData(row, Qt::Vertical).toString()));
    const int labelColumn = widestLabel + 3 * metrics.averageCharWidth();
    int offerColumn = std::max(units.x(MoneyWidth + 8),
                               metrics.horizontalAdvance(tr(WidestFigure)) + 2 * metrics.averageCharWidth());
    // And for its buttons' texts (Use This Offer, Remove Offer) in the
    // language shown, with the room the button's frame takes from them.
    for (const Column& column : m_columns)
        for (QPushButton* button : {column.use, column.remove}) {
            if (!button)
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.rect = QRect(0, 0, offerColumn, fieldHeight);
            const int frame =
                offerColumn -
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
            offerColumn = std::max(offerColumn, text + frame + units.x(4));
        }
    m_table->verticalHeader()->setFixedWidth(labelColumn);
    m_table->horizontalHeader()->setDefaultSectionSize(offerColumn);
    for (int c = 0; c < m_figures->columnCount(); ++c)
        m_table->horizontalHeader()->resizeSection(c, offerColumn);
    const int tableWidth = 2 * m_table->frameWidth() + labelColumn + MaxOffers * offerColumn;
    const int offersTop = shared.bottom() + 1 + units.y(Margin) / 2;
    const int offersWidth = std::max(tableWidth + 2 * inset, pageWidth - 2 * left);
    const int gridLeft = left + inset;
    const int columnsLeft = gridLeft + m_table->frameWidth() + labelColumn;

    int y = offersTop + insetY;
    m_add->setGeometry(gridLeft, y, std::min(labelColumn - units.x(4), units.x(56)), fieldHeight);
    for (int c = 0; c < MaxOffers; ++c)
        m_columns[static_cast<std::size_t>(c)].title->setGeometry(columnsLeft + c * offerColumn, y,
                                                                  offerColumn - units.x(4), fieldHeight);
    y += pitch;
    for (std::size_t i = 0; i < TermRows.size(); ++i) {
        m_termLabels[i]->setGeometry(gridLeft + units.x(2), y, labelColumn - units.x(2), fieldHeight);
        for (int c = 0; c < MaxOffers; ++c) {
            Column& column = m_columns[static_cast<std::size_t>(c)];
            const int fieldX = columnsLeft + c * offerColumn + units.x(2);
            const int fieldWidth = units.x(TermRows[i].width);
            column.terms[i]->setGeometry(fieldX, y, fieldWidth, fieldHeight);
            QLabel* percent = TermRows[i].field == OfferField::Rate     ? column.percent[0]
                              : TermRows[i].field == OfferField::Points ? column.percent[1]
                                                                        : nullptr;
            if (percent)
                percent->setGeometry(fieldX + fieldWidth + 2, y, units.x(PercentWidth), fieldHeight);
        }
        y += pitch;
    }
    for (int c = 0; c < MaxOffers; ++c) {
        Column& column = m_columns[static_cast<std::size_t>(c)];
        const int buttonX = columnsLeft + c * offerColumn + units.x(2);
        const int buttonWidth = offerColumn - units.x(4);
        if (column.note)
            column.note->setGeometry(buttonX, y, buttonWidth, fieldHeight);
        if (column.use)
            column.use->setGeometry(buttonX, y, buttonWidth, fieldHeight);
        if (column.remove)
            column.remove->setGeometry(buttonX, y + pitch, buttonWidth, fieldHeight);
    }
    y += 2 * pitch;

    const int refusalHeight = RefusalLines * metrics.lineSpacing();
    m_refusal->setGeometry(gridLeft, y, offersWidth - 2 * inset, refusalHeight);
    y += refusalHeight + units.y(2);

    // The table as tall as its rows at least, so that the page, not the
    // table, scrolls where the window is small.
    int rowsHeight = 0;
    for (int r = 0; r < m_figures->rowCount(); ++r)
        rowsHeight += m_table->rowHeight(r);
    const int tableHeight =
        2 * m_table->frameWidth() + m_table->horizontalHeader()->sizeHint().height() + rowsHeight;
    const int bottom = insetY + units.y(Margin);
    m_table->setGeometry(gridLeft, y, offersWidth - 2 * inset,
                         std::max(tableHeight, pageHeight - bottom - y));
    m_offersFrame->setGeometry(left, offersTop, offersWidth,
                               m_table->geometry().bottom() + 1 + insetY - offersTop);

    const QSize needed(std::max(shared.left() + sharedWidth + units.x(Margin) + PrintButtonRoom,
                                left + tableWidth + 2 * inset + left),
                       y + tableHeight + bottom);
    if (m_page->minimumSize() != needed)
        m_page->setMinimumSize(needed);
}

Outcome LoanOffersWindow::printPage(DrawingSurface& surface) const
{
    // The offers as the document holds them when the pages are drawn.
    return PrintLoanOffers(surface, m_document.loan(), m_document.offers());
}

} // namespace quorvant
