#pragma once
// The application's top-level widgets of one class, in the order Qt lists them.

#include <QApplication>
#include <QList>
#include <QWidget>

template <class W = QWidget> QList<W*> topLevelWindows() {
    QList<W*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(widget)) found << window;
    return found;
}

template <class W = QWidget> QList<W*> visibleWindows() {
    QList<W*> found;
    for (W* window : topLevelWindows<W>())
        if (window->isVisible()) found << window;
    return found;
}
