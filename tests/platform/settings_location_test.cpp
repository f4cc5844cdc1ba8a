// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "platform/settings_location.h"
#include "support/file_test_support.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quorvant {
namespace {

using testing_support::ScopedEnvironment;

// Checks which folder holds the settings for given values of XDG_CONFIG_HOME and HOME. Each case
// puts both variables in place before it asks for the folder and for the path of a file inside it,
// and one expected string has to fit both answers.
struct LocationCase {
    const char* name;
    const char* configHome; // nullptr: unset
    const char* home;
    const char* expected;
};

// GoogleTest finds this by argument lookup; without it a failure would show the case as raw bytes.
void PrintTo(const LocationCase& value, std::ostream* out)
{
    *out << value.name;
}

class SettingsLocation : public testing::TestWithParam<LocationCase> {};

TEST_P(SettingsLocation, settings_folder_follows_the_base_directory_rules)
{
    ScopedEnvironment configHome("XDG_CONFIG_HOME", GetParam().configHome);
    ScopedEnvironment home("HOME", GetParam().home);
    EXPECT_EQ(settingsDirectory(), GetParam().expected);
    EXPECT_EQ(WindowsDirectoryPath("KORVAL.INI"), std::string(GetParam().expected) + "/KORVAL.INI");
}

// The case names become part of the test names, so they have to be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsLocation,
    testing::Values(
        LocationCase{"config_home_is_honoured", "/tmp/config", "/home/ann", "/tmp/config/quorvant"},
        LocationCase{"a_trailing_slash_is_dropped", "/tmp/config/", "/home/ann", "/tmp/config/quorvant"},
        LocationCase{"unset_config_home_falls_back_to_home", nullptr, "/home/ann",
                     "/home/ann/.config/quorvant"},
        LocationCase{"empty_config_home_falls_back_to_home", "", "/home/ann", "/home/ann/.config/quorvant"},
        LocationCase{"relative_config_home_is_ignored", "config", "/home/ann", "/home/ann/.config/quorvant"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvant
