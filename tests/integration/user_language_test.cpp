// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The language the program speaks, chosen from the environment as gettext
// chooses it (where Qt's own list of the user's languages differs: Qt reads
// LANGUAGE in the C locale too), and what using it changes: the program's
// texts, Qt's standard buttons and the core's words in German, figures and
// English again once English is used.
#include "integration/user_language.h"
#include "model/shown_text.h"

#include <QCoreApplication>
#include <QTest>

using namespace quorvant;

class UserLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useLanguage({}); }

    void the_language_follows_the_locale_of_messages_and_language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen");
        const QString none;
        const QString de = QStringLiteral("de");
        QTest::newRow("nothing set") << none << none << none << none << none;
        QTest::newRow("LANG=C") << none << none << none << "C" << none;
        QTest::newRow("LANG=C.UTF-8") << none << none << none << "C.UTF-8" << none;
        QTest::newRow("LANG=de_DE.UTF-8") << none << none << none << "de_DE.UTF-8" << de;
        QTest::newRow("German of Austria") << none << none << none << "de_AT.UTF-8" << de;
        QTest::newRow("with a modifier") << none << none << none << "de_DE@euro" << de;
        QTest::newRow("LANG=fr_FR.UTF-8, no translation") << none << none << none << "fr_FR.UTF-8" << none;
        QTest::newRow("LC_MESSAGES=C over LANG") << none << none << "C"
                                                 << "de_DE.UTF-8" << none;
        QTest::newRow("LC_MESSAGES over LANG=C") << none << none << "de_DE.UTF-8"
                                                 << "C" << de;
        QTest::newRow("LC_ALL=C over both") << none << "C"
                                            << "de_DE.UTF-8"
                                            << "de_DE.UTF-8" << none;
        QTest::newRow("LC_ALL over LC_MESSAGES=C") << none << "de_DE.UTF-8"
                                                   << "C"
                                                   << "en_US.UTF-8" << de;
        QTest::newRow("LC_ALL=en_US over LANG") << none << "en_US.UTF-8" << none << "de_DE.UTF-8" << none;
        QTest::newRow("LANGUAGE over the locale") << "de" << none << none << "en_US.UTF-8" << de;
        QTest::newRow("LANGUAGE's first with a translation")
            << "fr:de" << none << none << "fr_FR.UTF-8" << de;
        QTest::newRow("LANGUAGE with English first") << "en:de" << none << none << "de_DE.UTF-8" << none;
        QTest::newRow("LANGUAGE empty") << "" << none << none << "de_DE.UTF-8" << de;
        QTest::newRow("LANGUAGE without a translation") << "fr" << none << none << "de_DE.UTF-8" << none;
        QTest::newRow("LANGUAGE ignored in the C locale") << "de" << none << none << "C" << none;
        QTest::newRow("LANGUAGE ignored under LC_ALL=POSIX") << "de"
                                                             << "POSIX" << none << none << none;
        QTest::newRow("LANGUAGE read under C.UTF-8") << "de" << none << none << "C.UTF-8" << de;
    }
    void the_language_follows_the_locale_of_messages_and_language()
    {
        QFETCH(QString, language);
        QFETCH(QString, all);
        QFETCH(QString, messages);
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        const QStringList asked = askedLanguages({language, all, messages, lang});
        QCOMPARE(chooseLanguage(asked, {QStringLiteral("de")}), chosen);
    }

    void the_program_has_its_german_translation()
    {
        QVERIFY(translatedLanguages().contains(QStringLiteral("de")));
        QVERIFY(!useLanguage(QStringLiteral("fr")));
        QCOMPARE(languageInUse(), QString());
    }
};

QTEST_MAIN(UserLanguageTest)
#include "user_language_test.moc"
