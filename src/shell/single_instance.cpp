// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "shell/single_instance.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>

namespace quorvant {
namespace {

// 2: the launcher's id and token follow the names. A later start cuts the
// name as given (MaxHandedNameBytes) and keeps the path within
// MaxHandedPathBytes, which a program that reads version 2 takes as it is.
constexpr quint32 ProtocolVersion = 2;
constexpr char Taken = 'Y';
constexpr int ConnectMs = 300;
constexpr int AnswerMs = 700; // the whole hand-over stays within a second
constexpr int LockWaitMs = 5000;
constexpr int LockRetryMs = 20;
constexpr int WatchMs = 200;
constexpr int RequestMs = 1000;     // a connection's time to send its whole request
constexpr qsizetype MaxWaiting = 8; // connections waiting for theirs at once
// Two file names, an id and a token and a little more; anything longer is
// not a request.
constexpr qint64 MaxRequestBytes = 64 * 1024;
static_assert(MaxRequestBytes > MaxHandedNameBytes + MaxHandedPathBytes + 2 * MaxLaunchIdBytes + 64);

// The display this program shows on, as a file-name part: the platform and
// its display name without the screen number (":0.0" is ":0").
QString displayKey()
{
    QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.indexOf('.', colon + 1);
    if (colon >= 0 && dot > colon)
        display.truncate(dot);
    QString key = QGuiApplication::platformName() + QLatin1Char('-') + QString::fromLocal8Bit(display);
    for (QChar& c : key)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    return key;
}

// First when no program of this user listens at `path`: nothing is there,
// the socket is stale, or another user's program is at the other end, which
// is told nothing.
SingleInstance::Start handOver(const std::string& path, const HandedFile& request)
{
    const FileDescriptor socket = connectLocalSocket(path, ConnectMs);
    if (!socket.valid() || !peerIsThisUser(socket.get()))
        return SingleInstance::Start::First;
    if (request.path.size() > MaxHandedPathBytes)
        return SingleInstance::Start::NoAnswer; // the command line refuses such a path first
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << ProtocolVersion << request.givenName.left(MaxHandedNameBytes) << request.path
        << request.launch.startupId << request.launch.activationToken;
    if (!sendWithin(socket.get(),
                    std::string_view(message.constData(), static_cast<std::size_t>(message.size())),
                    AnswerMs))
        return SingleInstance::Start::NoAnswer;
    return receiveByteWithin(socket.get(), AnswerMs) == Taken ? SingleInstance::Start::HandedOver
                                                              : SingleInstance::Start::NoAnswer;
}

enum class Parsed { Whole, Incomplete, Unusable };

// The request in `bytes`, once they hold it whole.
Parsed parseRequest(const std::string& bytes, HandedFile& request)
{
    const QByteArray buffer = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QDataStream in(buffer);
    quint32 version = 0;
    in >> version;
    if (in.status() == QDataStream::Ok && version != ProtocolVersion)
        return Parsed::Unusable;
    in >> request.givenName >> request.path >> request.launch.startupId >> request.launch.activationToken;
    switch (in.status()) {
    case QDataStream::Ok:
        return Parsed::Whole;
    case QDataStream::ReadPastEnd:
        return Parsed::Incomplete;
    default:
        return Parsed::Unusable;
    }
}

} // namespace

struct SingleInstance::Waiting {
    explicit Waiting(FileDescriptor taken) : connection(std::move(taken)) {}
    FileDescriptor connection;
    QSocketNotifier* notifier = nullptr;
    std::string bytes;
    QDeadlineTimer deadline{RequestMs};
};

SingleInstance::SingleInstance(QObject* parent) : QObject(parent)
{
    m_overdue.setSingleShot(true);
    connect(&m_overdue, &QTimer::timeout, this, &SingleInstance::dropOverdue);
}

SingleInstance::~SingleInstance()
{
    // Each notifier goes before the descriptor it watches.
    for (const std::unique_ptr<Waiting>& waiting : m_waiting)
        delete waiting->notifier;
    delete m_accepting;
}

SingleInstance::Start SingleInstance::start(const HandedFile& request)
{
    const std::optional<std::string> folder = privateRuntimeFolder();
    if (!folder)
        return Start::First;
    const std::string path =
        *folder + QFile::encodeName(QStringLiteral("/quorvant-") + displayKey() + QStringLiteral(".socket"))
                      .toStdString();
    const std::string lockPath = path + ".lock";
    // The running program holds the lock; until it listens (it is starting,
    // or listening again) a later start keeps trying to reach it.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (const Start handed = handOver(path, request); handed != Start::First)
            return handed;
        if (m_lock.tryLock(lockPath))
            break;
        if (waited.elapsed() > LockWaitMs)
            return Start::NoAnswer;
        QThread::msleep(LockRetryMs);
    }
    m_path = path;
    if (!listen()) {
        // A program that cannot listen still runs; later starts run beside it.
        m_lock.unlock();
        return Start::First;
    }
    connect(&m_watch, &QTimer::timeout, this, &SingleInstance::keepListening);
    m_watch.start(WatchMs);
    return Start::First;
}

bool SingleInstance::listen()
{
    // This program holds the lock, so a socket there was left by one that
    // has ended.
    if (!m_listener.listen(m_path))
        return false;
    m_accepting = new QSocketNotifier(m_listener.descriptor(), QSocketNotifier::Read, this);
    connect(m_accepting, &QSocketNotifier::activated, this, &SingleInstance::takeConnections);
    return true;
}

void SingleInstance::stopListening()
{
    if (m_accepting) {
        // Its own signal may be running.
        m_accepting->setEnabled(false);
        m_accepting->deleteLater();
        m_accepting = nullptr;
    }
    m_listener.close();
}

void SingleInstance::keepListening()
{
    // A server that could not take a connection has stopped; one whose
    // socket file was removed listens where no one can reach it.
    if (m_listener.reachable())
        return;
    stopListening();
    (void)listen(); // tried again at the next look when it fails
}

void SingleInstance::takeConnections()
{
    for (;;) {
        LocalListener::Accepted accepted = m_listener.accept();
        if (accepted.connection.valid()) {
            take(std::move(accepted.connection));
            continue;
        }
        // ECONNABORTED and the like end that one connection only.
        if (accepted.error == 0 || accepted.error == ECONNABORTED || accepted.error == EPROTO ||
            accepted.error == EPERM) {
            if (accepted.error == 0)
                return;
            continue;
        }
        // No descriptor or memory left for it: the connection stays queued
        // and would wake this at once again. The server stops until the
        // watch listens again.
        stopListening();
        return;
    }
}

void SingleInstance::take(FileDescriptor connection)
{
    if (!peerIsThisUser(connection.get()))
        return; // closed unanswered
    auto waiting = std::make_unique<Waiting>(std::move(connection));
    // A later start sends its request as soon as it is connected: it is
    // often here whole already.
    if (settle(*waiting))
        return;
    if (m_waiting.size() >= static_cast<std::size_t>(MaxWaiting))
        drop(m_waiting.front().get());
    Waiting* queued = waiting.get();
    queued->notifier = new QSocketNotifier(queued->connection.get(), QSocketNotifier::Read, this);
    connect(queued->notifier, &QSocketNotifier::activated, this, [this, queued] { readRequest(queued); });
    m_waiting.push_back(std::move(waiting));
    if (!m_overdue.isActive())
        m_overdue.start(static_cast<int>(std::max<qint64>(queued->deadline.remainingTime(), 0)));
}

void SingleInstance::readRequest(Waiting* waiting)
{
    const auto found =
        std::find_if(m_waiting.begin(), m_waiting.end(),
                     [waiting](const std::unique_ptr<Waiting>& each) { return each.get() == waiting; });
    if (found != m_waiting.end() && settle(*waiting))
        drop(waiting);
}

bool SingleInstance::settle(Waiting& waiting)
{
    const Receipt receipt =
        receiveWaiting(waiting.connection.get(), waiting.bytes, static_cast<std::size_t>(MaxRequestBytes));
    if (receipt == Receipt::Failed || waiting.bytes.size() > static_cast<std::size_t>(MaxRequestBytes))
        return true;
    HandedFile request;
    const Parsed parsed = parseRequest(waiting.bytes, request);
    if (parsed == Parsed::Incomplete)
        return receipt == Receipt::Ended; // else the rest is still on its way
    if (parsed == Parsed::Unusable)
        return true;
    // What is unfit is left out; the file is still the user's.
    request.launch = usableLaunchIds(request.launch);
    const char taken = Taken;
    (void)sendWithin(waiting.connection.get(), std::string_view(&taken, 1), 0);
    // What the request leads to may run event loops of its own, in which
    // this connection ends; so it starts from the event loop, once this
    // handler has returned.
    QMetaObject::invokeMethod(
        this, [this, request] { emit requested(request); }, Qt::QueuedConnection);
    return true;
}

void SingleInstance::drop(Waiting* waiting)
{
    const auto found =
        std::find_if(m_waiting.begin(), m_waiting.end(),
                     [waiting](const std::unique_ptr<Waiting>& each) { return each.get() == waiting; });
    if (found == m_waiting.end())
        return;
    // Its notifier's signal may be running.
    waiting->notifier->setEnabled(false);
    waiting->notifier->deleteLater();
    m_waiting.erase(found); // closes the connection
}

void SingleInstance::dropOverdue()
{
    while (!m_waiting.empty() && m_waiting.front()->deadline.hasExpired())
        drop(m_waiting.front().get());
    if (!m_waiting.empty())
        m_overdue.start(static_cast<int>(std::max<qint64>(m_waiting.front()->deadline.remainingTime(), 0)));
}

} // namespace quorvant
