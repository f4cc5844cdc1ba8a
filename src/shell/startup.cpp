#include "shell/startup.h"

#include "formats/parameter_file.h"
#include "model/session.h"
#include "printing/print_job.h"
#include "shell/frame_window.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <memory>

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

} // namespace

int runQuorvant(int& argc, char** argv)
{
    previousHandler = qInstallMessageHandler(failStartUpOnFatal);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(AppName));
    QApplication::setApplicationVersion(QString::fromUtf8(AppVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvant.Quorvant"));

    // The program's one loan, as every window, dialog and printout sees it.
    auto session = std::make_unique<Session>();
    Printing printing;
    auto frame = std::make_unique<FrameWindow>(*session, printing);
    frameCreated = true;
    frame->show();
    ReadParameterFile(*session);
    frame->applyBars();
    return QApplication::exec();
}

} // namespace quorvant
