// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The balance chart written as SVG and PNG pictures, read back with Qt.
#include "painting/chart_picture.h"

#include "painting/painter_surface.h"
#include "platform/safe_write.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace quorvant;

namespace {

QByteArray contentsOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(LoanRecord)
Q_DECLARE_METATYPE(ChartOptions)

class ChartPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void svg_and_png_have_the_size_asked_for()
    {
        const QSize size(640, 400);
        const QString svg = m_folder.filePath("chart.svg");
        const QString png = m_folder.filePath("chart.PNG");
        QVERIFY(writeChartPicture(svg.toStdString(), LoanRecord{}, size).ok());
        QVERIFY(writeChartPicture(png.toStdString(), LoanRecord{}, size).ok());

        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), size);
        QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), size));
        QVERIFY(contentsOf(svg).contains("Balance"));

        QImageReader reader(png);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), size);
    }

    void png_is_the_drawing_the_window_paints()
    {
        const QSize size(560, 360);
        LoanRecord loan;
        loan.Balloon = 120;
        const QString png = m_folder.filePath("window.png");
        QVERIFY(writeChartPicture(png.toStdString(), loan, size, {.additional = 100.00}).ok());

        auto chart = std::make_unique<BalanceChart>();
        QVERIFY(chart->compute(loan, {.additional = 100.00}).ok());
        QImage window(size, QImage::Format_RGB32);
        window.setDotsPerMeterX(3780);
        window.setDotsPerMeterY(3780);
        window.fill(Qt::white);
        {
            QPainter painter(&window);
            PainterSurface surface(painter);
            PaintBalanceChart(surface, *chart, size.width(), size.height());
        }
        const QImage written(png);
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32), window);
        // Not two empty pictures: the balance line is there, in its dark blue.
        int line = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                line += window.pixelColor(x, y) == QColor(0, 0, 160);
        QVERIFY2(line > 200, qPrintable(QString::number(line)));
    }

    // The longest loans' charts, as they were drawn before their drawing was
    // made to measure and stroke less: the PNG's every pixel beside the
    // picture kept in the test data, the SVG's text by its SHA-256. A
    // picture that differs is left in the working folder beside its name.
    void the_longest_charts_are_drawn_as_before_to_the_pixel_and_the_letter_data()
    {
        QTest::addColumn<LoanRecord>("loan");
        QTest::addColumn<ChartOptions>("options");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QByteArray>("svgDigest");
        LoanRecord longest;
        longest.NumPay = 24;
        longest.Years = 1300;
        LoanRecord ruleOf78 = longest;
        ruleOf78.Intsw = RuleOf78;
        // The balance rises and falls over 31,200 payments, the larger
        // payment's line ends early.
        QTest::newRow("Rule of 78, a what-if")
            << ruleOf78 << ChartOptions{.additional = 100.00} << QSize(560, 360)
            << "chart-31200-rule-of-78-what-if"
            << QByteArray("59f7c6aa32106879ccfd31cc0c864ea6b20588af717a8aa64bb0e0d2ae78b9ad");
        // Three lines across the chart: the balance, the plan's dots under
        // it and the larger payment's dashes, at a size of odd sides.
        ChartOptions plan{.additional = 0.05};
        plan.plan.events = {PlanEvent::lumpSum(3, 500.00), PlanEvent::rateChange(49, 9.0)};
        QTest::newRow("simple interest, a plan and a what-if")
            << longest << plan << QSize(801, 433) << "chart-31200-plan-what-if"
            << QByteArray("81402bc45dd2907924295249522b5b98db8783344b244db4549bb29286a0a500");
    }

    void the_longest_charts_are_drawn_as_before_to_the_pixel_and_the_letter()
    {
        QFETCH(LoanRecord, loan);
        QFETCH(ChartOptions, options);
        QFETCH(QSize, size);
        QFETCH(QString, golden);
        QFETCH(QByteArray, svgDigest);
        auto chart = std::make_unique<BalanceChart>();
        QVERIFY(chart->compute(loan, options).ok());
        QCOMPARE(chart->loan().PaymentCount, 31200);

        QByteArray png;
        QVERIFY(renderChartPicture(*chart, PictureFormat::Png, size, png).ok());
        const QImage expected(qEnvironmentVariable("QUORVANT_TEST_DATA") + u'/' + golden +
                              QStringLiteral(".png"));
        QVERIFY(!expected.isNull());
        const QImage drawn = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
        if (drawn != expected.convertToFormat(QImage::Format_RGB32))
            (void)drawn.save(golden + QStringLiteral(".drawn.png"));
        QCOMPARE(drawn, expected.convertToFormat(QImage::Format_RGB32));

        QByteArray svg;
        QVERIFY(renderChartPicture(*chart, PictureFormat::Svg, size, svg).ok());
        const QByteArray digest = QCryptographicHash::hash(svg, QCryptographicHash::Sha256).toHex();
        if (digest != svgDigest) {
            QFile drawnSvg(golden + QStringLiteral(".drawn.svg"));
            if (drawnSvg.open(QIODevice::WriteOnly))
                drawnSvg.write(svg);
        }
        QCOMPARE(digest, svgDigest);
    }

    void nothing_is_written_for_a_wrong_name_size_or_loan()
    {
        LoanRecord refused;
        refused.Years = 0;
        const QString kept = m_folder.filePath("kept.png");
        {
            QFile file(kept);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("before");
        }
        const Outcome noLoan = writeChartPicture(kept.toStdString(), refused, {560, 360});
        QVERIFY(!noLoan.ok());
        QVERIFY(QString::fromStdString(noLoan.reason()).contains("no payments"));
        QCOMPARE(contentsOf(kept), QByteArray("before"));

        for (const auto& [name, size] :
             {std::pair{QString("chart.jpg"), QSize(560, 360)}, std::pair{QString("chart"), QSize(560, 360)},
              std::pair{QString("tiny.png"), QSize(0, 360)},
              std::pair{QString("huge.svg"), QSize(560, 20000)}}) {
            const QString fileName = m_folder.filePath(name);
            QVERIFY2(!writeChartPicture(fileName.toStdString(), LoanRecord{}, size).ok(), qPrintable(name));
            QVERIFY2(!QFile::exists(fileName), qPrintable(name));
        }

        // The system's reason, as the guarded writer gives it.
        const std::string missing = m_folder.filePath("missing/chart.svg").toStdString();
        const Outcome unwritable = writeChartPicture(missing, LoanRecord{}, {560, 360});
        QVERIFY(!unwritable.ok());
        QCOMPARE(unwritable.reason(), writeFileReplacing(missing, "").reason());
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(ChartPicture)
#include "chart_picture_test.moc"
