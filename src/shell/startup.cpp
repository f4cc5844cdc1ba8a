// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/startup.h"

#include "accessibility/accessible_controls.h"
#include "base/program_identity.h"
#include "dialogkit/program_style.h"
#include "document/loan_document.h"
#include "help/help_engine.h"
#include "integration/app_id.h"
#include "integration/startup_notification.h"
#include "integration/user_language.h"
#include "model/session.h"
#include "printing/off_gui_thread.h"
#include "printing/print_job.h"
#include "shell/command_line.h"
#include "shell/file_commands.h"
#include "shell/frame_window.h"
#include "shell/later_starts.h"
#include "shell/named_file.h"
#include "shell/single_instance.h"
#include "shell/waiting_files.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quorvant {

namespace {

QtMessageHandler previousHandler = nullptr;
bool frameCreated = false;

// Qt ends the process when it cannot reach the display; before the frame
// exists that means no window can be created, which the program reports
// on standard error, since no box can be shown, with its exit code 6.
void failStartUpOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && !frameCreated) {
        std::cerr << "Quorvant: Window creation failed! (" << message.toStdString() << ")\n";
        std::_Exit(6);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// A command line the program cannot use: said on standard error, exit 64.
int refuseCommandLine(const std::string& problem)
{
    std::cerr << "quorvant: " << problem << "\nTry 'quorvant --help'.\n";
    return 64;
}

} // namespace

int runQuorvant(int& argc, char** argv)
{
    // Help, version and a command line the program cannot use need no
    // display: Qt's own options aside, the arguments are read before Qt
    // opens one.
    const std::vector<char*> ours = withoutQtOptions({argv + 1, argv + argc});
    const CommandLine asked = parseCommandLine(ours);
    if (asked.action == CommandLine::Action::Help || asked.action == CommandLine::Action::Version) {
        std::cout << (asked.action == CommandLine::Action::Help ? commandLineHelp() : commandLineVersion());
        return 0;
    }
    if (asked.action == CommandLine::Action::Error)
        return refuseCommandLine(asked.problem);
    if (asked.file) {
        if (const NamedFile named = namedOnCommandLine(*asked.file); named.path.size() > MaxHandedPathBytes)
            return refuseCommandLine(named.givenName + ": " + std::strerror(ENAMETOOLONG));
    }

    // Before Qt's xcb plugin takes the startup id from the environment.
    const LaunchIds launch = launchIdsFromEnvironment();
    previousHandler = qInstallMessageHandler(failStartUpOnFatal);
    // Qt's font database has fontconfig read its configuration and font
    // caches (some milliseconds) when the first text is measured, on this
    // thread; read here meanwhile, while QApplication loads its plugins and
    // reaches the display, they are ready by then. Nothing uses fontconfig
    // before the join, and fontconfig keeps its configuration with atomic
    // operations, so a call of Qt's at the same time would be safe too.
    std::jthread fonts([] { FcInit(); });
    QApplication application(argc, argv);
    fonts.join();
    QApplication::setApplicationName(QString::fromUtf8(AppName));
    QApplication::setApplicationVersion(QString::fromUtf8(AppVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppId));
    useProgramStyle();
    installAccessibility();
    // The user's language for every window, the core's words and the help;
    // what the program writes to files and standard error stays English.
    HelpEngine::setLanguage(useUserLanguage());

    // What is left once Qt has taken its own options.
    const CommandLine line = parseCommandLine({argv + 1, argv + argc});
    if (line.action == CommandLine::Action::Error)
        return refuseCommandLine(line.problem);
    const std::optional<NamedFile> file =
        line.file ? std::optional(namedOnCommandLine(*line.file)) : std::nullopt;

    SingleInstance instance;
    const HandedFile request = file ? HandedFile{QByteArray::fromStdString(file->givenName),
                                                 QByteArray::fromStdString(file->path), launch}
                                    : HandedFile{{}, {}, launch};
    switch (instance.start(request)) {
    case SingleInstance::Start::HandedOver:
        return 0; // the running program ends the startup sequence
    case SingleInstance::Start::NoAnswer:
        endStartupSequence(launch);
        std::cerr << "quorvant: the running Quorvant did not answer\n";
        return 1;
    case SingleInstance::Start::First:
        break;
    }

    // The program's one loan, as every window, dialog and printout sees it.
    auto session = std::make_unique<Session>();
    LoanDocument document(*session);
    Printing printing;
    auto frame = std::make_unique<FrameWindow>(document, printing);
    frameCreated = true;
    // Later starts are answered from now on; their files wait until the
    // first file, or the settings file, has been read and its boxes
    // answered.
    FileCommands& files = frame->fileCommands();
    files.waitingFiles().hold();
    answerLaterStarts(instance, *frame, files);
    frame->show();
    finishFirstStart(*frame, launch);
    // A file that cannot be read leaves the settings file's loan.
    if (!file || !files.openNamed(*file))
        files.readSettingsFile();
    frame->applyBars();
    files.waitingFiles().release();
    const int exitCode = QApplication::exec();
    // A printer lookup a stopped job left waiting for the spooler may still
    // be inside the spooler's library; the program does not wait for it,
    // and ends before its libraries are torn down under it.
    if (workLeftRunning() > 0) {
        frame.reset();
        std::cout.flush();
        std::_Exit(exitCode);
    }
    return exitCode;
}

} // namespace quorvant
