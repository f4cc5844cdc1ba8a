// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The Loan Offers window: the loan beside up to three other offers, an
// offer a column. At the top the fields every offer shares (the home's
// value, its property tax and homeowner's insurance a year, the dues a
// month, the mortgage insurance rate and the horizon in years); below them
// each offer's terms under its title (Rate, Years, Months, Points, Fees),
// Add Offer, and Use This Offer and Remove Offer under every offer after
// the first; below those the figures of every offer, a table with a column
// for each offer and a row for each figure, which takes the window's focus.
//
// Offer 1 is the loan: its rate and duration are the loan's own, and
// editing them edits the loan, with the checks Edit Variables makes. Every
// keystroke computes the offers again, on an OfferComparison of the
// window's own, so the schedule table the what-if dialogs answer from is
// never touched. A value that is accepted goes into the document at once;
// one that is refused is named in place, with its offer and its field,
// that offer's figures are left empty (all of them when the shared fields
// or offer 1 are refused), and the document holds what the field held
// when the keyboard came to it, whatever keys on the way were accepted.
// What the document says changed elsewhere (Edit Variables, an opened
// file, Use This Offer) is shown in the fields it changed; a field the
// user left refused keeps its text until then. Use This Offer swaps the
// offer with offer 1, so the loan takes its rate, duration, points and
// fees, and the loan's own terms become that offer. The figures that
// change while the user types are told to screen readers. PRINT prints
// the offers as the document holds them.
#pragma once

#include "model/loan_offers.h"
#include "views/result_window.h"

#include <QSize>

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableView;

namespace quorvant {

class ListingModel;
class Shade;

class LoanOffersWindow : public ResultWindow {
    Q_OBJECT
public:
    LoanOffersWindow(LoanDocument& document, Printing& printing, const WindowNames& names);
    ~LoanOffersWindow() override;
    static constexpr QSize InitialSize{700, 560};
    // As wide as the shared fields' lines and the offers' table are in the
    // language shown, PRINT beside them.
    int widthNeeded() override;

    // The field of `field` for offer `offer` (from 1), or of the shared
    // fields for offer 0; null for a field there is none of.
    QLineEdit* field(int offer, OfferField field) const;
    QPushButton* addButton() const { return m_add; }
    // Use This Offer and Remove Offer of offer `offer` (2 and up).
    QPushButton* useButton(int offer) const;
    QPushButton* removeButton(int offer) const;
    // The refusals of what is typed, one a line; empty when there is none.
    QLabel* refusalField() const { return m_refusal; }
    QTableView* figuresTable() const { return m_table; }
    const ListingModel& figures() const { return *m_figures; }
    // The offers the window shows.
    int offerCount() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    Outcome printPage(DrawingSurface& surface) const override;
    void followLoan() override;

private:
    struct Column {
        QLabel* title = nullptr;
        std::array<QLineEdit*, 5> terms{};
        std::array<QLabel*, 2> percent{}; // beside Rate and Points
        QLabel* note = nullptr;           // offer 1's, in place of the buttons
        QPushButton* use = nullptr;
        QPushButton* remove = nullptr;
    };

    // What the document holds, in every field; the fields whose value the
    // document changed since it last filled them, all of them with `all`.
    void fillFromDocument(bool all);
    void showColumns(int count);
    // Reads the fields, computes the offers, puts what is accepted into the
    // document and shows the figures and the refusals.
    void compute();
    void addOffer();
    void removeOffer(int offer);
    void useOffer(int offer);
    void documentChanged();
    // The document as it is now is what the next edit starts from.
    void noteBeforeEdit();
    void layOut();
    // Scrolls the page to `widget`, or to the figure the table is on.
    void showOnPage(QWidget* widget);

    QScrollArea* m_scroll;
    QWidget* m_page;
    Shade* m_sharedFrame;
    Shade* m_offersFrame;
    std::array<QLabel*, 6> m_sharedLabels{};
    std::array<QLineEdit*, 6> m_shared{};
    QLabel* m_sharedPercent;
    std::array<QLabel*, 5> m_termLabels{};
    std::array<Column, MaxOffers> m_columns;
    QPushButton* m_add;
    QLabel* m_refusal;
    QTableView* m_table;
    ListingModel* m_figures;

    OfferComparison m_comparison;
    int m_count = 0;
    // The document's offers and offer 1's terms as the fields were last
    // filled from them or wrote them: a field whose value the document
    // changes from this is shown anew.
    LoanOffers m_synced;
    OfferTerms m_syncedLoan;
    // What the document held when the keyboard came to the field edited
    // now: what a refused value leaves it with.
    struct Held {
        LoanOffers offers;
        OfferTerms first; // offer 1: the loan's rate and duration, its points and fees
    };
    Held m_beforeEdit;
    bool m_filling = false;
    bool m_writing = false;
};

} // namespace quorvant
