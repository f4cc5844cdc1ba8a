#include "shell/recent_files.h"

#include "formats/program_settings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quorvant {
namespace {

constexpr std::string_view Key = "RecentFiles";

} // namespace

RecentFiles RecentFiles::load()
{
    RecentFiles recent;
    ProgramSettings settings;
    if (readProgramSettings(settings)) {
        for (std::string& path : settings.list(Key))
            if (!path.empty() && recent.m_paths.size() < Count &&
                std::find(recent.m_paths.begin(), recent.m_paths.end(), path) == recent.m_paths.end())
                recent.m_paths.push_back(std::move(path));
    }
    return recent;
}

void RecentFiles::note(const std::string& path)
{
    std::erase(m_paths, path);
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > Count)
        m_paths.resize(Count);
    save();
}

void RecentFiles::drop(const std::string& path)
{
    std::erase(m_paths, path);
    save();
}

void RecentFiles::save() const
{
    // The other settings in the file stay as they are; a file there that
    // cannot be read is not replaced.
    ProgramSettings settings;
    std::error_code error;
    if (!readProgramSettings(settings) && std::filesystem::exists(programSettingsPath(), error))
        return;
    settings.setList(Key, m_paths);
    // A list that cannot be kept still serves until the program ends.
    (void)writeProgramSettings(settings);
}

} // namespace quorvant
