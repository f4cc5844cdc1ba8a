// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// quorvant-cli speaks English whatever the user's language, since scripts
// match what it writes: each command line below gives the same standard
// output, standard error, exit code and written file under a German
// environment (LANG, LC_ALL, LC_MESSAGES and LANGUAGE all German, with the
// German locale of the C library where the machine has it) as under LANG=C,
// figures with their decimal point included, and a decimal comma is refused
// in both.
#include "cli/cli_fixture.h"

#include <ostream>

namespace quorvant {
namespace {

using namespace testing_support;

struct LanguageCase {
    const char* name;
    std::vector<std::string> arguments;
    bool written = false; // whether it writes OUT
};

void PrintTo(const LanguageCase& value, std::ostream* out)
{
    *out << value.name;
}

class CliLanguage : public CliTest, public testing::WithParamInterface<LanguageCase> {
protected:
    struct Outcome {
        ProcessResult process;
        std::string file;
    };

    Outcome runUnder(const char* language, const char* locale)
    {
        const ScopedEnvironment languageList("LANGUAGE", language);
        const ScopedEnvironment all("LC_ALL", locale);
        const ScopedEnvironment messages("LC_MESSAGES", locale);
        const ScopedEnvironment lang("LANG", locale);
        Outcome outcome{run(withFiles(GetParam().arguments)), {}};
        if (GetParam().written)
            outcome.file = readBytes(m_folder.file("out.wkt"));
        return outcome;
    }
};

TEST_P(CliLanguage, speaks_english_under_a_german_environment)
{
    const Outcome english = runUnder(nullptr, "C");
    const Outcome german = runUnder("de", "de_DE.UTF-8");
    EXPECT_EQ(german.process.out, english.process.out);
    EXPECT_EQ(german.process.err, english.process.err);
    EXPECT_EQ(german.process.exitCode, english.process.exitCode);
    EXPECT_EQ(german.file, english.file);
    if (GetParam().written) {
        EXPECT_FALSE(english.file.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CliLanguage,
    testing::Values(LanguageCase{"summary", {"summary", "LOAN"}},
                    LanguageCase{"listing", {"listing", "LOAN"}},
                    LanguageCase{"schedule_as_json", {"schedule", "--json", "LOAN"}},
                    LanguageCase{"plan", {"plan", "PLAN"}}, LanguageCase{"offers", {"offers", "LOAN"}},
                    LanguageCase{"budget_solve", {"solve", "--payment", "1500", "--for", "amount", "LOAN"}},
                    LanguageCase{"export", {"export", "LOAN", "OUT"}, true}, LanguageCase{"help", {"--help"}},
                    LanguageCase{"a_decimal_comma_refused", {"summary", "--rate", "6,5"}},
                    LanguageCase{"a_refused_loan", {"summary", "--rate", "0"}},
                    LanguageCase{"a_file_that_is_no_loan", {"summary", "OUT"}}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvant
