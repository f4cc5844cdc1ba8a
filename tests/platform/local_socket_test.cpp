// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The Unix-domain socket the one running program listens on and its later
// starts connect to: the socket file only its user may use, the look at
// whether that file is still its own, and each wait ending at its limit.
#include "platform/local_socket.h"
#include "support/file_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <ostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace quorvant {
namespace {

using namespace testing_support;
using Clock = std::chrono::steady_clock;

long msSince(Clock::time_point start)
{
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// Connections made until the listener's queue is full, which it never takes.
std::vector<FileDescriptor> fillQueue(const std::string& path)
{
    std::vector<FileDescriptor> held;
    for (int i = 0; i < 4096; ++i) {
        FileDescriptor connection = connectLocalSocket(path, 0);
        if (!connection.valid())
            break;
        held.push_back(std::move(connection));
    }
    return held;
}

TEST(LocalListener, its_socket_file_is_this_users_alone_whatever_the_umask)
{
    TemporaryFolder folder;
    const mode_t saved = umask(0);
    LocalListener listener;
    const bool listening = listener.listen(folder.file("socket"));
    umask(saved);
    ASSERT_TRUE(listening);
    struct stat info {};
    ASSERT_EQ(lstat(folder.file("socket").c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_uid, geteuid());
}

// What lies at the path when the listener starts: it listens in place of
// whatever a program that ended left there.
struct LeftBehind {
    const char* name;
    std::function<void(const TemporaryFolder&)> make;
};

void PrintTo(const LeftBehind& value, std::ostream* out)
{
    *out << value.name;
}

class LocalListenerInPlace : public testing::TestWithParam<LeftBehind> {};

TEST_P(LocalListenerInPlace, listens_in_place_of_what_an_ended_program_left_and_is_reached_there)
{
    TemporaryFolder folder;
    GetParam().make(folder);
    LocalListener listener;
    ASSERT_TRUE(listener.listen(folder.file("socket")));
    EXPECT_TRUE(listener.reachable());
    const FileDescriptor connection = connectLocalSocket(folder.file("socket"), 100);
    ASSERT_TRUE(connection.valid());
    LocalListener::Accepted accepted = listener.accept();
    EXPECT_TRUE(accepted.connection.valid());
    EXPECT_EQ(accepted.error, 0);
}

INSTANTIATE_TEST_SUITE_P(
    LeftBehind, LocalListenerInPlace,
    testing::Values(LeftBehind{"nothing", [](const TemporaryFolder&) {}},
                    LeftBehind{"a_socket_no_one_listens_on",
                               [](const TemporaryFolder& f) { (void)makeSocket(f, "socket"); }},
                    LeftBehind{"a_file",
                               [](const TemporaryFolder& f) { writeBytes(f.file("socket"), "x"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalListener, a_path_too_long_for_a_socket_is_refused)
{
    TemporaryFolder folder;
    LocalListener listener;
    EXPECT_FALSE(listener.listen(folder.file(std::string(120, 'x'))));
    EXPECT_EQ(errno, ENAMETOOLONG);
    EXPECT_FALSE(listener.listening());
    EXPECT_FALSE(connectLocalSocket(folder.file(std::string(120, 'x')), 0).valid());
}

TEST(LocalListener, is_unreachable_once_its_file_is_removed_or_replaced_and_removes_only_its_own)
{
    TemporaryFolder folder;
    const std::string path = folder.file("socket");
    LocalListener listener;
    ASSERT_TRUE(listener.listen(path));
    ASSERT_EQ(unlink(path.c_str()), 0);
    EXPECT_FALSE(listener.reachable());

    ASSERT_TRUE(listener.listen(path));
    EXPECT_TRUE(listener.reachable());
    ASSERT_EQ(unlink(path.c_str()), 0);
    LocalListener other;
    ASSERT_TRUE(other.listen(path));
    EXPECT_FALSE(listener.reachable());
    listener.close();
    EXPECT_TRUE(exists(path)) << "it removed the other listener's socket";
    EXPECT_TRUE(other.reachable());
    other.close();
    EXPECT_FALSE(exists(path));
}

TEST(LocalListener, with_none_waiting_accept_gives_nothing_at_once)
{
    TemporaryFolder folder;
    LocalListener listener;
    ASSERT_TRUE(listener.listen(folder.file("socket")));
    const Clock::time_point start = Clock::now();
    const LocalListener::Accepted accepted = listener.accept();
    EXPECT_FALSE(accepted.connection.valid());
    EXPECT_EQ(accepted.error, 0);
    EXPECT_LT(msSince(start), 100);
}

TEST(LocalConnection, to_where_no_one_listens_fails_at_once)
{
    TemporaryFolder folder;
    const std::string stale = makeSocket(folder, "stale");
    for (const std::string& path : {folder.file("missing"), stale}) {
        const Clock::time_point start = Clock::now();
        EXPECT_FALSE(connectLocalSocket(path, 2000).valid()) << path;
        EXPECT_LT(msSince(start), 1000) << path;
    }
}

TEST(LocalConnection, waits_for_a_full_queue_until_the_listener_takes_one_or_the_time_runs_out)
{
    TemporaryFolder folder;
    const std::string path = folder.file("socket");
    LocalListener listener;
    ASSERT_TRUE(listener.listen(path));
    const std::vector<FileDescriptor> held = fillQueue(path);
    ASSERT_FALSE(held.empty());

    Clock::time_point start = Clock::now();
    EXPECT_FALSE(connectLocalSocket(path, 200).valid());
    EXPECT_GE(msSince(start), 190);

    // The listener takes one from the queue a little later: the waiting
    // connection gets in.
    std::thread taker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        (void)listener.accept();
    });
    start = Clock::now();
    const FileDescriptor connection = connectLocalSocket(path, 3000);
    taker.join();
    EXPECT_TRUE(connection.valid());
    EXPECT_LT(msSince(start), 2000);
}

// A connected pair of non-blocking local sockets.
struct Pair {
    FileDescriptor one;
    FileDescriptor other;
};

Pair connectedPair()
{
    int ends[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        ADD_FAILURE() << "no socket pair";
    return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

TEST(LocalConnection, a_byte_arrives_and_the_end_of_the_stream_or_the_time_limit_gives_none)
{
    Pair pair = connectedPair();
    ASSERT_TRUE(sendWithin(pair.one.get(), "Y", 100));
    EXPECT_EQ(receiveByteWithin(pair.other.get(), 100), 'Y');

    const Clock::time_point start = Clock::now();
    EXPECT_EQ(receiveByteWithin(pair.other.get(), 150), std::nullopt);
    EXPECT_GE(msSince(start), 140);

    pair.one.reset();
    EXPECT_EQ(receiveByteWithin(pair.other.get(), 1000), std::nullopt);
}

TEST(LocalConnection, sending_to_a_closed_end_fails_without_a_signal)
{
    Pair pair = connectedPair();
    pair.other.reset();
    // SIGPIPE, were it raised, would end the test program here.
    EXPECT_FALSE(sendWithin(pair.one.get(), "request", 100));
}

TEST(LocalConnection, sending_more_than_the_buffer_holds_waits_for_the_reader_then_for_the_limit)
{
    Pair pair = connectedPair();
    const std::string large(4 * 1024 * 1024, 'q');
    std::string read;
    std::thread reader([&] {
        while (read.size() < large.size())
            if (receiveWaiting(pair.other.get(), read, large.size()) != Receipt::Open)
                break;
    });
    EXPECT_TRUE(sendWithin(pair.one.get(), large, 5000));
    reader.join();
    EXPECT_EQ(read, large);

    // No one reads now: the send ends at its limit.
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(sendWithin(pair.one.get(), large, 150));
    EXPECT_GE(msSince(start), 140);
}

TEST(LocalConnection, what_waits_is_read_without_blocking_up_to_a_little_past_the_limit)
{
    Pair pair = connectedPair();
    std::string bytes;
    EXPECT_EQ(receiveWaiting(pair.other.get(), bytes, 100), Receipt::Open);
    EXPECT_EQ(bytes, "");

    ASSERT_TRUE(sendWithin(pair.one.get(), "first", 100));
    EXPECT_EQ(receiveWaiting(pair.other.get(), bytes, 100), Receipt::Open);
    EXPECT_EQ(bytes, "first");

    // A sender of too much is read only until the limit is passed.
    ASSERT_TRUE(sendWithin(pair.one.get(), std::string(64 * 1024, 'x'), 100));
    EXPECT_EQ(receiveWaiting(pair.other.get(), bytes, 100), Receipt::Open);
    EXPECT_GT(bytes.size(), 100u);
    EXPECT_LE(bytes.size(), 100u + 4096u);

    // The rest, then the end of the stream.
    pair.one.reset();
    EXPECT_EQ(receiveWaiting(pair.other.get(), bytes, 1024 * 1024), Receipt::Ended);
    EXPECT_EQ(bytes.size(), 5u + 64u * 1024u);
}

} // namespace
} // namespace quorvant
