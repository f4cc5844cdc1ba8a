// The last four parameter files opened or saved, newest first, kept in
// quorvant.conf (key RecentFiles) so that the list outlives the program. The
// settings file is not listed: the program opens it on every start.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvant {

class RecentFiles {
public:
    static constexpr std::size_t Count = 4;

    // The list as quorvant.conf has it now; none when it cannot be read.
    static RecentFiles load();

    const std::vector<std::string>& paths() const { return m_paths; }
    // Puts `path` first, once; the fifth drops off. Written at once.
    void note(const std::string& path);
    // Takes `path` off the list. Written at once.
    void drop(const std::string& path);

private:
    void save() const;

    std::vector<std::string> m_paths;
};

} // namespace quorvant
