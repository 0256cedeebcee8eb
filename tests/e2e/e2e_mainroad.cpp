// Starts the real corvane binary on an X server (run under xvfb-run) and uses it as a
// person would: keys through xdotool, pictures through the X server.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include <set>

namespace {

const QString binary = QString::fromLocal8Bit(qgetenv("CORVANE_BINARY"));

// Runs xdotool and returns what it printed, one entry per line; bounded in time.
QStringList xdotool(const QStringList& arguments, int timeoutMs = 10000) {
    QProcess process;
    process.start("xdotool", arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The names of the process's visible windows, sorted.
QStringList visibleWindowNames(qint64 pid) {
    QStringList names;
    for (const QString& id : xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)})) {
        const QStringList name = xdotool({"getwindowname", id});
        if (!name.isEmpty()) names << name.first();
    }
    names.sort();
    return names;
}

QString windowId(const QString& title) {
    const QStringList ids = xdotool(
        {"search", "--onlyvisible", "--name", "^" + QRegularExpression::escape(title) + "$"});
    return ids.isEmpty() ? QString() : ids.first();
}

// The columns of the picture in which a tall run of dark pixels stands: the bars.
std::set<int> barColumns(const QImage& image) {
    std::set<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 64) ++dark;
        if (dark > image.height() / 2) columns.insert(x);
    }
    return columns;
}

class Program {
public:
    Program() {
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

} // namespace

class EndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(!binary.isEmpty(), "CORVANE_BINARY is not set"); }

    void mainRoad() {
        Program program;
        QVERIFY(program.process.waitForStarted(10000));
        const qint64 pid = program.process.processId();

        // At start the intro window is the only visible window.
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindowNames(pid), QStringList{"Corvane"}, 20000);

        // Return presses OK: the plot and the parameter window come up with AB computed.
        const QString intro = windowId("Corvane");
        xdotool({"windowfocus", "--sync", intro});
        xdotool({"key", "Return"});
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindowNames(pid),
                                  (QStringList{"AB NMR spectrum", "Parameters"}), 20000);

        // The default AB spectrum: four bars in the canvas columns 373, 385, 674 and 685.
        const QString plot = windowId("AB NMR spectrum");
        QImage picture;
        const std::set<int> expected{373, 385, 674, 685};
        QTRY_VERIFY_WITH_TIMEOUT(
            (picture = QGuiApplication::primaryScreen()->grabWindow(plot.toULongLong()).toImage(),
             barColumns(picture) == expected),
            20000);
        picture.save(QDir::temp().filePath("corvane-e2e-plot.png"));

        // Ctrl+Q on the plot window ends the program with status 0.
        xdotool({"windowfocus", "--sync", plot});
        xdotool({"key", "ctrl+q"});
        QVERIFY(program.process.waitForFinished(20000));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
    }
};

QTEST_MAIN(EndToEnd)
#include "e2e_mainroad.moc"
