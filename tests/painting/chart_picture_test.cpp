// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The balance chart written as SVG and PNG pictures, read back with Qt.
#include "painting/chart_picture.h"

#include "painting/painter_surface.h"
#include "platform/safe_write.h"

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
