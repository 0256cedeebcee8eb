// The road a student takes: start-up, OK on the intro, the three spin systems, the line
// width, closing the parameter window and coming back through File > About.
#include "StartUp.h"
#include "Typing.h"
#include "Windows.h"
#include "app/Menu.h"
#include "app/WindowIntro.h"
#include "framework/Text.h"
#include "parameters/WindowParameters.h"
#include "plot/Module1.h"
#include "plot/Window1.h"

#include <QPointer>

namespace {

WindowParameters& parameters() {
    return framework::accessor<WindowParameters>();
}
Window1& plot() {
    return framework::accessor<Window1>();
}

} // namespace

// QTest runs these slots in declared order on one running program. Each test starts from the
// windows and Module1 values the previous one left, so reordering them breaks the expectations.
class TestMainRoad : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheIntro() {
        const auto visible = visibleWindows();
        QCOMPARE(visible.size(), 1);
        QVERIFY(qobject_cast<WindowIntro*>(visible.first()));
        // Before OK no line table exists, so N is 0.
        QCOMPARE(Module1::N, 0);
    }

    void okOpensThePlotWithAB() {
        QPointer<WindowIntro> intro = &framework::accessor<WindowIntro>();
        QTest::keyClick(intro->PushButton2, Qt::Key_Return); // Return presses OK
        // The intro may be deleted once closed, so a null QPointer counts as gone just as a hidden
        // window does.
        QVERIFY(!intro || !intro->isVisible());
        QVERIFY(plot().isVisible());
        QCOMPARE(plot().windowTitle(), QString("AB NMR spectrum"));
        QVERIFY(parameters().isVisible());
        QCOMPARE(Module1::N, 4);
        QCOMPARE(Module1::x[3], 3.5f);
        QVERIFY(parameters().PushButton1->isDefault());
        QCOMPARE(parameters().focusWidget(), parameters().PushButton1);
        QCOMPARE(parameters().textfield1->text(), QString("3"));
    }

    void editAndReturn() {
        // Typing alone stores CSD and updates the ratio label. The line table itself changes only
        // on a press.
        typeInto(parameters().textfield1, "0.5");
        QCOMPARE(Module1::CSD, 0.5f);
        QCOMPARE(parameters().Label15->text(), QString::fromUtf8("\u2206v/J = 4"));
        QCOMPARE(Module1::x[1], 0x1.6f45aap+7f); // the line table waits for a press
        QTest::keyClick(parameters().textfield1, Qt::Key_Return);
        QCOMPARE(Module1::N, 4);
        // Return recomputes the line table for the new shift difference, so x[1] drops below 40
        // while N stays 4.
        QVERIFY(Module1::x[1] < 40);
        // Return leaves the field for the default button, which takes the focus back.
        QCOMPARE(parameters().focusWidget(), parameters().PushButton1);
    }

    // The rows end on AB, so the later tests find the same four-line system that OK produced.
    void spinSystems_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("lines");
        QTest::addColumn<bool>("couplingsShown");
        QTest::newRow("ABB") << 2 << "ABB NMR spectrum" << qint64(8) << false;
        QTest::newRow("AA'XX'") << 3 << "AA'XX' NMR spectrum" << qint64(20) << true;
        QTest::newRow("AB") << 1 << "AB NMR spectrum" << qint64(4) << false;
    }
    void spinSystems() {
        QFETCH(int, button);
        QFETCH(QString, title);
        QFETCH(qint64, lines);
        QFETCH(bool, couplingsShown);
        // Buttons 1 and 2 map to their own buttons, and any other number presses PushButton3.
        QPushButton* pressed = button == 1   ? parameters().PushButton1
                               : button == 2 ? parameters().PushButton2
                                             : parameters().PushButton3;
        QTest::mouseClick(pressed, Qt::LeftButton);
        QCOMPARE(plot().windowTitle(), title);
        QCOMPARE(Module1::N, lines);
        QVERIFY(pressed->isDefault());
        // Only the AA'XX' system shows the coupling field and its label.
        QCOMPARE(parameters().TextField5->isVisible(), couplingsShown);
        QCOMPARE(parameters().Label11->isVisible(), couplingsShown);
    }

    void lineWidth() {
        parameters().Slider1->setValue(40);
        QCOMPARE(Module1::s, 40.0f);
    }

    void closingKeepsTheFieldsAndAboutBringsThemBack() {
        typeInto(parameters().textfield4, "12");
        typeInto(parameters().TextField5, "99"); // not kept: only a press stores it
        // close() returns true only when the window accepted being closed.
        QVERIFY(parameters().close());
        QCOMPARE(Module1::SPECWIDTH, 12.0f);
        // Closing stores the typed spectrum width, but the coupling keeps 13 because 99 was typed
        // without a press.
        QCOMPARE(Module1::JCOUPLEAAPRIME, 13.0f);
        QVERIFY(plot().isVisible());

        Menu::instance().Item("FileAbout")->trigger();
        WindowIntro& intro = framework::accessor<WindowIntro>();
        QVERIFY(intro.isVisible());
        QTest::mouseClick(intro.PushButton1, Qt::LeftButton);
        // The reopened parameter window shows the stored values, including the coupling's 13
        // rather than the 99 typed last.
        QCOMPARE(parameters().textfield4->text(), QString("12"));
        QCOMPARE(parameters().textfield1->text(), QString("0.5"));
        QCOMPARE(parameters().TextField5->text(), QString("13"));
        QCOMPARE(Module1::N, 4);
    }

    void closingThePlotWindowEndsTheProgram() {
        // Closing the plot window ends the program, so this test must stay last. execAfter yields
        // the exit code, which must be 0.
        QCOMPARE(execAfter([] { plot().close(); }), 0);
    }
};

int main(int argc, char** argv) {
    return runAfterStartUp<TestMainRoad>(argc, argv);
}
#include "tst_mainroad.moc"
