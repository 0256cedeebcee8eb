/*
 * Qt tests for the plot window, run in order on the one Window1 that framework::accessor hands
 * out, so the first test still sees the start-up state and the last one closes the window. The
 * tests check the window's first state, the pixels of the drawn start-up spectrum, how the window,
 * the canvas and the Module1 sizes agree after a resize, the size limits, the off-surface warning
 * box, and the exit code on close. Messages go into the list shown instead of a dialog, and init
 * empties it before each test.
 */
#include "plot/Window1.h"

#include "Pixels.h"
#include "PlotWindow.h"
#include "Replacing.h"
#include "StartUp.h"
#include "TestMain.h"
#include "framework/MessageDialog.h"
#include "plot/Module1.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {

// The shared state as the program has it after start-up, with the AB lines computed.
void startUpValues() {
    SetStartUpPlot(framework::accessor<Window1>().Width(),
                       framework::accessor<Window1>().Height());
    Module1::AB();
}

} // namespace

class TestWindow1 : public QObject {
    Q_OBJECT

    QStringList shown;
    // Each text passed to MessageDialog::Handler is appended to shown, so tests can compare the
    // texts without any dialog appearing.
    Replacing<void(const std::string&)> messages{
        MessageDialog::Handler,
        [this](const std::string& text) { shown << QString::fromStdString(text); }};

private slots:
    // Qt Test calls init before every test function, so shown holds only the current test's
    // messages.
    void init() { shown.clear(); }

    // Runs first, while the window is still as start-up builds it.
    void startsHiddenAtItsLayoutSize() {
        Window1& window = framework::accessor<Window1>();
        // Repeated calls to the accessor must give the same object.
        QCOMPARE(&framework::accessor<Window1>(), &window);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.windowTitle(), QString("NMR"));
        QCOMPARE(window.Width(), 800);
        QCOMPARE(window.Height(), 600);
        QCOMPARE(window.Canvas1()->size(), QSize(800, 600));
        QCOMPARE(window.Canvas1()->objectName(), QString("Canvas1"));
        QVERIFY(menuBarHeight(window) > 0);
        QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
        // A place of the program's own, which a window manager keeps, before anything
        // reads it.
        QVERIFY(window.testAttribute(Qt::WA_Moved));
        QCOMPARE(window.pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
        // A repaint request on the hidden window does no harm.
        window.Refresh();
        // Lets the queued repaint run; the window must still be hidden after it.
        QCoreApplication::processEvents();
        QVERIFY(!window.isVisible());
    }

    // Each row pairs a pixel column with the row where that line's dark run should begin; the
    // outer lines reach higher than the inner ones.
    void drawsTheStartUpSpectrum_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("top");
        QTest::newRow("B, outer") << 373 << 92.87;
        QTest::newRow("B, inner") << 385 << 55.5;
        QTest::newRow("A, inner") << 674 << 55.5;
        QTest::newRow("A, outer") << 685 << 92.87;
    }
    void drawsTheStartUpSpectrum() {
        QFETCH(int, column);
        QFETCH(double, top);
        startUpValues();
        const QImage plot = framework::accessor<Window1>().Canvas1()->grab().toImage();
        QCOMPARE(plot.size(), QSize(800, 600));
        int first = -1;
        // Scans downward and stops at the first dark pixel; if there is none, first stays -1 and
        // the check below fails.
        for (int row = 0; row < 555 && first < 0; ++row)
            if (dark(plot, column, row)) first = row;
        // Allows one pixel either way: for 92.87, rows 92 (0.87 off) and 93 (0.13 off) pass, and
        // 91 (1.87 off) fails.
        QVERIFY2(std::abs(first - top) <= 1, qPrintable(QString::number(first)));
        for (int row = first; row <= 555; ++row) QVERIFY(dark(plot, column, row));
        // One pixel wide, on a white ground.
        for (int row = first; row < 554; ++row) {
            QVERIFY(!dark(plot, column - 1, row));
            QVERIFY(!dark(plot, column + 1, row));
        }
        // The dark run ends at row 555, and row 20 above every line top is white.
        QVERIFY(!dark(plot, column, 556));
        QVERIFY(!dark(plot, column, 20));
        QVERIFY(shown.isEmpty());
    }

    // The window's drawing size, the canvas and the shared size agree after any resize.
    void resizingKeepsTheSizesInAgreement_data() {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("smallest") << QSize(64, 64) << QSize(64, 64);
        QTest::newRow("below the smallest") << QSize(10, 30) << QSize(64, 64);
        QTest::newRow("narrow and tall") << QSize(65, 700) << QSize(65, 700);
        QTest::newRow("wide") << QSize(1200, 300) << QSize(1200, 300);
        QTest::newRow("start size") << QSize(800, 600) << QSize(800, 600);
    }
    void resizingKeepsTheSizesInAgreement() {
        QFETCH(QSize, asked);
        QFETCH(QSize, expected);
        startUpValues();
        Window1& window = shownPlotWindow();
        // Sets a known 500 wide size first, so the "start size" row also causes a real resize;
        // menuBarHeight is added because Height() excludes the menu bar.
        window.resize(500, 400 + menuBarHeight(window));
        // QTRY_ polls until the queued resize events have updated the shared width.
        QTRY_COMPARE(Module1::canvaswidth, std::int64_t(500));
        QObject watch;
        int paints = 0;
        // With watch as the context object, the connection ends with this scope, so the lambda
        // never touches paints after the test returns.
        connect(window.Canvas1(), &framework::Canvas::Paint, &watch, [&](Graphics&) { ++paints; });
        window.resize(asked.width(), asked.height() + menuBarHeight(window));
        QTRY_COMPARE(window.Width(), expected.width());
        QCOMPARE(window.Height(), expected.height());
        QCOMPARE(window.Canvas1()->size(), expected);
        QCOMPARE(Module1::canvaswidth, std::int64_t(expected.width()));
        QCOMPARE(Module1::canvasheight, std::int64_t(expected.height()));
        QTRY_VERIFY(paints > 0);
    }

    void limitsIncludeTheMenuBar() {
        Window1& window = shownPlotWindow();
        QCOMPARE(window.minimumSize(), QSize(64, 64 + menuBarHeight(window)));
        QCOMPARE(window.maximumSize(), QSize(32000, 32000 + menuBarHeight(window)));
    }

    // Lines beyond the left edge: one box after the redraw that was asked for, none for
    // repaints that only uncover the plot.
    void offSurfaceWarningOncePerRedraw() {
        startUpValues();
        Window1& window = shownPlotWindow();
        window.resize(200, 150 + menuBarHeight(window));
        QTRY_COMPARE(Module1::canvaswidth, std::int64_t(200));
        // Pending paints at 200 wide must finish without a warning while SPECWIDTH is unchanged.
        QTest::qWait(50);
        QCOMPARE(shown, QStringList{});

        Module1::SPECWIDTH = 1.0f;
        window.Refresh();
        // Two requests made before a redraw must still give a single box.
        window.Refresh();
        const QStringList warning{"Not all peaks fit on the screen. INCREASE WIDTH!"};
        QTRY_COMPARE(shown, warning);
        // Plain repaints add no message.
        window.Canvas1()->repaint();
        window.Canvas1()->update();
        QTest::qWait(50);
        QCOMPARE(shown, warning);

        // A resize counts as a requested redraw and shows the box again.
        window.resize(300, 150 + menuBarHeight(window));
        QTRY_COMPARE(shown.size(), 2);
        // With SPECWIDTH back at 8 the lines fit, so resizing to 800 adds no box.
        Module1::SPECWIDTH = 8.0f;
        window.resize(800, 600 + menuBarHeight(window));
        QTest::qWait(50);
        QCOMPARE(shown.size(), 2);
    }

    // Runs last: the window goes.
    void closingQuitsWithZero() {
        Window1& window = shownPlotWindow();
        // The value that execAfter returns once the window is closed must be 0.
        QCOMPARE(execAfter([&] { window.close(); }), 0);
    }
};

CORVANE_TEST_MAIN(TestWindow1)
#include "tst_window1.moc"
