// Messages to the user from code that has no window of its own. The desktop
// program routes them to its message box; the command-line tool prints them.
// The flags and results are those of the program's message box.
#pragma once

#include <functional>
#include <string_view>

namespace quorvant {

enum MessageFlags : int {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
};

enum MessageResult : int {
    IDNONE = 0, // the box could not be shown
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

using MessageFunction = std::function<int(std::string_view text, std::string_view caption, int flags)>;

// Replaces the function messages go to; an empty function restores the
// default, which writes "caption: text" to standard error and answers OK.
void setMessageFunction(MessageFunction function);

int showMessage(std::string_view text, std::string_view caption, int flags);

} // namespace quorvant
