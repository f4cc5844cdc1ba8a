#include "shell/startup.h"

#include "formats/parameter_file.h"
#include "model/session.h"
#include "desktop/app_context.h"
#include "desktop/message_box.h"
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

int runQuorvant(int& argc, char** argv, const SubsystemRegistration& registerSubsystems)
{
    previousHandler = qInstallMessageHandler(failStartUpOnFatal);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvant"));
    QApplication::setApplicationVersion(QStringLiteral("2.5"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvant"));

    Session& state = session();
    state.CurrentFileName = std::string(SettingsFileName);
    AppContext::instance().StatusLineShown = true;

    auto frame = std::make_unique<FrameWindow>();
    frameCreated = true;
    if (registerSubsystems)
        registerSubsystems(*frame);
    frame->show();
    ReadParameterFile(state);
    frame->applyBars();
    const int code = QApplication::exec();
    return code;
}

} // namespace quorvant
