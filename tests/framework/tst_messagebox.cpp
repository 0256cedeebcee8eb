/*
 * Checks that, after InstallMessageBox, MessageDialog::Show opens a modal QMessageBox titled with
 * the application name and showing the given text as plain text. It also checks that Show returns
 * only once the box is closed.
 */
#include "framework/MessageBox.h"
#include "framework/MessageDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    // Show waits in a modal box titled like the application that shows the text as given,
    // markup included, until the user closes it.
    void showOpensAModalBoxWithTheTextAsItStands() {
        QApplication::setApplicationName("Corvane");
        framework::InstallMessageBox();
        QString title;
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        bool modal = false;
        // Show blocks in the box's event loop, so the checks run from a zero-delay timer that
        // fires inside it, and accepting the box lets Show return.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            modal = box->isModal();
            box->accept();
        });
        MessageDialog::Show("Not <b>all</b> peaks fit & more");
        QCOMPARE(title, QString("Corvane"));
        QCOMPARE(text, QString("Not <b>all</b> peaks fit & more"));
        // Plain text format is what keeps the markup shown literally.
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(modal);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
