#include "framework/Png.h"

#include "StrokingGraphics.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QtTest>

namespace {

// A 16-bit picture whose pixels take the values first, first + step, ... in turn.
QImage sixteenBitColours(int count, int first = 0, int step = 1) {
    QImage image(count, 3, QImage::Format_RGB16);
    for (int y = 0; y < image.height(); ++y) {
        auto* pixels = reinterpret_cast<quint16*>(image.scanLine(y));
        for (int x = 0; x < count; ++x) pixels[x] = quint16(first + x * step);
    }
    return image;
}

// Bars and smoothed text on white, as a saved plot has them.
QImage plotLike() {
    QImage image(640, 480, QImage::Format_RGB16);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtGraphics g(painter, 640, 480);
    g.SetDrawingColor(0x010101);
    g.SetPenSize(4);
    for (int x = 100; x < 200; ++x) g.DrawLine(x, 400, x, 400 - (x % 37) * 9.5);
    g.SetFontSize(30);
    g.DrawText("1 2 3 ppm 12.03.2024 14:07", 20, 450);
    return image;
}

QImage withDetails(QImage image) {
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(5906);
    image.setText("Title", "NMR");
    return image;
}

} // namespace

class TestPng : public QObject {
    Q_OBJECT
private slots:
    // What is written reads back as the very same pixels and details; pictures of up to
    // 256 colours in 16 bits as a palette PNG, others as a full-colour one.
    void readsBackAsItWasGiven_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QImage::Format>("written");
        QTest::newRow("a plot") << withDetails(plotLike()) << QImage::Format_Indexed8;
        QTest::newRow("one colour") << sixteenBitColours(1, 0xFFFF) << QImage::Format_Indexed8;
        QTest::newRow("256 colours") << sixteenBitColours(256, 7, 251) << QImage::Format_Indexed8;
        QTest::newRow("257 colours")
            << withDetails(sixteenBitColours(257, 7, 251)) << QImage::Format_RGB32;
        QTest::newRow("every 16-bit colour") << sixteenBitColours(65536) << QImage::Format_RGB32;
        QTest::newRow("32 bits") << QImage(plotLike().convertToFormat(QImage::Format_RGB32))
                                 << QImage::Format_RGB32;
    }
    void readsBackAsItWasGiven() {
        QFETCH(QImage, image);
        QFETCH(QImage::Format, written);
        QBuffer file;
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(framework::WritePng(image, file));
        QImage read;
        QVERIFY(read.loadFromData(file.data(), "PNG"));
        QCOMPARE(read.format(), written);
        const QString difference = firstDifference(read, image);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The pixels of the full-colour PNG that Qt itself writes of the picture.
        QBuffer plainFile;
        QVERIFY(plainFile.open(QIODevice::WriteOnly));
        QVERIFY(QImageWriter(&plainFile, "png").write(image));
        const QString fromPlain = firstDifference(read, QImage::fromData(plainFile.data(), "PNG"));
        QVERIFY2(fromPlain.isEmpty(), qPrintable(fromPlain));
        QCOMPARE(read.dotsPerMeterX(), image.dotsPerMeterX());
        QCOMPARE(read.dotsPerMeterY(), image.dotsPerMeterY());
        QCOMPARE(read.text("Title"), image.text("Title"));
    }

    void aDeviceThatTakesNothingIsReported_data() {
        QTest::addColumn<QImage>("image");
        QTest::newRow("palette") << plotLike();
        QTest::newRow("full colour") << sixteenBitColours(300);
    }
    void aDeviceThatTakesNothingIsReported() {
        QFETCH(QImage, image);
        QBuffer file;
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!framework::WritePng(image, file));
    }
};

QTEST_MAIN(TestPng)
#include "tst_png.moc"
