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

enum class Stroke { once, twice, held, heldUnmarked };

class Hidden : public framework::Window {
public:
    static constexpr bool visibleByLayout = false;
};

} // namespace

Q_DECLARE_METATYPE(Stroke)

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
        QTest::addColumn<Stroke>("stroke");
        QTest::newRow("Return in a field") << int(Qt::Key_Return) << "field" << Stroke::once;
        QTest::newRow("Enter in a field") << int(Qt::Key_Enter) << "field" << Stroke::once;
        QTest::newRow("Return on another button") << int(Qt::Key_Return) << "other" << Stroke::once;
        QTest::newRow("Return on the default button")
            << int(Qt::Key_Return) << "chosen" << Stroke::once;
        QTest::newRow("two quick Returns in a field")
            << int(Qt::Key_Return) << "field" << Stroke::twice;
        QTest::newRow("held Return in a clicked field")
            << int(Qt::Key_Return) << "field" << Stroke::held;
        QTest::newRow("held Enter in a clicked field")
            << int(Qt::Key_Enter) << "field" << Stroke::held;
        QTest::newRow("held Return on another button")
            << int(Qt::Key_Return) << "other" << Stroke::held;
        QTest::newRow("held Return, repeats unmarked, in a clicked field")
            << int(Qt::Key_Return) << "field" << Stroke::heldUnmarked;
        QTest::newRow("held Enter, repeats unmarked, on another button")
            << int(Qt::Key_Enter) << "other" << Stroke::heldUnmarked;
    }
    void returnPressesTheDefaultButton() {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(Stroke, stroke);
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
        // The key's events as the system sends them, each at its moment in milliseconds.
        const auto send = [&](QEvent::Type type, quint64 moment, bool markedRepeat) {
            QKeyEvent event(type, key, Qt::NoModifier, "\r", markedRepeat);
            event.setTimestamp(moment);
            QApplication::sendEvent(target, &event);
        };
        int presses = 1;
        switch (stroke) {
        case Stroke::once:
            QTest::keyClick(target, Qt::Key(key));
            break;
        case Stroke::twice:
            send(QEvent::KeyPress, 1000, false);
            send(QEvent::KeyRelease, 1001, false);
            send(QEvent::KeyPress, 1002, false);
            send(QEvent::KeyRelease, 1003, false);
            presses = 2;
            break;
        // The repeats of a key held down before the field or button took the focus: Qt
        // marks them, or, when the program is busy, lets the pairs of release and press at
        // one moment pass unmarked.
        case Stroke::held:
        case Stroke::heldUnmarked:
            for (quint64 moment = 2000; moment < 2200; moment += 40) {
                if (stroke == Stroke::heldUnmarked) send(QEvent::KeyRelease, moment, false);
                send(QEvent::KeyPress, moment, stroke == Stroke::held);
            }
            presses = 0;
            break;
        }
        QCOMPARE(chosen.count(), presses);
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
