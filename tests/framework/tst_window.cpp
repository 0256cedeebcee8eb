#include "TestMain.h"
#include "framework/Window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

class Probe : public framework::Window {
public:
    static constexpr bool visibleByLayout = true;
    static inline int built = 0;
    Probe* fromOwnOpening = nullptr;
    Probe() { ++built; }

protected:
    void Event_Opening() override { fromOwnOpening = &framework::accessor<Probe>(); }
};

class WithButtons : public framework::Window {
public:
    static constexpr bool visibleByLayout = true;
    QLineEdit* field = new QLineEdit(this);
    QPushButton* other = new QPushButton("other", this);
    QPushButton* chosen = new QPushButton("chosen", this);
    WithButtons() {
        other->move(0, 40);
        chosen->move(0, 80);
        chosen->setDefault(true);
    }
};

class Hidden : public framework::Window {
public:
    static constexpr bool visibleByLayout = false;
};

} // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void oneOpenInstancePerClass() {
        Probe& first = framework::accessor<Probe>();
        Probe& again = framework::accessor<Probe>();
        QCOMPARE(&again, &first);
        QCOMPARE(Probe::built, 1);
        Hidden& other = framework::accessor<Hidden>();
        QVERIFY(static_cast<QWidget*>(&other) != static_cast<QWidget*>(&first));
        QCOMPARE(&framework::accessor<Hidden>(), &other);
    }

    void openFromCreationOn() {
        Probe& window = framework::accessor<Probe>();
        QCOMPARE(window.fromOwnOpening, &window);
        QCOMPARE(Probe::built, 1);
        QVERIFY(window.isVisible());
        QVERIFY(!framework::accessor<Hidden>().isVisible());
    }

    void closedWindowIsForgotten() {
        QPointer<Probe> old = &framework::accessor<Probe>();
        QVERIFY(old->close());
        Probe& fresh = framework::accessor<Probe>();
        QCOMPARE(Probe::built, 2);
        QVERIFY(&fresh != old.data());
        QCOMPARE(fresh.fromOwnOpening, &fresh);
        QTRY_VERIFY(old.isNull()); // deleted once the event loop runs
        QCOMPARE(&framework::accessor<Probe>(), &fresh);
    }

    // Return presses the default button from whichever control has the focus, once per
    // stroke: the repeats of a held key press nothing, and the control they reach keeps the
    // focus.
    void returnPressesTheDefaultButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("held");
        QTest::newRow("Return in a field") << int(Qt::Key_Return) << "field" << false;
        QTest::newRow("Enter in a field") << int(Qt::Key_Enter) << "field" << false;
        QTest::newRow("Return on another button") << int(Qt::Key_Return) << "other" << false;
        QTest::newRow("Return on the default button") << int(Qt::Key_Return) << "chosen" << false;
        QTest::newRow("held Return in a clicked field") << int(Qt::Key_Return) << "field" << true;
        QTest::newRow("held Enter in a clicked field") << int(Qt::Key_Enter) << "field" << true;
        QTest::newRow("held Return on another button") << int(Qt::Key_Return) << "other" << true;
    }
    void returnPressesTheDefaultButton() {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(bool, held);
        WithButtons& window = framework::accessor<WithButtons>();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* target = focus == "field"   ? static_cast<QWidget*>(window.field)
                          : focus == "other" ? window.other
                                             : window.chosen;
        if (target == window.field)
            QTest::mouseClick(target, Qt::LeftButton);
        else
            target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        QSignalSpy chosen(window.chosen, &QPushButton::clicked);
        QSignalSpy other(window.other, &QPushButton::clicked);
        if (held) {
            for (int repeat = 0; repeat < 3; ++repeat) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, "\r", true);
                QApplication::sendEvent(target, &press);
            }
        } else {
            QTest::keyClick(target, Qt::Key(key));
        }
        QCOMPARE(chosen.count(), held ? 0 : 1);
        QCOMPARE(other.count(), 0);
        QCOMPARE(QApplication::focusWidget(), target);
    }

    // The window manager frames a window only once it is shown; until then another
    // window's frame stands in.
    void outerWidthIncludesTheFrame() {
        WithButtons& shown = framework::accessor<WithButtons>();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        const int borders = shown.frameGeometry().width() - shown.width();
        QVERIFY2(borders > 0, "the platform draws no frames");
        QCOMPARE(shown.OuterWidth(), shown.frameGeometry().width());

        Hidden& unframed = framework::accessor<Hidden>();
        QCOMPARE(unframed.frameGeometry().width(), unframed.width());
        QCOMPARE(unframed.OuterWidth(), unframed.width() + borders);
    }

    void escapeClosesNothing() {
        WithButtons& window = framework::accessor<WithButtons>();
        QTest::keyClick(window.field, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QCOMPARE(&framework::accessor<WithButtons>(), &window);
    }
};

CORVANE_TEST_MAIN(TestWindow)
#include "tst_window.moc"
