/*
 * Ties three commands to the dialogs they open. Each handler gives the frame a name and a factory,
 * so a dialog is built only if the factory is called. The handlers hold the frame by reference and
 * must not outlive it.
 */
#include "dialogs/dialogs_registration.h"

#include "dialogs/edit_variables_dialog.h"
#include "dialogs/interest_type_dialog.h"
#include "dialogs/parameters_dialog.h"
#include "shell/commands.h"
#include "shell/frame_window.h"

namespace quorvant {

void registerParameterDialogs(FrameWindow& frame)
{
    frame.registerCommand(Command::Edit, [&frame] {
        frame.openOrFocusDialog(QStringLiteral("EDIT"), [&frame] { return new EditVariablesDialog(&frame); });
    });
    frame.registerCommand(Command::Parameters, [&frame] {
        frame.openOrFocusDialog(QStringLiteral("PARAM"), [&frame] { return new ParametersDialog(&frame); });
    });
    frame.registerCommand(Command::InterestType, [&frame] {
        frame.openOrFocusDialog(QStringLiteral("INTTYPE"),
                                [&frame] { return new InterestTypeDialog(&frame); });
    });
}

} // namespace quorvant
