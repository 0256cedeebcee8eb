// Starts the real corvane binary on an X server (run under xvfb-run) and uses it as a
// person would: keys and clicks through XTEST with xdotool, pictures and window frames
// from the X server. With CORVANE_WINDOW_MANAGER set (say to "openbox") the test first
// starts that window manager, as every desktop has one; without it the server is bare.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <set>
#include <vector>

namespace {

const QString binary = QString::fromLocal8Bit(qgetenv("CORVANE_BINARY"));
const QString windowManager = QString::fromLocal8Bit(qgetenv("CORVANE_WINDOW_MANAGER"));

// Long enough for a slow sanitizer build, short of the test's own time-out.
constexpr int patience = 20000;
// Seconds the update window's version check may take.
constexpr int WindowDownloadCheckTimeout = 30;

// Runs a command line tool and returns what it printed, one entry per line; bounded in
// time, so that a tool that waits for something that never comes cannot hang the test.
QStringList run(const QString& program, const QStringList& arguments, int timeoutMs = 10000) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList xdotool(const QStringList& arguments) {
    return run("xdotool", arguments);
}

QStringList visibleWindows(qint64 pid) {
    return xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)});
}

// The names of the process's visible windows, sorted.
QStringList visibleWindowNames(qint64 pid) {
    QStringList names;
    for (const QString& id : visibleWindows(pid)) {
        const QStringList name = xdotool({"getwindowname", id});
        if (!name.isEmpty()) names << name.first();
    }
    names.sort();
    return names;
}

QString windowId(qint64 pid, const QString& title) {
    for (const QString& id : visibleWindows(pid))
        if (xdotool({"getwindowname", id}) == QStringList{title}) return id;
    return {};
}

// The numbers that follow "name" in the output of xprop, or none.
std::vector<int> property(const QStringList& arguments, const QString& name) {
    std::vector<int> numbers;
    for (const QString& line : run("xprop", arguments)) {
        if (!line.startsWith(name + "(")) continue;
        const QString values = line.section('=', 1);
        for (const QString& value : values.split(',', Qt::SkipEmptyParts))
            numbers.push_back(value.trimmed().toInt());
    }
    return numbers;
}

// Where the window itself stands on the screen, as the X server knows it.
QRect clientOf(const QString& id) {
    QRect client;
    for (const QString& line : run("xwininfo", {"-id", id})) {
        const QString value = line.section(':', 1).trimmed();
        if (line.contains("Absolute upper-left X:")) client.moveLeft(value.toInt());
        if (line.contains("Absolute upper-left Y:")) client.moveTop(value.toInt());
        if (line.trimmed().startsWith("Width:")) client.setWidth(value.toInt());
        if (line.trimmed().startsWith("Height:")) client.setHeight(value.toInt());
    }
    return client;
}

// Where the window's frame stands on the screen: the window itself and the borders that
// the window manager announces around it.
QRect frameOf(const QString& id) {
    const QRect client = clientOf(id);
    const std::vector<int> extents =
        property({"-id", id, "_NET_FRAME_EXTENTS"}, "_NET_FRAME_EXTENTS");
    if (extents.size() != 4) return client;
    // left, right, top, bottom
    return client.adjusted(-extents[0], -extents[2], extents[1], extents[3]);
}

// A point in the window manager's title bar of the window, at x on the screen.
QPoint titleBar(const QString& id, int x) {
    return {x, (frameOf(id).top() + clientOf(id).top()) / 2};
}

// The screen without panels, as the window manager announces it; the screen without one.
QRect workArea() {
    const std::vector<int> area = property({"-root", "_NET_WORKAREA"}, "_NET_WORKAREA");
    return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3])
                            : QGuiApplication::primaryScreen()->geometry();
}

// The columns of the picture in which a tall run of dark pixels stands: the bars.
std::set<int> barColumns(const QImage& image) {
    std::set<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 64) ++dark;
        if (dark > image.height() / 4) columns.insert(x);
    }
    return columns;
}

// The lowest row that is dark from edge to edge: the plot's baseline.
int baselineRow(const QImage& image) {
    for (int y = image.height() - 1; y >= 0; --y) {
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 64) ++dark;
        if (dark > image.width() * 9 / 10) return y;
    }
    return -1;
}

std::set<int> plotBars(const QString& plot) {
    return barColumns(QGuiApplication::primaryScreen()->grabWindow(plot.toULongLong()).toImage());
}

// What the four main fields hold.
struct Parameters {
    double shift = 3;      // ppm
    double coupling = 7;   // Hz
    double frequency = 60; // MHz
    double scanWidth = 8;  // ppm
};

// The canvas columns of the four AB lines, worked out here from the textbook formula: the
// lines stand at D + J/2, D - J/2, J/2 and -J/2 Hz with D = sqrt(shift difference^2 +
// J^2), drawn 120 pixels plus their ppm value left of the canvas's right edge.
std::vector<int> abColumns(const Parameters& p, int canvasWidth) {
    const double delta = p.shift * p.frequency;
    const double d = std::sqrt(delta * delta + p.coupling * p.coupling);
    std::vector<int> columns;
    for (const double hz :
         {d + p.coupling / 2, d - p.coupling / 2, p.coupling / 2, -p.coupling / 2})
        columns.push_back(int(canvasWidth - (hz / p.frequency * canvasWidth / p.scanWidth + 120)));
    std::sort(columns.begin(), columns.end());
    return columns;
}

// The bars found are the lines expected, give or take a pixel of rounding.
bool sameBars(const std::set<int>& found, const std::vector<int>& expected) {
    if (found.size() != expected.size()) return false;
    auto column = found.begin();
    for (const int wanted : expected)
        if (std::abs(*column++ - wanted) > 1) return false;
    return true;
}

// A key held down through XTEST, let go at the latest when the test ends: a key left down
// would go on repeating into whatever comes next.
class HeldKey {
public:
    explicit HeldKey(const QString& key) : key(key) { xdotool({"keydown", key}); }
    ~HeldKey() { release(); }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;
    void release() {
        if (down) xdotool({"keyup", key});
        down = false;
    }

private:
    QString key;
    bool down = true;
};

// A test's rows, each a desktop (as XDG_CURRENT_DESKTOP names it, or none) and a key to
// press there.
struct OnDesktop {
    const char* tag;
    const char* desktop;
    const char* key;
};
void addDesktopRows(std::initializer_list<OnDesktop> rows) {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("key");
    for (const OnDesktop& row : rows)
        QTest::newRow(row.tag) << QString(row.desktop) << QString(row.key);
}

// The program, started on the desktop named (as XDG_CURRENT_DESKTOP names it, which picks
// the theme Qt takes), or on none.
class Program {
public:
    explicit Program(const QString& desktop = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORMTHEME");
        environment.remove("XDG_CURRENT_DESKTOP");
        if (!desktop.isEmpty()) environment.insert("XDG_CURRENT_DESKTOP", desktop);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(binary, {});
    }
    ~Program() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    QProcess process;
};

// The windows of a program that has come through its start: the intro window's OK was
// pressed and the AB spectrum of the start-up values is drawn.
struct Started {
    qint64 pid = 0;
    QRect intro; // where the intro window stood
    QString plot;
    QString parameters;
};

// Gives the window the keyboard focus, through the window manager when there is one, so
// that keys sent through XTEST without naming a window reach it.
bool activate(const QString& id) {
    if (windowManager.isEmpty()) {
        xdotool({"windowfocus", "--sync", id});
        return QTest::qWaitFor([&] { return xdotool({"getwindowfocus"}) == QStringList{id}; },
                               patience);
    }
    xdotool({"windowactivate", "--sync", id});
    return QTest::qWaitFor([&] { return xdotool({"getactivewindow"}) == QStringList{id}; },
                           patience);
}

// A move with --sync waits for the pointer to move, forever if it is there already: it
// comes from a pixel beside the target.
void clickAt(const QString& id, QPoint where) {
    xdotool({"mousemove", "--window", id, QString::number(where.x() + 1),
             QString::number(where.y() + 1), "mousemove", "--sync", "--window", id,
             QString::number(where.x()), QString::number(where.y()), "click", "1"});
}

// The middles of the shift-difference, coupling, frequency and scan-width fields.
const QPoint fieldCentres[] = {{292, 41}, {292, 115}, {292, 189}, {292, 245}};
// The middle of the AA'XX' button.
const QPoint aaxxCentre{433, 282};

} // namespace

class EndToEnd : public QObject {
    Q_OBJECT

    QProcess manager;

    // Starts the program and presses the intro window's OK with Return (or the key named).
    void startAndPressOk(Program& program, Started& started, const QString& key = "Return") {
        QVERIFY(program.process.waitForStarted(patience));
        started.pid = program.process.processId();
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindowNames(started.pid), QStringList{"Corvane"},
                                  patience);
        const QString intro = windowId(started.pid, "Corvane");
        started.intro = frameOf(intro);
        QVERIFY(activate(intro));
        xdotool({"key", key});
        waitForPlotAndParameters(program, started);
    }

    void waitForPlotAndParameters(Program& program, Started& started) {
        const QStringList working{"AB NMR spectrum", "Parameters"};
        // A program that ended will show nothing more.
        QTRY_VERIFY_WITH_TIMEOUT(program.process.state() == QProcess::NotRunning ||
                                     visibleWindowNames(started.pid) == working,
                                 patience);
        QVERIFY2(program.process.state() == QProcess::Running,
                 qPrintable(
                     QString("The program ended with status %1").arg(program.process.exitCode())));
        QCOMPARE(visibleWindowNames(started.pid), working);
        started.plot = windowId(started.pid, "AB NMR spectrum");
        started.parameters = windowId(started.pid, "Parameters");
        QVERIFY(!started.plot.isEmpty() && !started.parameters.isEmpty());
    }

    // File > Check for updates; the window shows once its check of the update site is
    // over, which may take up to its time-out.
    void openUpdateWindow(const Started& started, QString& update) {
        QVERIFY(activate(started.plot));
        clickAt(started.plot, {20, 10}); // "File" in the menu bar
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(started.pid).size(), 3, patience);
        xdotool({"key", "Down", "Down", "Down", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(!(update = windowId(started.pid, "Update")).isEmpty(),
                                 (WindowDownloadCheckTimeout + 15) * 1000);
    }

private slots:
    void initTestCase() {
        QVERIFY2(!binary.isEmpty(), "CORVANE_BINARY is not set");
        if (windowManager.isEmpty()) return;
        manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        manager.start(windowManager, {"--sm-disable"});
        QVERIFY2(manager.waitForStarted(patience), qPrintable(windowManager + " did not start"));
        QTRY_VERIFY_WITH_TIMEOUT(
            run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).join(' ').contains("window id"),
            patience);
    }

    void cleanupTestCase() {
        if (manager.state() == QProcess::NotRunning) return;
        manager.terminate();
        if (!manager.waitForFinished(patience)) manager.kill();
    }

    void mainRoad() {
        Program program;
        Started started;
        startAndPressOk(program, started);
        if (QTest::currentTestFailed()) return;

        // The default AB spectrum: four bars in the canvas columns 373, 385, 674 and 685.
        const std::set<int> expected{373, 385, 674, 685};
        QTRY_VERIFY_WITH_TIMEOUT(plotBars(started.plot) == expected, patience);

        // Ctrl+Q on the plot window ends the program with status 0.
        QVERIFY(activate(started.plot));
        xdotool({"key", "ctrl+q"});
        QVERIFY(program.process.waitForFinished(patience));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
    }

    // The road of a user on a desktop: the windows stand where the program puts them
    // (measured by their frames, as the user sees them, whatever the window manager would
    // have chosen); ten rounds of typing into each of the four main fields and pressing
    // Return redraw the plot with the new values every time; the update window opens
    // beside the plot's left edge.
    void desktopRoad() {
        Program program;
        Started started;
        startAndPressOk(program, started);
        if (QTest::currentTestFailed()) return;

        QRect plot, parameters;
        const auto measure = [&] {
            plot = frameOf(started.plot);
            parameters = frameOf(started.parameters);
            return plot.topLeft() == workArea().topLeft();
        };
        QTRY_VERIFY_WITH_TIMEOUT(measure(), patience);
        // The screen is wide enough for both side by side.
        const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
        QVERIFY(plot.x() + plot.width() + 10 + parameters.width() <= screenWidth);
        QCOMPARE(parameters.x(), plot.x() + plot.width() + 10);
        QCOMPARE(parameters.y(), plot.y());
        QVERIFY(!plot.intersects(parameters));
        // The intro window stood centred over the plot window, clear of the parameter window.
        QVERIFY(std::abs(started.intro.center().x() - plot.center().x()) <= 1);
        QVERIFY(!started.intro.intersects(parameters));

        const int canvasWidth = clientOf(started.plot).width();
        Parameters now;
        QTRY_VERIFY_WITH_TIMEOUT(sameBars(plotBars(started.plot), abColumns(now, canvasWidth)),
                                 patience);
        QVERIFY(activate(started.parameters));
        double Parameters::*const fields[] = {&Parameters::shift, &Parameters::coupling,
                                              &Parameters::frequency, &Parameters::scanWidth};
        // Each value moves some bar by more than the pixel of rounding that the comparison
        // allows, so that a typed value or a Return that went nowhere cannot pass.
        const double values[][4] = {{2.5, 12, 80, 9}, {3.5, 9, 60, 8}};
        for (int round = 0; round < 10; ++round) {
            for (int field = 0; field < 4; ++field) {
                const std::vector<int> before = abColumns(now, canvasWidth);
                now.*fields[field] = values[round % 2][field];
                const std::vector<int> expected = abColumns(now, canvasWidth);
                QVERIFY(!sameBars(std::set<int>(before.begin(), before.end()), expected));

                clickAt(started.parameters, fieldCentres[field]);
                xdotool({"key", "ctrl+a"});
                xdotool({"type", "--delay", "20", QString::number(now.*fields[field])});
                xdotool({"key", "Return"});
                QTRY_VERIFY2_WITH_TIMEOUT(
                    sameBars(plotBars(started.plot), expected),
                    qPrintable(QString("round %1, field %2").arg(round + 1).arg(field + 1)),
                    patience);
            }
        }

        QString update;
        openUpdateWindow(started, update);
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE_WITH_TIMEOUT(frameOf(update).x(), plot.x() + 10, patience);
    }

    // On every desktop Return and Enter press the window's default button, whichever
    // button has the keyboard, and Space presses the focused one. Some desktops' themes
    // tell Qt to let Return press the focused button.
    void returnPressesTheDefaultButton_data() {
        addDesktopRows({{"no theme, Return", "", "Return"},
                        {"GNOME, Return", "GNOME", "Return"},
                        {"GNOME, keypad Enter", "GNOME", "KP_Enter"},
                        {"XFCE, Return", "XFCE", "Return"},
                        {"Cinnamon, keypad Enter", "X-Cinnamon", "KP_Enter"},
                        {"MATE, Return", "MATE", "Return"}});
    }
    void returnPressesTheDefaultButton() {
        QFETCH(QString, desktop);
        QFETCH(QString, key);
        Program program(desktop);
        Started started;
        // The keyboard starts on Quit: the key opens the working windows all the same.
        startAndPressOk(program, started, key);
        if (QTest::currentTestFailed()) return;

        // AA'XX' chosen, a new shift difference typed, the keyboard moved back over
        // AA'XX' onto ABB: the key computes AA'XX' afresh.
        QVERIFY(activate(started.parameters));
        clickAt(started.parameters, aaxxCentre);
        QTRY_VERIFY_WITH_TIMEOUT(!windowId(started.pid, "AA'XX' NMR spectrum").isEmpty(), patience);
        std::set<int> before;
        QTRY_VERIFY_WITH_TIMEOUT((before = plotBars(started.plot)).size() > 4, patience);
        clickAt(started.parameters, fieldCentres[0]);
        xdotool({"key", "ctrl+a"});
        xdotool({"type", "--delay", "20", "1.5"});
        xdotool({"key", "shift+Tab", "shift+Tab", key});
        QTRY_VERIFY_WITH_TIMEOUT(plotBars(started.plot) != before, patience);
        QCOMPARE(xdotool({"getwindowname", started.plot}), QStringList{"AA'XX' NMR spectrum"});

        // The keyboard is back on AA'XX'; one step to ABB, and Space presses it.
        xdotool({"key", "shift+Tab", "space"});
        QTRY_COMPARE_WITH_TIMEOUT(xdotool({"getwindowname", started.plot}),
                                  QStringList{"ABB NMR spectrum"}, patience);
    }

    // Where a window shows no default button, Return and Enter follow the desktop's own
    // rule; GNOME's and its kin's is to press the focused button. The update window without
    // a connection to the web (there is none here) shows only Close, which has the
    // keyboard, and hides its default button, Download.
    void returnPressesTheFocusedButtonWhereNoneIsDefault_data() {
        addDesktopRows({{"GNOME, Return", "GNOME", "Return"},
                        {"GNOME, keypad Enter", "GNOME", "KP_Enter"},
                        {"XFCE, keypad Enter", "XFCE", "KP_Enter"},
                        {"Cinnamon, Return", "X-Cinnamon", "Return"},
                        {"MATE, Return", "MATE", "Return"}});
    }
    void returnPressesTheFocusedButtonWhereNoneIsDefault() {
        QFETCH(QString, desktop);
        QFETCH(QString, key);
        Program program(desktop);
        Started started;
        startAndPressOk(program, started);
        if (QTest::currentTestFailed()) return;
        QString update;
        openUpdateWindow(started, update);
        if (QTest::currentTestFailed()) return;

        QVERIFY(activate(update));
        xdotool({"key", key});
        QTRY_VERIFY_WITH_TIMEOUT(windowId(started.pid, "Update").isEmpty(), patience);
        QCOMPARE(program.process.state(), QProcess::Running);
    }

    // A Return held down that draws peaks off the screen: the drawing's warning opens while
    // the key is down, and the key's repeats leave it open; the same box is still there
    // when the key is let go, and a new stroke of Return closes it.
    void heldReturnKeepsTheWarning() {
        Program program;
        Started started;
        startAndPressOk(program, started);
        if (QTest::currentTestFailed()) return;

        QVERIFY(activate(started.parameters));
        clickAt(started.parameters, fieldCentres[0]);
        xdotool({"key", "ctrl+a"});
        xdotool({"type", "--delay", "20", "30"});
        QString warning;
        {
            HeldKey held("Return");
            // The box carries the program's name, as the intro window did, which is gone.
            QTRY_VERIFY_WITH_TIMEOUT(!(warning = windowId(started.pid, "Corvane")).isEmpty(),
                                     patience);
            // Well past the server's repeat delay: the repeats run for most of the hold.
            QElapsedTimer hold;
            hold.start();
            while (hold.elapsed() < 1500) {
                QVERIFY2(visibleWindows(started.pid).contains(warning),
                         qPrintable(QString("closed after %1 ms").arg(hold.elapsed())));
                QTest::qWait(50);
            }
        }
        QTest::qWait(500);
        QVERIFY(visibleWindows(started.pid).contains(warning));
        QCOMPARE(windowId(started.pid, "Corvane"), warning);

        QVERIFY(activate(warning));
        xdotool({"key", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(windowId(started.pid, "Corvane").isEmpty(), patience);
    }

    // The plot window starts inside the screen's free area, also on a small screen (the
    // test is run on one too); where 800 x 600 fits, its canvas is 800 wide as always.
    void startsInsideTheScreen() {
        Program program;
        Started started;
        startAndPressOk(program, started);
        if (QTest::currentTestFailed()) return;
        const QRect area = workArea();
        QRect plot;
        QTRY_VERIFY2_WITH_TIMEOUT(area.contains(plot = frameOf(started.plot)),
                                  qPrintable(QString("%1,%2 %3 x %4")
                                                 .arg(plot.x())
                                                 .arg(plot.y())
                                                 .arg(plot.width())
                                                 .arg(plot.height())),
                                  patience);
        QCOMPARE(plot.topLeft(), area.topLeft());
        // As wide as always where that fits; as high where there is room to spare.
        const int borders = plot.width() - clientOf(started.plot).width();
        if (area.width() >= 800 + borders) QCOMPARE(clientOf(started.plot).width(), 800);
        if (area.height() >= 800) {
            // The baseline stands 7.5 % of the canvas's height above its bottom.
            const QImage image =
                QGuiApplication::primaryScreen()->grabWindow(started.plot.toULongLong()).toImage();
            QCOMPARE(image.height() - baselineRow(image), 600 - 555);
        }
    }

    // The user drags the plot window low, closes the parameter window with its close
    // button and gets it back through File > About and OK: it stands whole on the screen
    // (but for the layout's 10 pixels past its right edge), its bottom at the screen's, for
    // it cannot stand level with the plot there. The test is run on a small screen too.
    void parametersComeBackWholeOnTheScreen() {
        if (windowManager.isEmpty())
            QSKIP("needs a window manager, whose title bars drag and close windows");
        Program program;
        Started started;
        startAndPressOk(program, started);
        if (QTest::currentTestFailed()) return;
        const QRect area = workArea();
        QRect plot;
        QTRY_VERIFY_WITH_TIMEOUT((plot = frameOf(started.plot)).topLeft() == area.topLeft(),
                                 patience);

        // The parameter window may cover the plot's title bar on the right, not on the left.
        const QRect closed = frameOf(started.parameters);
        const QPoint grip = titleBar(started.plot, plot.x() + 100);
        // Half the parameter window's height above the bottom.
        const int drop = area.bottom() - closed.height() / 2 - plot.y();
        xdotool(
            {"mousemove", QString::number(grip.x()), QString::number(grip.y()), "mousedown", "1"});
        for (int step = 1; step <= 10; ++step)
            xdotool({"mousemove", QString::number(grip.x()),
                     QString::number(grip.y() + drop * step / 10), "sleep", "0.05"});
        xdotool({"mouseup", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(frameOf(started.plot).y(), plot.y() + drop, patience);
        plot = frameOf(started.plot);

        // The close button is the rightmost in the title bar.
        const QPoint close = titleBar(started.parameters, closed.right() - 10);
        xdotool(
            {"mousemove", QString::number(close.x()), QString::number(close.y()), "click", "1"});
        // Closed, not hidden by a button beside the close button: the window is gone.
        QTRY_VERIFY_WITH_TIMEOUT(xdotool({"search", "--all", "--pid", QString::number(started.pid),
                                          "--name", "^Parameters$"})
                                     .isEmpty(),
                                 patience);

        QVERIFY(activate(started.plot));
        clickAt(started.plot, {20, 10}); // "File" in the menu bar
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(started.pid).size(), 2, patience);
        xdotool({"key", "Down", "Down", "Down", "Down", "Return"});
        QString intro;
        QTRY_VERIFY_WITH_TIMEOUT(!(intro = windowId(started.pid, "Corvane")).isEmpty(), patience);
        QVERIFY(activate(intro));
        xdotool({"key", "Return"});
        QString parameters;
        QTRY_VERIFY_WITH_TIMEOUT(!(parameters = windowId(started.pid, "Parameters")).isEmpty(),
                                 patience);

        QRect back;
        QTRY_COMPARE_WITH_TIMEOUT((back = frameOf(parameters)).bottom(), area.bottom(), patience);
        QVERIFY(area.contains(back.adjusted(0, 0, -10, 0)));
        QCOMPARE(back.x(), closed.x());
    }

    // A laptop beside a projector, the laptop the primary monitor: the RandR monitors of
    // one large screen (the test is run on one). The plot window starts on the laptop, and
    // the parameter window stands beside it there, not on the projector.
    void windowsOnThePlotsMonitor() {
        const QRect laptop(1920, 312, 1366, 768), projector(0, 0, 1920, 1080);
        const QRect root = QGuiApplication::primaryScreen()->virtualGeometry();
        if (!root.contains(laptop) || !root.contains(projector))
            QSKIP("needs a screen of 3286 x 1080, on which it has a run of its own");
        const auto monitor = [](const QString& name, const QRect& area, const QString& output) {
            return run("xrandr",
                       {"--setmonitor", name,
                        QString("%1/300x%2/200+%3+%4")
                            .arg(area.width())
                            .arg(area.height())
                            .arg(area.x())
                            .arg(area.y()),
                        output},
                       patience);
        };
        monitor("*laptop", laptop, "none");
        monitor("projector", projector, "screen");
        QVERIFY(run("xrandr", {"--listmonitors"}).join(' ').contains("*laptop"));

        Program program;
        Started started;
        startAndPressOk(program, started);
        if (QTest::currentTestFailed()) return;
        QRect plot;
        QTRY_VERIFY_WITH_TIMEOUT((plot = frameOf(started.plot)).topLeft() == laptop.topLeft(),
                                 patience);
        QTRY_COMPARE_WITH_TIMEOUT(frameOf(started.parameters).x(), plot.x() + plot.width() + 10,
                                  patience);
        const QRect parameters = frameOf(started.parameters);
        QVERIFY(laptop.contains(parameters));
        QCOMPARE(parameters.y(), plot.y());
    }

    // Return held down on the intro window's OK keeps repeating after OK has opened the
    // parameter window. A click into the shift-difference field during the hold must
    // leave the focus there, so that what is typed next goes into the field.
    void heldReturn() {
        Program program;
        QVERIFY(program.process.waitForStarted(patience));
        Started started;
        started.pid = program.process.processId();
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindowNames(started.pid), QStringList{"Corvane"},
                                  patience);
        QVERIFY(activate(windowId(started.pid, "Corvane")));

        HeldKey held("Return");
        waitForPlotAndParameters(program, started);
        if (QTest::currentTestFailed()) return;
        // The hold itself is the scenario: well past the server's repeat delay, so that
        // the repeats run before and after the click.
        QTest::qWait(1500);
        QVERIFY(activate(started.parameters));
        clickAt(started.parameters, fieldCentres[0]);
        QTest::qWait(1000);
        held.release();

        xdotool({"key", "ctrl+a"});
        xdotool({"type", "--delay", "20", "0.5"});
        xdotool({"key", "Return"});
        Parameters typed;
        typed.shift = 0.5;
        QTRY_VERIFY_WITH_TIMEOUT(
            sameBars(plotBars(started.plot), abColumns(typed, clientOf(started.plot).width())),
            patience);
    }
};

QTEST_MAIN(EndToEnd)
#include "e2e_mainroad.moc"
