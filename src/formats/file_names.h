// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The name rules of the Open and Save As dialogs: how a typed text splits
// into a folder and a name, when it is a pattern, which extension a name
// gets, when a name may be saved, how a directories-list entry becomes a
// pattern, and how the remembered folder prefix is applied by each listing.
// The dialogs only show what these rules decide.
//
// Folders are separated by "/" and there are no drive letters: the
// directories list offers the root folder "[-/-]" and the home folder
// "[-~-]" in place of drives, and an absolute prefix (one that begins at
// "/") plays the part of a prefix that names a drive.
#pragma once

#include "model/shown_text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvant {

// What a file dialog is opened with and keeps until it closes.
struct FileDialogSettings {
    std::string FileSpec;         // pattern of the listed file names
    std::string DefaultExtension; // added to a name without any "."
    bool ExportMode = false;      // Save File As exports instead of saving
};

FileDialogSettings OpenSettings();   // "*.qrv", ".qrv"
FileDialogSettings SaveAsSettings(); // "*.qrv", ".qrv"
FileDialogSettings ExportSettings(); // "*.wkt", ".wkt", export mode

inline constexpr ProgramText NoFilenameMessage = QUORVANT_TEXT("FileNames", "No filename specified.");
inline constexpr ProgramText WildcardsMessage = QUORVANT_TEXT("FileNames", "Wildcards not allowed.");
// "Replace existing\n %s?" with the name, in the language shown.
std::string ReplaceQuestion(std::string_view name);

struct PathParts {
    std::string directory; // up to and including the last "/"; empty without one
    std::string name;      // the rest
};

// Splits `text` at its last "/".
PathParts SplitPath(std::string_view text);

// True when `text` contains "*" or "?".
bool HasWildcards(std::string_view text);

// When FileSpec holds a "." and the part from its first "." on holds no
// wildcard, that part becomes DefaultExtension ("*.txt" gives ".txt");
// otherwise DefaultExtension stays.
void ExtensionFromSpec(FileDialogSettings& settings);

// `name` with DefaultExtension appended when it holds no "." anywhere and
// does not end in "/" (a folder, which stays one and is refused later).
std::string AddDefaultExtension(std::string_view name, std::string_view defaultExtension);

// A pattern the user entered: its name part becomes FileSpec, its folder
// part (when there is one) DirectoryPrefix, and its extension the default.
void ApplyPattern(std::string_view pattern, FileDialogSettings& settings, std::string& directoryPrefix);

// The folder part of an accepted name becomes DirectoryPrefix when it has one.
void RememberDirectoryOf(std::string_view finalName, std::string& directoryPrefix);

// What OK in Open File does with the name field.
enum class OpenAction {
    ApplyPattern, // the text is a pattern: list it, stay open
    NoName,       // "No filename specified.", stay open
    Open,         // read `name`
};

struct OpenChoice {
    OpenAction action;
    std::string name; // with the default extension, for Open
};

OpenChoice ChooseOpenName(std::string_view text, std::string_view defaultExtension);

// What OK in Save File As does with the name field. The existence test
// looks at the name relative to the current folder.
enum class SaveNameVerdict {
    Rejected,     // empty: closes without a message
    Wildcards,    // "Wildcards not allowed.", then rejected
    AskToReplace, // a file of that name exists: OK accepts, Cancel rejects
    Accepted,
};

struct SaveNameCheck {
    SaveNameVerdict verdict;
    std::string finalName; // with the default extension
};

SaveNameCheck CheckSaveName(std::string_view text, std::string_view defaultExtension);

// Entries of the directories list: "[name]" for a subfolder ("[..]" for the
// parent), "[-/-]" for the root folder and "[-~-]" for the home folder.
enum class DirectoryEntryKind { Folder, Root, Home };

struct DirectoryEntry {
    DirectoryEntryKind kind = DirectoryEntryKind::Folder;
    std::string name; // the folder's name, for Folder
};

std::string DirectoryEntryText(const DirectoryEntry& entry);
// The entry a list text stands for; none for a text without brackets.
std::optional<DirectoryEntry> ParseDirectoryEntry(std::string_view text);
// The folder prefix an entry leads to: "loans/", "../", "/", the home
// folder with a "/" (the root folder when `homePath` is empty).
std::string DirectoryEntryPrefix(const DirectoryEntry& entry, std::string_view homePath);
// The text a selected entry puts into the name field: its prefix and the
// pattern ("[loans]" gives "loans/*.qrv").
std::string ConvertDirectoryEntry(const DirectoryEntry& entry, std::string_view fileSpec,
                                  std::string_view homePath);

// An absolute prefix stands where a prefix with a drive stood: when the
// change to it fails, the lists keep what they showed.
bool PrefixHoldsDrive(std::string_view prefix);

enum class ListingSource {
    CurrentFolder, // list the current folder (changed or not)
    KeepLists,     // the change to an absolute prefix failed: keep the lists
};

// The first steps of each listing: changes the current folder to a
// non-empty DirectoryPrefix through `changeDirectory`, then empties a prefix
// that contains "..", so a relative prefix applies again at every listing
// from the folder it led to, and ".." only once.
ListingSource ApplyDirectoryPrefix(std::string& directoryPrefix,
                                   const std::function<bool(const std::string&)>& changeDirectory);

} // namespace quorvant
