// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The one running program's socket as others meet it: this test runs as the
// first program, the built program is the later start, and children of the
// test stand in for another user, for a flood of idle connections and for
// senders of requests it must not take; a thread stands in for a running
// program a later start waits for.
#include "shell/single_instance.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <grp.h>
#include <memory>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace quorvant;

namespace {

constexpr uid_t NobodyId = 65534;
// How long a later start may take to hand over and end. A start loads Qt and
// its platform plugin, which on a machine busy with the rest of the suite
// has been seen to take more than two seconds; a start that works ends long
// before this, so the limit only decides how long a broken one is waited for.
constexpr int LaterStartMs = 15000;

bool becomeNobody()
{
    return setgroups(0, nullptr) == 0 && setresgid(NobodyId, NobodyId, NobodyId) == 0 &&
           setresuid(NobodyId, NobodyId, NobodyId) == 0;
}

sockaddr_un addressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path).left(sizeof address.sun_path - 1);
    std::copy(name.begin(), name.end(), address.sun_path);
    return address;
}

int connectTo(const QString& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(path);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

// True when `fd` has something to read (or its end) within `ms`.
bool readable(int fd, int ms)
{
    pollfd wait{fd, POLLIN, 0};
    return poll(&wait, 1, ms) == 1;
}

// A request as a later start sends it.
QByteArray requestBytes(const QByteArray& name, const QByteArray& path, const QByteArray& startupId = {},
                        const QByteArray& activationToken = {})
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint32(2) << name << path << startupId << activationToken;
    return bytes;
}

// Runs the event loop, as the program does, until `done` or for `ms` at
// most; whether it is done. (QTest::qWait sleeps between its passes, which
// would let the server take only a hundred connections a second.)
bool runUntil(const std::function<bool()>& done, int ms)
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    look.start(5);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

// A forked child of the test, killed when the test ends; `body` gives its
// exit status. The parent goes on with the event loop while it runs.
class Child {
public:
    explicit Child(const std::function<int()>& body)
    {
        m_pid = fork();
        if (m_pid == 0)
            _exit(body());
    }
    ~Child()
    {
        if (m_pid > 0 && m_status < 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Its exit status once it ended within `ms`, the event loop running
    // meanwhile; -1 when it did not.
    int wait(int ms)
    {
        runUntil(
            [&] {
                int status = 0;
                if (m_status < 0 && waitpid(m_pid, &status, WNOHANG) == m_pid)
                    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
                return m_status >= 0;
            },
            ms);
        return m_status;
    }

private:
    pid_t m_pid = -1;
    int m_status = -1;
};

// A pipe a child says "ready" on.
class Signal {
public:
    Signal()
    {
        if (pipe(m_ends) != 0)
            m_ends[0] = m_ends[1] = -1;
    }
    ~Signal()
    {
        close(m_ends[0]);
        close(m_ends[1]);
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void give() const
    {
        // A signal that cannot be given shows as the wait for it timing out.
        const ssize_t given = ::write(m_ends[1], "R", 1);
        (void)given;
    }
    // Waits for it with the event loop running.
    bool waitFor(int ms) const
    {
        return runUntil([&] { return readable(m_ends[0], 0); }, ms);
    }

private:
    int m_ends[2];
};

// The soft limit of open descriptors, set for the test and put back after.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t soft)
    {
        getrlimit(RLIMIT_NOFILE, &m_saved);
        const rlimit limit{soft, m_saved.rlim_max};
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~DescriptorLimit() { restore(); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

    void restore() const { setrlimit(RLIMIT_NOFILE, &m_saved); }

private:
    rlimit m_saved{};
};

// The paths of the local sockets process `pid` listens on ("@..." for an
// abstract name, "" for an unnamed one).
QStringList listeningSocketsOf(qint64 pid)
{
    QSet<QByteArray> inodes;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const QByteArray link = QFile::encodeName(fds.filePath(fd));
        if (readlink(link.constData(), target, sizeof target - 1) > 0 && qstrncmp(target, "socket:[", 8) == 0)
            inodes.insert(QByteArray(target + 8).chopped(1));
    }
    QStringList paths;
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read /proc/net/unix")};
    table.readLine(); // the header
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine().simplified().split(' ');
        // Num RefCount Protocol Flags Type St Inode [Path]; flag 0x10000: listening.
        if (fields.size() >= 7 && inodes.contains(fields[6]) && (fields[3].toUInt(nullptr, 16) & 0x10000))
            paths << (fields.size() > 7 ? QString::fromLocal8Bit(fields[7]) : QString());
    }
    return paths;
}

// The socket the first program listens on in `folder`; empty when there is
// none.
QString socketIn(const QString& folder)
{
    const QStringList sockets =
        QDir(folder).entryList({QStringLiteral("quorvant-*.socket")}, QDir::System | QDir::AllEntries);
    return sockets.size() == 1 ? QDir(folder).filePath(sockets.front()) : QString();
}

// Every socket under `folder`, and every file there named like the
// program's socket or lock.
QStringList socketsAndLocksIn(const QString& folder)
{
    QStringList found;
    QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        struct stat info {};
        if ((lstat(QFile::encodeName(entry.filePath()).constData(), &info) == 0 && S_ISSOCK(info.st_mode)) ||
            entry.fileName().startsWith(QStringLiteral("quorvant-")))
            found << entry.filePath();
    }
    return found;
}

// A program of this user that listens at `path` on a thread of its own
// after `delayMs`, reads the start of what the first connection sends and,
// when `answers`, takes it as a running program does; what it read is
// `received` once it is joined.
class StandIn {
public:
    StandIn(const std::string& path, int delayMs, bool answers)
        : m_thread([this, path, delayMs, answers] {
              std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
              LocalListener listener;
              if (!listener.listen(path))
                  return;
              pollfd wait{listener.descriptor(), POLLIN, 0};
              if (poll(&wait, 1, 5000) != 1)
                  return;
              const FileDescriptor connection = listener.accept().connection;
              // The request's version and its first length, at least.
              while (connection.valid() && received.size() < 8) {
                  pollfd more{connection.get(), POLLIN, 0};
                  if (poll(&more, 1, 3000) != 1 ||
                      receiveWaiting(connection.get(), received, 64 * 1024) != Receipt::Open)
                      break;
              }
              if (answers && received.size() >= 8)
                  (void)sendWithin(connection.get(), "Y", 100);
              // The later start ends its side first.
              pollfd end{connection.get(), POLLIN, 0};
              (void)poll(&end, 1, 3000);
          })
    {
    }
    ~StandIn() { join(); }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    std::string received;

private:
    std::thread m_thread;
};
} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<QProcess> m_later;
    QList<HandedFile> m_requests;

    QString home(const QString& name) const { return m_home->filePath(name); }
    QString runtime() const { return home(QStringLiteral("runtime")); }

    // This test as the first program; false when it did not become it.
    bool startFirst()
    {
        m_instance = std::make_unique<SingleInstance>();
        connect(m_instance.get(), &SingleInstance::requested, this,
                [this](const HandedFile& request) { m_requests << request; });
        return m_instance->start({}) == SingleInstance::Start::First;
    }

    // The built program started with `file`, as a user starts it, with
    // `environment` added to the test's.
    void startLater(const QString& file, const QProcessEnvironment& environment = {})
    {
        m_later = std::make_unique<QProcess>();
        QProcessEnvironment inherited = QProcessEnvironment::systemEnvironment();
        inherited.insert(environment);
        m_later->setProcessEnvironment(inherited);
        m_later->setWorkingDirectory(home(QStringLiteral("work")));
        m_later->setProgram(QStringLiteral(QUORVANT_PROGRAM));
        m_later->setArguments({file});
        m_later->setProcessChannelMode(QProcess::ForwardedChannels);
        m_later->start();
    }

    // True when the later start's file reaches this program within the
    // time a start may take, counted from its start.
    bool laterStartArrives(const QString& file)
    {
        m_requests.clear();
        QElapsedTimer clock;
        clock.start();
        startLater(file);
        const bool arrived =
            runUntil([&] { return !m_requests.isEmpty() && m_requests.back().givenName == file.toUtf8(); },
                     LaterStartMs);
        if (!arrived)
            qWarning("the later start's file did not arrive within %d ms", LaterStartMs);
        return arrived && clock.elapsed() < LaterStartMs;
    }

private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        for (const char* folder : {"runtime", "tmp", "config", "work"})
            QDir(m_home->path()).mkdir(QString::fromUtf8(folder));
        QVERIFY(QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Whatever the program writes to the shared temporary folder lands
        // here, where the test sees it.
        qputenv("TMPDIR", QFile::encodeName(home(QStringLiteral("tmp"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home(QStringLiteral("config"))));
        m_requests.clear();
    }

    void cleanup()
    {
        m_later.reset();
        m_instance.reset();
        m_home.reset();
        qunsetenv("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_CONFIG_HOME");
    }

    void without_a_private_runtime_folder_nothing_listens_and_each_start_is_its_own_data()
    {
        QTest::addColumn<QString>("mode"); // what XDG_RUNTIME_DIR names
        QTest::newRow("a folder others may read") << QStringLiteral("0755");
        QTest::newRow("a shared folder, as /tmp is") << QStringLiteral("1777");
        QTest::newRow("another user's private folder") << QStringLiteral("nobody");
        QTest::newRow("a link to a private folder") << QStringLiteral("link");
        QTest::newRow("unset") << QString();
    }

    void without_a_private_runtime_folder_nothing_listens_and_each_start_is_its_own()
    {
        QFETCH(QString, mode);
        const QByteArray folder = QFile::encodeName(runtime());
        if (mode == QStringLiteral("nobody") && chown(folder.constData(), NobodyId, NobodyId) != 0)
            QSKIP("needs root to give the folder to another user");
        if (mode == QStringLiteral("link")) {
            QVERIFY(QFile::link(runtime(), home(QStringLiteral("link"))));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home(QStringLiteral("link"))));
        } else if (mode.isEmpty()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else if (mode != QStringLiteral("nobody")) {
            QCOMPARE(chmod(folder.constData(), mode.toUInt(nullptr, 8)), 0);
        }

        QVERIFY(startFirst());
        startLater(QStringLiteral("later.qrv"));
        QVERIFY(m_later->waitForStarted());
        QTest::qWait(1500);
        QCOMPARE(m_later->state(), QProcess::Running);
        QVERIFY(m_requests.isEmpty());
        // No socket and no lock, neither in the folder nor where Qt would
        // put a relative name.
        QCOMPARE(listeningSocketsOf(QCoreApplication::applicationPid()), QStringList());
        QCOMPARE(listeningSocketsOf(m_later->processId()), QStringList());
        QCOMPARE(socketsAndLocksIn(m_home->path()), QStringList());
    }

    void a_connection_from_another_user_is_dropped_unanswered()
    {
        if (geteuid() != 0)
            QSKIP("needs root to connect as another user");
        QVERIFY(startFirst());
        const QString socket = socketIn(runtime());
        QVERIFY(!socket.isEmpty());
        // As if the folder had been opened up after the start: the other
        // user can reach the socket.
        QCOMPARE(chmod(QFile::encodeName(m_home->path()).constData(), 0711), 0);
        QCOMPARE(chmod(QFile::encodeName(runtime()).constData(), 0711), 0);
        QCOMPARE(chmod(QFile::encodeName(socket).constData(), 0777), 0);
        const QByteArray request =
            requestBytes("theirs.qrv", QFile::encodeName(home(QStringLiteral("work/theirs.qrv"))));
        Child other([&] {
            if (!becomeNobody())
                return 10;
            const int fd = connectTo(socket);
            if (fd < 0)
                return 11;
            // The server may have closed its end already.
            if (send(fd, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL) < 0)
                return errno == EPIPE || errno == ECONNRESET ? 0 : 12;
            char answer = 0;
            if (!readable(fd, 3000))
                return 13;
            return ::read(fd, &answer, 1) == 1 ? 1 : 0;
        });
        QCOMPARE(other.wait(5000), 0); // 1: it was answered; 10-13: the set-up failed
        QTest::qWait(100);
        QVERIFY(m_requests.isEmpty());
    }

    void a_later_start_tells_another_users_program_nothing_and_is_the_first()
    {
        if (geteuid() != 0)
            QSKIP("needs root to listen as another user in this user's folder");
        // The socket's name as the program makes it, from one that listened.
        QVERIFY(startFirst());
        const QString socket = socketIn(runtime());
        m_instance.reset();
        QVERIFY(!socket.isEmpty());
        Signal listening;
        Child other([&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = addressOf(socket);
            unlink(address.sun_path);
            if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                !becomeNobody() || ::listen(fd, 4) != 0)
                return 10;
            listening.give();
            if (!readable(fd, 3000))
                return 0;
            const int connection = accept(fd, nullptr, nullptr);
            char byte = 0;
            return readable(connection, 500) && ::read(connection, &byte, 1) == 1 ? 1 : 0;
        });
        QVERIFY(listening.waitFor(2000));
        SingleInstance later;
        QCOMPARE(later.start({"secret.qrv", "/home/someone/secret.qrv", {}}), SingleInstance::Start::First);
        QCOMPARE(other.wait(5000), 0); // 1: it was sent the request
        QCOMPARE(listeningSocketsOf(QCoreApplication::applicationPid()).size(), 1);
    }

    void a_later_start_hands_over_its_launchers_id_and_token()
    {
        QVERIFY(startFirst());
        QProcessEnvironment launcher;
        launcher.insert(QStringLiteral("DESKTOP_STARTUP_ID"),
                        QStringLiteral("launcher/Quorvant/42-0-host_TIME1234"));
        launcher.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("0123456789abcdef"));
        startLater(QStringLiteral("later.qrv"), launcher);
        QVERIFY(runUntil([&] { return !m_requests.isEmpty(); }, LaterStartMs));
        QCOMPARE(m_requests.front().givenName, QByteArray("later.qrv"));
        QCOMPARE(m_requests.front().launch.startupId, QByteArray("launcher/Quorvant/42-0-host_TIME1234"));
        QCOMPARE(m_requests.front().launch.activationToken, QByteArray("0123456789abcdef"));
        // This program's answer goes out from its event loop, which must run
        // while the later start waits for it.
        QVERIFY(runUntil([&] { return m_later->state() == QProcess::NotRunning; }, LaterStartMs));
        QCOMPARE(m_later->exitCode(), 0);
    }

    void a_launcher_id_unfit_for_a_message_is_left_out_and_the_file_still_arrives_data()
    {
        QTest::addColumn<QByteArray>("text"); // sent as the id and as the token
        QTest::addColumn<bool>("kept");
        QTest::newRow("one of the longest kept") << QByteArray(512, 'a') << true;
        QTest::newRow("every printable sign but three")
            << QByteArray("!#$%&'()*+,-./09:;<=>?@AZ[]^_`az{|}~") << true;
        QTest::newRow("one byte too long") << QByteArray(513, 'a') << false;
        QTest::newRow("a blank") << QByteArray("two words") << false;
        QTest::newRow("a double quote") << QByteArray("id\"ID=other") << false;
        QTest::newRow("a backslash") << QByteArray("id\\") << false;
        QTest::newRow("a newline") << QByteArray("id\nremove: ID=other") << false;
        QTest::newRow("an escape sequence") << QByteArray("id\x1b]0;title\x07") << false;
        QTest::newRow("a nul") << QByteArray("id\0more", 7) << false;
        QTest::newRow("a byte above ASCII") << QByteArray("caf\xc3\xa9") << false;
        QTest::newRow("DEL") << QByteArray("id\x7f") << false;
    }

    void a_launcher_id_unfit_for_a_message_is_left_out_and_the_file_still_arrives()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, kept);
        QVERIFY(startFirst());
        const QString socket = socketIn(runtime());
        const QByteArray request = requestBytes(
            "theirs.qrv", QFile::encodeName(home(QStringLiteral("work/theirs.qrv"))), text, text);
        Child later([&] {
            const int fd = connectTo(socket);
            if (fd < 0 ||
                send(fd, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL) < 0)
                return 10;
            char answer = 0;
            return readable(fd, 3000) && ::read(fd, &answer, 1) == 1 && answer == 'Y' ? 0 : 11;
        });
        QCOMPARE(later.wait(5000), 0);
        QVERIFY(runUntil([&] { return !m_requests.isEmpty(); }, 1000));
        QCOMPARE(m_requests.front().givenName, QByteArray("theirs.qrv"));
        QCOMPARE(m_requests.front().launch.startupId, kept ? text : QByteArray());
        QCOMPARE(m_requests.front().launch.activationToken, kept ? text : QByteArray());
    }

    void a_connection_that_sends_nothing_is_dropped_after_a_second()
    {
        QVERIFY(startFirst());
        const QString socket = socketIn(runtime());
        Child idle([&] {
            const int fd = connectTo(socket);
            if (fd < 0)
                return 10;
            char byte = 0;
            // The server's end closes: the read gives the end of the stream.
            return readable(fd, 3000) && ::read(fd, &byte, 1) == 0 ? 0 : 1;
        });
        QCOMPARE(idle.wait(5000), 0);
    }

    void a_later_start_gets_through_two_thousand_idle_connections()
    {
        // The descriptors a desktop session usually gives a program.
        const DescriptorLimit limit(1024);
        QVERIFY(startFirst());
        const QString socket = socketIn(runtime());
        Signal connected;
        Child flood([&] {
            const rlimit many{4096, 4096};
            if (setrlimit(RLIMIT_NOFILE, &many) != 0)
                return 10;
            // Each held open, sending nothing; one the server refused is
            // not tried again.
            for (int i = 0; i < 2000; ++i)
                (void)connectTo(socket);
            connected.give();
            pause();
            return 0;
        });
        QVERIFY2(connected.waitFor(10000), "the program did not take the 2,000 idle connections within 10 s");
        QVERIFY(laterStartArrives(QStringLiteral("later.qrv")));
    }

    void a_request_too_long_or_of_another_version_is_dropped_unanswered_before_its_second_data()
    {
        QTest::addColumn<QByteArray>("request");
        const QByteArray path = QByteArrayLiteral("/home/someone/work/theirs.qrv");
        QTest::newRow("longer than 64 KiB") << requestBytes(QByteArray(70 * 1024, 'n'), path);
        QByteArray version1 = requestBytes("theirs.qrv", path);
        version1[3] = 1;
        QTest::newRow("version 1") << version1;
        QByteArray version3 = requestBytes("theirs.qrv", path);
        version3[3] = 3;
        QTest::newRow("version 3") << version3;
    }

    void a_request_too_long_or_of_another_version_is_dropped_unanswered_before_its_second()
    {
        QFETCH(QByteArray, request);
        QVERIFY(startFirst());
        const QString socket = socketIn(runtime());
        Child sender([&] {
            const int fd = connectTo(socket);
            if (fd < 0)
                return 10;
            QElapsedTimer clock;
            clock.start();
            // The server may close its end before it has all of it.
            if (send(fd, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL) < 0 &&
                errno != EPIPE && errno != ECONNRESET)
                return 11;
            char answer = 0;
            if (!readable(fd, 3000))
                return 12;
            if (::read(fd, &answer, 1) == 1)
                return 1;                         // answered
            return clock.elapsed() < 800 ? 0 : 2; // 2: dropped only as overdue
        });
        QCOMPARE(sender.wait(5000), 0);
        QTest::qWait(50);
        QVERIFY(m_requests.isEmpty());
    }

    void a_request_sent_in_pieces_within_its_second_arrives_whole()
    {
        QVERIFY(startFirst());
        const QString socket = socketIn(runtime());
        const QByteArray request = requestBytes("pieces.qrv", "/home/someone/work/pieces.qrv", "id-1");
        Child sender([&] {
            const int fd = connectTo(socket);
            if (fd < 0)
                return 10;
            // Each piece ends inside a length or a byte array.
            for (const auto& [from, to] : {std::pair{0, 6}, std::pair{6, 21}, std::pair{21, -1}}) {
                const QByteArray piece = request.mid(from, to < 0 ? -1 : to - from);
                if (send(fd, piece.constData(), static_cast<size_t>(piece.size()), MSG_NOSIGNAL) < 0)
                    return 11;
                usleep(200 * 1000);
            }
            char answer = 0;
            return readable(fd, 3000) && ::read(fd, &answer, 1) == 1 && answer == 'Y' ? 0 : 12;
        });
        QCOMPARE(sender.wait(5000), 0);
        QVERIFY(runUntil([&] { return !m_requests.isEmpty(); }, 1000));
        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests.front().givenName, QByteArray("pieces.qrv"));
        QCOMPARE(m_requests.front().path, QByteArray("/home/someone/work/pieces.qrv"));
        QCOMPARE(m_requests.front().launch.startupId, QByteArray("id-1"));
    }

    void the_oldest_of_too_many_waiting_connections_goes_first_and_a_request_still_arrives()
    {
        QVERIFY(startFirst());
        const QString socket = socketIn(runtime());
        // Eight wait at once; the connections are the test's own, taken by
        // its event loop.
        std::vector<FileDescriptor> idle;
        for (int i = 0; i < 8; ++i) {
            idle.emplace_back(connectTo(socket));
            QVERIFY(idle.back().valid());
            runUntil([] { return false; }, 20);
        }
        for (const FileDescriptor& each : idle)
            QVERIFY(!readable(each.get(), 0));
        const FileDescriptor latest(connectTo(socket));
        QVERIFY(latest.valid());
        QVERIFY(runUntil([&] { return readable(idle.front().get(), 0); }, 500));
        char byte = 0;
        QCOMPARE(::read(idle.front().get(), &byte, 1), ssize_t(0)); // closed, unanswered
        for (std::size_t i = 1; i < idle.size(); ++i)
            QVERIFY2(!readable(idle[i].get(), 0),
                     qPrintable(QStringLiteral("connection %1 was dropped").arg(i)));
        const QByteArray request = requestBytes("latest.qrv", "/home/someone/work/latest.qrv");
        QCOMPARE(send(latest.get(), request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL),
                 ssize_t(request.size()));
        QVERIFY(runUntil([&] { return !m_requests.isEmpty(); }, 1000));
        QCOMPARE(m_requests.front().givenName, QByteArray("latest.qrv"));
        QVERIFY(readable(latest.get(), 1000));
        QCOMPARE(::read(latest.get(), &byte, 1), ssize_t(1));
        QCOMPARE(byte, 'Y');
    }

    void a_later_start_waits_while_the_lock_holder_is_yet_to_listen_data()
    {
        QTest::addColumn<int>("listensAfterMs"); // -1: never
        QTest::addColumn<bool>("answers");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("atLeastMs");
        QTest::addColumn<int>("atMostMs");
        QTest::newRow("listens after 400 ms and takes the file")
            << 400 << true << int(SingleInstance::Start::HandedOver) << 350 << 3000;
        QTest::newRow("listens and never answers")
            << 0 << false << int(SingleInstance::Start::NoAnswer) << 600 << 2500;
        QTest::newRow("never listens") << -1 << false << int(SingleInstance::Start::NoAnswer) << 4900 << 8000;
    }

    void a_later_start_waits_while_the_lock_holder_is_yet_to_listen()
    {
        QFETCH(int, listensAfterMs);
        QFETCH(bool, answers);
        QFETCH(int, result);
        QFETCH(int, atLeastMs);
        QFETCH(int, atMostMs);
        // The socket's name as the program makes it, from one that listened.
        QVERIFY(startFirst());
        const QString socket = socketIn(runtime());
        m_instance.reset();
        QVERIFY(!socket.isEmpty());
        // Another program holds the lock: it is the running one.
        FileLock running;
        QVERIFY(running.tryLock(QFile::encodeName(socket + QStringLiteral(".lock")).toStdString()));
        std::unique_ptr<StandIn> standIn;
        if (listensAfterMs >= 0)
            standIn =
                std::make_unique<StandIn>(QFile::encodeName(socket).toStdString(), listensAfterMs, answers);
        QElapsedTimer clock;
        clock.start();
        SingleInstance later;
        const SingleInstance::Start started = later.start({"later.qrv", "/home/someone/later.qrv", {}});
        const qint64 took = clock.elapsed();
        QCOMPARE(int(started), result);
        QVERIFY2(took >= atLeastMs && took <= atMostMs, qPrintable(QStringLiteral("took %1 ms").arg(took)));
        if (standIn) {
            standIn->join();
            QVERIFY(standIn->received.size() >= 8);
        }
        // It neither listens nor holds the lock.
        QCOMPARE(listeningSocketsOf(QCoreApplication::applicationPid()), QStringList());
    }

    void a_server_that_stops_listening_listens_again_data()
    {
        QTest::addColumn<bool>("outOfDescriptors"); // else its socket file is removed
        QTest::newRow("its socket file removed") << false;
        QTest::newRow("no descriptor left to take a connection") << true;
    }

    void a_server_that_stops_listening_listens_again()
    {
        QFETCH(bool, outOfDescriptors);
        QVERIFY(startFirst());
        const QString socket = socketIn(runtime());
        QVERIFY(!socket.isEmpty());
        if (outOfDescriptors) {
            // The lowest free number is the limit: nothing more can open.
            const int lowestFree = dup(0);
            close(lowestFree);
            DescriptorLimit limit(static_cast<rlim_t>(lowestFree));
            Child knocking([&] {
                const rlimit some{64, 64};
                setrlimit(RLIMIT_NOFILE, &some);
                return connectTo(socket) >= 0 ? 0 : 1;
            });
            knocking.wait(2000);
            // The server gives up when it cannot take the connection, and
            // removes its socket.
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(socket), 2000);
        } else {
            QVERIFY(QFile::remove(socket));
        }
        QVERIFY(laterStartArrives(QStringLiteral("later.qrv")));
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
