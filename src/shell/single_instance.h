// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// One running program per user and display. The first program takes a lock
// file in the user's runtime folder for as long as it runs and listens on a
// local socket beside it; a later start connects there, hands over the file
// it was given (or only asks the running frame to come forward) and ends.
// The lock lets one program at a time decide that it is the first, so two
// started at the same moment end up as one; the kernel lets it go when its
// holder ends, however it ends, so a socket left by a program that crashed
// is replaced by the next.
//
// The request carries the later start's startup notification id and
// activation token, so that the running program can bring its frame forward
// as that start's and end its startup sequence; they are taken only when
// fit (see isLaunchIdText), since another process sent them.
//
// The request, as QDataStream writes it (big-endian): the protocol's
// version, a quint32 (2), then four byte arrays, each its length as a
// quint32 (0xFFFFFFFF for a null one) and its bytes: the file's name as the
// user gave it, cut to MaxHandedNameBytes, which only the caption and the
// questions show; the file's path, absolute and without "." or ".." parts,
// at most MaxHandedPathBytes (the command line refuses a longer one), which
// is where the running program reads it; the startup id and the activation
// token, each at most MaxLaunchIdBytes. An empty path asks only for the
// frame. The running program answers with one byte, 'Y', once it has taken
// the request whole; a request of more than 64 KiB, or of another version,
// is dropped unanswered.
//
// The runtime folder is used only while no one else can enter it (see
// privateRuntimeFolder) and both ends drop a peer of another user. Without
// such a folder there is no socket and no lock: each start is a program of
// its own.
//
// The listening side reads each request whole and hands it on from the
// event loop, never from inside the connection's own notifier, since what
// the request starts (a message box, a save question) runs event loops of
// its own. A connection that has not sent its request within a second is
// dropped, and only a few wait at once, the oldest going first, so idle
// connections cannot keep a real start out; a server that stops listening
// (the system refused it a descriptor, its socket was removed) listens
// again. Both ends are the platform's own Unix-domain socket
// (platform/local_socket.h), watched by socket notifiers of the event loop.
#pragma once

#include "integration/startup_notification.h"
#include "platform/local_socket.h"
#include "platform/runtime_folder.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <deque>
#include <memory>
#include <string>

class QSocketNotifier;

namespace quorvant {

// The most of a file's name as given, and of its path, a request carries.
inline constexpr qsizetype MaxHandedNameBytes = 4096;
inline constexpr qsizetype MaxHandedPathBytes = 16 * 1024;

// A parameter file handed over: its name as the user gave it and where it
// is, both as bytes; an empty path asks the running frame to come forward.
// With the launcher's ids of the start that handed it over.
struct HandedFile {
    QByteArray givenName;
    QByteArray path;
    LaunchIds launch;
};

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Start {
        First,      // this is the running program now; requests arrive as signals
        HandedOver, // the running program took the request: end with 0
        NoAnswer,   // a program runs but did not take the request
    };
    Start start(const HandedFile& request);

signals:
    // A later start's file, or (with an empty path) its wish to see the
    // frame; sent from the event loop, once the connection's handler has
    // returned.
    void requested(const quorvant::HandedFile& request);

private:
    struct Waiting; // a connection yet to send its whole request

    bool listen();
    void stopListening();
    void keepListening();
    void takeConnections();
    void take(FileDescriptor connection);
    void readRequest(Waiting* waiting);
    bool settle(Waiting& waiting);
    void drop(Waiting* waiting);
    void dropOverdue();

    std::string m_path;
    FileLock m_lock;
    LocalListener m_listener;
    QSocketNotifier* m_accepting = nullptr;
    std::deque<std::unique_ptr<Waiting>> m_waiting; // oldest first
    QTimer m_overdue;                               // when the oldest has had its time
    QTimer m_watch;
};

} // namespace quorvant
