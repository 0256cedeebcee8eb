/*
 * Checks the program's state right after start-up: the default spectrum values and application
 * strings, that only the intro window shows while the single plot window waits hidden, that a
 * second late start-up builds nothing more, and that quitting or closing the plot window ends the
 * event loop with status 0. main builds the App itself and runs LateStartup and Event_Opening in
 * one of two orders before any slot runs, so every slot sees the windows start-up left behind.
 */
#include "StartUp.h"
#include "Windows.h"
#include "app/App.h"
#include "app/Menu.h"
#include "app/WindowIntro.h"
#include "framework/Application.h"
#include "framework/FileTypes.h"
#include "plot/Module1.h"
#include "plot/Window1.h"

#include <QtTest>

#include <cstring>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void defaults() {
        using namespace Module1;
        QCOMPARE(CSD, 3.0f);
        QCOMPARE(JCOUPLE, 7.0f);
        QCOMPARE(JCOUPLEAAPRIME, 13.0f);
        QCOMPARE(JCOUPLEXXPRIME, 13.0f);
        QCOMPARE(JCOUPLEAXPRIME, 12.0f);
        QCOMPARE(MHZ, 60);
        QCOMPARE(SPECWIDTH, 8.0f);
        QCOMPARE(pf, 1);
        QCOMPARE(s, 0.0f);
        QCOMPARE(N, 0);
        QCOMPARE(canvaswidth, 800);
        QCOMPARE(canvasheight, 600);
        QCOMPARE(CR, std::string("\n"));
        QCOMPARE(appname, std::string("Corvane(linux)"));
        QCOMPARE(version, std::string("1.61 December 31, 2021"));
        // websource is checked only by its prefix and suffix, so the host between them may change
        // without failing this test.
        QVERIFY(websource.starts_with("https://"));
        QVERIFY(websource.ends_with("/classes/programs/"));
        QVERIFY(psettings.empty());
    }

    void onlyTheIntroIsVisible() {
        const auto plots = topLevelWindows<Window1>();
        QCOMPARE(plots.size(), 1);
        QVERIFY(!plots.first()->isVisible());
        // The one plot window among the top-level windows must be the very object
        // framework::accessor returns, so a later access must not build a second one.
        QCOMPARE(plots.first(), &framework::accessor<Window1>());
        const auto visible = visibleWindows();
        QCOMPARE(visible.size(), 1);
        QVERIFY(qobject_cast<WindowIntro*>(visible.first()));
        QCOMPARE(visible.first()->windowTitle(), QString("Corvane"));
    }

    void lateStartupAgainBuildsNothing() {
        // main has already run LateStartup once; running it again must still leave exactly one
        // hidden plot window.
        static_cast<App*>(qApp)->LateStartup();
        const auto plots = topLevelWindows<Window1>();
        QCOMPARE(plots.size(), 1);
        QVERIFY(!plots.first()->isVisible());
    }

    void applicationData() {
        QCOMPARE(QApplication::applicationVersion(), QString("1.6.1"));
        const FileTypes::FileType* png = FileTypes::Find("image/png");
        QVERIFY(png);
        QCOMPARE(png->Extensions, std::vector<std::string>{"png"});
        QCOMPARE(Menu::instance().window(), &framework::accessor<Window1>());
    }

    void quitEndsTheLoopWithZero() {
        QCOMPARE(execAfter([] { Quit(0); }), 0);
    }

    void closingThePlotWindowQuits() {
        // Closing the plot window alone must end the loop with the same status 0 as an explicit
        // Quit(0).
        QCOMPARE(execAfter([] { framework::accessor<Window1>().close(); }), 0);
    }
};

// Start-up as the program runs it; "--opening-first" raises the application's Opening
// before the late start-up, the other order the platform may choose.
int main(int argc, char** argv) {
    // The option is taken out of the arguments, so neither App nor QTest::qExec ever sees it.
    bool openingFirst = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--opening-first") == 0)
            openingFirst = true;
        else
            args.push_back(argv[i]);
    }
    // The same count and array go first to App and then to qExec, so both read one argument list
    // with the option removed.
    int count = int(args.size());
    App app(count, args.data());
    if (openingFirst) {
        app.Event_Opening();
        app.LateStartup();
    } else {
        app.LateStartup();
        app.Event_Opening();
    }
    TestStartup test;
    return QTest::qExec(&test, count, args.data());
}
#include "tst_startup.moc"
