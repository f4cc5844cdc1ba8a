// The two questions of a schedule window, asked of the loan as it was last
// prepared (the one schedule table, whoever computed it last): what a larger
// payment saves, and what balance remains after a payment. Both answer on
// every change of the typed text.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace quorvant {

// ADDPAY: runs the schedule again with every payment larger by the typed
// amount; OK (or closing the window) puts the regular schedule back. Esc
// does nothing.
class AdditionalPaymentsDialog : public QDialog {
    Q_OBJECT
public:
    explicit AdditionalPaymentsDialog(QWidget* owner);

    QLineEdit* amountField() const { return m_amount; }
    QLabel* newDuration() const { return m_newDuration; }
    QLabel* interestSaved() const { return m_interestSaved; }

public slots:
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void recompute(const QString& typed);

    QLineEdit* m_amount;
    QLabel* m_newDuration;
    QLabel* m_interestSaved;
    bool m_finished = false;
};

// REMBAL: the balance after the typed payment number.
class RemainingBalanceDialog : public QDialog {
    Q_OBJECT
public:
    explicit RemainingBalanceDialog(QWidget* owner);

    QLineEdit* paymentField() const { return m_payment; }
    QLabel* balance() const { return m_balance; }

public slots:
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void recompute(const QString& typed);

    QLineEdit* m_payment;
    QLabel* m_balance;
    bool m_finished = false;
};

} // namespace quorvant
