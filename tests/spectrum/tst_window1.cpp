/*
 * Prints the spectrum window's size, its drawing area's width and height, its canvas geometry and
 * the menu's geometry at three moments: while hidden, once exposed, and after a resize to 64 by
 * 64.
 */
#include "spectrum/Window1.h"
#include "spectrum/Module1.h"
#include "app/Menu.h"
#include <QtTest>
class TestWindow1 : public QObject {
    Q_OBJECT
private slots:
    void probe() {
        Window1& w = framework::accessor<Window1>();
        qDebug() << "hidden" << w.size() << w.Width() << w.Height() << w.Canvas1()->geometry() << Menu::instance().geometry() << Menu::instance().isHidden() << w.minimumSize() << w.maximumSize();
        w.show();
        // The only check made: the window must be exposed before the shown sizes are read.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        qDebug() << "shown" << w.size() << w.Width() << w.Height() << w.Canvas1()->geometry() << Menu::instance().geometry()<< w.minimumSize() << w.maximumSize();
        w.resize(64, 64);
        // A short wait lets the resize reach the window and its canvas before they are read again.
        QTest::qWait(50);
        qDebug() << "small" << w.size() << w.Width() << w.Height() << w.Canvas1()->geometry() << Menu::instance().geometry();
    }
};
QTEST_MAIN(TestWindow1)
#include "tst_window1.moc"
