/*
 * Tests for framework::Canvas drive its Refresh call and check which messages reach the user from
 * a paint handler. The Fixture connects to the canvas's Paint signal, where each paint fills the
 * area and passes every queued report to MessageDialog::Show. The fixture also installs a handler
 * that records the shown texts and notes whether any arrived mid-paint. The tests expect the
 * canvas to hold messages raised during a refreshed paint and show them afterwards, once and
 * without duplicates. They also expect it to stay quiet on other repaints and to turn a thrown
 * paint error into a message.
 */
#include "framework/Canvas.h"

#include "Replacing.h"
#include "framework/Graphics.h"
#include "framework/MessageDialog.h"

#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {

// A canvas whose paint reports what the test tells it to, and a message handler that
// counts what reaches the user.
struct Fixture {
    std::unique_ptr<framework::Canvas> canvas = std::make_unique<framework::Canvas>();
    std::vector<std::string> reports;
    bool throwing = false;
    bool painting = false;
    int paints = 0;
    QStringList shown;
    bool shownWhilePainting = false;
    std::function<void()> whileShowing;
    Replacing<void(const std::string&)> messages{
        MessageDialog::Handler, [this](const std::string& text) {
            // Latches true if any text arrives while the paint lambda is running, so one early
            // report cannot be hidden by later ones.
            shownWhilePainting = shownWhilePainting || painting;
            shown << QString::fromStdString(text);
            // std::exchange clears the hook before calling it, so it runs once and a message shown
            // from inside it does not run it again.
            if (whileShowing) std::exchange(whileShowing, nullptr)();
        }};

    Fixture() {
        QObject::connect(canvas.get(), &framework::Canvas::Paint, [this](Graphics& g) {
            painting = true;
            ++paints;
            g.FillRectangle(0, 0, g.Width(), g.Height());
            for (const std::string& text : reports) MessageDialog::Show(text);
            // Cleared before the throw so a failing paint does not leave later messages counted as
            // mid-paint.
            painting = false;
            if (throwing) throw std::runtime_error("out of memory");
        });
        canvas->resize(120, 80);
        canvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas.get()));
        // Waits for the first exposure paint, so tests count paints from an already painted
        // canvas.
        QTRY_VERIFY(paints > 0);
    }

    // Lets every queued call and pending paint run.
    void settle() {
        // Five rounds of event processing, each with a 10 ms wait, give queued updates time to
        // paint.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
    }
};

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void refreshShowsWhatThePaintReportedOnceAfterIt_data() {
        QTest::addColumn<int>("refreshes");
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QStringList>("expected");
        const QStringList warning{"Not all peaks fit"};
        QTest::newRow("one refresh") << 1 << warning << warning;
        // Three refreshes made before the event loop runs are expected to merge into one paint and
        // one message.
        QTest::newRow("three refreshes, one paint") << 3 << warning << warning;
        QTest::newRow("the same text twice in one paint")
            << 1 << QStringList{"A", "A"} << QStringList{"A"};
        QTest::newRow("two texts, in order") << 1 << QStringList{"B", "A"} << QStringList{"B", "A"};
        QTest::newRow("nothing reported") << 1 << QStringList{} << QStringList{};
    }
    void refreshShowsWhatThePaintReportedOnceAfterIt() {
        QFETCH(int, refreshes);
        QFETCH(QStringList, reports);
        QFETCH(QStringList, expected);
        Fixture f;
        for (const QString& text : reports) f.reports.push_back(text.toStdString());
        const int paintsBefore = f.paints;
        for (int i = 0; i < refreshes; ++i) f.canvas->Refresh();
        QTRY_COMPARE(f.paints, paintsBefore + 1);
        f.settle();
        // Settling and checking again proves that no extra paint followed the refreshed one.
        QCOMPARE(f.paints, paintsBefore + 1);
        QCOMPARE(f.shown, expected);
        QVERIFY(!f.shownWhilePainting);
    }

    // Uncovering the canvas or repainting it for any reason but a refresh shows nothing.
    void repaintsWithoutRefreshShowNothing() {
        Fixture f;
        f.reports = {"warning"};
        f.canvas->repaint();
        f.canvas->update();
        f.settle();
        f.canvas->hide();
        f.canvas->show();
        f.settle();
        QVERIFY(f.paints >= 3);
        QVERIFY(f.shown.isEmpty());
        // Nor does a repaint after the one a refresh asked for.
        f.canvas->Refresh();
        QTRY_COMPARE(f.shown.size(), 1);
        f.canvas->repaint();
        f.settle();
        QCOMPARE(f.shown.size(), 1);
    }

    void everyRefreshAsksAgain() {
        Fixture f;
        f.reports = {"warning"};
        for (int round = 1; round <= 3; ++round) {
            f.canvas->Refresh();
            QTRY_COMPARE(f.shown.size(), round);
        }
    }

    // While the box is open, a refreshed paint (the box's own event loop runs) opens no
    // second box on top of it.
    void noBoxWhileOneIsOpen() {
        Fixture f;
        f.reports = {"warning"};
        int paintsWhileOpen = 0;
        // Runs inside the handler, while the box is open; it refreshes and expects exactly one
        // paint but no second message.
        f.whileShowing = [&] {
            const int before = f.paints;
            f.canvas->Refresh();
            f.settle();
            paintsWhileOpen = f.paints - before;
        };
        f.canvas->Refresh();
        QTRY_COMPARE(f.shown.size(), 1);
        f.settle();
        QCOMPARE(paintsWhileOpen, 1);
        QCOMPARE(f.shown.size(), 1);
        // Once it is closed, the next refresh reports again.
        f.canvas->Refresh();
        QTRY_COMPARE(f.shown.size(), 2);
    }

    void aHiddenCanvasReportsWhenItIsFirstPainted() {
        Fixture f;
        f.reports = {"warning"};
        // A hidden canvas does not paint, so the refresh has nothing to report until the canvas is
        // shown.
        f.canvas->hide();
        f.canvas->Refresh();
        f.settle();
        QVERIFY(f.shown.isEmpty());
        f.canvas->show();
        QTRY_COMPARE(f.shown, QStringList{"warning"});
    }

    void aFailedPaintIsReportedNotThrown() {
        Fixture f;
        f.throwing = true;
        f.canvas->Refresh();
        // The exception text is appended to a fixed prefix.
        QTRY_COMPARE(f.shown, QStringList{"The plot could not be drawn: out of memory"});
        QVERIFY(!f.shownWhilePainting);
    }

    void aMessageOutsideAPaintIsShownAtOnce() {
        Fixture f;
        // No paint is running, so the handler is called before Show returns and a plain QCOMPARE
        // suffices.
        MessageDialog::Show("now");
        QCOMPARE(f.shown, QStringList{"now"});
    }
};

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
