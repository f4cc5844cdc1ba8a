#include "platform/settings_location.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace quorvant {
namespace {

std::string withoutTrailingSlashes(std::string path)
{
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

std::string homeDirectory()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return home;
    // A session without HOME (a service, sudo -H less) still has a password entry.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return ".";
}

} // namespace

std::string settingsDirectory()
{
    // The base directory rules ignore a relative XDG_CONFIG_HOME.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && configHome[0] == '/')
        return withoutTrailingSlashes(configHome) + "/quorvant";
    return withoutTrailingSlashes(homeDirectory()) + "/.config/quorvant";
}

std::string WindowsDirectoryPath(std::string_view name)
{
    std::string path = settingsDirectory();
    path += '/';
    path += name;
    return path;
}

} // namespace quorvant
