#include "TestMain.h"
#include "framework/Window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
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

// A button that Return and Enter press when it has the focus, as every button does under
// the themes of GNOME and its kin.
class TakesReturn : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

class WithButtons : public framework::Window {
public:
    static constexpr bool visibleByLayout = true;
    QLineEdit* field = new QLineEdit(this);
    QPushButton* other = new TakesReturn("other", this);
    QPushButton* chosen = new QPushButton("chosen", this);
    WithButtons() {
        other->move(0, 40);
        chosen->move(0, 80);
        chosen->setDefault(true);
    }
};

enum class Stroke { once, twice, held, heldUnmarked };

// Sends the key's events to target as the system sends them, each at its moment in
// milliseconds, and returns how many strokes they make.
int strike(QWidget* target, int key, Stroke stroke) {
    const auto send = [&](QEvent::Type type, quint64 moment, bool markedRepeat) {
        QKeyEvent event(type, key, Qt::NoModifier, "\r", markedRepeat);
        event.setTimestamp(moment);
        QApplication::sendEvent(target, &event);
    };
    switch (stroke) {
    case Stroke::once:
        QTest::keyClick(target, Qt::Key(key));
        return 1;
    case Stroke::twice:
        send(QEvent::KeyPress, 1000, false);
        send(QEvent::KeyRelease, 1001, false);
        send(QEvent::KeyPress, 1002, false);
        send(QEvent::KeyRelease, 1003, false);
        return 2;
    // The repeats of a key held down before the target took the focus: Qt marks them, or,
    // when the program is busy, lets the pairs of release and press at one moment pass
    // unmarked.
    case Stroke::held:
    case Stroke::heldUnmarked:
        for (quint64 moment = 2000; moment < 2200; moment += 40) {
            if (stroke == Stroke::heldUnmarked) send(QEvent::KeyRelease, moment, false);
            send(QEvent::KeyPress, moment, stroke == Stroke::held);
        }
        return 0;
    }
    return 0;
}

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
    // focus. Where the window shows no default button, the focused button's own rule holds.
    void returnPressesTheDefaultButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Stroke>("stroke");
        QTest::addColumn<bool>("defaultShown");
        const int enter = Qt::Key_Enter, ret = Qt::Key_Return;
        QTest::newRow("Return in a field") << ret << "field" << Stroke::once << true;
        QTest::newRow("Enter in a field") << enter << "field" << Stroke::once << true;
        QTest::newRow("Return on another button") << ret << "other" << Stroke::once << true;
        QTest::newRow("Return on the default button") << ret << "chosen" << Stroke::once << true;
        QTest::newRow("two quick Returns in a field") << ret << "field" << Stroke::twice << true;
        QTest::newRow("held Return in a clicked field") << ret << "field" << Stroke::held << true;
        QTest::newRow("held Enter in a clicked field") << enter << "field" << Stroke::held << true;
        QTest::newRow("held Return on another button") << ret << "other" << Stroke::held << true;
        QTest::newRow("held Return, repeats unmarked, in a clicked field")
            << ret << "field" << Stroke::heldUnmarked << true;
        QTest::newRow("held Enter, repeats unmarked, on another button")
            << enter << "other" << Stroke::heldUnmarked << true;
        QTest::newRow("Return on a button, no default shown")
            << ret << "other" << Stroke::once << false;
        QTest::newRow("Enter on a button, no default shown")
            << enter << "other" << Stroke::once << false;
    }
    void returnPressesTheDefaultButton() {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(Stroke, stroke);
        QFETCH(bool, defaultShown);
        WithButtons& window = framework::accessor<WithButtons>();
        window.chosen->setVisible(defaultShown);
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
        const int presses = strike(target, key, stroke);
        QCOMPARE(chosen.count(), defaultShown ? presses : 0);
        QCOMPARE(other.count(), defaultShown ? 0 : presses);
        QCOMPARE(QApplication::focusWidget(), target);
    }

    // A message box that opens while Return or Enter is held down, its button in the
    // focus, stays open through the key's repeats; a new stroke presses its button.
    void heldReturnLeavesANewBoxOpen_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Stroke>("stroke");
        QTest::newRow("held Return") << int(Qt::Key_Return) << Stroke::held;
        QTest::newRow("held Enter, repeats unmarked") << int(Qt::Key_Enter) << Stroke::heldUnmarked;
    }
    void heldReturnLeavesANewBoxOpen() {
        QFETCH(int, key);
        QFETCH(Stroke, stroke);
        // The program has its windows before any box.
        framework::accessor<WithButtons>();
        QMessageBox box(QMessageBox::NoIcon, "Probe", "Held", QMessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QWidget* ok = box.button(QMessageBox::Ok);
        QCOMPARE(QApplication::focusWidget(), ok);

        strike(ok, key, stroke);
        QVERIFY(box.isVisible());
        strike(ok, key, Stroke::once);
        QVERIFY(!box.isVisible());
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
