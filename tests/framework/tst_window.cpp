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

    void returnPressesTheDefaultButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Return in a field") << int(Qt::Key_Return) << "field";
        QTest::newRow("Enter in a field") << int(Qt::Key_Enter) << "field";
        QTest::newRow("Return on another button") << int(Qt::Key_Return) << "other";
        QTest::newRow("Return on the default button") << int(Qt::Key_Return) << "chosen";
    }
    void returnPressesTheDefaultButton() {
        QFETCH(int, key);
        QFETCH(QString, focus);
        WithButtons& window = framework::accessor<WithButtons>();
        QWidget* target = focus == "field"   ? static_cast<QWidget*>(window.field)
                          : focus == "other" ? window.other
                                             : window.chosen;
        QSignalSpy chosen(window.chosen, &QPushButton::clicked);
        QSignalSpy other(window.other, &QPushButton::clicked);
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(other.count(), 0);
    }

    // Only the first press of a held key counts; what the repeats reach stays put.
    void heldReturnPressesNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Return in a clicked field") << int(Qt::Key_Return) << "field";
        QTest::newRow("Enter in a clicked field") << int(Qt::Key_Enter) << "field";
        QTest::newRow("Return on another button") << int(Qt::Key_Return) << "other";
    }
    void heldReturnPressesNothing() {
        QFETCH(int, key);
        QFETCH(QString, focus);
        WithButtons& window = framework::accessor<WithButtons>();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* target = focus == "field" ? static_cast<QWidget*>(window.field) : window.other;
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), target);
        QSignalSpy chosen(window.chosen, &QPushButton::clicked);
        for (int repeat = 0; repeat < 3; ++repeat) {
            QKeyEvent held(QEvent::KeyPress, key, Qt::NoModifier, "\r", true);
            QApplication::sendEvent(target, &held);
        }
        QCOMPARE(chosen.count(), 0);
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
