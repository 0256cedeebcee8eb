#include "framework/QtGraphics.h"

#include "Pixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

QImage whiteImage(int width, int height, double dotsPerInch = 96) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dotsPerInch / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dotsPerInch / 0.0254)));
    image.fill(Qt::white);
    return image;
}

// A white picture of that size with what draw puts on it through the adapter.
QImage drawn(int width, int height, const std::function<void(Graphics&)>& draw) {
    QImage image = whiteImage(width, height);
    QPainter painter(&image);
    QtGraphics g(painter, width, height);
    draw(g);
    painter.end();
    return image;
}

// The rows and columns that hold ink.
QRect inkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(image, x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestQtGraphics : public QObject {
    Q_OBJECT
private slots:
    void sizeIsTheSurfaces() {
        drawn(30, 20, [](Graphics& g) {
            QCOMPARE(g.Width(), 30.0);
            QCOMPARE(g.Height(), 20.0);
        });
    }

    void verticalLineFillsItsColumns_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("pen");
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<int>("lastColumn");
        QTest::newRow("pen 1 at 1") << 1.0 << 1.0 << 1 << 1;
        QTest::newRow("pen 1 at 37") << 37.0 << 1.0 << 37 << 37;
        QTest::newRow("pen 1 at the last column") << 79.0 << 1.0 << 79 << 79;
        QTest::newRow("pen 3 at 37") << 37.0 << 3.0 << 36 << 38;
        QTest::newRow("pen 5 at 37") << 37.0 << 5.0 << 35 << 39;
    }
    void verticalLineFillsItsColumns() {
        QFETCH(double, x);
        QFETCH(double, pen);
        QFETCH(int, firstColumn);
        QFETCH(int, lastColumn);
        const QImage image = drawn(80, 60, [&](Graphics& g) {
            g.SetDrawingColor(0x010101);
            g.SetPenSize(pen);
            g.DrawLine(x, 50, x, 20.4);
        });
        const QRect ink = inkBounds(image);
        QCOMPARE(ink.left(), firstColumn);
        QCOMPARE(ink.right(), lastColumn);
        // Every pixel of those columns between the ends is filled: no antialiased edge.
        for (int column = firstColumn; column <= lastColumn; ++column)
            for (int row = 21; row < 50; ++row) QVERIFY(dark(image, column, row));
        QVERIFY(std::abs(ink.top() - 20.4) <= 1 + pen / 2);
        QVERIFY(std::abs(ink.bottom() - 50) <= 1 + pen / 2);
    }

    void colourAppliesToRectanglesLinesAndText() {
        const QImage image = drawn(100, 60, [](Graphics& g) {
            g.SetDrawingColor(0x123456);
            g.FillRectangle(5, 5, 10, 10);
            g.DrawLine(30, 5, 30, 40);
            g.SetFontSize(30);
            g.DrawText("H", 50, 40);
        });
        const QColor colour(0x12, 0x34, 0x56);
        QCOMPARE(image.pixelColor(5, 5), colour);
        QCOMPARE(image.pixelColor(14, 14), colour);
        QCOMPARE(image.pixelColor(15, 15), QColor(Qt::white));
        QCOMPARE(image.pixelColor(30, 20), colour);
        // The darkest pixel of the letter is the drawing colour itself.
        int darkest = 255;
        QColor darkestColour;
        for (int y = 0; y < 60; ++y)
            for (int x = 45; x < 100; ++x)
                if (qGray(image.pixel(x, y)) < darkest) {
                    darkest = qGray(image.pixel(x, y));
                    darkestColour = image.pixelColor(x, y);
                }
        QCOMPARE(darkestColour, colour);
    }

    void textStandsOnItsBaseline() {
        const QImage image = drawn(200, 100, [](Graphics& g) {
            g.SetDrawingColor(0);
            g.SetFontSize(40);
            g.DrawText("HH", 30, 70);
        });
        const QRect ink = inkBounds(image);
        QVERIFY2(std::abs(ink.bottom() - 69) <= 1, qPrintable(QString::number(ink.bottom())));
        QVERIFY(std::abs(ink.left() - 30) <= 4);
        // A capital is roughly seven tenths of the font size.
        QVERIFY(ink.height() > 20 && ink.height() < 40);
    }

    // A text drawn at y = Ascent() starts at the top edge, its capitals just below it.
    void ascentPutsTextBelowTheTopEdge() {
        const QImage image = drawn(200, 100, [](Graphics& g) {
            g.SetDrawingColor(0);
            g.SetFontSize(40);
            g.DrawText("HH", 30, static_cast<QtGraphics&>(g).Ascent());
        });
        const QRect ink = inkBounds(image);
        QVERIFY2(ink.top() >= 0 && ink.top() < 12, qPrintable(QString::number(ink.top())));
        QVERIFY(ink.height() > 20 && ink.height() < 40);
    }

    // A font size counts the surface's own pixels, whatever the surface's resolution.
    void fontSizeIsInSurfacePixels_data() {
        QTest::addColumn<double>("dotsPerInch");
        QTest::newRow("screen") << 96.0;
        QTest::newRow("300 dpi page") << 300.0;
        QTest::newRow("600 dpi page") << 600.0;
    }
    void fontSizeIsInSurfacePixels() {
        QFETCH(double, dotsPerInch);
        QImage reference = whiteImage(400, 120);
        QImage image = whiteImage(400, 120, dotsPerInch);
        double referenceWidth = 0;
        double width = 0;
        for (auto [surface, measured] :
             {std::pair{&reference, &referenceWidth}, std::pair{&image, &width}}) {
            QPainter painter(surface);
            QtGraphics g(painter, 400, 120);
            g.SetDrawingColor(0);
            g.SetFontSize(41);
            QCOMPARE(g.FontSize(), 41.0f);
            *measured = g.TextWidth("ppm 12");
            g.DrawText("H", 10, 100);
        }
        QVERIFY(referenceWidth > 41);
        QCOMPARE(width, referenceWidth);
        QCOMPARE(inkBounds(image), inkBounds(reference));
    }

    void textWidthFollowsTheFontSize() {
        drawn(10, 10, [](Graphics& g) {
            g.SetFontSize(20);
            const double small = g.TextWidth("ppm ");
            QVERIFY(small > g.TextWidth("ppm"));
            g.SetFontSize(80);
            QVERIFY(std::abs(g.TextWidth("ppm ") / small - 4) < 0.3);
            QCOMPARE(g.TextWidth(""), 0.0);
        });
    }

    // Shapes whose coordinates are not numbers, or far beyond any surface, leave the
    // surface as it was.
    void unusableCoordinatesDrawNothing_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("huge") << -1e300;
    }
    void unusableCoordinatesDrawNothing() {
        QFETCH(double, value);
        const QImage image = drawn(40, 40, [&](Graphics& g) {
            g.SetDrawingColor(0);
            g.SetPenSize(value);
            g.SetFontSize(float(value));
            g.DrawLine(10, 10, 10, value);
            g.DrawLine(value, 10, 20, 10);
            g.FillRectangle(0, 0, value, 30);
            g.DrawText("ppm", value, 20);
        });
        QCOMPARE(inkBounds(image), QRect());
    }
};

QTEST_MAIN(TestQtGraphics)
#include "tst_qtgraphics.moc"
