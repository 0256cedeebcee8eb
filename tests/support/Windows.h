#pragma once
// The application's top-level widgets of one class, in the order Qt lists them, and a way
// to close them.

#include <QApplication>
#include <QList>
#include <QPointer>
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

// Closes the open windows of class W, and deletes them now rather than at the next turn of
// the event loop.
template <class W> void closeAll() {
    QList<QPointer<W>> windows;
    for (W* window : topLevelWindows<W>()) windows << window;
    for (const auto& window : windows)
        if (window) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
