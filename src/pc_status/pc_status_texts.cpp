// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "pc_status/pc_status_texts.h"

#include "model/shown_text.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace quorvant {

namespace {

// A count right-aligned in `width` characters, wider when it needs the room.
// Zero shows as "0": the blank a C library prints for "%.0d" of zero would
// read as an unknown value.
std::string rightAligned(std::uint64_t value, int width)
{
    char text[32];
    std::snprintf(text, sizeof text, "%*" PRIu64, width, value);
    return text;
}

// "YES" or "NO " in the language shown, both as wide as the wider.
std::string yesNo(bool value)
{
    const std::string yes = shown(QUORVANT_TEXT("PcStatus", "YES"));
    const std::string no = shown(QUORVANT_TEXT("PcStatus", "NO"));
    std::string answer = value ? yes : no;
    answer.resize(std::max({answer.size(), yes.size(), no.size()}), ' ');
    return answer;
}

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

struct Version {
    std::optional<int> major;
    std::optional<int> minor;
};

// The major and minor numbers that open `text` ("6.1.0-18-amd64", "12.11",
// "12").
Version leadingVersion(std::string_view text)
{
    Version version;
    version.major = leadingInteger(text);
    if (version.major && !text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        version.minor = leadingInteger(text);
    }
    return version;
}

} // namespace

std::string kernelVersionText(std::string_view release)
{
    const Version version = leadingVersion(release);
    if (!version.major || !version.minor)
        return {};
    return std::to_string(*version.major) + '.' + std::to_string(*version.minor);
}

std::string windowsVersionText(std::string_view versionId, std::string_view releaseFileVersion)
{
    Version version = leadingVersion(versionId);
    const Version file = leadingVersion(releaseFileVersion);
    // The file of another release (a hand-upgraded system) is not asked.
    if (!version.major)
        version = file;
    else if (!version.minor && file.major == version.major)
        version.minor = file.minor;
    if (!version.major)
        return {};
    return std::to_string(*version.major) + '.' + std::to_string(version.minor.value_or(0));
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
    texts.windowsVersion = windowsVersionText(facts.distributionVersion, facts.distributionRelease);
    texts.currentDrive = facts.currentDrive;
    texts.currentPath = facts.searchPath;
    if (!facts.driveMounts.empty())
        texts.logicalDrives = formatDriveTable(facts.driveMounts, {}).logicalDrives;
    return texts;
}

DriveTableTexts formatDriveTable(const std::vector<std::string>& shownNames,
                                 const std::vector<std::optional<DriveAnswer>>& answers)
{
    DriveTableTexts texts;
    int logical = 0;
    for (std::size_t i = 0; i < shownNames.size(); ++i) {
        const std::optional<DriveAnswer> answer = i < answers.size() ? answers[i] : std::nullopt;
        if (!answer) {
            ++logical;
            texts.table += "     " + shownNames[i] + "\r\n";
            continue;
        }
        switch (answer->kind) {
        case DriveAnswer::Kind::Space: {
            ++logical;
            DriveSpace shown = answer->space;
            shown.mountPoint = shownNames[i];
            texts.table += driveTableLine(shown);
            break;
        }
        case DriveAnswer::Kind::Unreadable:
            ++logical;
            break;
        case DriveAnswer::Kind::NotADrive:
            break;
        }
    }
    texts.logicalDrives = std::to_string(logical);
    return texts;
}

} // namespace quorvant
