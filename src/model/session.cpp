#include "model/session.h"

namespace quorvant {

void Session::reset()
{
    loan.reset();
    table.clear();
    ParametersChanged = false;
    CurrentFileName = std::string(SettingsFileName);
    DirectoryPrefix.clear();
}

Session& session()
{
    static Session instance;
    return instance;
}

}  // namespace quorvant
