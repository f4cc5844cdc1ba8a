#include "filedialogs/file_dialogs_registration.h"

#include "filedialogs/file_dialog.h"
#include "shell/commands.h"
#include "shell/frame_window.h"

namespace quorvant {

void registerFileDialogs(FrameWindow& frame)
{
    FrameWindow* owner = &frame;
    // The frame has asked the save question before an Open arrives here.
    frame.registerCommand(Command::Open, [owner] {
        owner->openOrFocusDialog(QStringLiteral("OPEN"), [owner] { return new OpenFileDialog(owner); });
    });
    // Save As and Export share one dialog: while either is open, both
    // commands only bring it forward.
    frame.registerCommand(Command::SaveAs, [owner] {
        owner->openOrFocusDialog(QStringLiteral("SAVEAS"),
                                 [owner] { return new SaveFileAsDialog(owner, SaveAsSettings()); });
    });
    frame.registerCommand(Command::Export, [owner] {
        owner->openOrFocusDialog(QStringLiteral("SAVEAS"),
                                 [owner] { return new SaveFileAsDialog(owner, ExportSettings()); });
    });
    frame.runSaveAsModally = [](QWidget* parent) {
        SaveFileAsDialog dialog(parent, SaveAsSettings());
        return dialog.exec();
    };
}

} // namespace quorvant
