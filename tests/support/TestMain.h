#pragma once
// QTEST_MAIN for tests that open windows: the windows still open at the end are deleted
// before the application object, as the program itself does.

#include "framework/Window.h"

#include <QApplication>
#include <QtTest>

#define CORVANE_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char** argv) {                                                              \
        QApplication app(argc, argv);                                                              \
        TestObject test;                                                                           \
        const int result = QTest::qExec(&test, argc, argv);                                        \
        framework::DeleteWindows();                                                                \
        return result;                                                                             \
    }
