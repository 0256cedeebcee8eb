#include "framework/Window.h"

#include <QApplication>
#include <QPointer>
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
        QTRY_VERIFY(old.isNull());  // deleted once the event loop runs
        QCOMPARE(&framework::accessor<Probe>(), &fresh);
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
