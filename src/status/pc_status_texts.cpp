/*
 * Turns a MachineFacts record into display strings, without looking at the machine itself.
 * formatPcStatus goes through the facts field by field and leaves a text untouched when its
 * optional fact is absent, so an unknown count differs from a known zero, which shows as "0". The
 * helpers do the padding, the kernel version and the drive lines.
 */
#include "status/pc_status_texts.h"

#include <cinttypes>
#include <cstdio>

namespace quorvant {

namespace {

// A count right-aligned in `width` characters, wider when it needs the room.
// Zero shows as "0": the blank a C library prints for "%.0d" of zero would
// read as an unknown value.
std::string rightAligned(std::uint64_t value, int width)
{
    // Holds the 20 digits of the largest 64-bit value; the widths used here are 5 and 9.
    char text[32];
    std::snprintf(text, sizeof text, "%*" PRIu64, width, value);
    return text;
}

std::string yesNo(bool value)
{
    return value ? "YES" : "NO ";
}

// Takes the digits off the front of `text`, which stays as it was when there are none. At most
// nine are read, since 999999999 still fits an int.
std::optional<int> leadingInteger(std::string_view& text)
{
    int value = 0;
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' && digits < 9) {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    text.remove_prefix(digits);
    return value;
}

} // namespace

// "6.8.0-45-generic" gives "6.8": 6 is taken, then the dot, then 8, and the rest is ignored. The
// result is empty unless the release starts with a number, a dot and a number.
std::string kernelVersionText(std::string_view release)
{
    const std::optional<int> major = leadingInteger(release);
    if (!major || release.empty() || release.front() != '.')
        return {};
    release.remove_prefix(1);
    const std::optional<int> minor = leadingInteger(release);
    if (!minor)
        return {};
    return std::to_string(*major) + '.' + std::to_string(*minor);
}

std::string driveTableLine(const DriveSpace& drive)
{
    return "     " + drive.mountPoint + "\t\t" + rightAligned(drive.totalK, 9) + "K\t " +
           rightAligned(drive.freeK, 9) + "K\r\n";
}

PcStatusTexts formatPcStatus(const MachineFacts& facts)
{
    PcStatusTexts texts;
    texts.machineType = facts.processorModel;
    if (facts.totalMemoryK)
        texts.standardMemory = std::to_string(*facts.totalMemoryK) + 'K';
    if (facts.availableMemoryK)
        texts.freeMemory = rightAligned(*facts.availableMemoryK, 5) + 'K';
    if (facts.parallelPorts)
        texts.parallelPorts = std::to_string(*facts.parallelPorts);
    if (facts.serialPorts)
        texts.serialPorts = std::to_string(*facts.serialPorts);
    if (facts.coprocessor)
        texts.coprocessor = yesNo(*facts.coprocessor);
    if (facts.gamePort)
        texts.gamePort = yesNo(*facts.gamePort);
    texts.dosVersion = kernelVersionText(facts.kernelRelease);
    texts.windowsVersion = facts.distributionVersion;
    if (facts.logicalDrives)
        texts.logicalDrives = std::to_string(*facts.logicalDrives);
    texts.currentDrive = facts.currentDrive;
    texts.currentPath = facts.searchPath;
    // Lines are appended in the order of facts.drives, each bringing its own line break.
    for (const DriveSpace& drive : facts.drives)
        texts.driveTable += driveTableLine(drive);
    return texts;
}

} // namespace quorvant
