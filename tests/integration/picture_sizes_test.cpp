// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// A picture's size is read from its own width and height, so that windows
// are laid out before any picture is drawn: for every picture compiled in,
// and for the faces drawn from it, that size is the one the SVG renderer
// gives it and the one it is drawn at.
#include "integration/pictures.h"

#include <QDir>
#include <QSvgRenderer>
#include <QTest>

using namespace quorvant;

class PictureSizesTest : public QObject {
    Q_OBJECT

private slots:
    void every_pictures_size_is_the_one_it_is_drawn_at()
    {
        const QStringList files = QDir(QStringLiteral(":/bitmaps")).entryList({QStringLiteral("*.svg")});
        QVERIFY(!files.isEmpty());
        for (const QString& file : files) {
            const QString name = file.chopped(4);
            const QSize drawn = QSvgRenderer(QStringLiteral(":/bitmaps/") + file).defaultSize();
            QVERIFY2(drawn.isValid(), qPrintable(name));
            for (const QString& face :
                 {name, name + QStringLiteral("-pressed"), name + QStringLiteral("-focused")}) {
                QCOMPARE(bitmapSize(face), drawn);
                QCOMPARE(bitmap(face).size(), drawn);
            }
        }
    }
};

QTEST_MAIN(PictureSizesTest)
#include "picture_sizes_test.moc"
