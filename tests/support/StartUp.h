#pragma once
// For tests that need the program as it starts: the application object, the hidden plot
// window, the defaults and the intro window, without the event loop.

#include "app/App.h"

#include <QTimer>
#include <QtTest>

#include <functional>

template <class Test> int runAfterStartUp(int argc, char** argv) {
    App app(argc, argv);
    app.LateStartup();
    app.Event_Opening();
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// Runs the application's event loop with `action` as its first event and returns the
// loop's exit code; a loop that nothing ends is stopped after a minute with code -1.
inline int execAfter(const std::function<void()>& action) {
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, action);
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    start.start(0);
    stuck.start(60000);
    return qApp->exec();
}
