#include "views/schedule_window.h"

#include "model/format.h"
#include "model/schedule_listing.h"
#include "model/session.h"
#include "desktop/app_context.h"
#include "desktop/controls.h"
#include "desktop/dialog_parts.h"
#include "desktop/dialog_units.h"
#include "desktop/message_box.h"
#include "desktop/pictures.h"
#include "shell/commands.h"
#include "shell/frame_window.h"
#include "views/schedule_what_if.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdint>

namespace quorvant {

namespace {

constexpr int ScheduleHint = 28;
constexpr const char* KeptSlot = "AMTAB";

QPointer<ScheduleWindow>& keptWindow()
{
    static QPointer<ScheduleWindow> window;
    return window;
}

QPointer<ScheduleForm>& keptForm()
{
    static QPointer<ScheduleForm> form;
    return form;
}

QString text(const std::string& bytes)
{
    return QString::fromStdString(bytes);
}

QString unsignedText(int value)
{
    return QString::number(static_cast<std::uint16_t>(value));
}

QPushButton* pushButtonAt(QWidget* parent, const DialogUnits& units, int id, const QString& caption, int x,
                          int y, int width, int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    placeAt(button, units, x, y, width, height);
    return button;
}

} // namespace

ScheduleForm::ScheduleForm(const std::string& listing, QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("STARTTAB"));
    setFont(dialogFont());
    setHelpContext(this, HelpContext::Schedule);
    const DialogUnits units(font());

    // Blue on white for the form and every control in it.
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Window, Qt::white);
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::WindowText, QColor(0, 0, 255));
        colours.setColor(group, QPalette::Text, QColor(0, 0, 255));
        // The lighter edge of the recessed frames, which white would hide.
        colours.setColor(group, QPalette::Light, QColor(176, 176, 176));
    }
    setPalette(colours);
    setAutoFillBackground(true);

    placeAt(new Shade(Shade::GroupFrame, this), units, 15, 12, 292, 45);
    placeAt(new Shade(Shade::GroupFrame, this), units, 15, 80, 292, 136);
    dialogs::labelAt(this, units, tr("Mortgage Amount:"), 25, 17, 62, 8);
    dialogs::labelAt(this, units, QStringLiteral("$ 999999.99"), 89, 17, 44, 8, 420);
    dialogs::labelAt(this, units, tr("Interest Rate:"), 25, 30, 55, 8);
    dialogs::labelAt(this, units, QString(), 73, 30, 20, 8, 421);
    dialogs::labelAt(this, units, tr("Balloon Payment:"), 25, 44, 60, 9);
    dialogs::labelAt(this, units, QStringLiteral("300"), 86, 44, 17, 8, 441);
    dialogs::labelAt(this, units, tr("Payments:"), 149, 17, 36, 8);
    dialogs::labelAt(this, units, QString(), 186, 17, 22, 8, 431);
    dialogs::labelAt(this, units, tr("Year End:"), 221, 17, 35, 8);
    dialogs::labelAt(this, units, QString(), 257, 17, 38, 8, 444);
    dialogs::labelAt(this, units, tr("Payment Amount:"), 111, 30, 58, 8);
    dialogs::labelAt(this, units, QString(), 171, 30, 45, 8, 432);
    dialogs::labelAt(this, units, tr("Year:"), 222, 30, 16, 8);
    dialogs::labelAt(this, units, QString(), 242, 30, 22, 8, 440);

    m_listing = new QPlainTextEdit(this);
    m_listing->setObjectName(QStringLiteral("listing401"));
    m_listing->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_listing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listing->setTabChangesFocus(true);
    m_listing->document()->setDocumentMargin(2);
    // Tab stops every 32 dialog units, where the column headings stand.
    m_listing->setTabStopDistance(units.x(32));
    placeAt(m_listing, units, 18, 90, 285, 122);

    dialogs::labelAt(this, units, tr("PRINCIPAL"), 79, 82, 42, 8)
        ->setObjectName(QStringLiteral("headingPrincipal"));
    dialogs::labelAt(this, units, tr("INTEREST"), 145, 82, 45, 8)
        ->setObjectName(QStringLiteral("headingInterest"));
    dialogs::labelAt(this, units, tr("BALANCE"), 210, 82, 36, 8)
        ->setObjectName(QStringLiteral("headingBalance"));
    dialogs::iconAt(this, units, QStringLiteral("loan"), 283, 34, units.size(18, 20));
    dialogs::labelAt(this, units, tr("Annual Payments:"), 111, 44, 58, 8);
    dialogs::labelAt(this, units, QStringLiteral("Text"), 173, 44, 16, 8, 442);
    m_remainingBalance = pushButtonAt(this, units, 321, tr("&Remaining Balance"), 57, 61, 71, 14);
    m_largerPayments = pushButtonAt(this, units, 320, tr("&Larger Payments"), 196, 61, 68, 14);
    m_listing->setFocus();
    QWidget::setTabOrder(m_listing, m_remainingBalance);
    QWidget::setTabOrder(m_remainingBalance, m_largerPayments);
    connect(m_largerPayments, &QPushButton::clicked, this, &ScheduleForm::openLargerPayments);
    connect(m_remainingBalance, &QPushButton::clicked, this, &ScheduleForm::openRemainingBalance);

    fillHeader();
    QString shown = text(listing);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_listing->setPlainText(shown);
    resize(units.size(322, 224));
    keptForm() = this;
}

QLabel* ScheduleForm::valueField(int id) const
{
    return findChild<QLabel*>(QStringLiteral("field%1").arg(id));
}

void ScheduleForm::fillHeader()
{
    const LoanRecord& loan = session().loan;
    valueField(420)->setText(QStringLiteral("$ ") + text(loan.AmountText));
    valueField(431)->setText(unsignedText(loan.NumPay * loan.Years + loan.Months));
    valueField(421)->setText(text(loan.IntrateText));
    if (loan.Enmnth >= 0 && loan.Enmnth < 12) {
        const std::string_view month = MonthNames[static_cast<std::size_t>(loan.Enmnth)];
        valueField(444)->setText(QString::fromLatin1(month.data(), static_cast<qsizetype>(month.size())));
    }
    valueField(440)->setText(unsignedText(loan.Year));
    valueField(441)->setText(unsignedText(loan.Balloon));
    valueField(432)->setText(text(format("$ %7.2f", loan.PaymentAmount)));
    valueField(442)->setText(unsignedText(loan.NumPay));
}

void ScheduleForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The window stays, empty, until the user closes it.
    hide();
    deleteLater();
}

void ScheduleForm::openLargerPayments()
{
    if (session().loan.Intsw == RuleOf78) {
        messageBox(focusWindow(), tr("Use for simple interest loans only."),
                   QStringLiteral("Additional Payment"), MB_ICONSTOP | MB_OK);
        return;
    }
    AdditionalPaymentsDialog dialog(this);
    dialog.exec();
}

void ScheduleForm::openRemainingBalance()
{
    RemainingBalanceDialog dialog(this);
    dialog.exec();
}

ScheduleWindow::ScheduleWindow(int number, std::string listing)
    : MdiChild(ScheduleHint, HelpContext::Schedule), m_listing(std::move(listing))
{
    setObjectName(QStringLiteral("AMTAB"));
    setWindowTitle(QStringLiteral("Schedule(%1)").arg(number));
    setWindowIcon(programIcon(QStringLiteral("amtab")));
    m_form = new ScheduleForm(m_listing, this);
    m_form->move(0, DialogUnits(m_form->font()).y(-3));
    keptWindow() = this;
}

void ScheduleWindow::focusInEvent(QFocusEvent* event)
{
    MdiChild::focusInEvent(event);
    if (m_form)
        m_form->listingField()->setFocus();
}

void ScheduleWindow::closeEvent(QCloseEvent* event)
{
    MdiChild::closeEvent(event);
    // Close All closes without the question; the kept handles must not
    // outlive the window until it is deleted.
    if (event->isAccepted()) {
        if (keptWindow() == this)
            keptWindow() = nullptr;
        if (m_form && keptForm() == m_form)
            keptForm() = nullptr;
    }
}

void ScheduleWindow::closeConfirmed()
{
    AppContext& context = AppContext::instance();
    --context.ScheduleCounter;
    keptWindow() = nullptr;
    keptForm() = nullptr;
    if (auto* frame = qobject_cast<FrameWindow*>(context.frame.data()))
        frame->keepChild(QString::fromLatin1(KeptSlot), nullptr);
}

ScheduleWindow* openScheduleWindow(FrameWindow& frame)
{
    Session& state = session();
    std::string listing;
    const Outcome prepared = ComputeScheduleListing(state.loan, state.table, listing);
    if (!prepared) {
        messageBox(focusWindow(), text(prepared.reason()), QStringLiteral("Schedule"), MB_ICONSTOP | MB_OK);
        return nullptr;
    }
    AppContext& context = AppContext::instance();
    const int number = context.ScheduleCounter;
    context.ScheduleCounter = number + 1;
    auto* window = new ScheduleWindow(number, std::move(listing));
    frame.addChild(window, QSize(ScheduleWindowWidth, ScheduleWindowHeight));
    frame.keepChild(QString::fromLatin1(KeptSlot), window);
    AppContext::instance().showHint(ScheduleHint);
    return window;
}

ScheduleWindow* newestScheduleWindow()
{
    return keptWindow();
}

ScheduleForm* currentScheduleForm()
{
    return keptForm();
}

} // namespace quorvant
