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

#include <optional>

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

// Where the parameter window stands across and up and down.
enum class Across { BesidePlot, AtRightEdge, AtLeftEdge };
enum class Upright { LevelWithPlot, BottomAtBottom, TopAtTop };

QString text(const QRect& r) {
    return QString("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

Q_DECLARE_METATYPE(Across)
Q_DECLARE_METATYPE(Upright)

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

    // The user has closed the parameter window, moved the plot window and perhaps unplugged
    // the monitor it stood on; About > OK brings the parameter window back, level with the
    // plot where that keeps it on the plot's monitor, and on that monitor in any case but
    // for the layout's 10 pixels past its right edge.
    void parametersComeBackOnThePlotsMonitor_data() {
        QTest::addColumn<QList<QRect>>("monitors");
        QTest::addColumn<QPoint>("plotAt");
        QTest::addColumn<int>("unplugged"); // the last monitors, unplugged after the move
        QTest::addColumn<int>("plotMonitor");
        QTest::addColumn<Across>("across");
        QTest::addColumn<Upright>("upright");
        const QRect laptop(0, 0, 1366, 768), primary(0, 0, 1920, 1080);
        QTest::newRow("low on a laptop") << QList<QRect>{laptop} << QPoint(50, 576) << 0 << 0
                                         << Across::BesidePlot << Upright::BottomAtBottom;
        QTest::newRow("half below the bottom edge")
            << QList<QRect>{primary} << QPoint(300, 760) << 0 << 0 << Across::BesidePlot
            << Upright::BottomAtBottom;
        QTest::newRow("low on a smaller second monitor")
            << QList<QRect>{primary, {1920, 0, 1280, 720}} << QPoint(1940, 540) << 0 << 1
            << Across::AtRightEdge << Upright::BottomAtBottom;
        QTest::newRow("across two monitors, the plot's one lower")
            << QList<QRect>{primary, {1920, 360, 1280, 720}} << QPoint(1700, 200) << 0 << 1
            << Across::BesidePlot << Upright::TopAtTop;
        QTest::newRow("three monitors, low on the right one")
            << QList<QRect>{{1920, 0, 1920, 1080}, primary, {3840, 0, 1920, 1080}}
            << QPoint(3900, 760) << 0 << 2 << Across::BesidePlot << Upright::BottomAtBottom;
        QTest::newRow("a monitor lower than the window")
            << QList<QRect>{primary, {1920, 200, 1024, 300}} << QPoint(1950, 250) << 0 << 1
            << Across::AtRightEdge << Upright::TopAtTop;
        QTest::newRow("on a monitor then unplugged")
            << QList<QRect>{{1280, 0, 1920, 1080}, {0, 0, 1280, 1024}} << QPoint(100, 100) << 1 << 0
            << Across::AtLeftEdge << Upright::LevelWithPlot;
        QTest::newRow("low on a monitor left of and above the primary")
            << QList<QRect>{primary, {-1280, -300, 1280, 1024}} << QPoint(-1250, 500) << 0 << 1
            << Across::AtRightEdge << Upright::BottomAtBottom;
        QTest::newRow("where it fits level with the plot")
            << QList<QRect>{primary} << QPoint(200, 150) << 0 << 0 << Across::BesidePlot
            << Upright::LevelWithPlot;
    }
    void parametersComeBackOnThePlotsMonitor() {
        QFETCH(QList<QRect>, monitors);
        QFETCH(QPoint, plotAt);
        QFETCH(int, unplugged);
        QFETCH(int, plotMonitor);
        QFETCH(Across, across);
        QFETCH(Upright, upright);
        Monitors desktop(monitors);
        Window1& plot = framework::accessor<Window1>();
        plot.show();
        framework::accessor<WindowParameters>().close();
        plot.move(plotAt);
        std::optional<Monitors> unplug;
        if (unplugged) unplug.emplace(monitors.first(monitors.size() - unplugged));
        const QRect plotFrame = plot.frameGeometry();
        QCOMPARE(plotFrame.topLeft(), plotAt);
        const QRect monitor = monitors[plotMonitor];

        Module1::about();
        framework::accessor<WindowIntro>().PushButton1->click();
        const QRect parameters = framework::accessor<WindowParameters>().frameGeometry();
        const QString where = text(parameters);
        QVERIFY2(parameters.height() > monitor.height() ||
                     monitor.contains(parameters.adjusted(0, 0, -10, 0)),
                 qPrintable(where));
        QVERIFY2(parameters.left() >= monitor.left() && parameters.right() <= monitor.right() + 10,
                 qPrintable(where));
        switch (across) {
        case Across::BesidePlot:
            QCOMPARE(parameters.x(), plotFrame.right() + 1 + 10);
            break;
        case Across::AtRightEdge:
            QCOMPARE(parameters.right(), monitor.right() + 10);
            break;
        case Across::AtLeftEdge:
            QCOMPARE(parameters.x(), monitor.x());
            break;
        }
        switch (upright) {
        case Upright::LevelWithPlot:
            QCOMPARE(parameters.y(), plotFrame.y());
            break;
        case Upright::BottomAtBottom:
            QCOMPARE(parameters.bottom(), monitor.bottom());
            break;
        case Upright::TopAtTop:
            QCOMPARE(parameters.y(), monitor.y());
            break;
        }
    }
};

int main(int argc, char** argv) {
    return runAfterStartUp<TestMonitors>(argc, argv);
}

#include "tst_monitors.moc"
