// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "formats/file_names.h"

#include <filesystem>
#include <system_error>

namespace quorvant {

namespace {

constexpr std::string_view RootEntryName = "-/-";
constexpr std::string_view HomeEntryName = "-~-";

} // namespace

FileDialogSettings OpenSettings()
{
    return {"*.qrv", ".qrv", false};
}

FileDialogSettings SaveAsSettings()
{
    return {"*.qrv", ".qrv", false};
}

FileDialogSettings ExportSettings()
{
    return {"*.wkt", ".wkt", true};
}

std::string ReplaceQuestion(std::string_view name)
{
    return shownFormat(QUORVANT_TEXT("FileNames", "Replace existing\n %s?"), name);
}

PathParts SplitPath(std::string_view text)
{
    const std::size_t slash = text.rfind('/');
    if (slash == std::string_view::npos)
        return {std::string(), std::string(text)};
    return {std::string(text.substr(0, slash + 1)), std::string(text.substr(slash + 1))};
}

bool HasWildcards(std::string_view text)
{
    return text.find_first_of("*?") != std::string_view::npos;
}

void ExtensionFromSpec(FileDialogSettings& settings)
{
    const std::size_t dot = settings.FileSpec.find('.');
    if (dot == std::string::npos)
        return;
    const std::string_view extension = std::string_view(settings.FileSpec).substr(dot);
    // Longer extensions than the four characters of old file systems are
    // common here, so they are taken whole.
    if (!HasWildcards(extension))
        settings.DefaultExtension = std::string(extension);
}

std::string AddDefaultExtension(std::string_view name, std::string_view defaultExtension)
{
    std::string result(name);
    // A name that ends in "/" names a folder, not a file to call ".qrv".
    if (result.find('.') == std::string::npos && !result.ends_with('/'))
        result.append(defaultExtension);
    return result;
}

void ApplyPattern(std::string_view pattern, FileDialogSettings& settings, std::string& directoryPrefix)
{
    PathParts parts = SplitPath(pattern);
    settings.FileSpec = std::move(parts.name);
    if (!parts.directory.empty())
        directoryPrefix = std::move(parts.directory);
    ExtensionFromSpec(settings);
}

void RememberDirectoryOf(std::string_view finalName, std::string& directoryPrefix)
{
    PathParts parts = SplitPath(finalName);
    if (!parts.directory.empty())
        directoryPrefix = std::move(parts.directory);
}

OpenChoice ChooseOpenName(std::string_view text, std::string_view defaultExtension)
{
    if (HasWildcards(text))
        return {OpenAction::ApplyPattern, std::string(text)};
    if (text.empty())
        return {OpenAction::NoName, std::string()};
    return {OpenAction::Open, AddDefaultExtension(text, defaultExtension)};
}

SaveNameCheck CheckSaveName(std::string_view text, std::string_view defaultExtension)
{
    if (text.empty())
        return {SaveNameVerdict::Rejected, std::string()};
    if (HasWildcards(text))
        return {SaveNameVerdict::Wildcards, std::string()};
    std::string name = AddDefaultExtension(text, defaultExtension);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(name, error);
    // A folder of that name is no file to replace; writing to it fails later
    // with the writer's own message.
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        return {SaveNameVerdict::AskToReplace, std::move(name)};
    return {SaveNameVerdict::Accepted, std::move(name)};
}

std::string DirectoryEntryText(const DirectoryEntry& entry)
{
    std::string text = "[";
    switch (entry.kind) {
    case DirectoryEntryKind::Folder:
        text += entry.name;
        break;
    case DirectoryEntryKind::Root:
        text += RootEntryName;
        break;
    case DirectoryEntryKind::Home:
        text += HomeEntryName;
        break;
    }
    text += ']';
    return text;
}

std::optional<DirectoryEntry> ParseDirectoryEntry(std::string_view text)
{
    if (text.size() < 3 || text.front() != '[' || text.back() != ']')
        return std::nullopt;
    const std::string_view inner = text.substr(1, text.size() - 2);
    if (inner == RootEntryName)
        return DirectoryEntry{DirectoryEntryKind::Root, std::string()};
    if (inner == HomeEntryName)
        return DirectoryEntry{DirectoryEntryKind::Home, std::string()};
    return DirectoryEntry{DirectoryEntryKind::Folder, std::string(inner)};
}

std::string DirectoryEntryPrefix(const DirectoryEntry& entry, std::string_view homePath)
{
    switch (entry.kind) {
    case DirectoryEntryKind::Folder:
        return entry.name + '/';
    case DirectoryEntryKind::Root:
        return "/";
    case DirectoryEntryKind::Home:
        break;
    }
    std::string prefix(homePath.empty() ? std::string_view("/") : homePath);
    if (prefix.back() != '/')
        prefix += '/';
    return prefix;
}

std::string ConvertDirectoryEntry(const DirectoryEntry& entry, std::string_view fileSpec,
                                  std::string_view homePath)
{
    std::string text = DirectoryEntryPrefix(entry, homePath);
    text.append(fileSpec);
    return text;
}

bool PrefixHoldsDrive(std::string_view prefix)
{
    return !prefix.empty() && prefix.front() == '/';
}

ListingSource ApplyDirectoryPrefix(std::string& directoryPrefix,
                                   const std::function<bool(const std::string&)>& changeDirectory)
{
    if (directoryPrefix.empty())
        return ListingSource::CurrentFolder;
    const bool changed = changeDirectory(directoryPrefix);
    const ListingSource source = changed || !PrefixHoldsDrive(directoryPrefix) ? ListingSource::CurrentFolder
                                                                               : ListingSource::KeepLists;
    if (directoryPrefix.find("..") != std::string::npos)
        directoryPrefix.clear();
    return source;
}

} // namespace quorvant
