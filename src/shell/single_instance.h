// One running program per user and display. The first program listens on a
// local socket in the user's runtime folder ($XDG_RUNTIME_DIR, a folder only
// the user can enter); a later start connects there, hands over the file it
// was given (or only asks the running frame to come forward) and ends. A
// lock file beside the socket lets only one program at a time decide
// whether it is the first, so two started at the same moment end up as one,
// and a socket left by a program that crashed is removed by the next.
#pragma once

#include <QByteArray>
#include <QObject>

class QLocalServer;

namespace quorvant {

// A parameter file handed over: its name as the user gave it and where it
// is, both as bytes; an empty path asks the running frame to come forward.
struct HandedFile {
    QByteArray givenName;
    QByteArray path;
};

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);

    enum class Start {
        First,      // this is the running program now; requests arrive as signals
        HandedOver, // the running program took the request: end with 0
        NoAnswer,   // a program listens but did not take the request
    };
    Start start(const HandedFile& request);

signals:
    // A later start's file, or (with an empty path) its wish to see the frame.
    void requested(const quorvant::HandedFile& request);

private:
    void takeConnection();

    QLocalServer* m_server = nullptr;
};

} // namespace quorvant
