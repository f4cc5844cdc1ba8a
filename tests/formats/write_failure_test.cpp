// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "formats/file_names.h"
#include "formats/parameter_file.h"
#include "formats/spreadsheet_export.h"
#include "support/file_test_support.h"

#include <gtest/gtest.h>

#include <ostream>

#include <sys/stat.h>

namespace quorvant {
namespace {

using namespace testing_support;

// Both writers of the program: saving the parameters and the export.
struct Writer {
    // Ends up as the suffix of the test's name, so it must be unique and hold just letters, digits
    // and underscores.
    const char* name;
    std::function<Outcome(Session&, const std::string&)> write;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the struct's
// raw bytes.
void PrintTo(const Writer& value, std::ostream* out)
{
    *out << value.name;
}

// Saving takes its target from the session and not from an argument, so the name goes into the
// session first.
const Writer SaveParameters{"save", [](Session& session, const std::string& name) {
                                session.CurrentFileName = name;
                                return WriteParameterFile(session);
                            }};
// An export can fail in computing or in writing. The computing is checked here, so the returned
// outcome speaks of the write alone.
const Writer Export{"export", [](Session& session, const std::string& name) {
                        const ExportResult exported = ExportSchedule(session, name);
                        EXPECT_TRUE(exported.computed);
                        return exported.written;
                    }};

class FailedWrite : public testing::TestWithParam<Writer> {
protected:
    void SetUp() override
    {
        m_session = std::make_unique<Session>();
        writeBytes(m_folder.file("old.file"), "old bytes");
    }

    TemporaryFolder m_folder;
    std::unique_ptr<Session> m_session;
};

TEST_P(FailedWrite, read_only_file_is_refused_with_the_reason_and_keeps_its_bytes)
{
    chmod(m_folder.file("old.file").c_str(), 0444);
    // Starts as a success, so the test fails if the write's outcome is never stored. It is
    // declared outside the scope to be read after the scope has ended.
    Outcome written = Outcome::success();
    {
        // Permission bits do not stop root, so the write needs this scope for the refusal to
        // happen when the tests run as root.
        UnprivilegedScope unprivileged;
        written = GetParam().write(*m_session, m_folder.file("old.file"));
    }
    EXPECT_FALSE(written);
    EXPECT_NE(written.reason().find("Permission denied"), std::string::npos) << written.reason();
    EXPECT_EQ(readBytes(m_folder.file("old.file")), "old bytes");
}

TEST_P(FailedWrite, read_only_folder_is_refused_with_the_reason_and_nothing_is_created)
{
    // Mode 0555 lets the folder be entered and listed, but no entry can be created in it.
    mkdir(m_folder.file("locked").c_str(), 0555);
    Outcome written = Outcome::success();
    {
        UnprivilegedScope unprivileged;
        written = GetParam().write(*m_session, m_folder.file("locked/new.file"));
    }
    EXPECT_FALSE(written);
    EXPECT_NE(written.reason().find("Permission denied"), std::string::npos) << written.reason();
    EXPECT_FALSE(exists(m_folder.file("locked/new.file")));
}

TEST_P(FailedWrite, full_disk_is_refused_and_the_old_file_survives)
{
    m_session->Loan.Description = "a loan";
    const std::string target = m_folder.file("old.file");
    // The limit is 64 bytes, too few for either writer's output. The lambda tells its three
    // endings apart by number, since an int is what comes back.
    const int status = runWithFileSizeLimit(64, [&] {
        const Outcome written = GetParam().write(*m_session, target);
        if (written)
            return 1;
        if (written.reason().empty())
            return 2;
        return 0;
    });
    EXPECT_EQ(status, 0) << "1: reported as written, 2: refused without a reason";
    EXPECT_EQ(readBytes(target), "old bytes");
    // A half-written or temporary file left beside the old one would fail here.
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"old.file"});
}

TEST_P(FailedWrite, what_is_not_a_file_is_refused_and_stays_as_it_was)
{
    // Opening a fifo for writing can block until a reader comes, hence the time limit around the
    // write below.
    mkfifo(m_folder.file("fifo").c_str(), 0666);
    mkdir(m_folder.file("loans").c_str(), 0755);
    const std::string before = folderSnapshot(m_folder.path());
    const std::pair<std::string, std::string> targets[] = {
        {m_folder.file("fifo"), "not a regular file"},
        {m_folder.file("loans"), "is a folder"},
        // Save As adds no extension to a folder's name.
        {CheckSaveName(m_folder.file("loans/"), ".qrv").finalName, "is a folder"},
    };
    for (const auto& [target, reason] : targets) {
        // A name of its own, not a binding, for the lambda to capture (clang 14).
        const std::string& name = target;
        const std::optional<std::string> refusal = runWithTimeLimit(10, [&] {
            const Outcome written = GetParam().write(*m_session, name);
            // A success becomes a text that matches no expected reason, and an empty optional
            // equals no string either.
            return written ? std::string("written") : written.reason();
        });
        EXPECT_EQ(refusal, reason) << name;
    }
    EXPECT_EQ(folderSnapshot(m_folder.path()), before);
}

// The counterpart of the refusals: a writer that refused everything would pass the tests above but
// not this one.
TEST_P(FailedWrite, successful_write_replaces_the_file)
{
    EXPECT_TRUE(GetParam().write(*m_session, m_folder.file("old.file")));
    EXPECT_NE(readBytes(m_folder.file("old.file")), "old bytes");
}

INSTANTIATE_TEST_SUITE_P(Files, FailedWrite, testing::Values(SaveParameters, Export),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExportFailure, refused_loan_gives_its_reason_and_writes_no_file)
{
    TemporaryFolder folder;
    auto session = std::make_unique<Session>();
    // A rate of zero is refused in the computing, before there is anything to write, so the reason
    // is looked for in computed.
    session->Loan.setIntrateText("0");
    const ExportResult exported = ExportSchedule(*session, folder.file("out.wkt"));
    EXPECT_FALSE(exported.ok());
    EXPECT_NE(exported.computed.reason().find("interest rate"), std::string::npos);
    EXPECT_FALSE(exists(folder.file("out.wkt")));
}

TEST(ExportFailure, export_leaves_the_current_file_and_the_change_flag_alone)
{
    TemporaryFolder folder;
    auto session = std::make_unique<Session>();
    session->ParametersChanged = true;
    session->CurrentFileName = "house.qrv";
    // Has to succeed first, since an export that did nothing would leave both values alone too.
    ASSERT_TRUE(ExportSchedule(*session, folder.file("out.wkt")).ok());
    EXPECT_EQ(session->CurrentFileName, "house.qrv");
    EXPECT_TRUE(session->ParametersChanged);
}

} // namespace
} // namespace quorvant
