#include "shell/single_instance.h"

#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace quorvant {
namespace {

constexpr quint32 ProtocolVersion = 1;
constexpr char Taken = 'Y';
constexpr int ConnectMs = 300;
constexpr int AnswerMs = 700; // the whole hand-over stays within a second
constexpr int LockWaitMs = 5000;
// Two file names and a little more; anything longer is not a request.
constexpr qint64 MaxRequestBytes = 64 * 1024;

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

// The socket of this user's program on this display.
QString socketPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(folder).filePath(QStringLiteral("quorvant-%1.socket").arg(displayKey()));
}

SingleInstance::Start handOver(const QString& path, const HandedFile& request)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(ConnectMs))
        return SingleInstance::Start::First; // nobody listens: the socket is stale or missing
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << ProtocolVersion << request.givenName << request.path;
    socket.write(message);
    if (!socket.waitForBytesWritten(AnswerMs) || !socket.waitForReadyRead(AnswerMs))
        return SingleInstance::Start::NoAnswer;
    char answer = 0;
    return socket.getChar(&answer) && answer == Taken ? SingleInstance::Start::HandedOver
                                                      : SingleInstance::Start::NoAnswer;
}

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::Start SingleInstance::start(const HandedFile& request)
{
    const QString path = socketPath();
    if (const Start handed = handOver(path, request); handed != Start::First)
        return handed;
    // Only one program at a time looks again and, if still nobody listens,
    // clears a stale socket and listens itself.
    QLockFile lock(path + QStringLiteral(".lock"));
    const bool locked = lock.tryLock(LockWaitMs);
    if (locked)
        if (const Start handed = handOver(path, request); handed != Start::First)
            return handed;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (locked)
        QLocalServer::removeServer(path);
    // A program that cannot listen still runs; later starts run beside it.
    if (m_server->listen(path))
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::takeConnection);
    return Start::First;
}

void SingleInstance::takeConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > MaxRequestBytes) {
                socket->abort();
                return;
            }
            QDataStream in(socket);
            in.startTransaction();
            quint32 version = 0;
            HandedFile request;
            in >> version >> request.givenName >> request.path;
            if (!in.commitTransaction())
                return; // the rest is still on its way
            if (version != ProtocolVersion) {
                socket->disconnectFromServer();
                return;
            }
            socket->putChar(Taken);
            socket->disconnectFromServer();
            emit requested(request);
        });
    }
}

} // namespace quorvant
