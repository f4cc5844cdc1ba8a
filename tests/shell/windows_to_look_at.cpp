// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "windows_to_look_at.h"

#include "dialogkit/control_ids.h"
#include "dialogkit/frame_link.h"
#include "printing/print_job_test_support.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "shell/tool_bar.h"
#include "shell/workspace.h"
#include "support/window_test.h"
#include "views/loan_offers_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quorvant::testing {
namespace {

// The id is captured by value, since the function returned is kept in a target and called long
// after this one has ended.
std::function<void(FrameWindow&, const Look&)> command(int id)
{
    return [id](FrameWindow& frame, const Look& look) {
        lookAtWhatOpens([&frame, id] { frame.onCommand(id); }, look);
    };
}

// A button of the window command `id` opens, and what it opens.
std::function<void(FrameWindow&, const Look&)> buttonOfWindow(int id, int button)
{
    // The window has to be open and active before its button can be searched for. It stays open
    // afterwards; only what the button opened is closed.
    return [id, button](FrameWindow& frame, const Look& look) {
        frame.onCommand(id);
        QMdiSubWindow* sub = frame.workspace().area()->activeSubWindow();
        // Buttons are found by object name, "button" followed by the control's number: control 12
        // would be "button12".
        auto* pushed =
            sub ? sub->findChild<QAbstractButton*>(QStringLiteral("button%1").arg(button)) : nullptr;
        // A null window tells the caller that nothing could be opened, so a missing button is not
        // passed over in silence.
        if (!pushed)
            return look(nullptr);
        lookAtWhatOpens([pushed] { pushed->click(); }, look);
    };
}

} // namespace

void lookAtWhatOpens(const std::function<void()>& open, const Look& look)
{
    // Taken before open() runs, so that the frame and other windows already there are not mistaken
    // for the new one.
    const QWidgetList before = QApplication::topLevelWidgets();
    const auto opened = [&before]() -> QWidget* {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !before.contains(window))
                return window;
        return nullptr;
    };
    bool modalShown = false;
    {
        // A modal dialog holds open() in its own event loop, so the look has to happen from inside
        // that loop, in this handler. The block ends the watcher before a window that is not modal
        // is looked at below.
        WhenModalShows<QDialog> modal([&look](QDialog* dialog) {
            // The look may close or even delete the dialog; QPointer turns null in that case, and
            // done() is then not called on it.
            const QPointer<QDialog> shown(dialog);
            look(dialog);
            // Ends the dialog's event loop as Cancel would, without which open() would not return.
            if (shown)
                shown->done(QDialog::Rejected);
        });
        open();
        // Gives a window that opens only after events have run up to 2000 ms to appear. The wait
        // is skipped if one is already there.
        if (!modal.shown() && !opened())
            (void)QTest::qWaitFor([&] { return modal.shown() || opened(); }, 2000);
        modalShown = modal.shown();
    }
    // The handler has already looked at the dialog and closed it; going on would report a second,
    // null window.
    if (modalShown)
        return;
    // Null when nothing opened in time. It is handed to the look all the same, which can then tell
    // that the target failed.
    const QPointer<QWidget> shown(opened());
    look(shown);
    if (shown)
        shown->close();
}

// The list is the fixed targets first, then those of the command table in its order. Callers may
// keep an index from one call to the next, so the order must not vary.
std::vector<Target> targets()
{
    std::vector<Target> all = {
        {"frame with a hint on the status line",
         [](FrameWindow& frame, const Look& look) {
             showHintText(frame.toolBar(),
                          QString::fromUtf8(findCommand(commandTable(), Command::Open)->hint));
             look(&frame);
         }},
        {"frame while a print job keeps it disabled",
         [](FrameWindow& frame, const Look& look) {
             // Disabled only for the time of the look and enabled again afterwards, as the frame
             // belongs to the caller.
             frame.setEnabled(false);
             showHintText(&frame, QStringLiteral("Sending the schedule to the spooler"));
             look(&frame);
             frame.setEnabled(true);
         }},
        {"menus",
         [](FrameWindow& frame, const Look& look) {
             // Calls the look once for each title that has a menu, so a look has to cope with
             // several calls for one target.
             for (QAction* title : frame.menuBar()->actions()) {
                 QMenu* menu = title->menu();
                 if (!menu)
                     continue;
                 // popup() returns at once, where exec() would wait for a choice. The menu has to
                 // be shown for its items to have their places.
                 menu->popup(frame.mapToGlobal(QPoint(0, 0)));
                 look(menu);
                 menu->hide();
             }
         }},
        {"a window behind another",
         [](FrameWindow& frame, const Look& look) {
             frame.onCommand(Command::PaymentTable);
             // Remembered before the second command, after which the active window would be the
             // one in front.
             QMdiSubWindow* behind = frame.workspace().area()->activeSubWindow();
             frame.onCommand(Command::MortgageTable);
             look(behind);
         }},
        {"Print Options",
         [](FrameWindow& frame, const Look& look) {
             // Two looks, one inside the other: the outer dialog stays open while its button opens
             // the inner one. The inner is closed first, then the outer.
             lookAtWhatOpens([&frame] { frame.onCommand(Command::PrintSetup); },
                             [&look](QWidget* setup) {
                                 auto* options =
                                     setup ? setup->findChild<QAbstractButton*>(
                                                 QStringLiteral("button%1").arg(PrintControl::Options))
                                           : nullptr;
                                 if (!options)
                                     return look(nullptr);
                                 lookAtWhatOpens([options] { options->click(); }, look);
                             });
         }},
        {"the abort dialog of a print job",
         [](FrameWindow& frame, const Look& look) {
             // Looked at between two pages, while the job runs.
             bool seen = false;
             // The timer is started before the command, because the dialog is there only while the
             // command is running. If it does not appear, the look is not called at all.
             QTimer watch;
             QObject::connect(&watch, &QTimer::timeout, [&] {
                 if (QDialog* abort = visibleAbortDialog(); abort && !seen) {
                     // Set before the look, which may let events run; the next tick, a millisecond
                     // later, would otherwise look at the same dialog again.
                     seen = true;
                     look(abort);
                 }
             });
             watch.start(1);
             frame.onCommand(Command::Print);
         }},
        {"Edit Variables while a print job keeps the frame disabled",
         [](FrameWindow& frame, const Look& look) {
             lookAtWhatOpens([&frame] { frame.onCommand(Command::Edit); },
                             [&frame, &look](QWidget* dialog) {
                                 // The frame is disabled only once the dialog is up, and enabled
                                 // again before the dialog is closed.
                                 frame.setEnabled(false);
                                 look(dialog);
                                 frame.setEnabled(true);
                             });
         }},
        {"Contact",
         [](FrameWindow& frame, const Look& look) {
             lookAtWhatOpens([&frame] { frame.onCommand(Command::About); },
                             [&look](QWidget* about) {
                                 auto* more = about ? about->findChild<QAbstractButton*>(
                                                          QStringLiteral("button%1").arg(AboutControl::More))
                                                    : nullptr;
                                 if (!more)
                                     return look(nullptr);
                                 lookAtWhatOpens([more] { more->click(); }, look);
                             });
         }},
        {"Remaining Balance", buttonOfWindow(Command::Schedule, ScheduleControl::RemainingBalance)},
        {"Larger Payments", buttonOfWindow(Command::Schedule, ScheduleControl::LargerPayments)},
    };
    all.push_back(
        {"Loan Offers with every offer, each with its buttons", [](FrameWindow& frame, const Look& look) {
             frame.onCommand(Command::LoanOffers);
             QMdiSubWindow* window = frame.workspace().area()->activeSubWindow();
             auto* offers = window ? qobject_cast<LoanOffersWindow*>(window->widget()) : nullptr;
             if (!offers)
                 return look(nullptr);
             // Counts from 1, so the button is clicked one time fewer than MaxOffers: with a limit
             // of 4, three times.
             for (int offer = 1; offer < MaxOffers; ++offer)
                 offers->addButton()->click();
             look(window);
         }});
    all.push_back(
        {"Payment Plan while a print job keeps the frame disabled", [](FrameWindow& frame, const Look& look) {
             frame.onCommand(Command::PaymentPlan);
             frame.setEnabled(false);
             // Null if no window is active, which the look receives as a target that did not open.
             look(frame.workspace().area()->activeSubWindow());
             frame.setEnabled(true);
         }});
    // Every dialog and window a command opens. The print preview's pages
    // are drawn from a cache of pictures, which hides their texts from the
    // look: there its own texts are read.
    for (const CommandRow& row : commandTable()) {
        // Commands of other kinds add no target. Dialogs go through lookAtWhatOpens(), which
        // closes them; a window stays in the frame and is looked at directly. row.window is read
        // only for rows that open one.
        if (row.kind == CommandKind::OpensDialog)
            all.push_back({row.text, command(row.id)});
        else if (row.kind == CommandKind::OpensWindow)
            all.push_back({row.window->title, [id = row.id](FrameWindow& frame, const Look& look) {
                               frame.onCommand(id);
                               look(frame.workspace().area()->activeSubWindow());
                           }});
    }
    return all;
}

} // namespace quorvant::testing
