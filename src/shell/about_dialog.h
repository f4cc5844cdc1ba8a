// About shows the product, its version and build date; "More..." closes it
// and shows how to reach the maker.
#pragma once

#include <QDialog>

namespace quorvant {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* frame);
    static QString buildDate(); // "Nov 21 1992"

protected:
    void done(int result) override;

private:
    void showContact();
};

// The status line keeps About's hint while this dialog is up.
class ContactDialog : public QDialog {
    Q_OBJECT
public:
    explicit ContactDialog(QWidget* frame);

protected:
    void changeEvent(QEvent* event) override;
    void done(int result) override;
};

} // namespace quorvant
