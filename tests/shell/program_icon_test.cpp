// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The frame's icon is the icon theme's icon named after the app id, as the
// package installs it, so the window looks like its launcher; where the theme
// has none, it is the house compiled into the program. It is set once the
// frame has been painted, so the first frame does not wait for the look-up.
#include "integration/pictures.h"
#include "shell/frame_window.h"
#include "support/window_test.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvant;

namespace {

constexpr int Size = 32;

QImage imageOf(const QIcon& icon)
{
    return icon.pixmap(QSize(Size, Size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// An icon theme named `name` under `root`; with `icon`, it holds an icon of
// that name, one colour all over.
void writeTheme(const QString& root, const QString& name, const QString& icon, QColor colour)
{
    const QString folder = root + u'/' + name;
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/32x32/apps")));
    QFile index(folder + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Test\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
    index.close();
    if (icon.isEmpty())
        return;
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(folder + QStringLiteral("/32x32/apps/") + icon + QStringLiteral(".png")));
}

} // namespace

class ProgramIconTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;
    QTemporaryDir themes;

private slots:
    void init() { env.init(); }
    void cleanup() { env.cleanup(); }

    void frame_shows_the_themes_icon_of_the_app_id_else_the_house_data()
    {
        QTest::addColumn<QString>("iconInTheme");
        QTest::addColumn<bool>("themed");
        QTest::newRow("the theme has the app id's icon") << QStringLiteral("org.quorvant.Quorvant") << true;
        QTest::newRow("the theme has only another program's icon") << QStringLiteral("quorvant") << false;
        QTest::newRow("the theme has no icon") << QString() << false;
    }
    void frame_shows_the_themes_icon_of_the_app_id_else_the_house()
    {
        QFETCH(QString, iconInTheme);
        QFETCH(bool, themed);
        const QColor themeColour(0x12, 0xab, 0x34);
        // A theme of its own for each row, as the loader keeps what it found.
        const QString theme =
            QStringLiteral("test-%1").arg(QTest::currentDataTag()).simplified().replace(u' ', u'-');
        writeTheme(themes.path(), theme, iconInTheme, themeColour);
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(theme);

        const std::unique_ptr<FrameWindow> frame = env.makeFrame();
        // The icon comes once the frame has been painted, not before.
        QVERIFY(frame->windowIcon().isNull());
        frame->show();
        QTRY_VERIFY(!frame->windowIcon().isNull());
        const QImage shown = imageOf(frame->windowIcon());
        QVERIFY(!shown.isNull());
        if (themed) {
            QCOMPARE(shown.pixelColor(Size / 2, Size / 2), themeColour);
            QCOMPARE(shown.pixelColor(0, 0), themeColour);
        } else {
            QCOMPARE(shown, imageOf(programIcon(QStringLiteral("loan"))));
            QVERIFY(shown.pixelColor(Size / 2, Size / 2) != themeColour);
        }
        QVERIFY2(env.failures().isEmpty(), qPrintable(env.failures()));
    }
};

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
