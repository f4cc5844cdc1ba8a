#include "shell/startup.h"

#include "files/parameter_file.h"
#include "model/session.h"
#include "platform/app_context.h"
#include "platform/display_check.h"
#include "platform/message_box.h"
#include "platform/string_table.h"
#include "shell/frame_window.h"

#include <QApplication>

#include <iostream>
#include <memory>

namespace quorvant {

int runQuorvant(int& argc, char** argv, const SubsystemRegistration& registerSubsystems)
{
    std::string reason;
    if (!displayAvailable(&reason)) {
        // No box can be shown without a display.
        std::cerr << "Quorvant: Window creation failed! (" << reason << ")\n";
        return 6;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvant"));
    QApplication::setApplicationVersion(QStringLiteral("2.5"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvant"));

    Session& state = session();
    state.CurrentFileName = std::string(SettingsFileName);
    AppContext::instance().StatusLineShown = true;

    auto frame = std::make_unique<FrameWindow>();
    if (!frame->centralWidget()) {
        messageBox(nullptr, stringText(StringId::WindowCreationFailed), QString(),
                   MB_ICONEXCLAMATION | MB_OK);
        return 6;
    }
    routeCoreMessagesTo(frame.get());
    if (registerSubsystems)
        registerSubsystems(*frame);
    frame->show();
    ReadParameterFile(state);
    frame->applyBars();
    const int code = QApplication::exec();
    setMessageFunction(nullptr);
    return code;
}

} // namespace quorvant
