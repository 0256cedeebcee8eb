#include "framework/QtGraphics.h"

#include "Pixels.h"
#include "StartUpPlot.h"
#include "StrokingGraphics.h"
#include "framework/MessageDialog.h"
#include "plot/Module1.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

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

// A white picture with what draw puts on it through the adapter or, when stroked, with
// every line as the painter's own stroke; the painter shifted by shift.
QImage drawnBothWays(QImage::Format format, QSize size, QPoint shift, bool stroked,
                     const std::function<void(Graphics&)>& draw) {
    QImage image(size, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(shift);
    if (stroked) {
        StrokingGraphics g(painter, size.width(), size.height());
        draw(g);
    } else {
        QtGraphics g(painter, size.width(), size.height());
        draw(g);
    }
    return image;
}

struct Bar {
    double x, y1, y2;
};

// Vertical lines that try the edges of every rule by which a stroke covers pixels: tall
// and short ones, lines below a pixel down to almost nothing and of no length at all, ends
// on whole and half pixels and a hair or one step of a double beside them, bars near the
// top, and bars at and beyond the picture's edges. One every eight columns, so that even
// the widest pen leaves each bar to itself.
std::vector<Bar> testBars(std::mt19937_64& random, QSize size) {
    const auto uniform = [&](double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(random);
    };
    const double height = size.height();
    std::vector<Bar> bars;
    for (int x = 4; x < size.width(); x += 8) {
        const double y = uniform(0, height);
        const double whole = std::round(y);
        const double half = whole + 0.5;
        const double beside = std::uniform_int_distribution<int>(0, 1)(random) ? 1e-9 : -1e-9;
        switch (std::uniform_int_distribution<int>(0, 9)(random)) {
        case 0:
            bars.push_back({double(x), y, uniform(0, height)});
            break;
        case 1:
            bars.push_back({double(x), y, y + uniform(-2, 2)});
            break;
        case 2:
            bars.push_back({double(x), y, y + std::pow(10.0, uniform(-12, -1))});
            break;
        case 3:
            bars.push_back({double(x), y, y});
            break;
        case 4:
            bars.push_back({double(x), whole, std::round(uniform(0, height)) + 0.5});
            break;
        case 5:
            bars.push_back({double(x), whole + beside, half - beside});
            break;
        case 6: {
            // Half a pixel below a power of two, less one step: growing such an end by half
            // a pen crosses into coarser doubles, where the sum rounds to the boundary.
            const double power = std::ldexp(1.0, std::uniform_int_distribution<int>(5, 8)(random));
            const double end = power - 0.5 - std::uniform_int_distribution<int>(0, 1)(random);
            bars.push_back({double(x), uniform(20, end), std::nextafter(end, 0.0)});
            break;
        }
        case 7:
            bars.push_back({double(x), half + beside, half + beside});
            break;
        case 8:
            bars.push_back({double(x), uniform(0, 20), uniform(0, 20)});
            break;
        default:
            bars.push_back({double(x), y, height + uniform(-3, 3)});
            break;
        }
    }
    for (double x : {0.0, 1.0, 2.0, size.width() - 2.0, size.width() - 1.0, double(size.width()),
                     size.width() + 1.0})
        bars.push_back({x, uniform(0, height), height + uniform(-3, 3)});
    return bars;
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

    // The bars of a plot are filled as rectangles where that gives the pixels of their
    // stroke, and stroked otherwise: either way the picture is the stroke's, on every
    // surface format the program draws on, also when the painter is shifted.
    void barsCoverWhatTheirStrokesCover_data() {
        QTest::addColumn<int>("pen");
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QPoint>("shift");
        for (int pen = 1; pen <= 5; ++pen) {
            QTest::addRow("pen %d, 16 bits", pen) << pen << QImage::Format_RGB16 << QPoint();
            QTest::addRow("pen %d, 32 bits, shifted", pen)
                << pen << QImage::Format_RGB32 << QPoint(3, -7);
            QTest::addRow("pen %d, premultiplied alpha", pen)
                << pen << QImage::Format_ARGB32_Premultiplied << QPoint();
        }
    }
    void barsCoverWhatTheirStrokesCover() {
        QFETCH(int, pen);
        QFETCH(QImage::Format, format);
        QFETCH(QPoint, shift);
        std::mt19937_64 random(pen);
        const QSize size(400, 300);
        for (int picture = 0; picture < 20; ++picture) {
            const std::vector<Bar> bars = testBars(random, size);
            const auto draw = [&](Graphics& g) {
                g.SetDrawingColor(0x010101);
                g.SetPenSize(pen);
                for (const Bar& bar : bars) g.DrawLine(bar.x, bar.y1, bar.x, bar.y2);
            };
            const QString difference =
                firstDifference(drawnBothWays(format, size, shift, false, draw),
                                drawnBothWays(format, size, shift, true, draw));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    // Whole plots, as the screen, the saved picture and a page draw them.
    void plotsLookAsWithStrokes_data() {
        QTest::addColumn<char>("system");
        QTest::addColumn<int>("pf");
        QTest::addColumn<float>("s");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage::Format>("format");
        for (const char system : {'2', '3', '4'})
            for (const float s : {0.0f, 100.0f}) {
                for (int pf = 1; pf <= 5; ++pf)
                    QTest::addRow("%c spins, s %g, pf %d, 641 x 479", system, double(s), pf)
                        << system << pf << s << QSize(641, 479) << QImage::Format_RGB16;
                QTest::addRow("%c spins, s %g, screen 1920 x 1080", system, double(s))
                    << system << 1 << s << QSize(1920, 1080) << QImage::Format_RGB32;
                QTest::addRow("%c spins, s %g, picture 1600 x 1200", system, double(s))
                    << system << 4 << s << QSize(1600, 1200) << QImage::Format_RGB16;
                QTest::addRow("%c spins, s %g, picture 1200 x 800", system, double(s))
                    << system << 2 << s << QSize(1200, 800) << QImage::Format_RGB16;
            }
    }
    void plotsLookAsWithStrokes() {
        QFETCH(char, system);
        QFETCH(int, pf);
        QFETCH(float, s);
        QFETCH(QSize, size);
        QFETCH(QImage::Format, format);
        SetStartUpPlot(size.width(), size.height());
        Module1::s = s;
        Module1::pf = pf;
        system == '2' ? Module1::AB() : system == '3' ? Module1::ABB() : Module1::AAXX();
        // Lines beyond a small surface bring a warning; it is not the matter here.
        const auto quiet = MessageDialog::Handler.Replace([](const std::string&) {});
        const auto plot = [](Graphics& g) {
            if (Module1::pf == 1) Module1::clearwin(g);
            Module1::display(g);
        };
        const QImage filled = drawnBothWays(format, size, QPoint(), false, plot);
        const QImage stroked = drawnBothWays(format, size, QPoint(), true, plot);
        Module1::pf = 1;
        const QString difference = firstDifference(filled, stroked);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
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
        // Below the top by what the font keeps above its capitals, whichever font it is.
        QFont font;
        font.setPixelSize(40);
        const QFontMetricsF metrics(font);
        const double capitalsTop = metrics.ascent() - metrics.capHeight();
        QVERIFY2(ink.top() >= 0 && std::abs(ink.top() - capitalsTop) <= 2,
                 qPrintable(QString("%1, not %2").arg(ink.top()).arg(capitalsTop)));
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
