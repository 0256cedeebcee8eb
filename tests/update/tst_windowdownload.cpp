/*
 * Tests the update window that File > Check for updates opens: its fixed layout, the message each
 * answer of the version file brings, and the download of the archive to the desktop. Each test
 * builds an Outside, which starts a local HttpServer, points Module1::websource at it and puts the
 * test's own network state, desktop folder and desktop opener into the program's seams. Tests that
 * download first call offerDownload, which serves a newer version so the Download button shows.
 * They then serve the archive in pieces, or hold part of it back, to drive the progress bar,
 * closing mid-transfer and failure. Outside's destructor closes every update window and waits for
 * it to be deleted, which keeps init's check true for the next test.
 */
#include "HttpServer.h"
#include "Replacing.h"
#include "StartUp.h"
#include "Windows.h"
#include "app/Menu.h"
#include "framework/Desktop.h"
#include "spectrum/Module1.h"
#include "spectrum/Window1.h"
#include "update/WindowDownload.h"

#include <QAction>
#include <QPointer>
#include <QTemporaryDir>

// Lets HttpResponse be a QTest data column and be read back with QFETCH in outcome and
// failedDownload.
Q_DECLARE_METATYPE(HttpResponse)

namespace {

// The version the messages name as the one running; serving exactly this text makes the check
// report the program up to date.
const QString running = "1.61 December 31, 2021";
// Expected when the network seam says unconnected, when the site hangs up without answering, or
// when nothing listens on the port.
const QString noConnection =
    "Web connection was unsuccessful.\nPlease check network or use a browser to access link.";
// Expected when the version file holds markup or comes with an error status.
const QString faultyLink =
    "There is a problem with the update link.\nPlease use a browser to access link.";
// Served under the programs folder and expected under this same name on the desktop.
const QString archiveName = "Corvane(linux).zip";

// QPointer lets a window deleted while another closes be skipped rather than dangle.
void closeUpdateWindows() {
    QList<QPointer<WindowDownload>> windows;
    for (WindowDownload* window : topLevelWindows<WindowDownload>()) windows << window;
    for (const auto& window : windows)
        if (window) window->close();
    // Waits, turning the event loop, until every closed window is deleted, so none is left for the
    // next test's init.
    QTRY_VERIFY(
        std::all_of(windows.begin(), windows.end(), [](const auto& w) { return w.isNull(); }));
}

// An archive large enough to arrive in many pieces.
QByteArray archiveBytes() {
    QByteArray bytes;
    // Each byte is i * 7 mod 251. With 60000 bytes and pieces of 4096 the body goes out in 15
    // writes: fourteen full pieces and 2656 bytes.
    for (int i = 0; i < 60000; ++i) bytes += char(i * 7 % 251);
    return bytes;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as an empty array, so a comparison with real contents
    // fails rather than stops.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The world one update check meets: the update site, the network state, the desktop
// folder and the desktop's opener, all the test's own for as long as it lives.
struct Outside {
    HttpServer site;
    // Declared before desktopFolder, which takes its path, so it must be built first.
    QTemporaryDir desktop;
    // Read by the network seam at each call, so a test may change it after construction but before
    // checking.
    bool connected = true;
    // The folder the program takes for the desktop; empty: it has none.
    QString desktopFolder = desktop.path();
    bool opens = true; // whether the desktop manages to open a file
    QStringList opened;
    // Each Replacing restores the real call when Outside is destroyed; the lambdas read the fields
    // through this, so later changes count.
    Replacing<bool()> network{framework::IsConnected, [this] { return connected; }};
    Replacing<QString()> folder{framework::DesktopFolder, [this] { return desktopFolder; }};
    Replacing<bool(const QString&)> opener{framework::OpenWithDesktop, [this](const QString& path) {
                                               opened << path;
                                               return opens;
                                           }};

    // The update window shows this address in EditField1, which several tests compare with
    // site.Base().
    Outside() { Module1::websource = site.Base().toStdString(); }
    // Runs before any member is destroyed, so windows close while the seams are still the test's
    // and the server still listens.
    ~Outside() { closeUpdateWindows(); }

    QString archivePath() const { return desktop.filePath(archiveName); }
    QStringList desktopFiles() const {
        // Hidden files count too, so a leftover hidden file fails the comparisons that expect the
        // archive alone.
        return QDir(desktop.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    void serveVersion(const QString& text) {
        site.Serve("Corvane_version.txt", {200, text.toUtf8()});
    }
    void serveArchive(const HttpResponse& response) { site.Serve(archiveName, response); }
};

// File > Check for updates, as the user chooses it.
WindowDownload& checkForUpdates() {
    // The command either opens a new update window or brings forward the one already open;
    // accessor returns that window.
    Menu::instance().Item("FileCheck")->trigger();
    return framework::accessor<WindowDownload>();
}

WindowDownload& offerDownload(Outside& outside) {
    outside.serveVersion("1.7 January 1, 2023");
    WindowDownload& window = checkForUpdates();
    // QVERIFY returns nothing on failure, which a function returning a reference cannot do; the
    // lambda records the failure and the window is still returned.
    [&] { QVERIFY(window.PushButton2->isVisible()); }();
    return window;
}

} // namespace

class TestWindowDownload : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test: a window left over from the test before would make checkForUpdates
    // reuse it.
    void init() { QVERIFY(topLevelWindows<WindowDownload>().isEmpty()); }

    void window() {
        Outside outside;
        outside.serveVersion(running);
        WindowDownload& window = checkForUpdates();
        QCOMPARE(window.windowTitle(), QString("Update"));
        QCOMPARE(window.size(), QSize(370, 200));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.isVisible());
        QVERIFY(window.PushButton2->isDefault());
        QVERIFY(!window.PushButton1->isDefault());
        QVERIFY(window.StaticText3->font().bold());
        QCOMPARE(window.Label1->font().pointSize(), 12);
        // Exactly one line break: the label holds two lines.
        QCOMPARE(window.Label1->text().count('\n'), 1);
        QVERIFY(!window.EditField1->hasFrame());
        QVERIFY(!window.EditField1->isReadOnly());
        QCOMPARE(window.EditField1->text(), outside.site.Base());
        QCOMPARE(window.ProgressBar1->minimum(), 0);
        // The range before any download starts; download() shows the maximum later replaced by the
        // archive's size.
        QCOMPARE(window.ProgressBar1->maximum(), 100);
        QCOMPARE(window.ProgressBar1->value(), 0);
    }

    // Geometries are in the window's own coordinates, and visibility is as after an up-to-date
    // check, with the bar, StaticText2 and Download hidden.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text"); // null: not looked at here
        QTest::addColumn<bool>("visible");
        QTest::newRow("ProgressBar1")
            << "ProgressBar1" << QRect(18, 155, 335, 20) << QString() << false;
        QTest::newRow("StaticText2")
            << "StaticText2" << QRect(18, 124, 248, 35)
            << "Downloading to desktop...\nThis window will close when finished." << false;
        QTest::newRow("StaticText1")
            << "StaticText1" << QRect(17, 43, 341, 75) << QString() << true;
        QTest::newRow("PushButton1") << "PushButton1" << QRect(192, 119, 80, 30) << "Close" << true;
        QTest::newRow("PushButton2")
            << "PushButton2" << QRect(278, 119, 85, 30) << "Download" << false;
        QTest::newRow("StaticText3")
            << "StaticText3" << QRect(17, 13, 100, 20) << "Corvane" << true;
        QTest::newRow("EditField1") << "EditField1" << QRect(14, 173, 342, 22) << QString() << true;
        QTest::newRow("Label1") << "Label1" << QRect(280, 4, 88, 38) << QString() << true;
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        Outside outside;
        outside.serveVersion(running);
        WindowDownload& window = checkForUpdates();
        // The lookup is by object name, so each control must carry the name given in its row.
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->isVisible(), visible);
        if (!text.isNull()) QCOMPARE(control->property("text").toString(), text);
    }

    // "version and a line feed" shows that a trailing line feed makes the text differ from
    // running, so Download is offered. An empty body counts as older, giving "online .". Markup
    // anywhere, or a status other than 200 even with a version body, gives faultyLink.
    void outcome_data() {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<HttpResponse>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("offered"); // Later and Download in place of Close
        const HttpResponse newest{200, "1.7 January 1, 2023"};
        QTest::newRow("no connection") << false << newest << noConnection << false;
        QTest::newRow("markup") << true << HttpResponse{200, "<html>moved</html>"} << faultyLink
                                << false;
        QTest::newRow("markup after a version")
            << true << HttpResponse{200, "1.7 January 1, 2023<br>"} << faultyLink << false;
        QTest::newRow("newer online")
            << true << newest
            << "The newest version is 1.7 January 1, 2023.\nYou are running version " + running +
                   ".\n\nDownload latest version to desktop?"
            << true;
        QTest::newRow("running is newer") << true << HttpResponse{200, "1.5 March 3, 2019"}
                                          << "You are running version " + running +
                                                 "\nwhich is newer than online 1.5 March 3, 2019."
                                          << false;
        QTest::newRow("up to date") << true << HttpResponse{200, running.toUtf8()}
                                    << "You are running version " + running +
                                           ".\n\nThis 64 bit version of Corvane is up to date."
                                    << false;
        QTest::newRow("version and a line feed")
            << true << HttpResponse{200, running.toUtf8() + "\n"}
            << "The newest version is " + running + "\n.\nYou are running version " + running +
                   ".\n\nDownload latest version to desktop?"
            << true;
        QTest::newRow("empty") << true << HttpResponse{200, ""}
                               << "You are running version " + running +
                                      "\nwhich is newer than online ."
                               << false;
        QTest::newRow("error status with a version body")
            << true << HttpResponse{404, "1.7 January 1, 2023"} << faultyLink << false;
        QTest::newRow("server error") << true << HttpResponse{500, ""} << faultyLink << false;
        // The third field sets hangUp, so the server closes without any answer.
        QTest::newRow("closed without an answer")
            << true << HttpResponse{200, newest.body, true} << noConnection << false;
    }
    void outcome() {
        QFETCH(bool, connected);
        QFETCH(HttpResponse, answer);
        QFETCH(QString, message);
        QFETCH(bool, offered);
        Outside outside;
        // Set before the check, since the network seam reads it when the window asks.
        outside.connected = connected;
        outside.site.Serve("Corvane_version.txt", answer);
        WindowDownload& window = checkForUpdates();
        QCOMPARE(window.StaticText1->text(), message);
        QCOMPARE(window.PushButton1->text(), QString(offered ? "Later" : "Close"));
        QVERIFY(window.PushButton1->isVisible());
        QCOMPARE(window.PushButton2->isVisible(), offered);
        // Qt asks once more after a hang-up.
        QCOMPARE(outside.site.Requests.isEmpty(), !connected);
        // However many times the version file was asked for, no other path was requested.
        for (const QString& path : outside.site.Requests)
            QCOMPARE(path, QString("/classes/programs/Corvane_version.txt"));
        QCOMPARE(window.EditField1->text(), outside.site.Base());
    }

    void refusedConnection() {
        Outside outside;
        {
            // A port on which nothing listens any more.
            HttpServer gone;
            // Overrides the live site's address that Outside's constructor set.
            Module1::websource = gone.Base().toStdString();
        }
        WindowDownload& window = checkForUpdates();
        QCOMPARE(window.StaticText1->text(), noConnection);
        QVERIFY(!window.PushButton2->isVisible());
    }

    void placedBesideThePlot() {
        Outside outside;
        outside.connected = false;
        // The window opens 10 pixels right of the plot's left edge, so 137 gives 147; unconnected,
        // so no request is made.
        framework::accessor<Window1>().SetLeft(137);
        WindowDownload& window = checkForUpdates();
        QCOMPARE(window.x(), framework::accessor<Window1>().Left() + 10);
        QCOMPARE(window.x(), 147);
    }

    void checkingAgainWhileOpenAsksNothing() {
        Outside outside;
        outside.serveVersion(running);
        WindowDownload& window = checkForUpdates();
        const QString message = window.StaticText1->text();
        outside.serveVersion("1.7 January 1, 2023");
        // The plot window in front, as when the command comes from its menu.
        Window1& plot = framework::accessor<Window1>();
        // The plot must hold focus first, so the window's becoming active afterwards shows the
        // command raised it.
        plot.show();
        plot.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&plot));
        QCOMPARE(&checkForUpdates(), &window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Still one request: the open window was brought forward without asking again, so the
        // newer version now served goes unseen.
        QCOMPARE(outside.site.Requests.size(), 1);
        QCOMPARE(window.StaticText1->text(), message);
        // Once closed, the next command checks afresh.
        closeUpdateWindows();
        QVERIFY(checkForUpdates().PushButton2->isVisible());
        QCOMPARE(outside.site.Requests.size(), 2);
    }

    void download_data() {
        // A file already at the archive's path must be replaced whole by the download.
        QTest::addColumn<QByteArray>("before"); // the desktop file already there; null: none
        QTest::newRow("fresh desktop") << QByteArray();
        QTest::newRow("an older file of that name") << QByteArray("old archive");
    }
    void download() {
        QFETCH(QByteArray, before);
        Outside outside;
        const QByteArray archive = archiveBytes();
        // The fourth field is the piece size: 4096 bytes per write, 20 milliseconds apart, so the
        // bar changes many times.
        outside.serveArchive({200, archive, false, 4096});
        if (!before.isNull()) {
            QFile old(outside.archivePath());
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(before);
        }
        // QPointer because the window deletes itself once the archive is opened.
        QPointer<WindowDownload> window = &offerDownload(outside);
        // Each change of the bar, as (value, maximum) after it.
        QList<QPair<int, int>> bar;
        auto note = [&] {
            bar << qMakePair(window->ProgressBar1->value(), window->ProgressBar1->maximum());
        };
        // The bar is the connection's context, so the connection ends with it.
        connect(window->ProgressBar1, &QProgressBar::valueChanged, window->ProgressBar1, note);

        window->PushButton2->click();
        QVERIFY(window->ProgressBar1->isVisible());
        QVERIFY(window->StaticText2->isVisible());
        QTRY_COMPARE(outside.opened, QStringList{outside.archivePath()});
        // Hidden, or already deleted, by the time the opener was called.
        QVERIFY(!window || !window->isVisible());
        QTRY_VERIFY(window.isNull());
        QCOMPARE(readFile(outside.archivePath()), archive);
        // Only the archive is on the desktop: no partial or temporary file is left beside it.
        QCOMPARE(outside.desktopFiles(), QStringList{archiveName});
        // The value is set first: the first count, above the layout's 100, meets that
        // maximum; then the total takes its place and the bar fills in steps.
        QCOMPARE(bar.first(), qMakePair(100, 100));
        QVERIFY(bar.size() > 2);
        // The second change already carries the archive's size, 60000, as the maximum.
        QCOMPARE(bar[1].second, int(archive.size()));
        QVERIFY(bar[1].first < archive.size());
        QCOMPARE(bar.last(), qMakePair(int(archive.size()), int(archive.size())));
    }

    // The archive arrived but the desktop could not open it: the window stays and says
    // where the file is, and the file stays whole.
    void archiveThatCannotBeOpened() {
        Outside outside;
        // The opener seam still records the path but now reports failure.
        outside.opens = false;
        const QByteArray archive = archiveBytes();
        outside.serveArchive({200, archive, false, 4096});
        QPointer<WindowDownload> window = &offerDownload(outside);
        window->PushButton2->click();
        QTRY_COMPARE(outside.opened, QStringList{outside.archivePath()});
        // Gives a close that the window might post time to happen before it is checked.
        QTest::qWait(50);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->StaticText1->text(),
                 "The archive is on the desktop but could not be opened:\n" +
                     outside.archivePath());
        QVERIFY(!window->ProgressBar1->isVisible());
        QVERIFY(!window->StaticText2->isVisible());
        QCOMPARE(outside.desktopFiles(), QStringList{archiveName});
        QCOMPARE(readFile(outside.archivePath()), archive);
    }

    void closingDuringATransfer_data() {
        QTest::addColumn<bool>("later"); // else the window's own close button
        QTest::newRow("Later") << true;
        QTest::newRow("close button") << false;
    }
    void closingDuringATransfer() {
        QFETCH(bool, later);
        Outside outside;
        // No pieces, and 1000 body bytes before the rest is held, so the transfer stays open until
        // Release or Drop.
        outside.serveArchive({200, archiveBytes(), false, 0, 1000});
        QPointer<WindowDownload> window = &offerDownload(outside);
        window->PushButton2->click();
        QTRY_COMPARE(outside.site.Holding(), 1);
        if (later)
            window->PushButton1->click();
        else
            window->close();
        QVERIFY(!window->isVisible());
        // The transfer ends with the window: the site sees the hang-up, and what it sends
        // after that goes nowhere.
        QTRY_COMPARE(outside.site.HangUps, 1);
        QTRY_VERIFY(window.isNull());
        // The client has already hung up, so no released bytes can reach a file.
        outside.site.Release();
        QTest::qWait(50);
        // A closed transfer leaves nothing on the desktop and opens nothing.
        QCOMPARE(outside.desktopFiles(), QStringList());
        QCOMPARE(outside.opened, QStringList());
    }

    void failedDownload_data() {
        QTest::addColumn<HttpResponse>("answer");
        QTest::addColumn<bool>("cutOff");
        // Only the cut-off row leaves the reason open, since its text comes from the network
        // rather than a status line.
        QTest::addColumn<QString>("reason"); // null: whatever the network says
        QTest::newRow("not found") << HttpResponse{404, "<html>Not found</html>"} << false
                                   << "The server answered 404 Not Found.";
        // A full archive body with status 500 must still not be saved.
        QTest::newRow("server error") << HttpResponse{500, archiveBytes()} << false
                                      << "The server answered 500 Internal Server Error.";
        QTest::newRow("cut off") << HttpResponse{200, archiveBytes(), false, 0, 1000} << true
                                 << QString();
    }
    void failedDownload() {
        QFETCH(HttpResponse, answer);
        QFETCH(bool, cutOff);
        QFETCH(QString, reason);
        Outside outside;
        outside.serveArchive(answer);
        {
            QFile old(outside.archivePath());
            QVERIFY(old.open(QIODevice::WriteOnly));
            // The user's file at the archive's path must come through a failed download unchanged.
            old.write("the user's own file");
        }
        WindowDownload& window = offerDownload(outside);
        window.PushButton2->click();
        if (cutOff) {
            QTRY_COMPARE(outside.site.Holding(), 1);
            // Drop marks the connection answered before aborting, so the site does not count it as
            // a client's hang-up.
            outside.site.Drop();
        }
        // Waits, since the failure arrives through the event loop.
        QTRY_VERIFY(window.StaticText1->text().startsWith("The download failed.\n"));
        if (!reason.isNull())
            QCOMPARE(window.StaticText1->text(), "The download failed.\n" + reason);
        QVERIFY(window.isVisible());
        QVERIFY(!window.StaticText2->isVisible());
        // Download is offered again, so the user can retry.
        QVERIFY(window.PushButton2->isVisible());
        QCOMPARE(outside.opened, QStringList());
        QCOMPARE(outside.desktopFiles(), QStringList{archiveName});
        QCOMPARE(readFile(outside.archivePath()), QByteArray("the user's own file"));
    }

    void downloadPressedTwiceFetchesOnce() {
        Outside outside;
        const QByteArray archive = archiveBytes();
        outside.serveArchive({200, archive, false, 0, 1000});
        QPointer<WindowDownload> window = &offerDownload(outside);
        window->PushButton2->click();
        QTRY_COMPARE(outside.site.Holding(), 1);
        // Return in the address field, with Download the default button, asks for the download
        // again while the first transfer is held.
        QTest::keyClick(window->EditField1, Qt::Key_Return);
        QTest::qWait(50);
        outside.site.Release();
        QTRY_COMPARE(outside.opened, QStringList{outside.archivePath()});
        // The second press started no second transfer: the archive was requested once.
        QCOMPARE(outside.site.Requests.count("/classes/programs/" + archiveName), 1);
        QCOMPARE(readFile(outside.archivePath()), archive);
        QTRY_VERIFY(window.isNull());
    }

    void noDesktopFolder() {
        Outside outside;
        // The folder seam now returns an empty string, which the program takes as no desktop.
        outside.desktopFolder.clear();
        WindowDownload& window = offerDownload(outside);
        window.PushButton2->click();
        // Checked right after the click without waiting: the failure is set before any request.
        QCOMPARE(window.StaticText1->text(),
                 QString("The download failed.\nThere is no desktop folder to save it in."));
        QVERIFY(!outside.site.Requests.contains("/classes/programs/" + archiveName));
    }
};

int main(int argc, char** argv) {
    // The application, the start-up steps and the hidden plot window exist before any test runs;
    // no event loop is entered, and the QTRY macros and qWait turn events themselves.
    return runAfterStartUp<TestWindowDownload>(argc, argv);
}
#include "tst_windowdownload.moc"
