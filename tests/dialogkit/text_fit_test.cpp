// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Every label, static text and button caption of every dialog and window
// fits the box the dialog units give it: the width and height its font
// needs, with the style's margins, against the box; a text that wraps, the
// height its lines need at the box's width. The test runs once at
// the default scale and once more with QT_SCALE_FACTOR=2 (see CMakeLists).
// With QUORVANT_GRAB_FOLDER set, each widget is also saved there as a PNG to
// look at.
#include "dialogkit/controls.h"
#include "dialogs/budget_dialog.h"
#include "dialogs/edit_variables_dialog.h"
#include "dialogs/interest_type_dialog.h"
#include "dialogs/parameters_dialog.h"
#include "dialogs/pc_status_dialog.h"
#include "filedialogs/file_dialog.h"
#include "model/session.h"
#include "printing/abort_dialog.h"
#include "printing/print_job.h"
#include "printing/print_job_test_support.h"
#include "printing/print_options.h"
#include "printing/printer_setup.h"
#include "shell/about_dialog.h"
#include "shell/frame_window.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/schedule_what_if.h"
#include "views/schedule_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <iterator>
#include <memory>
#include <utility>

namespace quorvant {

namespace {

// What the machine of the test shows, with values as wide as real ones.
MachineFacts wideFacts()
{
    MachineFacts facts;
    facts.processorModel = "Intel(R) Core(TM) i7-10750H CPU @ 2.60GHz";
    facts.coprocessor = true;
    facts.totalMemoryK = 32657420;
    facts.availableMemoryK = 28123456;
    facts.parallelPorts = 0;
    facts.serialPorts = 4;
    facts.gamePort = false;
    facts.kernelRelease = "6.1.0-18-amd64";
    facts.distributionVersion = "12";
    facts.distributionRelease = "12.11";
    facts.currentDrive = "/home/ann/loans";
    facts.searchPath = "/usr/local/bin:/usr/bin:/bin";
    facts.driveMounts = {"/", "/home"};
    facts.readSpace = [](const std::string& mountPoint) {
        return DriveAnswer{DriveAnswer::Kind::Space, {mountPoint, 490234412, 123456789}};
    };
    return facts;
}

// A line of text is the font's height high, which is what eight vertical
// dialog units are; its width is the text's advance.
QSize textSize(const QFontMetrics& metrics, const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.size(Qt::TextShowMnemonic, line).width());
    return {width, metrics.height() * static_cast<int>(lines.size())};
}

// The room a caption has inside its button, and the room it needs.
struct ButtonText {
    QSize needed;
    QSize room;
};

ButtonText buttonText(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QSize text = textSize(button->fontMetrics(), button->text());
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QSize needed = text;
    // Icon and caption are centred together, 4 pixels apart.
    if (contents == QStyle::SE_PushButtonContents && !option.icon.isNull())
        needed = QSize(text.width() + option.iconSize.width() + 4,
                       std::max(text.height(), option.iconSize.height()));
    return {needed, room.size()};
}

QString describe(const QWidget* widget, const QString& text, QSize needed, QSize box)
{
    return QStringLiteral("\"%1\" (%2) needs %3 x %4, has %5 x %6")
        .arg(text, QString::fromLatin1(widget->metaObject()->className()))
        .arg(needed.width())
        .arg(needed.height())
        .arg(box.width())
        .arg(box.height());
}

// Every text of `root` that does not fit its box.
QStringList misfits(const QWidget* root)
{
    QStringList found;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty())
            continue;
        if (label->wordWrap()) {
            const int height = label->heightForWidth(label->width());
            if (height > label->height())
                found << describe(label, label->text(), QSize(label->width(), height), label->size());
            continue;
        }
        const QSize needed = textSize(label->fontMetrics(), label->text()) +
                             QSize(label->margin() * 2 + label->frameWidth() * 2,
                                   label->margin() * 2 + label->frameWidth() * 2);
        const QSize box =
            label->contentsRect().size() + QSize(label->frameWidth() * 2, label->frameWidth() * 2);
        if (needed.width() > box.width() || needed.height() > box.height())
            found << describe(label, label->text(), needed, box);
    }
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty() ||
            qobject_cast<const BitmapButton*>(button))
            continue;
        const ButtonText text = buttonText(button);
        if (text.needed.width() > text.room.width() || text.needed.height() > text.room.height())
            found << describe(button, button->text(), text.needed, text.room);
    }
    return found;
}

// Budget asked for `unknown` with `payment` typed: its longest texts come
// with the answers and the refusals.
QWidget* budgetAsked(testing::WindowTest& env, FrameWindow* frame, BudgetUnknown unknown, const char* payment)
{
    auto* dialog = new BudgetDialog(env.document(), frame);
    dialog->choice(unknown)->setChecked(true);
    dialog->paymentField()->setText(QString::fromLatin1(payment));
    return dialog;
}

// The widgets to check, one row each, made anew for each run on the test's
// session and frame.
using Maker = QWidget* (*)(testing::WindowTest& env, FrameWindow* frame);
const std::pair<const char*, Maker> Checked[] = {
    {"Edit Variables",
     [](auto& env, auto* frame) -> QWidget* { return new EditVariablesDialog(env.document(), frame); }},
    {"Parameters",
     [](auto& env, auto* frame) -> QWidget* { return new ParametersDialog(env.document(), frame); }},
    {"Interest Type",
     [](auto& env, auto* frame) -> QWidget* { return new InterestTypeDialog(env.document(), frame); }},
    {"Budget, an answer",
     [](auto& env, auto* frame) { return budgetAsked(env, frame, BudgetUnknown::Amount, "1500"); }},
    {"Budget, the longest duration",
     [](auto& env, auto* frame) { return budgetAsked(env, frame, BudgetUnknown::Duration, "876.60"); }},
    {"Budget, the largest amount",
     [](auto& env, auto* frame) { return budgetAsked(env, frame, BudgetUnknown::Amount, "9999999.99"); }},
    {"Budget, a refusal",
     [](auto& env, auto* frame) { return budgetAsked(env, frame, BudgetUnknown::Duration, "400"); }},
    {"PC Status", [](auto&, auto* frame) -> QWidget* { return new PcStatusDialog(frame, wideFacts()); }},
    {"About", [](auto&, auto* frame) -> QWidget* { return new AboutDialog(frame); }},
    {"contact", [](auto&, auto* frame) -> QWidget* { return new ContactDialog(frame); }},
    {"Open", [](auto& env, auto* frame) -> QWidget* { return new OpenFileDialog(env.document(), frame); }},
    {"Save As",
     [](auto& env, auto* frame) -> QWidget* {
         return new SaveFileAsDialog(env.document(), frame, SaveAsSettings());
     }},
    {"Export",
     [](auto& env, auto* frame) -> QWidget* {
         return new SaveFileAsDialog(env.document(), frame, ExportSettings());
     }},
    {"Printer setup",
     [](auto& env, auto* frame) -> QWidget* {
         Printers& printers = env.printing().printers();
         return new PrinterSetupDialog(printers, env.document(), frame, printers.printerListLookup()());
     }},
    {"Print Options",
     [](auto& env, auto* frame) -> QWidget* { return new PrintOptionsDialog(env.document(), frame); }},
    {"abort dialog",
     [](auto&, auto* frame) -> QWidget* {
         return new AbortDialog(QStringLiteral("Amortization Schedule"), frame, {});
     }},
    {"Additional Payments",
     [](auto& env, auto* frame) -> QWidget* {
         auto* dialog = new AdditionalPaymentsDialog(env.document(), frame);
         dialog->amountField()->setText(QStringLiteral("100"));
         return dialog;
     }},
    {"Remaining Balance",
     [](auto& env, auto* frame) -> QWidget* {
         auto* dialog = new RemainingBalanceDialog(env.document(), frame);
         dialog->paymentField()->setText(QStringLiteral("1"));
         return dialog;
     }},
    {"schedule form",
     [](auto& env, auto* frame) -> QWidget* {
         ScheduleWindow* window = ScheduleWindow::open(env.document(), env.printing(),
                                                       testing::windowNamesOf(Command::Schedule), 1);
         frame->workspace().add(window, ScheduleWindow::InitialSize);
         return window->form();
     }},
};

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;
    std::unique_ptr<FrameWindow> frame;

private slots:
    void init()
    {
        env.init();
        testing::installFakePrinters(env.printing().printers(),
                                     {{QStringLiteral("Office_LaserJet"),
                                       QStringLiteral("HP LaserJet 4"),
                                       {QStringLiteral("usb://HP/LaserJet")}}},
                                     QStringLiteral("Office_LaserJet"));
        frame = env.makeFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // The what-if dialogs answer for the loan as last prepared.
        delete ScheduleWindow::open(env.document(), env.printing(), testing::windowNamesOf(Command::Schedule),
                                    1);
    }
    void cleanup()
    {
        frame.reset();
        env.cleanup();
    }

    void every_text_fits_its_box_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < std::size(Checked); ++row)
            QTest::newRow(Checked[row].first) << static_cast<int>(row);
    }
    void every_text_fits_its_box()
    {
        QFETCH(int, row);
        const auto& [name, make] = Checked[row];
        QWidget* widget = make(env, frame.get());
        QVERIFY(widget);
        if (widget->isWindow())
            widget->setAttribute(Qt::WA_DeleteOnClose);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget->window()));
        // PC Status fills its drive table as the drives answer.
        if (auto* status = qobject_cast<PcStatusDialog*>(widget))
            QTRY_VERIFY(!status->waitingForDrives());

        const QString folder = qEnvironmentVariable("QUORVANT_GRAB_FOLDER");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            const QString file =
                QStringLiteral("%1/%2@%3x.png")
                    .arg(folder, QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('-')))
                    .arg(widget->devicePixelRatioF());
            QVERIFY(widget->grab().save(file));
        }
        const QStringList found = misfits(widget);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("\n  ") + found.join(QStringLiteral("\n  "))));
    }
};

} // namespace quorvant

QTEST_MAIN(quorvant::TextFitTest)
#include "text_fit_test.moc"
