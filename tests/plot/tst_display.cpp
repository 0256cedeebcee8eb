/*
 * Checks how Module1 draws the spectrum, using a graphics recorder. Each test sets Module1's
 * global line table (x, y, N) and its scale values (MHZ, SPECWIDTH, canvaswidth, canvasheight, pf,
 * s). It then calls display through drawn() and inspects the recorded lines, bar tops and texts.
 * init runs before every test and restores the 800 x 600 start-up plot and an empty table, so
 * values one test changes do not leak into the next. For as long as the test object lives, the
 * message handler is replaced so that warnings land in messages instead of on screen. Where the
 * order of float rounding decides a pixel, values are compared as 17-digit strings.
 */
#include "RecordingGraphics.h"
#include "Replacing.h"
#include "StartUpPlot.h"
#include "framework/MessageDialog.h"
#include "plot/Module1.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The exact text display reports when a line with positive intensity falls off the surface.
const std::string warning = "Not all peaks fit on the screen. INCREASE WIDTH!";
// Used as an intensity to show that such a line is neither drawn nor warned about.
const float notANumber = std::numeric_limits<float>::quiet_NaN();

// Puts lines (position in Hz, intensity) into the table and clears the entries above.
void setLines(const std::vector<std::pair<float, float>>& lines) {
    // The table counts from 1. Zeroing all of it first clears what an earlier test or system left
    // above the new lines, and entry 0 stays 0.
    Module1::x.fill(0);
    Module1::y.fill(0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Module1::x[i + 1] = lines[i].first;
        Module1::y[i + 1] = lines[i].second;
    }
    // display reads only entries 1 to N; entriesAboveNAreNotRead relies on this.
    Module1::N = std::int64_t(lines.size());
}

// With MHZ 1 and SPECWIDTH equal to the width, a line at h Hz lies h + 120 * pf pixels
// left of the right edge.
void pixelScale() {
    // Example: with pf 1 and canvaswidth 800, a line at 180 Hz lies 300 pixels from the right edge
    // and lands in column 500.
    Module1::MHZ = 1;
    Module1::SPECWIDTH = float(Module1::canvaswidth);
}

// QCOMPARE on doubles is fuzzy; these compare to the last bit.
QString exact(double value) {
    // Seventeen significant digits tell any two finite doubles apart, so equal strings mean equal
    // values.
    return QString::number(value, 'g', 17);
}

// Uses a recorder of the current canvas size and returns it by value, so each test reads its own
// record.
RecordingGraphics drawn() {
    RecordingGraphics g(double(Module1::canvaswidth), double(Module1::canvasheight));
    Module1::display(g);
    return g;
}

} // namespace

class TestDisplay : public QObject {
    Q_OBJECT
    std::vector<std::string> messages;
    // Every warning display raises during any test is appended to messages; init empties the list.
    Replacing<void(const std::string&)> shown{
        MessageDialog::Handler, [this](const std::string& text) { messages.push_back(text); }};

private slots:
    void init() {
        SetStartUpPlot(800, 600);
        // N becomes 0 here, so only tests that call a system or setLines have lines to draw;
        // nothingToScaleAgainst relies on this.
        setLines({});
        messages.clear();
    }

    // The font is one twenty-fifth of the smaller side, brought to a whole size: 600 / 25 = 24, 64
    // / 25 = 2.56 gives 3, and 1090 / 25 = 43.6 gives 44.
    void clearwinPreparesTheScreen_data() {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<float>("font");
        QTest::newRow("start size") << qint64(800) << qint64(600) << 24.0f;
        QTest::newRow("smallest window") << qint64(64) << qint64(64) << 3.0f; // 2.56
        QTest::newRow("tall") << qint64(1090) << qint64(2000) << 44.0f;       // 43.6
    }
    void clearwinPreparesTheScreen() {
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(float, font);
        Module1::canvaswidth = width;
        Module1::canvasheight = height;
        RecordingGraphics g{double(width), double(height)};
        Module1::clearwin(g);
        // clearwin draws one white rectangle over the whole canvas and leaves the near-black
        // colour 0x010101 and the font in force.
        QCOMPARE(g.rectangles.size(), std::size_t(1));
        const auto& fill = g.rectangles.front();
        QCOMPARE(fill.color, 0xFFFFFFu);
        QCOMPARE(fill.x, 0.0);
        QCOMPARE(fill.y, 0.0);
        QCOMPARE(fill.width, double(width));
        QCOMPARE(fill.height, double(height));
        QCOMPARE(g.color, 0x010101u);
        QCOMPARE(g.fontSize, font);
    }

    void startupSpectrum() {
        Module1::AB();
        const RecordingGraphics g = drawn();
        QVERIFY(messages.empty());
        QCOMPARE(g.penSize, 1.0);
        // One vertical line per column from 1 to 800. Each starts at the baseline, 555 = 0.925 *
        // 600.
        QCOMPARE(g.lines.size(), std::size_t(800));
        for (std::size_t k = 0; k < g.lines.size(); ++k) {
            QCOMPARE(g.lines[k].x1, double(k + 1));
            QCOMPARE(g.lines[k].x2, double(k + 1));
            QCOMPARE(g.lines[k].y1, 555.0);
        }
        const auto bars = g.bars();
        // The doublet near 180 Hz lands in columns 373 and 385, the one at ±3.5 Hz in 674 and 685.
        // Each column is cut to a whole pixel: 800 - 125.83 gives 674.
        QCOMPARE(bars.size(), std::size_t(4));
        QVERIFY(bars.count(373) && bars.count(385) && bars.count(674) && bars.count(685));
        // The tallest lines rise 90 % of the way from the baseline to the top: 555 - 0.9 * 555 =
        // 55.5.
        QVERIFY(std::fabs(bars.at(385) - 55.5) < 1e-3);
        QVERIFY(std::fabs(bars.at(674) - 55.5) < 1e-3);
        QVERIFY(std::fabs(bars.at(373) - 92.87) < 5e-3);
        QVERIFY(std::fabs(bars.at(685) - 92.87) < 5e-3);

        QCOMPARE(g.texts.size(), std::size_t(9));
        QCOMPARE(g.texts[0].text, std::string("ppm"));
        QCOMPARE(g.texts[0].x, 800.0 - 40.0); // "ppm " is four characters wide
        for (int n = 1; n <= 8; ++n) {
            const auto& number = g.texts[std::size_t(n)];
            QCOMPARE(number.text, std::to_string(n));
            // Number 1 stands at the 0 Hz position, 800 - 1 - 120 = 679. Each later number stands
            // one ppm further left, which is 100 pixels here.
            QCOMPARE(number.x, 679.0 - 100.0 * (n - 1));
        }
        // Texts stand at 98 % of the height: 0.98 * 600 = 588.
        for (const auto& text : g.texts) QCOMPARE(text.y, 588.0);
    }

    // Bar tops to the last bit: the product with the baseline is rounded to float, the
    // division and the 0.9 are not. Reference values from an independent computation.
    void barTopsToTheBit_data() {
        QTest::addColumn<qint64>("height");
        QTest::addColumn<double>("baseline");
        QTest::addColumn<double>("tall");
        QTest::addColumn<double>("lower");
        // For 600 the float product of height and 0.925 is exactly 555. For 601 it is the float
        // nearest 555.925, and the baseline keeps it unrounded to a pixel.
        QTest::newRow("600") << qint64(600) << 555.0 << 55.499998657423134 << 92.86850747339082;
        QTest::newRow("601") << qint64(601) << 555.9249877929688 << 55.59249296963526
                             << 93.02329074141664;
    }
    void barTopsToTheBit() {
        QFETCH(qint64, height);
        QFETCH(double, baseline);
        QFETCH(double, tall);
        QFETCH(double, lower);
        Module1::canvasheight = height;
        Module1::AB();
        const RecordingGraphics g = drawn();
        QCOMPARE(exact(g.lines.front().y1), exact(baseline));
        const auto bars = g.bars();
        // Each doublet has two equal intensities, so both tall columns share one top, and so do
        // both short ones.
        for (double column : {385, 674}) QCOMPARE(exact(bars.at(column)), exact(tall));
        for (double column : {373, 685}) QCOMPARE(exact(bars.at(column)), exact(lower));
    }

    // Gaussians summed in float, line by line and column by column: columns where a
    // double sum or another loop order would end a bit or more away.
    void gaussianSumsToTheBit() {
        // Default parameters give 20 lines. With pf 3, 0 Hz lies 360 pixels left of the right
        // edge.
        Module1::AAXX();
        Module1::s = 7.3f;
        Module1::pf = 3;
        Module1::canvaswidth = 1000;
        Module1::canvasheight = 700;
        const auto bars = drawn().bars();
        QCOMPARE(exact(bars.at(239)), exact(557.2165010476947));
        QCOMPARE(exact(bars.at(240)), exact(498.30740913767136));
        QCOMPARE(exact(bars.at(245)), exact(180.254331904931));
        QCOMPARE(exact(bars.at(264)), exact(64.75000842972713)); // the tallest
    }

    // Where a line falls: x / MHZ * canvaswidth / SPECWIDTH + 120 * pf in that order,
    // rounded to float once. Any other order gives 459.0 and column 541 here.
    void positionInTheWrittenOrder() {
        Module1::MHZ = 400;
        Module1::SPECWIDTH = 12;
        Module1::canvaswidth = 1000;
        setLines({{0x1.96cccep+10f, 1}});
        const auto bars = drawn().bars();
        QCOMPARE(bars.size(), std::size_t(1));
        QVERIFY(bars.count(540));
    }

    void mergeRules_data() {
        // Positions are in pixels from the right edge. mergeRules subtracts 120 to turn them into
        // Hz under pixelScale.
        QTest::addColumn<std::vector<float>>("positions");
        QTest::addColumn<std::vector<int>>("columns");
        QTest::newRow("a pixel apart is apart")
            << std::vector<float>{300, 301} << std::vector<int>{500, 499};
        // 0.5 lies less than a pixel inside the edge, and its line is drawn in column 800.
        QTest::newRow("near the right edge moves onto it")
            << std::vector<float>{0.5f} << std::vector<int>{800};
        // Position 900 is beyond the 800-pixel surface and is dropped without becoming the kept
        // position, so 300.5 still merges into 300.
        QTest::newRow("an off-surface line keeps no position")
            << std::vector<float>{300, 900, 300.5f} << std::vector<int>{500};
        // The first line in the table, 300.8, is kept: 300 lies 0.8 from it and 301.5 lies 0.7, so
        // all three go to 800 - 300.8 = 499.2, cut to 499.
        QTest::newRow("table order, not sorted")
            << std::vector<float>{300.8f, 300, 301.5f} << std::vector<int>{499};
    }
    void mergeRules() {
        QFETCH(std::vector<float>, positions);
        QFETCH(std::vector<int>, columns);
        pixelScale();
        std::vector<std::pair<float, float>> lines;
        for (float p : positions) lines.push_back({p - 120, 1});
        setLines(lines);
        const auto bars = drawn().bars();
        std::vector<int> found;
        for (const auto& bar : bars) found.push_back(int(bar.first));
        // bars is ordered by column, so the expected columns are sorted to match.
        std::sort(columns.begin(), columns.end());
        QCOMPARE(found, columns);
    }

    void mergesAgainstTheKeptPosition() {
        pixelScale();
        // Positions 300.0, 300.6 and 301.2: the second is within a pixel of the kept 300.0
        // and moves there; the third is 1.2 from it and keeps its own column although it
        // is only 0.6 from the second.
        setLines({{180.0f, 1}, {180.6f, 1}, {181.2f, 1}});
        const auto bars = drawn().bars();
        QCOMPARE(bars.size(), std::size_t(2));
        QVERIFY(bars.count(500));     // 800 - 300
        QVERIFY(bars.count(498));     // 800 - 301.2, truncated
        // The merged column holds intensity 2 and is the tallest; the lone third line has half of
        // it and a lower top, meaning a larger y.
        QCOMPARE(bars.at(500), 55.5); // two lines summed: the tallest
        QVERIFY(bars.at(498) > bars.at(500));
    }

    void linesInOneColumnAddUp_data() {
        QTest::addColumn<float>("width");
        QTest::newRow("sticks") << 0.0f;
        QTest::newRow("gaussians") << 30.0f;
    }
    void linesInOneColumnAddUp() {
        QFETCH(float, width);
        Module1::s = width;
        pixelScale();
        // The first two share column 580 (the second merged into the first), the third
        // stands alone in column 380 with half their sum.
        setLines({{100.0f, 1}, {100.4f, 3}, {300.0f, 2}});
        const auto bars = drawn().bars();
        QCOMPARE(bars.at(580), 55.5);
        // A top is baseline - intensity * baseline / largest * 0.9, with the product in float: 555
        // - 1110 / 4 * 0.9 = 305.25.
        QCOMPARE(bars.at(380), 555.0 - double(2.0f * 555.0f) / 4 * 0.9);
        if (width > 0)
            QVERIFY(std::fabs(bars.at(579) - (555 - 499.5 * std::exp(-1.0 / 30))) < 1e-3);
    }

    void gaussianShape() {
        Module1::s = 50;
        pixelScale();
        setLines({{280.0f, 1}}); // column 400
        const auto bars = drawn().bars();
        const double baseline = 555;
        auto sum = [&](int column) { return (baseline - bars.at(column)) / (0.9 * baseline); };
        // Each Gaussian reaches 20 columns to either side, 380 to 420, which makes 41 bars; at the
        // ends it is still exp(-400/50) = exp(-8).
        QCOMPARE(bars.size(), std::size_t(41));
        QVERIFY(std::fabs(sum(400) - 1) < 1e-6);
        QVERIFY(std::fabs(sum(399) - std::exp(-1.0 / 50)) < 1e-6);
        QVERIFY(std::fabs(sum(402) - std::exp(-4.0 / 50)) < 1e-6);
        QVERIFY(std::fabs(sum(420) - std::exp(-8.0)) < 1e-6);
        QVERIFY(std::fabs(sum(380) - std::exp(-8.0)) < 1e-6);
        QVERIFY(!bars.count(421) && !bars.count(379));
    }

    void gaussiansStopAtTheEdges_data() {
        QTest::addColumn<float>("hz");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Position 795 puts the line in column 5. Its reach, 5 - 20 = -15, is cut at column 1, and
        // it ends at 25.
        QTest::newRow("left edge") << 675.0f << 1 << 25;      // column 5
        // Position 3 puts the line in column 797. Its reach ends at the edge, 800 rather than 817.
        QTest::newRow("right edge") << -117.0f << 777 << 800; // column 797
    }
    void gaussiansStopAtTheEdges() {
        QFETCH(float, hz);
        QFETCH(int, first);
        QFETCH(int, last);
        Module1::s = 50;
        pixelScale();
        setLines({{hz, 1}});
        const auto bars = drawn().bars();
        QCOMPARE(int(bars.begin()->first), first);
        QCOMPARE(int(bars.rbegin()->first), last);
        QCOMPARE(int(bars.size()), last - first + 1);
    }

    void offSurfaceWarning_data() {
        QTest::addColumn<float>("intensity");
        QTest::addColumn<bool>("warns");
        // A line warns only when its intensity exceeds 0.1 as a real number; the nearest float to
        // 0.1 lies just above that value.
        QTest::newRow("the float nearest 0.1 is above it") << 0.1f << true;
        QTest::newRow("the float below it") << std::nextafter(0.1f, 0.0f) << false;
        QTest::newRow("one") << 1.0f << true;
        QTest::newRow("zero") << 0.0f << false;
        QTest::newRow("negative") << -5.0f << false;
        QTest::newRow("not a number") << notANumber << false;
    }
    void offSurfaceWarning() {
        QFETCH(float, intensity);
        QFETCH(bool, warns);
        pixelScale();
        // The first two lines lie at positions 1120 and -380, both off the surface; only the third
        // can be drawn.
        setLines({{1000.0f, intensity}, {-500.0f, intensity}, {100.0f, 1}});
        const RecordingGraphics g = drawn();
        // Two lines lie off the surface, yet a single message appears per drawing.
        QCOMPARE(messages.size(), std::size_t(warns ? 1 : 0));
        if (warns) QCOMPARE(messages.front(), warning);
        QCOMPARE(g.bars().size(), std::size_t(1));
    }

    void surfaceEdges_data() {
        QTest::addColumn<float>("hz");
        QTest::addColumn<bool>("warns");
        // Position 0 counts as off the surface, and so does position 800, equal to canvaswidth.
        QTest::newRow("position 0 is off") << -120.0f << true;
        QTest::newRow("position canvaswidth is off") << 680.0f << true;
        // Position 799.5 is cut to column 0, which is never drawn and raises no warning.
        QTest::newRow("last pixel falls in column 0, unseen") << 679.5f << false;
    }
    void surfaceEdges() {
        QFETCH(float, hz);
        QFETCH(bool, warns);
        pixelScale();
        setLines({{hz, 1}});
        const RecordingGraphics g = drawn();
        QCOMPARE(messages.size(), std::size_t(warns ? 1 : 0));
        QVERIFY(g.bars().empty());
    }

    void unplacedIntensities() {
        pixelScale();
        setLines({{100.0f, 0}, {200.0f, -1}, {300.0f, notANumber}, {400.0f, 1}});
        const auto bars = drawn().bars();
        QCOMPARE(bars.size(), std::size_t(1));
        // 400 Hz lies at position 520. Lines with zero, negative or NaN intensity give no bar and
        // no warning.
        QVERIFY(bars.count(800 - 520));
        QVERIFY(messages.empty());
    }

    void mirroredScales_data() {
        QTest::addColumn<qint64>("mhz");
        QTest::addColumn<float>("width");
        QTest::addColumn<int>("numbers");
        QTest::newRow("negative SPECWIDTH draws no numbers") << qint64(60) << -8.0f << 0;
        QTest::newRow("negative MHZ draws them as usual") << qint64(-60) << 8.0f << 8;
    }
    void mirroredScales() {
        QFETCH(qint64, mhz);
        QFETCH(float, width);
        QFETCH(int, numbers);
        Module1::AB();
        Module1::MHZ = mhz;
        Module1::SPECWIDTH = width;
        const RecordingGraphics g = drawn();
        QCOMPARE(int(g.texts.size()), 1 + numbers);
        // The B doublet mirrors about the 0 Hz column 680: the taller line at +3.5 Hz now
        // stands right of it; the A doublet lands beyond the right edge.
        const auto bars = g.bars();
        QCOMPARE(bars.size(), std::size_t(2));
        QVERIFY(std::fabs(bars.at(685) - 55.5) < 1e-3);
        QVERIFY(std::fabs(bars.at(674) - 92.87) < 5e-3);
        // The A doublet beyond the edge warns once.
        QCOMPARE(messages.size(), std::size_t(1));
    }

    void nothingToScaleAgainst_data() {
        QTest::addColumn<qint64>("mhz");
        QTest::addColumn<float>("width");
        QTest::addColumn<int>("numbers");
        QTest::newRow("no line table yet") << qint64(60) << 8.0f << 8;
        QTest::newRow("MHZ 0") << qint64(0) << 8.0f << 8;
        QTest::newRow("SPECWIDTH 0") << qint64(60) << 0.0f << 1;
    }
    void nothingToScaleAgainst() {
        QFETCH(qint64, mhz);
        QFETCH(float, width);
        QFETCH(int, numbers);
        Module1::MHZ = mhz;
        Module1::SPECWIDTH = width;
        // The first row skips AB, so N stays 0 from init.
        if (QByteArray(QTest::currentDataTag()) != "no line table yet") Module1::AB();
        const RecordingGraphics g = drawn();
        QVERIFY(g.lines.empty());
        QCOMPARE(int(g.texts.size()), 1 + numbers);
        // A table that cannot be scaled draws no lines at all, but still warns once when it holds
        // entries.
        QCOMPARE(messages.size(), std::size_t(Module1::N > 0 ? 1 : 0));
    }

    void fractionalStep() {
        Module1::SPECWIDTH = 7; // 114.28 pixels a ppm; m loses the fraction at each step
        const RecordingGraphics g = drawn();
        QCOMPARE(g.texts.size(), std::size_t(9));
        // The step of 114 repeats seven times: 679 - 7 * 114 = -119. Numbers beyond the left edge
        // are still drawn.
        const std::vector<double> at{679, 565, 451, 337, 223, 109, -5, -119};
        for (std::size_t n = 0; n < at.size(); ++n) {
            QCOMPARE(g.texts[n + 1].text, std::to_string(n + 1));
            QCOMPARE(g.texts[n + 1].x, at[n]);
        }
    }

    void numbersEndWhenTheStepIsTooSmall_data() {
        QTest::addColumn<float>("width");
        QTest::newRow("below a pixel") << 1000.0f;
        QTest::newRow("just above the width") << 800.5f;
        QTest::newRow("tiny") << 1e-30f; // a step too large for the integer m
        QTest::newRow("infinite width") << std::numeric_limits<float>::infinity();
    }
    void numbersEndWhenTheStepIsTooSmall() {
        QFETCH(float, width);
        Module1::SPECWIDTH = width;
        const RecordingGraphics g = drawn();
        QCOMPARE(g.texts.size(), std::size_t(2)); // "ppm" and the number at m = 1
        // With a step below a pixel or beyond the integer range, only the number at the 0 Hz
        // column remains.
        QCOMPARE(g.texts[1].x, 679.0);
    }

    void widePens() {
        Module1::pf = 5;
        Module1::canvaswidth = 1600;
        Module1::canvasheight = 1200;
        Module1::AB();
        const RecordingGraphics g = drawn();
        QCOMPARE(g.penSize, 5.0);
        // 0 Hz now lies 600 pixels left of the right edge, and the number 1 stands there.
        QCOMPARE(g.texts[1].text, std::string("1"));
        // 120 * pf = 600 pixels, and the number 1 stands one pixel further left, as at pf 1.
        QCOMPARE(g.texts[1].x, 1600.0 - 1 - 600);
        QCOMPARE(g.texts[1].y, 0.98 * 1200);
        // The baseline is 0.925 * 1200.
        QCOMPARE(g.lines.front().y1, 1110.0);
    }

    void entriesAboveNAreNotRead() {
        pixelScale();
        setLines({{100.0f, 1}, {200.0f, 1}});
        // A third line stored above N, which display must not read.
        Module1::x[3] = 300;
        Module1::y[3] = 1;
        Module1::N = 2;
        QCOMPARE(drawn().bars().size(), std::size_t(2));
    }
};

QTEST_APPLESS_MAIN(TestDisplay)
#include "tst_display.moc"
