/*
 * Ties the PC Status command to a dialog built on facts from a replaceable source function or,
 * while that is empty, from the machine itself.
 */
#include "dialogs/pc_status_registration.h"

#include "shell/commands.h"
#include "shell/frame_window.h"
#include "dialogs/pc_status_dialog.h"

namespace quorvant {

namespace {

std::function<MachineFacts()>& factsSource()
{
    static std::function<MachineFacts()> source;
    return source;
}

} // namespace

void setMachineFactsSource(std::function<MachineFacts()> source)
{
    factsSource() = std::move(source);
}

void registerPcStatus(FrameWindow& frame)
{
    // The command's lambdas keep this pointer, so the frame must outlive them.
    FrameWindow* owner = &frame;
    // The facts are gathered anew each time the dialog opens.
    frame.registerCommand(Command::PcStatus, [owner] {
        owner->openOrFocusDialog(QStringLiteral("MACHTAB"), [owner] {
            const MachineFacts facts = factsSource() ? factsSource()() : gatherMachineFacts();
            return new PcStatusDialog(owner, facts);
        });
    });
}

} // namespace quorvant
