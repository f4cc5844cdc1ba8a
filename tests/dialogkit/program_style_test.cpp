// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The program's style: the frame is made and shown without Qt's image format
// plugins; the overflow arrows it draws are the text colour of the palette
// of the moment on a clear ground, at every size and pixel ratio, pointing
// to the hidden items; a frame too narrow for its titles offers the rest
// under the menu bar's overflow button; the menu bar builds on the style the
// user chose.
#include "dialogkit/program_style.h"
#include "shell/frame_window.h"
#include "support/window_test.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace quorvant;
using namespace quorvant::testing;

namespace {

// The image format plugins this process has loaded, as its memory map names them.
QStringList loadedImageFormatPlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(the memory map cannot be read)")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0 && !plugins.contains(QString::fromLocal8Bit(line.mid(at))))
            plugins << QString::fromLocal8Bit(line.mid(at));
    }
    return plugins;
}

// Of a picture: the pixels with ink (alpha above 0), each of which must be
// `colour` but for its alpha, and the rows (or columns) that the ink of its
// first and last column (or row) spans.
struct Ink {
    int pixels = 0;
    int strayPixels = 0; // ink of another colour
    int firstLineSpan = 0;
    int lastLineSpan = 0;
};

Ink inkOf(const QImage& picture, const QColor& colour, bool byColumns)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    const int lines = byColumns ? image.width() : image.height();
    const int across = byColumns ? image.height() : image.width();
    std::vector<int> lowest(lines, across), highest(lines, -1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            ++ink.pixels;
            // Antialiased edges carry the colour at a lower alpha, give or
            // take the rounding of premultiplied values at a low alpha.
            const int slack = pixel.alpha() >= 128 ? 2 : 255 / pixel.alpha() + 2;
            if (std::abs(pixel.red() - colour.red()) > slack ||
                std::abs(pixel.green() - colour.green()) > slack ||
                std::abs(pixel.blue() - colour.blue()) > slack)
                ++ink.strayPixels;
            const int line = byColumns ? x : y;
            const int at = byColumns ? y : x;
            lowest[line] = std::min(lowest[line], at);
            highest[line] = std::max(highest[line], at);
        }
    }
    int first = 0;
    while (first < lines && highest[first] < 0)
        ++first;
    int last = lines - 1;
    while (last >= 0 && highest[last] < 0)
        --last;
    if (first <= last) {
        ink.firstLineSpan = highest[first] - lowest[first] + 1;
        ink.lastLineSpan = highest[last] - lowest[last] + 1;
    }
    return ink;
}

} // namespace

class ProgramStyleTest : public QObject {
    Q_OBJECT

private slots:
    void init() { env.init(); }
    void cleanup()
    {
        env.cleanup();
        QApplication::setPalette(QPalette());
    }

    // First, while this process has read no picture file.
    void the_frame_is_made_and_shown_without_loading_an_image_format_plugin()
    {
        QVERIFY2(loadedImageFormatPlugins().isEmpty(), qPrintable(loadedImageFormatPlugins().join(' ')));
        auto frame = env.makeFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->resize(200, frame->height()); // the menu bar's overflow button shows
        QApplication::processEvents();
        (void)frame->grab();
        QVERIFY2(loadedImageFormatPlugins().isEmpty(), qPrintable(loadedImageFormatPlugins().join(' ')));
    }

    void the_overflow_arrows_are_the_text_colour_pointing_to_the_hidden_items_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("mode");
        const auto right = int(QStyle::SP_ToolBarHorizontalExtensionButton);
        const auto down = int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("menu bar's, 10x20")
            << right << int(Qt::RightArrow) << QSize(10, 20) << 1.0 << int(QIcon::Normal);
        QTest::newRow("menu bar's, 10x20 at 125%")
            << right << int(Qt::RightArrow) << QSize(10, 20) << 1.25 << int(QIcon::Normal);
        QTest::newRow("menu bar's, 16x16 at 200%")
            << right << int(Qt::RightArrow) << QSize(16, 16) << 2.0 << int(QIcon::Normal);
        QTest::newRow("menu bar's, 8x8")
            << right << int(Qt::RightArrow) << QSize(8, 8) << 1.0 << int(QIcon::Normal);
        QTest::newRow("menu bar's, disabled")
            << right << int(Qt::RightArrow) << QSize(12, 12) << 1.0 << int(QIcon::Disabled);
        QTest::newRow("menu bar's, right to left")
            << right << int(Qt::LeftArrow) << QSize(10, 20) << 1.0 << int(QIcon::Normal);
        QTest::newRow("tool bar's, 20x10")
            << down << int(Qt::DownArrow) << QSize(20, 10) << 1.0 << int(QIcon::Normal);
        QTest::newRow("tool bar's, 12x12 at 150%")
            << down << int(Qt::DownArrow) << QSize(12, 12) << 1.5 << int(QIcon::Normal);
    }
    void the_overflow_arrows_are_the_text_colour_pointing_to_the_hidden_items()
    {
        QFETCH(int, which);
        QFETCH(int, direction);
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        QFETCH(int, mode);
        // A palette of the moment, set after the arrow was made, is the one it paints in.
        QStyleOption option;
        option.direction = direction == Qt::LeftArrow ? Qt::RightToLeft : Qt::LeftToRight;
        const QIcon arrow = QApplication::style()->standardIcon(QStyle::StandardPixmap(which), &option);
        QVERIFY(!arrow.isNull());
        QPalette palette;
        palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(0x20, 0x60, 0xc0));
        palette.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(0x20, 0x60, 0xc0));
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xa0, 0x90, 0x30));
        QApplication::setPalette(palette);
        const QColor colour = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                            QPalette::ButtonText);

        const QPixmap pixmap = arrow.pixmap(size, ratio, QIcon::Mode(mode));
        QCOMPARE(pixmap.size(), (QSizeF(size) * ratio).toSize());
        const bool across = direction != Qt::DownArrow;
        const Ink ink = inkOf(pixmap.toImage(), colour, across);
        const QString seen = QStringLiteral("%1 inked, %2 stray, spans %3 and %4")
                                 .arg(ink.pixels)
                                 .arg(ink.strayPixels)
                                 .arg(ink.firstLineSpan)
                                 .arg(ink.lastLineSpan);
        const int side = std::min(pixmap.width(), pixmap.height());
        QVERIFY2(ink.pixels >= side, qPrintable(seen));
        QVERIFY2(ink.pixels < pixmap.width() * pixmap.height() / 2, qPrintable(seen));
        QVERIFY2(ink.strayPixels == 0, qPrintable(seen));
        // A chevron's open end spans its full height, its tip a pixel or two.
        const bool pointsForward = direction != Qt::LeftArrow;
        QVERIFY2(pointsForward ? ink.firstLineSpan > ink.lastLineSpan : ink.lastLineSpan > ink.firstLineSpan,
                 qPrintable(seen));
    }

    void a_frame_too_narrow_for_its_titles_offers_the_rest_under_the_overflow_button()
    {
        auto frame = env.makeFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->resize(220, frame->height());
        QMenuBar* bar = frame->menuBar();
        auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow);
        QTRY_VERIFY(overflow->isVisible());
        QVERIFY(overflow->menu());
        QStringList hidden;
        for (const QAction* title : overflow->menu()->actions())
            hidden << title->text();
        QVERIFY2(hidden.contains(QStringLiteral("&Help")), qPrintable(hidden.join(' ')));
        QVERIFY2(!hidden.contains(QStringLiteral("&File")), qPrintable(hidden.join(' ')));
        // The button shows the arrow in the text colour.
        const QColor text = overflow->palette().color(QPalette::ButtonText);
        const Ink ink = inkOf(overflow->icon().pixmap(overflow->iconSize()).toImage(), text, true);
        QVERIFY2(ink.pixels > 0 && ink.strayPixels == 0,
                 qPrintable(QStringLiteral("%1 inked, %2 stray").arg(ink.pixels).arg(ink.strayPixels)));
    }

    void the_menu_bar_builds_on_the_style_the_user_chose()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        useProgramStyle();
        QStyle* program = QApplication::style();
        useProgramStyle(); // once is enough
        QCOMPARE(QApplication::style(), program);
        std::unique_ptr<QStyle> copy(newApplicationBaseStyle());
        QVERIFY(copy);
        QCOMPARE(copy->name(), QStringLiteral("windows"));
        QVERIFY(copy.get() != qobject_cast<QProxyStyle*>(program)->baseStyle());
        {
            auto frame = env.makeFrame();
            const auto* barStyle = qobject_cast<const QProxyStyle*>(frame->menuBar()->style());
            QVERIFY(barStyle);
            QCOMPARE(barStyle->baseStyle()->name(), QStringLiteral("windows"));
        }
        env.cleanup();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        useProgramStyle();
        env.init();
    }

private:
    WindowTest env;
};

QTEST_MAIN(ProgramStyleTest)
#include "program_style_test.moc"
