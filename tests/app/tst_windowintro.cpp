/*
 * Tests the intro window: each control's place, font and text, the fixed window size and tab
 * order, where it opens relative to the plot window, the hint that shows only while it is active,
 * and what closing it, pressing OK by click, Return or Enter, and pressing Quit do. freshIntro
 * closes any visible intro and opens one through Module1::about, so each slot starts from a newly
 * opened window. The picture tests point NMRFolders at temporary folders through a PictureFolders
 * guard and check when the canvas reads the picture and what it shows without one.
 */
#include "Replacing.h"
#include "StartUp.h"
#include "Windows.h"
#include "app/About.h"
#include "app/App.h"
#include "app/NMR.h"
#include "app/WindowIntro.h"
#include "parameters/WindowParameters.h"
#include "plot/Window1.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The intro window as File > About opens it after the previous one was closed.
WindowIntro& freshIntro() {
    // Closing every visible intro first makes each test work on a window opened by about() rather
    // than one left over from an earlier test.
    for (WindowIntro* intro : visibleWindows<WindowIntro>()) intro->close();
    Module1::about();
    return framework::accessor<WindowIntro>();
}

void writePicture(const QString& folder, const QSize& size, const QColor& colour) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    // QVERIFY inside a void helper returns from the helper only: a failed save is reported, but
    // the calling test goes on.
    QVERIFY(picture.save(QDir(folder).filePath("NMR.png")));
}

QColor canvasPixel(WindowIntro& intro, int x, int y) {
    // grab() renders the canvas anew, so each call sees what a paint would draw now rather than an
    // earlier image.
    return intro.Canvas1->grab().toImage().pixelColor(x, y);
}

// NMR() searches only the given folders while this lives.
struct PictureFolders : Replacing<QStringList()> {
    // The tests expect the previous folder list to be back once a guard is destroyed, as
    // pictureFollowsTheFoldersBack checks with two nested guards.
    explicit PictureFolders(const QStringList& folders)
        : Replacing(NMRFolders, [folders] { return folders; }) {}
};

} // namespace

class TestWindowIntro : public QObject {
    Q_OBJECT
private slots:
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text"); // null: written by about()
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("points"); // 0: the default size
        QTest::addColumn<bool>("centred");
        // Label2 and Label3 hold text that about() writes, checked in texts() instead; Canvas1 has
        // no text to check.
        QTest::newRow("Label2") << "Label2" << QRect(14, 91, 418, 230) << QString() << false << 0
                                << false;
        QTest::newRow("Label1") << "Label1" << QRect(125, 29, 199, 50)
                                << "AB, ABB, and AA'XX' \nNMR Coupling" << true << 0 << true;
        QTest::newRow("Label3") << "Label3" << QRect(0, 359, 450, 38) << QString() << false << 12
                                << true;
        QTest::newRow("Canvas1") << "Canvas1" << QRect(45, 15, 64, 64) << QString() << false << 0
                                 << false;
        QTest::newRow("PushButton2")
            << "PushButton2" << QRect(383, 317, 50, 30) << "Quit" << false << 0 << false;
        QTest::newRow("Label7") << "Label7" << QRect(280, 347, 109, 15) << "(keyboard = enter)"
                                << false << 10 << true;
        QTest::newRow("PushButton1")
            << "PushButton1" << QRect(299, 317, 70, 30) << "OK" << false << 0 << false;
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(int, points);
        QFETCH(bool, centred);
        WindowIntro& intro = freshIntro();
        // Controls are found by object name, so a renamed widget fails at QVERIFY(control) rather
        // than at a later comparison.
        auto* control = intro.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        if (!text.isNull()) QCOMPARE(control->property("text").toString(), text);
        QCOMPARE(control->font().bold(), bold);
        // The layout's size where the platform's font fits the box, smaller where it does
        // not (what fits is shown under each desktop's font in tst_appearance).
        const double size = points ? points : QApplication::font().pointSizeF();
        // Labels may shrink their font to fit their box, down to 7 points, so only a range is
        // checked for them; buttons must keep the exact size. Example: Label7 with 10 points
        // passes at 9 or 10 but fails at 6.5 or 11.
        if (qobject_cast<QLabel*>(control))
            QVERIFY(control->font().pointSizeF() <= size && control->font().pointSizeF() >= 7);
        else
            QCOMPARE(control->font().pointSizeF(), size);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
            // Label text must be black, read through the palette's WindowText role.
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        }
    }

    void window() {
        WindowIntro& intro = freshIntro();
        QCOMPARE(intro.windowTitle(), QString("Corvane"));
        // Equal minimum and maximum sizes fix the window at 450 by 400, and the missing minimize
        // and maximize buttons match that.
        QCOMPARE(intro.minimumSize(), QSize(450, 400));
        QCOMPARE(intro.maximumSize(), QSize(450, 400));
        QVERIFY(intro.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(
            !(intro.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(intro.PushButton1->isDefault());
        QVERIFY(!intro.PushButton2->isDefault());
        // Tab moves between Quit and OK only.
        QList<QWidget*> tabStops;
        // Walks the focus chain once around, from the intro back to itself, keeping only widgets
        // that accept Tab focus; labels and the canvas must not appear, and Quit must come before
        // OK.
        for (QWidget* w = intro.nextInFocusChain(); w != &intro; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus) tabStops << w;
        QCOMPARE(tabStops, (QList<QWidget*>{intro.PushButton2, intro.PushButton1}));
    }

    void texts() {
        WindowIntro& intro = freshIntro();
        const QString description = intro.Label2->text();
        QCOMPARE(
            description,
            QString(
                "This program plots NMR line spectra for type AB, ABB, and AA'XX' coupling. "
                "Vary the chemical shift difference, coupling constant, line widths and "
                "instrument frequency to find the conditions necessary for first-order spectra "
                "(1:1 doublets, 1:2:1 triplets). For example, what should the relative sizes "
                "of the coupling constant and the chemical shift difference be?  Does a "
                "higher frequency instrument give a more first-order spectrum? \n\n"
                "An AB spectrum is that for two protons with different chemical shifts. "
                "An ABB spectrum is that for three protons where two have the same chemical shift. "
                "An AA'XX' spectrum lacks magnetic equivalence due to different spatial relations "
                "between "
                "set members so there can be additional coupling."));
        // The only newlines are the two that make the paragraph break after the questions.
        QCOMPARE(description.count('\n'), 2);
        // split keeps empty entries, so the blank third line and the closing full stop are both
        // checked, and losing either fails.
        QCOMPARE(intro.Label3->text().split('\n'),
                 (QStringList{App::Copyright, "Version 1.61 December 31, 2021  (64 bit) HiDPI.", "",
                              "."}));
    }

    void placement_data() {
        QTest::addColumn<int>("plotLeft");
        QTest::addColumn<int>("plotWidth");
        QTest::addColumn<int>("left");
        // The intro is 450 wide, so its left edge is plotLeft + (plotWidth - 450) / 2: 100 + 350 /
        // 2 = 275; with 801 the half pixel of 351 / 2 is dropped, still 275; with -300 the result
        // -125 is raised to 0.
        QTest::newRow("centred") << 100 << 800 << 275;
        QTest::newRow("half pixel dropped") << 100 << 801 << 275;
        QTest::newRow("never left of zero") << -300 << 800 << 0;
    }
    void placement() {
        QFETCH(int, plotLeft);
        QFETCH(int, plotWidth);
        QFETCH(int, left);
        Window1& plot = framework::accessor<Window1>();
        plot.show();
        // Width() may differ from QWidget::width(); adding the gap between them makes Width() come
        // out at plotWidth, as the next QCOMPARE checks.
        plot.resize(plot.width() + plotWidth - plot.Width(), plot.height());
        plot.move(plotLeft, plot.y());
        QCOMPARE(plot.Width(), plotWidth);
        QCOMPARE(plot.Left(), plotLeft);
        // The intro is opened only after the plot has moved, so its x follows the plot's new
        // place.
        QCOMPARE(freshIntro().x(), left);
    }

    void hintOnlyWhileActive() {
        Window1& plot = framework::accessor<Window1>();
        plot.show();
        WindowIntro& intro = freshIntro();
        // Each activation switch is awaited, since the platform reports it later; Label7 must
        // follow whichever window is active, both ways.
        QVERIFY(QTest::qWaitForWindowActive(&intro));
        QVERIFY(intro.Label7->isVisible());
        plot.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&plot));
        QVERIFY(!intro.Label7->isVisible());
        intro.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&intro));
        QVERIFY(intro.Label7->isVisible());
    }

    void closingBeforeOkEndsTheProgram() {
        // Every top-level window is hidden first, so closing the intro leaves nothing open; the
        // loop must then end with 0 and neither working window may have been shown.
        for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
        WindowIntro& intro = freshIntro();
        QCOMPARE(execAfter([&] { intro.close(); }), 0);
        QVERIFY(!framework::accessor<Window1>().isVisible());
        QVERIFY(visibleWindows<WindowParameters>().isEmpty());
    }

    void okOpensTheWorkingWindows_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("parametersOpen");
        QTest::newRow("OK clicked") << "click" << false;
        // In this row the parameter window is already open: OK must reuse it, and that window's
        // PushButton1 must be clicked exactly once.
        QTest::newRow("Return with Quit focused") << "Return" << true;
        QTest::newRow("Enter on the description") << "Enter" << false;
    }
    void okOpensTheWorkingWindows() {
        QFETCH(QString, how);
        QFETCH(bool, parametersOpen);
        Window1& plot = framework::accessor<Window1>();
        plot.hide();
        for (WindowParameters* window : visibleWindows<WindowParameters>()) window->close();
        // QPointer becomes null when its object is deleted, so before and intro can still be
        // tested after OK has removed windows.
        QPointer<WindowParameters> before;
        // The spy exists only in the row that opens the parameter window beforehand; it counts
        // that window's PushButton1 clicks.
        std::optional<QSignalSpy> pressed;
        if (parametersOpen) {
            before = &framework::accessor<WindowParameters>();
            pressed.emplace(before->PushButton1, &QPushButton::clicked);
        }
        QPointer<WindowIntro> intro = &freshIntro();

        if (how == "click") {
            intro->PushButton1->click();
        } else if (how == "Return") {
            intro->PushButton2->setFocus();
            // Return sent to the focused Quit button must still press OK, the default button, and
            // not Quit.
            QTest::keyClick(intro->PushButton2, Qt::Key_Return);
        } else {
            // Keypad Enter sent to the description label must press OK as well.
            QTest::keyClick(intro->Label2, Qt::Key_Enter);
        }

        QVERIFY(plot.isVisible());
        const auto parameters = visibleWindows<WindowParameters>();
        QCOMPARE(parameters.size(), 1);
        QCOMPARE(parameters.first(), &framework::accessor<WindowParameters>());
        if (parametersOpen) {
            QCOMPARE(parameters.first(), before.data());
            QCOMPARE(pressed->count(), 1);
        }
        // The intro must be hidden at once and deleted later: the first check allows either state,
        // then QTRY_VERIFY waits until the pointer reports the deletion.
        QVERIFY(intro.isNull() || !intro->isVisible());
        QTRY_VERIFY(intro.isNull());
    }

    void pictureFillsTheCanvas() {
        QTemporaryDir folder;
        // A 16 by 8 picture must be stretched over the whole 64 by 64 canvas, so all four corners
        // are red, even those far outside a 16 by 8 area at the origin.
        writePicture(folder.path(), QSize(16, 8), Qt::red);
        const PictureFolders only({folder.path()});
        WindowIntro& intro = freshIntro();
        for (const QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
            QCOMPARE(canvasPixel(intro, corner.x(), corner.y()), QColor(Qt::red));
    }

    void pictureIsReadOnce() {
        QTemporaryDir folder;
        writePicture(folder.path(), QSize(64, 64), Qt::red);
        const PictureFolders only({folder.path()});
        WindowIntro& intro = freshIntro();
        QCOMPARE(canvasPixel(intro, 32, 32), QColor(Qt::red));
        // Overwriting the file in blue must not change the canvas: three more repaints and a newly
        // opened intro still show red.
        writePicture(folder.path(), QSize(64, 64), Qt::blue);
        for (int paint = 0; paint < 3; ++paint)
            QCOMPARE(canvasPixel(intro, 32, 32), QColor(Qt::red));
        QCOMPARE(canvasPixel(freshIntro(), 32, 32), QColor(Qt::red));
    }

    void missingPicture() {
        QTemporaryDir empty;
        // Neither folder holds NMR.png, one being empty and one not existing, and the intro must
        // still open.
        const PictureFolders only({empty.path(), QDir(empty.path()).filePath("absent")});
        WindowIntro& intro = freshIntro();
        QVERIFY(intro.isVisible());
        // With no picture, the canvas shows only its palette's Window colour and NMR() returns a
        // null value.
        QCOMPARE(canvasPixel(intro, 32, 32), intro.Canvas1->palette().color(QPalette::Window));
        QVERIFY(NMR().isNull());
        // Found later, it is used from the next paint on.
        writePicture(empty.path(), QSize(64, 64), Qt::green);
        // The picture written after the intro opened shows on this grab's repaint, without
        // reopening the intro.
        QCOMPARE(canvasPixel(intro, 32, 32), QColor(Qt::green));
    }

    // A picture read from one test's folders is not the one shown once they are gone.
    void pictureFollowsTheFoldersBack() {
        QTemporaryDir outer;
        QTemporaryDir inner;
        writePicture(outer.path(), QSize(64, 64), Qt::red);
        writePicture(inner.path(), QSize(64, 64), Qt::blue);
        const PictureFolders fixture({outer.path()});
        QCOMPARE(canvasPixel(freshIntro(), 32, 32), QColor(Qt::red));
        {
            // While this inner guard lives the blue picture shows; once it leaves scope, the outer
            // folder's red must show again.
            const PictureFolders test({inner.path()});
            QCOMPARE(canvasPixel(freshIntro(), 32, 32), QColor(Qt::blue));
        }
        QCOMPARE(canvasPixel(freshIntro(), 32, 32), QColor(Qt::red));
    }

    void quitEndsTheProgramWithZero() {
        framework::accessor<Window1>().show();
        WindowIntro& intro = freshIntro();
        // Quit, with the plot window shown as well, must end the loop with status 0.
        QCOMPARE(execAfter([&] { intro.PushButton2->click(); }), 0);
    }
};

int main(int argc, char** argv) {
    return runAfterStartUp<TestWindowIntro>(argc, argv);
}
#include "tst_windowintro.moc"
