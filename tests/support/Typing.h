#pragma once
// Typing into the program's text fields.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

// Replaces the field's whole text the way a keyboard does: select, erase, then one key
// event carrying the new text (as an input method delivers it).
inline void typeInto(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    if (text.isEmpty()) return;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(field, &key);
    QCOMPARE(field->text(), text);
}
