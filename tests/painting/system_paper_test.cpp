// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The system's default paper, which the PDF file printer and quorvant-cli
// print take: each source in its turn, with a stand-in `lpoptions` for the
// spooler, a locale compiled for the test (localedef) and libpaper's
// variables.
#include "painting/system_paper.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using namespace quorvant;

namespace {

// True only when every byte was accepted. The file is closed on return, so a script written here
// is complete before anything runs it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every variable that a test below changes must be listed here, since only these are saved at the
// start and put back after each test.
const char* const Variables[] = {"PATH", "LC_ALL", "LC_PAPER", "LANG", "LOCPATH", "PAPERSIZE", "PAPERCONF"};

} // namespace

class SystemPaperTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_folder;
    // A null value means that the variable was not set, which is kept apart from one set to an
    // empty text.
    QHash<QByteArray, QByteArray> m_saved;

    QString folder(const QString& name) const { return m_folder.filePath(name); }

private slots:
    void initTestCase()
    {
        for (const char* variable : Variables)
            m_saved.insert(variable, qgetenv(variable));
        // A US locale of the test's own, whatever the machine has installed.
        QDir().mkpath(folder(QStringLiteral("locales")));
        // execute waits for the command and returns its exit code, or a negative number when it
        // cannot be started, so a missing localedef ends in the same failure as a broken build.
        const bool built =
            QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), QStringLiteral("en_US"), QStringLiteral("-f"),
                               QStringLiteral("UTF-8"), folder(QStringLiteral("locales/en_US.UTF-8"))}) == 0;
        if (!built)
            QFAIL("localedef could not build en_US.UTF-8 (libc-bin and locales are needed)");
        QDir().mkpath(folder(QStringLiteral("bin")));
    }

    // Qt Test runs this after each data row as well as after each plain test, so no row inherits
    // the variables of the one before it.
    void cleanup()
    {
        for (auto saved = m_saved.cbegin(); saved != m_saved.cend(); ++saved)
            if (saved.value().isNull())
                qunsetenv(saved.key().constData());
            else
                qputenv(saved.key().constData(), saved.value());
    }

    void each_source_speaks_only_when_those_before_it_say_nothing_data()
    {
        // The columns stand in the order in which the sources are asked: print queue, locale,
        // PAPERSIZE, then the file named by PAPERCONF.
        QTest::addColumn<QByteArray>("spooler"); // what `lpoptions -l` prints; empty: it fails
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QByteArray>("papersize");
        QTest::addColumn<QByteArray>("paperconf"); // the file's text; empty: no file
        QTest::addColumn<QPageSize::PageSizeId>("expected");
        // The asterisk marks the queue's current choice. The PageRegion line names sizes too but
        // has no mark, so it must not decide.
        const QByteArray queueA4 = "PageRegion/Page Region: Letter A4\n"
                                   "PageSize/Media Size: Letter *A4 Legal\n";
        // The locale would give Letter and the variable Legal, so A4 can only have come from the
        // queue.
        QTest::newRow("the default queue's paper first")
            << queueA4 << QByteArray("en_US.UTF-8") << QByteArray("legal") << QByteArray() << QPageSize::A4;
        // The part after the dot names a variant of the same paper and is dropped: Legal.Fullbleed
        // is Legal.
        QTest::newRow("a queue's PPD name with a variant")
            << QByteArray("PageSize/Media Size: *Legal.Fullbleed Letter\n") << QByteArray("C") << QByteArray()
            << QByteArray() << QPageSize::Legal;
        // PAPERSIZE holds a4 so that passing over the locale would show in the result.
        QTest::newRow("the locale's paper when no queue says")
            << QByteArray() << QByteArray("en_US.UTF-8") << QByteArray("a4") << QByteArray()
            << QPageSize::Letter;
        // The queue answers here, but about colour only; that must count as silence and not end
        // the search.
        QTest::newRow("a queue with no page size marked says nothing")
            << QByteArray("ColorModel/Color Mode: *Gray RGB\n") << QByteArray("en_US.UTF-8") << QByteArray()
            << QByteArray() << QPageSize::Letter;
        // A5 is neither the queue's answer nor the last resort, so the variable must have been
        // read.
        QTest::newRow("the C locale says nothing; libpaper's variable")
            << QByteArray() << QByteArray("C.UTF-8") << QByteArray("a5") << QByteArray() << QPageSize::A5;
        // Comment lines, empty lines and the blanks before the name are skipped, which leaves a3.
        QTest::newRow("a locale not installed says nothing")
            << QByteArray() << QByteArray("xx_YY.UTF-8") << QByteArray() << QByteArray("# paper\n\n  a3\n")
            << QPageSize::A3;
        QTest::newRow("libpaper's file") << QByteArray() << QByteArray("POSIX") << QByteArray()
                                         << QByteArray("legal\n") << QPageSize::Legal;
        // A file with nothing but a comment names no paper, so the built-in last resort applies.
        QTest::newRow("Letter when nothing says") << QByteArray() << QByteArray("C") << QByteArray()
                                                  << QByteArray("# nothing\n") << QPageSize::Letter;
    }

    void each_source_speaks_only_when_those_before_it_say_nothing()
    {
        QFETCH(QByteArray, spooler);
        QFETCH(QByteArray, lang);
        QFETCH(QByteArray, papersize);
        QFETCH(QByteArray, paperconf);
        QFETCH(QPageSize::PageSizeId, expected);

        const QString lpoptions = folder(QStringLiteral("bin/lpoptions"));
        // The quoted EOF keeps the shell from expanding anything in the text. Each spooler text
        // must end with a line break, or the closing EOF would not stand on a line of its own.
        const QByteArray script = spooler.isEmpty()
                                      ? QByteArray("#!/bin/sh\necho 'lpoptions: No printers.' >&2\nexit 1\n")
                                      : "#!/bin/sh\ncat << 'EOF'\n" + spooler + "EOF\n";
        QVERIFY(writeFile(lpoptions, script));
        // Without the execute bit the search through PATH would pass over the script and could
        // find a real lpoptions.
        QVERIFY(QFile::setPermissions(lpoptions, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The test's folder comes first so that its lpoptions wins. The system folders stay in the
        // path because the script calls cat.
        qputenv("PATH", QFile::encodeName(folder(QStringLiteral("bin"))) + ":/usr/bin:/bin");
        // LC_ALL and LC_PAPER outrank LANG, so a value left from the machine would hide the row's
        // locale.
        qunsetenv("LC_ALL");
        qunsetenv("LC_PAPER");
        qputenv("LANG", lang);
        // glibc looks for compiled locales in LOCPATH, which is how it finds the one built in
        // initTestCase.
        qputenv("LOCPATH", QFile::encodeName(folder(QStringLiteral("locales"))));
        if (papersize.isEmpty())
            qunsetenv("PAPERSIZE");
        else
            qputenv("PAPERSIZE", papersize);
        const QString conf = folder(QStringLiteral("papersize"));
        // The folder is shared by all rows, so the file of an earlier row would otherwise still be
        // read.
        QFile::remove(conf);
        if (!paperconf.isEmpty())
            QVERIFY(writeFile(conf, paperconf));
        // Set even in rows without a file; it then names a path where nothing exists.
        qputenv("PAPERCONF", QFile::encodeName(conf));

        QCOMPARE(systemDefaultPaper().id(), expected);
        // The page setup for PDF files must start from the same paper as the plain query.
        QCOMPARE(systemPdfPageSetup().layout.pageSize().id(), expected);
    }

    // PAPERCONF comes from the environment; a FIFO there must not stall
    // the print job that asks for the paper.
    void a_paper_file_that_is_not_a_regular_file_says_nothing()
    {
        const QString fifo = folder(QStringLiteral("papersize-fifo"));
        // Opening a FIFO for reading normally blocks until a writer comes, and none ever does
        // here. A reader that simply opened it would hang the test.
        QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        // With no such folder no lpoptions can be found, so the queue says nothing.
        qputenv("PATH", "/nonexistent");
        qputenv("LANG", "C");
        qunsetenv("LC_ALL");
        qunsetenv("LC_PAPER");
        qunsetenv("PAPERSIZE");
        qputenv("PAPERCONF", QFile::encodeName(fifo));
        // Every source is silent, which leaves Letter.
        QCOMPARE(systemDefaultPaper().id(), QPageSize::Letter);
    }

    void lc_paper_and_lc_all_stand_before_lang_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("LC_PAPER") << QByteArray("LC_PAPER");
        QTest::newRow("LC_ALL") << QByteArray("LC_ALL");
    }

    void lc_paper_and_lc_all_stand_before_lang()
    {
        QFETCH(QByteArray, variable);
        qputenv("PATH", "/nonexistent");
        qputenv("LOCPATH", QFile::encodeName(folder(QStringLiteral("locales"))));
        qputenv("LANG", "C");
        qunsetenv("LC_ALL");
        qunsetenv("LC_PAPER");
        // Only one of the two is set per row, after both were cleared, so each is shown to outrank
        // LANG=C by itself.
        qputenv(variable.constData(), "en_US.UTF-8");
        // Letter is also the last resort, but a4 here would be taken before it. Letter can
        // therefore only have come from the locale.
        qputenv("PAPERSIZE", "a4");
        QCOMPARE(systemDefaultPaper().id(), QPageSize::Letter);
    }
};

QTEST_MAIN(SystemPaperTest)
#include "system_paper_test.moc"
