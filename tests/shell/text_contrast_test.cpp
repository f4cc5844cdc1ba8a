// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// Every text reads under any theme: the frame with its status line, tool
// bar and menus, each dialog and each result window, opened through the
// frame, are painted under the default palette, a dark one (the "darker"
// scheme of a common Qt theme tool, with Fusion) and a high-contrast one,
// and each text they draw is read back from their pixels: it stands out
// from its background at 4.5:1 at least. A text in one of the theme's own
// pairs of colours (its selection) reads as well as the theme makes it,
// and the theme's greyed text of a disabled control is left out, as the
// accessibility guidelines leave it out; every other pair, chosen by the
// program or mixed from the program's colours and the theme's, must reach
// 4.5:1. A new window or dialog is one more row of the table below.
#include "dialogkit/control_ids.h"
#include "dialogkit/frame_link.h"
#include "model/payment_plan.h"
#include "model/session.h"
#include "printing/print_job.h"
#include "printing/print_job_test_support.h"
#include "shell/command_table.h"
#include "shell/frame_window.h"
#include "shell/tool_bar.h"
#include "shell/workspace.h"
#include "support/drawn_texts.h"
#include "support/window_test.h"
#include "windows_to_look_at.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string_view>

using namespace quorvant;
using quorvant::testing::Target;
using quorvant::testing::targets;

namespace {

constexpr double NeededContrast = 4.5;

enum class Theme { Default, Dark, HighContrast };

// A palette of 21 colours a group, in the order of QPalette::ColorRole.
using RoleColours = std::array<const char*, QPalette::NColorRoles>;

QPalette paletteOf(const RoleColours& active, const RoleColours& inactive, const RoleColours& disabled)
{
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        if (colourRole == QPalette::NoRole)
            continue;
        palette.setColor(QPalette::Active, colourRole, QColor(QLatin1String(active[role])));
        palette.setColor(QPalette::Inactive, colourRole, QColor(QLatin1String(inactive[role])));
        palette.setColor(QPalette::Disabled, colourRole, QColor(QLatin1String(disabled[role])));
    }
    return palette;
}

// WindowText, Button, Light, Midlight, Dark, Mid, Text, BrightText,
// ButtonText, Base, Window, Shadow, Highlight, HighlightedText, Link,
// LinkVisited, AlternateBase, (NoRole), ToolTipBase, ToolTipText,
// PlaceholderText.
constexpr RoleColours DarkActive = {"#ffffff", "#424245", "#979797",  "#5e5c5b", "#302f2e", "#4a4947",
                                    "#ffffff", "#ffffff", "#ffffff",  "#3d3d3d", "#222020", "#e7e4e0",
                                    "#12608a", "#f9f9f9", "#0986d3",  "#a70b06", "#5c5b5a", "#ffffff",
                                    "#3f3f36", "#ffffff", "#80ffffff"};
constexpr RoleColours DarkDisabled = {"#808080", "#424245", "#979797",  "#5e5c5b", "#302f2e", "#4a4947",
                                      "#808080", "#ffffff", "#808080",  "#3d3d3d", "#222020", "#e7e4e0",
                                      "#12608a", "#808080", "#0986d3",  "#a70b06", "#5c5b5a", "#ffffff",
                                      "#3f3f36", "#ffffff", "#80ffffff"};
// White on black, a cyan selection, greyed text in green.
constexpr RoleColours HighContrastActive = {"#ffffff", "#000000", "#ffffff", "#c0c0c0", "#808080", "#a0a0a0",
                                            "#ffffff", "#ffff00", "#ffffff", "#000000", "#000000", "#ffffff",
                                            "#1aebff", "#000000", "#ffff00", "#ff80ff", "#101010", "#000000",
                                            "#000000", "#ffff00", "#c0c0c0"};
constexpr RoleColours HighContrastDisabled = {
    "#3ff23f", "#000000", "#ffffff", "#c0c0c0", "#808080", "#a0a0a0", "#3ff23f",
    "#ffff00", "#3ff23f", "#000000", "#000000", "#ffffff", "#1aebff", "#000000",
    "#ffff00", "#ff80ff", "#101010", "#000000", "#000000", "#ffff00", "#3ff23f"};

QPalette paletteOf(Theme theme)
{
    switch (theme) {
    case Theme::Default:
        return QApplication::style()->standardPalette();
    case Theme::Dark:
        return paletteOf(DarkActive, DarkActive, DarkDisabled);
    case Theme::HighContrast:
        return paletteOf(HighContrastActive, HighContrastActive, HighContrastDisabled);
    }
    return {};
}

const char* nameOf(Theme theme)
{
    switch (theme) {
    case Theme::Default:
        return "default";
    case Theme::Dark:
        return "dark";
    case Theme::HighContrast:
        return "high contrast";
    }
    return "";
}

bool near(const QColor& one, const QColor& other, int off)
{
    return std::abs(one.red() - other.red()) <= off && std::abs(one.green() - other.green()) <= off &&
           std::abs(one.blue() - other.blue()) <= off;
}

// What a text of these colours must reach: less where they are one of the
// theme's own pairs, whose contrast is the theme's choice, and nothing for
// the theme's greyed text of a disabled control, which the guidelines
// leave out too.
double neededFor(const testing::DrawnText& text, const testing::TextContrast& seen, const QPalette& theme)
{
    if (text.drawnBy && !text.drawnBy->isEnabled())
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            if (near(seen.ink, theme.color(QPalette::Disabled, role), 48))
                return 1.0;
    static constexpr std::array<std::pair<QPalette::ColorRole, QPalette::ColorRole>, 5> Pairs = {{
        {QPalette::Window, QPalette::WindowText},
        {QPalette::Base, QPalette::Text},
        {QPalette::Button, QPalette::ButtonText},
        {QPalette::Highlight, QPalette::HighlightedText},
        {QPalette::ToolTipBase, QPalette::ToolTipText},
    }};
    double needed = NeededContrast;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto& [background, ink] : Pairs) {
            const QColor back = theme.color(group, background);
            const QColor front = theme.color(group, ink);
            if (near(seen.background, back, 24) && near(seen.ink, front, 48))
                // The pixels of the theme's pair, a little softened at the
                // glyphs' edges.
                needed = std::min(needed, 0.9 * testing::contrastRatio(back, front));
        }
    return needed;
}

// The texts of `window` that do not reach what they must, one line each.
QStringList unreadableTexts(QWidget* window, const QPalette& theme)
{
    QApplication::processEvents();
    const QImage picture = window->grab().toImage();
    const QList<testing::DrawnText> texts = testing::drawnTexts(window);
    if (texts.isEmpty())
        return {QStringLiteral("%1 draws no text").arg(testing::describeWidget(window))};
    QStringList unreadable;
    for (const testing::DrawnText& text : texts) {
        if (!testing::showsEnough(text))
            continue;
        const testing::TextContrast seen = testing::contrastOf(picture, text);
        if (seen.ratio < neededFor(text, seen, theme))
            unreadable << QStringLiteral("%1 \"%2\" at %3,%4: %5:1, %6 on %7")
                              .arg(testing::describeWidget(text.drawnBy), text.text)
                              .arg(text.place.x())
                              .arg(text.place.y())
                              .arg(seen.ratio, 0, 'f', 2)
                              .arg(seen.ink.name(), seen.background.name());
    }
    return unreadable;
}

} // namespace

class TextContrastTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void init()
    {
        env.init();
        testing::useLetterPaperWithoutSpooler();
        testing::installFakePrinters(env.printing().printers());
        testing::answerPdfFileName(env.printing().printers(),
                                   env.workFolder() + QStringLiteral("/printout.pdf"));
        // A plan with events, so that the plan's table shows rows.
        env.session().Plan = {{PlanEvent::lumpSum(3, 5000.00), PlanEvent::rateChange(49, 11.50)}};
    }
    void cleanup()
    {
        env.cleanup();
        testing::restoreSystemPaper();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void the_contrast_ratio_is_that_of_relative_luminances_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black and white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("a colour and itself") << QColor(192, 192, 192) << QColor(192, 192, 192) << 1.0;
        QTest::newRow("the lightest grey that reads on white")
            << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("pure red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.00;
        QTest::newRow("white on silver, either way") << QColor(192, 192, 192) << QColor(Qt::white) << 1.82;
    }
    void the_contrast_ratio_is_that_of_relative_luminances()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, other);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(testing::contrastRatio(one, other) - ratio) < 0.005,
                 qPrintable(QString::number(testing::contrastRatio(one, other))));
    }

    void the_contrast_of_a_label_is_read_from_its_pixels_data()
    {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("background");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("white on silver") << QColor(Qt::white) << QColor(192, 192, 192);
        QTest::newRow("pure red on white") << QColor(255, 0, 0) << QColor(Qt::white);
        QTest::newRow("white on dark grey") << QColor(Qt::white) << QColor(0x22, 0x20, 0x20);
    }
    void the_contrast_of_a_label_is_read_from_its_pixels()
    {
        QFETCH(QColor, ink);
        QFETCH(QColor, background);
        QLabel label(QStringLiteral("Open Existing Parameter File"));
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, ink);
        palette.setColor(QPalette::Window, background);
        label.setPalette(palette);
        label.setAutoFillBackground(true);
        label.resize(label.sizeHint() + QSize(8, 8));

        const QList<testing::DrawnText> texts = testing::drawnTexts(&label);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts[0].text, label.text());
        QCOMPARE(texts[0].drawnBy, &label);
        QVERIFY(testing::showsEnough(texts[0]));
        const testing::TextContrast seen = testing::contrastOf(label.grab().toImage(), texts[0]);
        QCOMPARE(seen.background, background);
        QCOMPARE(seen.ink, ink);
        QVERIFY(qAbs(seen.ratio - testing::contrastRatio(ink, background)) < 0.01);
    }

    void every_text_reads_at_four_and_a_half_to_one_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<int>("target");
        const std::vector<Target> all = targets();
        for (const Theme theme : {Theme::Default, Theme::Dark, Theme::HighContrast})
            for (std::size_t i = 0; i < all.size(); ++i)
                QTest::addRow("%s: %s", nameOf(theme),
                              QByteArray(all[i].name.data(), static_cast<qsizetype>(all[i].name.size()))
                                  .replace('&', "")
                                  .data())
                    << theme << static_cast<int>(i);
    }
    void every_text_reads_at_four_and_a_half_to_one()
    {
        QFETCH(Theme, theme);
        QFETCH(int, target);
        const QPalette palette = paletteOf(theme);
        QApplication::setPalette(palette);
        std::unique_ptr<FrameWindow> frame = env.makeFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));

        QStringList unreadable;
        bool seen = false;
        targets()[static_cast<std::size_t>(target)].open(*frame, [&](QWidget* window) {
            if (!window)
                return;
            seen = true;
            unreadable << unreadableTexts(window, palette);
        });
        QVERIFY2(seen, "nothing opened");
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TextContrastTest)
#include "text_contrast_test.moc"
