/*
 * Passes each message to one replaceable function and returns that function's answer. The function
 * is a static inside current(), created at first use, so code that runs during static
 * initialization can already show or redirect messages.
 */
#include "model/messages.h"

#include <iostream>
#include <string>
#include <utility>

namespace quorvant {
namespace {

int toStandardError(std::string_view text, std::string_view caption, int /*flags*/)
{
    // Messages break their line as "text\n name"; one line reads better here.
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            line.push_back(' ');
            // One blank after the break is dropped, so "text\n name" becomes "text name" with a
            // single blank.
            if (i + 1 < text.size() && text[i + 1] == ' ')
                ++i;
        } else {
            line.push_back(text[i]);
        }
    }
    if (!caption.empty())
        std::cerr << caption << ": ";
    std::cerr << line << '\n';
    return IDOK;
}

MessageFunction& current()
{
    static MessageFunction function = toStandardError;
    return function;
}

} // namespace

void setMessageFunction(MessageFunction function)
{
    current() = function ? std::move(function) : MessageFunction(toStandardError);
}

int showMessage(std::string_view text, std::string_view caption, int flags)
{
    return current()(text, caption, flags);
}

} // namespace quorvant
