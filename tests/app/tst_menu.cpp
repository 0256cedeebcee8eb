/*
 * Checks the shared menu bar of the running program. It must hold a single File menu with five
 * commands in a fixed order, each with its caption and shortcut, and exactly one Menu and one
 * FileMenu widget must exist, placed in the plot window. File > About must either rebuild a closed
 * intro window or reuse an open one without disturbing it. Quit, by command or by Ctrl+Q, must end
 * the program with exit code 0. The slots run in declared order, so the About tests share one
 * intro window and the quit rows come last.
 */
#include "StartUp.h"
#include "app/Menu.h"
#include "app/WindowIntro.h"
#include "plot/Window1.h"

#include <QMenu>
#include <QPointer>

namespace {

// findChild searches the menu bar's descendants by object name and gives null when there is none,
// which the first test checks.
QMenu* fileMenu() {
    return Menu::instance().findChild<QMenu*>("FileMenu");
}

// Counts every widget of type W in the application, or only those with the given object name when
// one is passed. For example, countWidgets<QMenu>("FileMenu") being 1 shows that no second File
// menu was built.
template <class W> int countWidgets(const QString& name = {}) {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<W*>(widget) && (name.isEmpty() || widget->objectName() == name)) ++count;
    return count;
}

} // namespace

class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void oneFileMenuWithFiveCommands() {
        const QList<QAction*> bar = Menu::instance().actions();
        QCOMPARE(bar.size(), 1);
        QCOMPARE(bar.first()->text(), QString("File"));
        QVERIFY(fileMenu());
        QCOMPARE(bar.first()->menu(), fileMenu());
        QStringList names;
        for (QAction* action : fileMenu()->actions()) names << action->objectName();
        // The order matters: it is the order the File menu shows, with Quit last.
        QCOMPARE(names,
                 (QStringList{"FilePrint", "FileSavePlot", "FileCheck", "FileAbout", "FileQuit"}));
    }

    void command_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("Print") << "FilePrint"
                               << "Print" << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("Save Plot") << "FileSavePlot"
                                   << "Save Plot" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("Check for updates") << "FileCheck"
                                           << "Check for updates" << QKeySequence();
        QTest::newRow("About this program") << "FileAbout"
                                            << "About this program" << QKeySequence();
        QTest::newRow("Quit") << "FileQuit"
                              << "Quit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    }
    void command() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        QAction* action = Menu::instance().Item(name);
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), shortcut);
        // An empty sequence must mean no shortcuts at all, and a set one exactly one, so no
        // command carries an extra binding.
        QCOMPARE(action->shortcuts().size(), shortcut.isEmpty() ? 0 : 1);
        QVERIFY(action->isEnabled());
        QVERIFY(action->isVisible());
    }

    void applicationAndPlotWindowShareOneMenuBar() {
        // The bar belongs to the plot window, where that window's constructor placed it.
        QCOMPARE(Menu::instance().window(), &framework::accessor<Window1>());
        QCOMPARE(countWidgets<Menu>(), 1);
        QCOMPARE(countWidgets<QMenu>("FileMenu"), 1);
    }

    void aboutOpensTheIntroWindowAgain() {
        QPointer<WindowIntro> old = &framework::accessor<WindowIntro>();
        old->close();
        // The old intro is destroyed after closing, possibly only once the event loop runs, so the
        // check polls until the pointer is null.
        QTRY_VERIFY(old.isNull());
        Menu::instance().Item("FileAbout")->trigger();
        WindowIntro& intro = framework::accessor<WindowIntro>();
        QVERIFY(intro.isVisible());
        QVERIFY(intro.Label2->text().startsWith("This program plots NMR line spectra"));
        QVERIFY(intro.Label3->text().contains("Version 1.61 December 31, 2021"));
    }

    void aboutReusesTheOpenIntroWindow() {
        WindowIntro& intro = framework::accessor<WindowIntro>();
        // Marks that a new Opening would undo.
        intro.move(5, intro.y());
        intro.PushButton1->resize(70, 20);
        intro.Label2->setText("stale");
        intro.Label3->setText("stale");
        Menu::instance().Item("FileAbout")->trigger();
        // The same object comes back: the window is not rebuilt.
        QCOMPARE(&framework::accessor<WindowIntro>(), &intro);
        QVERIFY(intro.isVisible());
        // Its position and button size survive, while both texts are set afresh.
        QCOMPARE(intro.x(), 5);
        QCOMPARE(intro.PushButton1->height(), 20);
        QVERIFY(intro.Label2->text().startsWith("This program plots NMR line spectra"));
        QVERIFY(intro.Label3->text().contains("Version 1.61 December 31, 2021"));
    }

    void quitEndsTheProgramWithZero_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("menu command") << false;
        QTest::newRow("Ctrl+Q in the plot window") << true;
    }
    void quitEndsTheProgramWithZero() {
        QFETCH(bool, byKey);
        Window1& plot = framework::accessor<Window1>();
        plot.show();
        plot.activateWindow();
        // Ctrl+Q reaches the command only through an active plot window, so the test waits until
        // the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&plot));
        // execAfter runs the given step and yields the program's exit code, which must be 0 for
        // both the command and the key.
        QCOMPARE(execAfter([&] {
                     if (byKey)
                         QTest::keyClick(&plot, Qt::Key_Q, Qt::ControlModifier);
                     else
                         Menu::instance().Item("FileQuit")->trigger();
                 }),
                 0);
    }
};

int main(int argc, char** argv) {
    return runAfterStartUp<TestMenu>(argc, argv);
}
#include "tst_menu.moc"
