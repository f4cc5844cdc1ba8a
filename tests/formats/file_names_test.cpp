// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "formats/file_names.h"

#include "support/file_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace quorvant {
namespace {

using testing_support::TemporaryFolder;

// Checks how text typed or picked in the file dialogs turns into a folder prefix, a pattern, a
// default extension and a final file name. The table tests work in threes: a row struct holds one
// input with its expected results, a TEST_P body reads it through GetParam, and the
// INSTANTIATE_TEST_SUITE_P block after it supplies the rows. The save-name tests work on real
// entries in a temporary folder, while the prefix tests pass in a callback that records each
// requested directory change.
struct SplitCase {
    // GoogleTest builds the test's name from this label, so it must be unique within its table and
    // hold only letters, digits and underscores.
    const char* label;
    const char* text;
    // Keeps its closing slash, so directory and name joined give back the text: "loans/" plus
    // "house.qrv", or "/" plus an empty name for the root.
    const char* directory;
    const char* name;
};

class SplitPathTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitPathTest, splits_at_the_last_slash)
{
    const PathParts parts = SplitPath(GetParam().text);
    EXPECT_EQ(parts.directory, GetParam().directory);
    EXPECT_EQ(parts.name, GetParam().name);
}

// Only the forward slash separates; a text with just a colon or a backslash stays whole as the
// name.
INSTANTIATE_TEST_SUITE_P(
    Names, SplitPathTest,
    ::testing::Values(SplitCase{"bare_name", "house.qrv", "", "house.qrv"},
                      SplitCase{"relative_folder", "loans/house.qrv", "loans/", "house.qrv"},
                      SplitCase{"pattern_in_parent", "../*.qrv", "../", "*.qrv"},
                      SplitCase{"absolute_pattern", "/home/ann/loans/*.qrv", "/home/ann/loans/", "*.qrv"},
                      SplitCase{"root_only", "/", "/", ""},
                      SplitCase{"colon_is_part_of_a_name", "a:house.qrv", "", "a:house.qrv"},
                      SplitCase{"backslash_is_part_of_a_name", "loans\\house.qrv", "", "loans\\house.qrv"},
                      SplitCase{"empty", "", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

struct ExtensionCase {
    const char* label;
    const char* fileSpec;
    const char* extensionAfter; // the default extension was ".qrv"
};

class ExtensionFromSpecTest : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionFromSpecTest, takes_a_definite_extension_and_keeps_the_old_one_otherwise)
{
    FileDialogSettings settings = OpenSettings();
    settings.FileSpec = GetParam().fileSpec;
    ExtensionFromSpec(settings);
    EXPECT_EQ(settings.DefaultExtension, GetParam().extensionAfter);
    EXPECT_EQ(settings.FileSpec, GetParam().fileSpec);
}

// The extension runs from the first dot to the end and is taken only if that part has no wildcard.
// "*.tar.gz" gives ".tar.gz", while "loan.b.*" would give ".b.*", whose star makes it indefinite,
// so ".qrv" stays.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ExtensionFromSpecTest,
    ::testing::Values(ExtensionCase{"star_dot_txt_gives_txt", "*.txt", ".txt"},
                      ExtensionCase{"star_dot_star_keeps_the_extension", "*.*", ".qrv"},
                      ExtensionCase{"question_mark_in_extension_keeps_it", "*.t?t", ".qrv"},
                      ExtensionCase{"no_dot_keeps_it", "loan*", ".qrv"},
                      ExtensionCase{"wildcard_after_the_first_dot_keeps_it", "loan.b.*", ".qrv"},
                      ExtensionCase{"everything_from_the_first_dot", "*.tar.gz", ".tar.gz"},
                      ExtensionCase{"long_extensions_are_taken_whole", "*.backup", ".backup"},
                      ExtensionCase{"a_lone_dot_becomes_the_extension", "*.", "."}),
    [](const auto& info) { return std::string(info.param.label); });

struct AddExtensionCase {
    const char* label;
    const char* name;
    const char* result;
};

class AddDefaultExtensionTest : public ::testing::TestWithParam<AddExtensionCase> {};

// The dot counts anywhere in the text, folders included, so "../house" gets nothing although its
// last part has no extension. A closing slash also blocks the addition: "loans/" has no dot, yet
// must not become "loans/.qrv".
TEST_P(AddDefaultExtensionTest, appends_only_to_a_name_without_any_dot)
{
    EXPECT_EQ(AddDefaultExtension(GetParam().name, ".qrv"), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Names, AddDefaultExtensionTest,
    ::testing::Values(AddExtensionCase{"bare_name", "loan", "loan.qrv"},
                      AddExtensionCase{"name_with_extension", "loan.txt", "loan.txt"},
                      AddExtensionCase{"folder_and_bare_name", "loans/house", "loans/house.qrv"},
                      AddExtensionCase{"dot_in_the_folder_counts", "../house", "../house"},
                      AddExtensionCase{"settings_file_by_its_name", "KORVAL.INI", "KORVAL.INI"},
                      AddExtensionCase{"hidden_name_counts_as_having_one", ".loan", ".loan"},
                      AddExtensionCase{"folder_name_ending_in_a_slash_stays_a_folder", "loans/", "loans/"}),
    [](const auto& info) { return std::string(info.param.label); });

struct PatternCase {
    const char* label;
    const char* pattern;
    const char* fileSpec;
    const char* extension;
    const char* prefix; // the prefix was "old/"
};

class ApplyPatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(ApplyPatternTest, replaces_the_pattern_and_the_prefix_when_given)
{
    FileDialogSettings settings = OpenSettings();
    std::string prefix = "old/";
    ApplyPattern(GetParam().pattern, settings, prefix);
    EXPECT_EQ(settings.FileSpec, GetParam().fileSpec);
    EXPECT_EQ(settings.DefaultExtension, GetParam().extension);
    EXPECT_EQ(prefix, GetParam().prefix);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, ApplyPatternTest,
    ::testing::Values(PatternCase{"name_only_keeps_the_prefix", "*.txt", "*.txt", ".txt", "old/"},
                      PatternCase{"all_files_keep_the_extension", "*.*", "*.*", ".qrv", "old/"},
                      PatternCase{"subfolder_entry", "loans/*.qrv", "*.qrv", ".qrv", "loans/"},
                      PatternCase{"parent_entry", "../*.wkt", "*.wkt", ".wkt", "../"},
                      PatternCase{"absolute_folder", "/srv/loans/h*", "h*", ".qrv", "/srv/loans/"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FileDialogSettingsTest, each_command_opens_with_its_own_pattern_and_extension)
{
    EXPECT_EQ(OpenSettings().FileSpec, "*.qrv");
    EXPECT_EQ(OpenSettings().DefaultExtension, ".qrv");
    EXPECT_FALSE(OpenSettings().ExportMode);
    EXPECT_EQ(SaveAsSettings().FileSpec, "*.qrv");
    EXPECT_EQ(SaveAsSettings().DefaultExtension, ".qrv");
    EXPECT_FALSE(SaveAsSettings().ExportMode);
    EXPECT_EQ(ExportSettings().FileSpec, "*.wkt");
    EXPECT_EQ(ExportSettings().DefaultExtension, ".wkt");
    EXPECT_TRUE(ExportSettings().ExportMode);
}

TEST(FileDialogTextsTest, replace_question_names_the_file_on_its_second_line)
{
    EXPECT_EQ(ReplaceQuestion("loan.qrv"), "Replace existing\n loan.qrv?");
}

struct OpenCase {
    const char* label;
    const char* text;
    OpenAction action;
    const char* name;
};

class ChooseOpenNameTest : public ::testing::TestWithParam<OpenCase> {};

// A text with a wildcard comes back as typed, so "loan?" does not become "loan?.qrv". An empty
// field also stays empty rather than turning into ".qrv".
TEST_P(ChooseOpenNameTest, tells_a_pattern_an_empty_field_and_a_name_apart)
{
    const OpenChoice choice = ChooseOpenName(GetParam().text, ".qrv");
    EXPECT_EQ(choice.action, GetParam().action);
    EXPECT_EQ(choice.name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ChooseOpenNameTest,
    ::testing::Values(OpenCase{"typed_name_gets_the_extension", "loan", OpenAction::Open, "loan.qrv"},
                      OpenCase{"name_with_folder", "loans/house", OpenAction::Open, "loans/house.qrv"},
                      OpenCase{"star_pattern", "*.txt", OpenAction::ApplyPattern, "*.txt"},
                      OpenCase{"question_mark_pattern", "loan?", OpenAction::ApplyPattern, "loan?"},
                      OpenCase{"empty_field", "", OpenAction::NoName, ""}),
    [](const auto& info) { return std::string(info.param.label); });

class CheckSaveNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before a test looks for it.
        std::ofstream(m_folder.file("old.qrv")) << "[Quorvant]\r\n";
        std::filesystem::create_directory(m_folder.file("folder.qrv"));
    }
    std::string in(std::string_view name) const { return m_folder.path() + "/" + std::string(name); }

    TemporaryFolder m_folder;
};

TEST_F(CheckSaveNameTest, empty_name_is_rejected_without_a_question)
{
    EXPECT_EQ(CheckSaveName("", ".qrv").verdict, SaveNameVerdict::Rejected);
}

TEST_F(CheckSaveNameTest, wildcards_are_refused_before_anything_else)
{
    EXPECT_EQ(CheckSaveName("new*", ".qrv").verdict, SaveNameVerdict::Wildcards);
    EXPECT_EQ(CheckSaveName(in("old?"), ".qrv").verdict, SaveNameVerdict::Wildcards);
}

TEST_F(CheckSaveNameTest, new_name_is_accepted_with_the_default_extension)
{
    const SaveNameCheck check = CheckSaveName(in("new"), ".wkt");
    EXPECT_EQ(check.verdict, SaveNameVerdict::Accepted);
    EXPECT_EQ(check.finalName, in("new.wkt"));
}

TEST_F(CheckSaveNameTest, existing_file_asks_to_be_replaced)
{
    // The lookup has to use the name with its extension: the fixture creates no "old", only
    // "old.qrv".
    const SaveNameCheck check = CheckSaveName(in("old"), ".qrv");
    EXPECT_EQ(check.verdict, SaveNameVerdict::AskToReplace);
    EXPECT_EQ(check.finalName, in("old.qrv"));
}

// "folder.qrv" does exist, but as a directory, so existence alone must not raise the replace
// question.
TEST_F(CheckSaveNameTest, a_folder_of_that_name_is_not_a_file_to_replace)
{
    EXPECT_EQ(CheckSaveName(in("folder.qrv"), ".qrv").verdict, SaveNameVerdict::Accepted);
}

TEST_F(CheckSaveNameTest, relative_names_are_looked_up_in_the_current_folder)
{
    // The working directory belongs to the whole process, so it is saved first and put back before
    // the checks; a later test would otherwise resolve relative names in this temporary folder.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(m_folder.path());
    const SaveNameCheck check = CheckSaveName("old", ".qrv");
    std::filesystem::current_path(previous);
    EXPECT_EQ(check.verdict, SaveNameVerdict::AskToReplace);
    EXPECT_EQ(check.finalName, "old.qrv");
}

struct EntryCase {
    const char* label;
    const char* text;
    const char* fieldText; // with "*.qrv" and the home folder /home/ann
};

class DirectoryEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(DirectoryEntryTest, selected_entry_puts_its_folder_and_the_pattern_into_the_field)
{
    const std::optional<DirectoryEntry> entry = ParseDirectoryEntry(GetParam().text);
    // Ends the test if parsing failed, because the lines below dereference the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(ConvertDirectoryEntry(*entry, "*.qrv", "/home/ann"), GetParam().fieldText);
    // Writing the entry out again must give the very text it came from, so parsing loses nothing,
    // even for "[-a-]".
    EXPECT_EQ(DirectoryEntryText(*entry), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Entries, DirectoryEntryTest,
                         ::testing::Values(EntryCase{"subfolder", "[loans]", "loans/*.qrv"},
                                           EntryCase{"parent", "[..]", "../*.qrv"},
                                           EntryCase{"hyphens_stay_in_a_name", "[my-dir]", "my-dir/*.qrv"},
                                           EntryCase{"old_drive_letter_is_a_folder_name", "[-a-]",
                                                     "-a-/*.qrv"},
                                           EntryCase{"root_folder", "[-/-]", "/*.qrv"},
                                           EntryCase{"home_folder", "[-~-]", "/home/ann/*.qrv"},
                                           EntryCase{"blanks_in_a_name", "[my loans]", "my loans/*.qrv"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(DirectoryEntryKindsTest, entries_are_written_in_brackets)
{
    EXPECT_EQ(DirectoryEntryText({DirectoryEntryKind::Folder, "loans"}), "[loans]");
    EXPECT_EQ(DirectoryEntryText({DirectoryEntryKind::Folder, ".."}), "[..]");
    EXPECT_EQ(DirectoryEntryText({DirectoryEntryKind::Root, ""}), "[-/-]");
    EXPECT_EQ(DirectoryEntryText({DirectoryEntryKind::Home, ""}), "[-~-]");
}

TEST(DirectoryEntryKindsTest, texts_without_brackets_are_no_entries)
{
    EXPECT_FALSE(ParseDirectoryEntry("loans").has_value());
    EXPECT_FALSE(ParseDirectoryEntry("[]").has_value());
    EXPECT_FALSE(ParseDirectoryEntry("[loans").has_value());
}

TEST(DirectoryEntryKindsTest, home_folder_prefix_ends_in_one_slash)
{
    const DirectoryEntry home{DirectoryEntryKind::Home, ""};
    // A slash already there is not doubled, and an empty home falls back to the root, so a pattern
    // can be appended directly to the result.
    EXPECT_EQ(DirectoryEntryPrefix(home, "/home/ann/"), "/home/ann/");
    EXPECT_EQ(DirectoryEntryPrefix(home, "/"), "/");
    EXPECT_EQ(DirectoryEntryPrefix(home, ""), "/");
}

// A change-directory stand-in that records the prefixes it was asked for.
struct FakeFolders {
    // Read when the callback runs, not when change() is called, so it may still be set in between.
    bool succeeds = true;
    std::vector<std::string> requests;
    std::function<bool(const std::string&)> change()
    {
        // Captures this object by pointer, so the FakeFolders must outlive the returned function
        // and stay in place.
        return [this](const std::string& prefix) {
            requests.push_back(prefix);
            return succeeds;
        };
    }
};

struct PrefixCase {
    const char* label;
    const char* prefix;
    bool changeSucceeds;
    ListingSource source;
    const char* prefixAfter;
};

class ApplyDirectoryPrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(ApplyDirectoryPrefixTest, changes_to_the_prefix_and_decides_what_is_listed)
{
    FakeFolders folders;
    folders.succeeds = GetParam().changeSucceeds;
    std::string prefix = GetParam().prefix;
    EXPECT_EQ(ApplyDirectoryPrefix(prefix, folders.change()), GetParam().source);
    EXPECT_EQ(prefix, GetParam().prefixAfter);
    // Must stop the test before front(), which is undefined on an empty vector; it also allows no
    // second attempt after a failed change.
    ASSERT_EQ(folders.requests.size(), 1U);
    // For "../" the callback must still see "../", even though the variable ends up empty.
    EXPECT_EQ(folders.requests.front(), GetParam().prefix);
}

// A prefix containing ".." is emptied whether or not the change worked, because applying "../"
// again for the next listing would climb one more folder; "/srv/../loans/" falls under this
// although it is absolute. The other prefixes stay. The lists are kept only when an absolute
// prefix fails: a failed "loans/" still lists the current folder, which also covers applying it
// again once already inside that folder.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, ApplyDirectoryPrefixTest,
    ::testing::Values(
        PrefixCase{"relative_prefix_stays_for_the_next_listing", "loans/", true, ListingSource::CurrentFolder,
                   "loans/"},
        PrefixCase{"failed_relative_prefix_lists_the_folder_reached", "loans/", false,
                   ListingSource::CurrentFolder, "loans/"},
        PrefixCase{"failed_absolute_prefix_keeps_the_lists", "/media/stick/", false, ListingSource::KeepLists,
                   "/media/stick/"},
        PrefixCase{"absolute_prefix_stays", "/home/ann/", true, ListingSource::CurrentFolder, "/home/ann/"},
        PrefixCase{"parent_applies_once", "../", true, ListingSource::CurrentFolder, ""},
        PrefixCase{"failed_parent_is_emptied_too", "../", false, ListingSource::CurrentFolder, ""},
        PrefixCase{"dots_anywhere_apply_once", "/srv/../loans/", true, ListingSource::CurrentFolder, ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ApplyDirectoryPrefixEmptyTest, empty_prefix_changes_nothing)
{
    FakeFolders folders;
    std::string prefix;
    EXPECT_EQ(ApplyDirectoryPrefix(prefix, folders.change()), ListingSource::CurrentFolder);
    // The callback must not run at all here, as an empty prefix already means the current folder.
    EXPECT_TRUE(folders.requests.empty());
}

TEST(RememberDirectoryTest, saved_name_with_a_folder_becomes_the_prefix)
{
    std::string prefix = "old/";
    // A bare name says nothing about a folder, so the earlier prefix survives this call and is
    // still there for "loans/new.qrv" to replace.
    RememberDirectoryOf("new.qrv", prefix);
    EXPECT_EQ(prefix, "old/");
    RememberDirectoryOf("loans/new.qrv", prefix);
    EXPECT_EQ(prefix, "loans/");
}

} // namespace
} // namespace quorvant
