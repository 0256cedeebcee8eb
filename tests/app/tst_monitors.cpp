// The windows on a desktop of several monitors, such as a laptop beside a projector: each
// window the program places goes on the monitor that shows the plot window, wherever the
// primary monitor lies. The offscreen platform builds the monitors in the process.

#include "Replacing.h"
#include "StartUp.h"
#include "Windows.h"
#include "app/About.h"
#include "app/Menu.h"
#include "app/WindowIntro.h"
#include "framework/Desktop.h"
#include "parameters/WindowParameters.h"
#include "plot/Window1.h"
#include "update/WindowDownload.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

namespace {

// The offscreen platform's monitors, replaced while this lives: the first one named is
// the primary.
class Monitors {
public:
    explicit Monitors(const QList<QRect>& monitors) {
        QJsonArray screens;
        for (const QRect& monitor : monitors)
            screens.append(QJsonObject{{"name", QString("monitor %1").arg(screens.size())},
                                       {"x", monitor.x()},
                                       {"y", monitor.y()},
                                       {"width", monitor.width()},
                                       {"height", monitor.height()},
                                       {"logicalDpi", 96},
                                       {"logicalBaseDpi", 96},
                                       {"dpr", 1}});
        QJsonObject configuration = before;
        configuration["screens"] = screens;
        set(configuration);
    }
    ~Monitors() { set(before); }
    Monitors(const Monitors&) = delete;
    Monitors& operator=(const Monitors&) = delete;

private:
    using Get = QJsonObject (*)(QPlatformNativeInterface*);
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    static QPlatformNativeInterface* platform() {
        return QGuiApplication::platformNativeInterface();
    }
    static void set(const QJsonObject& configuration) {
        reinterpret_cast<Set>(platform()->nativeResourceForIntegration("setConfiguration"))(
            configuration, platform());
    }
    QJsonObject before = reinterpret_cast<Get>(
        platform()->nativeResourceForIntegration("configuration"))(platform());
};

QString text(const QRect& r) {
    return QString("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestMonitors : public QObject {
    Q_OBJECT
    Replacing<bool()> offline{framework::IsConnected, [] { return false; }};

private slots:
    void init() {
        QVERIFY2(QGuiApplication::platformName() == "offscreen", "needs the offscreen platform");
        // Windows open since the start keep their places: each test places them afresh.
        cleanup();
    }
    void cleanup() {
        closeAll<WindowIntro>();
        closeAll<WindowParameters>();
        closeAll<WindowDownload>();
    }

    // The plot window where the program puts it (the primary monitor's corner) or where the
    // user moved it; its monitor is the one given.
    void windowsGoToThePlotsMonitor_data() {
        QTest::addColumn<QList<QRect>>("monitors");
        QTest::addColumn<QPoint>("plotAt");
        QTest::addColumn<int>("plotMonitor");
        QTest::addColumn<bool>("besidePlot"); // room for the parameter window beside the plot
        QTest::newRow("one screen at the origin")
            << QList<QRect>{{0, 0, 1920, 1200}} << QPoint(0, 0) << 0 << true;
        QTest::newRow("laptop beside a projector")
            << QList<QRect>{{1920, 312, 1366, 768}, {0, 0, 1920, 1080}} << QPoint(1920, 312) << 0
            << true;
        QTest::newRow("primary right of a smaller monitor")
            << QList<QRect>{{1280, 0, 1920, 1080}, {0, 0, 1280, 1024}} << QPoint(1280, 0) << 0
            << true;
        QTest::newRow("laptop right of a lower monitor")
            << QList<QRect>{{1920, 0, 1366, 768}, {0, 500, 1920, 1080}} << QPoint(1920, 0) << 0
            << true;
        QTest::newRow("laptop below a monitor")
            << QList<QRect>{{277, 1080, 1366, 768}, {0, 0, 1920, 1080}} << QPoint(277, 1080) << 0
            << true;
        QTest::newRow("three screens, the primary in the middle")
            << QList<QRect>{{1920, 0, 1920, 1080}, {0, 0, 1920, 1080}, {3840, 0, 1920, 1080}}
            << QPoint(1920, 0) << 0 << true;
        QTest::newRow("netbook beside a monitor")
            << QList<QRect>{{1920, 480, 1024, 600}, {0, 0, 1920, 1080}} << QPoint(1920, 480) << 0
            << false;
        QTest::newRow("plot moved to a monitor above the primary")
            << QList<QRect>{{0, 1080, 1920, 1080}, {300, 0, 1600, 1024}} << QPoint(400, 0) << 1
            << true;
        QTest::newRow("plot moved half past the right edge of one screen")
            << QList<QRect>{{0, 0, 1920, 1080}} << QPoint(1500, 50) << 0 << false;
    }
    void windowsGoToThePlotsMonitor() {
        QFETCH(QList<QRect>, monitors);
        QFETCH(QPoint, plotAt);
        QFETCH(int, plotMonitor);
        QFETCH(bool, besidePlot);
        Monitors desktop(monitors);
        QCOMPARE(QGuiApplication::screens().size(), monitors.size());
        Window1& plot = framework::accessor<Window1>();
        plot.show();
        plot.move(plotAt);
        const QRect plotFrame = plot.frameGeometry();
        QCOMPARE(plotFrame.topLeft(), plotAt);
        QVERIFY2(plotFrame.width() > plot.width(), "the plot window has no frame to measure");
        const QRect monitor = monitors[plotMonitor];
        // TMP

        // Beside the plot and level with it, or at the right edge of the plot's monitor,
        // 10 pixels past it as on one screen.
        const QRect parameters = framework::accessor<WindowParameters>().frameGeometry();
        QCOMPARE(parameters.y(), plotFrame.y());
        if (besidePlot) {
            QCOMPARE(parameters.x(), plotFrame.x() + plotFrame.width() + 10);
            QVERIFY(!parameters.intersects(plotFrame));
        } else {
            QCOMPARE(parameters.x() + parameters.width(), monitor.x() + monitor.width() + 10);
        }
        QVERIFY2(monitor.contains(parameters.adjusted(0, 0, -10, 0)), qPrintable(text(parameters)));

        // File > Check for updates: beside the plot's left edge, whole on its monitor.
        Menu::instance().Item("FileCheck")->trigger();
        const QRect update = framework::accessor<WindowDownload>().frameGeometry();
        QVERIFY2(monitor.contains(update), qPrintable(text(update)));
        QCOMPARE(update.x(), plotFrame.x() + 10);

        // File > About: centred over the plot where that keeps it whole on the monitor.
        Module1::about();
        const QRect intro = framework::accessor<WindowIntro>().frameGeometry();
        QVERIFY2(monitor.contains(intro), qPrintable(text(intro)));
        if (plotFrame.left() >= monitor.left() && plotFrame.right() <= monitor.right())
            QVERIFY2(std::abs(intro.center().x() - plotFrame.center().x()) <= 1,
                     qPrintable(text(intro)));
        else
            QCOMPARE(intro.right(), monitor.right());
        // Both in the middle of the monitor from top to bottom, as on one screen.
        for (const QRect& window : {update, intro})
            QVERIFY2(std::abs(window.center().y() - monitor.center().y()) <= 20,
                     qPrintable(text(window)));
    }
};

int main(int argc, char** argv) {
    return runAfterStartUp<TestMonitors>(argc, argv);
}

#include "tst_monitors.moc"
