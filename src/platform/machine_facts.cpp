// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/machine_facts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>

namespace quorvant {

namespace {

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

template <typename Visit> void forEachLine(std::string_view text, Visit visit)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        visit(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> result;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", position);
        if (start == std::string_view::npos)
            break;
        std::size_t end = text.find_first_of(" \t", start);
        if (end == std::string_view::npos)
            end = text.size();
        result.push_back(text.substr(start, end - start));
        position = end;
    }
    return result;
}

std::optional<std::uint64_t> leadingNumber(std::string_view text)
{
    text = trimmed(text);
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

// Mount tables write blanks, tabs, newlines and backslashes in names as
// three octal digits after a backslash.
std::string decodeMountField(std::string_view field)
{
    std::string result;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view octal = field.substr(i + 1, 3);
            if (std::all_of(octal.begin(), octal.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                result += static_cast<char>((octal[0] - '0') * 64 + (octal[1] - '0') * 8 + (octal[2] - '0'));
                i += 3;
                continue;
            }
        }
        result += field[i];
    }
    return result;
}

std::optional<std::string> readTextFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return text;
}

std::vector<std::string> namesIn(const std::string& folder, std::string_view prefix,
                                 bool* folderRead = nullptr)
{
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (folderRead)
        *folderRead = !error;
    if (error)
        return names;
    for (const auto& entry : entries) {
        std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0)
            names.push_back(std::move(name));
    }
    return names;
}

bool hasDigitsAfter(std::string_view name, std::string_view prefix)
{
    if (name.size() <= prefix.size())
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> countSerialPorts()
{
    bool sysfsRead = false;
    const std::vector<std::string> ports = namesIn("/sys/class/tty", "ttyS", &sysfsRead);
    if (sysfsRead) {
        // Every possible port has an entry; a real one has a UART type other than 0.
        int count = 0;
        for (const std::string& port : ports) {
            if (!hasDigitsAfter(port, "ttyS"))
                continue;
            const std::optional<std::string> type = readTextFile("/sys/class/tty/" + port + "/type");
            if (type && leadingNumber(*type).value_or(0) != 0)
                ++count;
        }
        return count;
    }
    if (const std::optional<std::string> table = readTextFile("/proc/tty/driver/serial"))
        return countSerialPortsInDriverTable(*table);
    return std::nullopt;
}

int countParallelPorts()
{
    std::set<std::string> ports;
    for (const char* folder : {"/sys/class/ppdev", "/dev", "/proc/sys/dev/parport"})
        for (std::string& name : namesIn(folder, "parport"))
            if (hasDigitsAfter(name, "parport"))
                ports.insert(std::move(name));
    return static_cast<int>(ports.size());
}

bool hasGamePort()
{
    for (const std::string& name : namesIn("/dev/input", "js"))
        if (hasDigitsAfter(name, "js"))
            return true;
    return false;
}

std::uint64_t kilobytes(std::uint64_t blocks, std::uint64_t blockSize)
{
    if (blockSize % 1024 == 0)
        return blocks * (blockSize / 1024);
    return blocks / 1024 * blockSize + blocks % 1024 * blockSize / 1024;
}

} // namespace

CpuFacts parseCpuInfo(std::string_view text)
{
    CpuFacts facts;
    std::optional<bool> fpuLine;
    std::optional<bool> fromFlags;
    forEachLine(text, [&](std::string_view line) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return;
        const std::string_view key = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (key == "model name" && facts.model.empty()) {
            for (const std::string_view word : words(value)) {
                if (!facts.model.empty())
                    facts.model += ' ';
                facts.model.append(word);
            }
        } else if (key == "fpu" && !fpuLine) {
            fpuLine = value == "yes";
        } else if ((key == "flags" || key == "Features") && !fromFlags) {
            bool found = false;
            for (const std::string_view word : words(value))
                found = found || word == "fpu" || word == "fp" || word.substr(0, 3) == "vfp";
            fromFlags = found;
        }
    });
    facts.coprocessor = fpuLine ? fpuLine : fromFlags;
    return facts;
}

MemoryFacts parseMemInfo(std::string_view text)
{
    MemoryFacts facts;
    forEachLine(text, [&](std::string_view line) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return;
        const std::string_view key = line.substr(0, colon);
        if (key == "MemTotal")
            facts.totalK = leadingNumber(line.substr(colon + 1));
        else if (key == "MemAvailable")
            facts.availableK = leadingNumber(line.substr(colon + 1));
    });
    return facts;
}

std::string parseOsReleaseVersion(std::string_view text)
{
    std::string version;
    forEachLine(text, [&](std::string_view line) {
        line = trimmed(line);
        constexpr std::string_view key = "VERSION_ID=";
        if (line.substr(0, key.size()) != key)
            return;
        std::string_view value = line.substr(key.size());
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        version = std::string(value);
    });
    return version;
}

std::string parseReleaseFileVersion(std::string_view text)
{
    const std::size_t start = text.find_first_of("0123456789");
    if (start == std::string_view::npos)
        return {};
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t end = start;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    if (end + 1 < text.size() && text[end] == '.' && isDigit(text[end + 1])) {
        ++end;
        while (end < text.size() && isDigit(text[end]))
            ++end;
    }
    return std::string(text.substr(start, end - start));
}

std::vector<MountEntry> parseMounts(std::string_view text)
{
    std::vector<MountEntry> mounts;
    forEachLine(text, [&](std::string_view line) {
        const std::vector<std::string_view> fields = words(line);
        if (fields.size() < 3)
            return;
        mounts.push_back(
            {decodeMountField(fields[0]), decodeMountField(fields[1]), decodeMountField(fields[2])});
    });
    return mounts;
}

bool holdsFiles(const MountEntry& entry)
{
    static const std::set<std::string, std::less<>> kernelViews = {
        "autofs",      "binfmt_misc", "bpf",          "cgroup",     "cgroup2",    "configfs",
        "cpuset",      "debugfs",     "devpts",       "devtmpfs",   "efivarfs",   "fusectl",
        "hugetlbfs",   "mqueue",      "nfsd",         "nsfs",       "pipefs",     "proc",
        "pstore",      "ramfs",       "rootfs",       "rpc_pipefs", "securityfs", "selinuxfs",
        "sockfs",      "squashfs",    "sysfs",        "tmpfs",      "tracefs",    "fuse.gvfsd-fuse",
        "fuse.portal", "fuse.lxcfs",  "fuse.snapfuse"};
    if (kernelViews.count(entry.type) != 0)
        return false;
    // The overlays of container engines would fill the table on their
    // host; inside a container the overlay is the root file system.
    if (entry.type == "overlay")
        return entry.mountPoint == "/";
    return true;
}

std::string mountPointHolding(std::string_view path, const std::vector<MountEntry>& mounts)
{
    std::string best;
    bool found = false;
    for (const MountEntry& mount : mounts) {
        const std::string& point = mount.mountPoint;
        if (point.empty() || path.substr(0, point.size()) != point)
            continue;
        const bool boundary = path.size() == point.size() || point.back() == '/' || path[point.size()] == '/';
        if (boundary && (!found || point.size() >= best.size())) {
            best = point;
            found = true;
        }
    }
    return best;
}

int countSerialPortsInDriverTable(std::string_view text)
{
    int count = 0;
    forEachLine(text, [&](std::string_view line) {
        const std::size_t uart = line.find("uart:");
        if (uart == std::string_view::npos)
            return;
        const std::vector<std::string_view> rest = words(line.substr(uart + 5));
        if (!rest.empty() && rest.front() != "unknown")
            ++count;
    });
    return count;
}

DriveAnswer readDriveSpace(const std::string& mountPoint)
{
    struct stat file {};
    if (stat(mountPoint.c_str(), &file) != 0)
        return {DriveAnswer::Kind::Unreadable, {}};
    if (!S_ISDIR(file.st_mode))
        return {DriveAnswer::Kind::NotADrive, {}};
    struct statvfs space {};
    if (statvfs(mountPoint.c_str(), &space) != 0)
        return {DriveAnswer::Kind::Unreadable, {}};
    return {
        DriveAnswer::Kind::Space,
        {mountPoint, kilobytes(space.f_blocks, space.f_frsize), kilobytes(space.f_bavail, space.f_frsize)}};
}

struct DriveSpaceProbe::Shared {
    mutable std::mutex mutex;
    std::vector<std::optional<DriveAnswer>> answers;
};

DriveSpaceProbe::DriveSpaceProbe(const std::vector<std::string>& mountPoints, const DriveSpaceReader& reader)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->answers.resize(mountPoints.size());
    for (std::size_t i = 0; i < mountPoints.size(); ++i) {
        // Each thread keeps the answers alive for as long as it runs. A
        // thread the system refuses leaves its drive unanswered.
        try {
            std::thread([shared = m_shared, reader, mountPoint = mountPoints[i], i] {
                DriveAnswer answer = reader(mountPoint);
                const std::lock_guard lock(shared->mutex);
                shared->answers[i] = std::move(answer);
            }).detach();
        } catch (const std::system_error&) {
        }
    }
}

std::vector<std::optional<DriveAnswer>> DriveSpaceProbe::answers() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->answers;
}

bool DriveSpaceProbe::complete() const
{
    const std::lock_guard lock(m_shared->mutex);
    return std::all_of(m_shared->answers.begin(), m_shared->answers.end(),
                       [](const std::optional<DriveAnswer>& answer) { return answer.has_value(); });
}

MachineFacts gatherMachineFacts()
{
    MachineFacts facts;
    if (const std::optional<std::string> cpuinfo = readTextFile("/proc/cpuinfo")) {
        CpuFacts cpu = parseCpuInfo(*cpuinfo);
        facts.processorModel = std::move(cpu.model);
        facts.coprocessor = cpu.coprocessor;
    }
    if (const std::optional<std::string> meminfo = readTextFile("/proc/meminfo")) {
        const MemoryFacts memory = parseMemInfo(*meminfo);
        facts.totalMemoryK = memory.totalK;
        facts.availableMemoryK = memory.availableK;
    }
    facts.serialPorts = countSerialPorts();
    facts.parallelPorts = countParallelPorts();
    facts.gamePort = hasGamePort();

    utsname system{};
    if (uname(&system) == 0)
        facts.kernelRelease = system.release;
    std::optional<std::string> release = readTextFile("/etc/os-release");
    if (!release)
        release = readTextFile("/usr/lib/os-release");
    if (release)
        facts.distributionVersion = parseOsReleaseVersion(*release);
    for (const char* file : {"/etc/debian_version", "/etc/redhat-release", "/etc/fedora-release",
                             "/etc/alpine-release", "/etc/slackware-version", "/etc/SuSE-release"}) {
        if (const std::optional<std::string> text = readTextFile(file)) {
            facts.distributionRelease = parseReleaseFileVersion(*text);
            break;
        }
    }

    if (const std::optional<std::string> table = readTextFile("/proc/self/mounts")) {
        // A file system mounted over another hides it: the later entry wins.
        std::vector<MountEntry> mounts;
        for (MountEntry& entry : parseMounts(*table)) {
            const auto same = std::find_if(mounts.begin(), mounts.end(), [&](const MountEntry& kept) {
                return kept.mountPoint == entry.mountPoint;
            });
            if (same != mounts.end())
                *same = std::move(entry);
            else
                mounts.push_back(std::move(entry));
        }
        // Nothing here touches the file systems themselves: the probe finds
        // out which are single files bound into place and what space the
        // others have.
        for (const MountEntry& mount : mounts)
            if (holdsFiles(mount))
                facts.driveMounts.push_back(mount.mountPoint);
        std::error_code error;
        const std::filesystem::path current = std::filesystem::current_path(error);
        if (!error)
            facts.currentDrive = mountPointHolding(current.string(), mounts);
    }

    if (const char* path = std::getenv("PATH"))
        facts.searchPath = path;
    return facts;
}

} // namespace quorvant
