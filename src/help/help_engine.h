// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The help engine: topics compiled into the program, addressed by context
// number, shown in one help window, brought forward and moved to the topic
// on each request, closed when the program ends. The frame owns one and
// answers every HelpRequest with it. The help window takes input while a
// modal dialog is up, so a dialog's topic can be read beside it.
//
// The topics are English (:/help/NAME.html); a language with topics of its
// own keeps them in a folder named after it (:/help/de/NAME.html). Once the
// program has chosen its language, every topic comes from that language's
// folder where the folder has it, else in English: the links of a topic
// stay in the language, whichever set the topic itself came from.
#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

#include "help/help_window.h"

class QWidget;

namespace quorvant {

class HelpEngine {
public:
    // The help window is placed relative to `owner` (the frame).
    explicit HelpEngine(QWidget* owner = nullptr);
    ~HelpEngine();
    HelpEngine(const HelpEngine&) = delete;
    HelpEngine& operator=(const HelpEngine&) = delete;

    // A topic by context number; HelpContext::Index and HelpOnHelp open the
    // index and how to use help. A number without a topic opens the index.
    void showContext(int context);
    void showIndex();
    void showHelpOnHelp();
    void quit(); // closes the help window; nothing is shown then

    // The language of the topics from now on ("de"); empty for English.
    static void setLanguage(const QString& code);

    static bool hasTopic(int context);
    // The topic in the language's folder (which shows the English topic
    // where the language has none of its own).
    static QUrl topicUrl(int context);
    // The resource a topic's address names: its own where that exists,
    // else the English topic of that name; other addresses as they are.
    static QUrl topicResource(const QUrl& url);
    // The folder of the topics' language ("de"): the language set where it
    // has topics of its own, in its country's or its own folder, as a
    // locale names it ("de_DE", "de_AT.UTF-8", "de-CH"); empty for English.
    static QString language();

    // The topic shown ("index", "helponhelp" or the number); empty when none.
    QString lastTopic() const { return m_lastTopic; }
    HelpWindow* window() const { return m_window; }

private:
    void show(const QUrl& url, const QString& name);
    // Keeps the help window in the family of the modal dialog that is up,
    // the one outside which every window is blocked; none when none is up.
    void followModalDialog();

    QPointer<QWidget> m_owner;
    QPointer<HelpWindow> m_window;
    QString m_lastTopic;
};

} // namespace quorvant
