// Quorvant, the desktop program: the frame with the dialogs and windows of
// every subsystem registered.
#include "dialogs/dialogs_registration.h"
#include "filedialogs/file_dialogs_registration.h"
#include "printing/print_registration.h"
#include "shell/frame_window.h"
#include "shell/startup.h"
#include "dialogs/pc_status_registration.h"
#include "views/comparison_registration.h"
#include "views/schedule_registration.h"

int main(int argc, char** argv)
{
    return quorvant::runQuorvant(argc, argv, [](quorvant::FrameWindow& frame) {
        quorvant::registerParameterDialogs(frame);
        quorvant::registerScheduleWindows(frame);
        quorvant::registerComparisonWindows(frame);
        quorvant::registerFileDialogs(frame);
        quorvant::registerPrinting(frame);
        quorvant::registerPcStatus(frame);
    });
}
