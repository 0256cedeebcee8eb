/*
 * Tests the parameter window against the plot window and the spectrum globals in Module1. Before
 * any test, the plot window is opened once and an application-wide event filter is installed that
 * counts paints of the plot, so tests can tell whether an action asked for a redraw. Before each
 * test the globals are reset, and after each test every parameter window is closed, so each test
 * gets a freshly built window. Some tests build a window directly to check it as constructed.
 * Others open it through the accessor and then type, click, press keys, move windows and read back
 * both the globals and the controls.
 */
#include "Replacing.h"
#include "TestMain.h"
#include "Typing.h"
#include "Windows.h"
#include "framework/MessageDialog.h"
#include "framework/Text.h"
#include "parameters/WindowParameters.h"
#include "plot/Module1.h"
#include "plot/Window1.h"

#include <QPointer>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Label15 starts with this prefix, followed by the ratio; tests compare against this prefix plus
// the expected number.
const QString ratioPrefix = QString::fromUtf8("\u2206v/J = ");

// Zeroes s and N after the module's defaults are set, so every test starts with no line width and
// no computed lines; a nonzero N later shows that something computed a spectrum.
void setDefaults() {
    Module1::SetDefaults();
    Module1::s = 0;
    Module1::N = 0;
}

// Looks only among the window's direct children, where every control of the parameter window
// lives. A missing name aborts the whole run with qFatal instead of returning null.
template <class Control> Control* control(QWidget& window, const QString& name) {
    auto* found = window.findChild<Control*>(name, Qt::FindDirectChildrenOnly);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}

} // namespace

// The Replacing member below swaps MessageDialog::Handler for a no-op for as long as this test
// object exists.
class TestWindowParameters : public QObject {
    Q_OBJECT

    // The plot's warning must not open a modal box in the middle of a test.
    Replacing<void(const std::string&)> quiet{MessageDialog::Handler, [](const std::string&) {}};
    // Set once in initTestCase; a QPointer, so it reads null if the plot window is ever deleted.
    QPointer<Window1> plot;
    // Paints seen since the last settle(), counted by eventFilter.
    int plotPaints = 0;

    // Installed on qApp, so it sees every object's events. It counts a Paint on any widget whose
    // top-level window is the plot, and returns false so that no event is swallowed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == plot)
                ++plotPaints;
        return false;
    }

    // Lets pending paints and window events pass, then starts counting plot paints afresh.
    void settle() {
        // Waiting runs the event loop, so paints already queued by earlier setup arrive now and
        // are not counted afterwards.
        QTest::qWait(50);
        plotPaints = 0;
    }

    // Gives an update() queued by the last action time to turn into paints. This is meaningful
    // only if settle() ran just before that action.
    bool plotRedrawn() {
        QTest::qWait(100);
        return plotPaints > 0;
    }

    // The accessor hands back the one open parameter window, creating and showing it if none
    // exists. Waiting for exposure plus settle() means the opening's own paints are never mistaken
    // for a redraw.
    WindowParameters& opened() {
        WindowParameters& window = framework::accessor<WindowParameters>();
        if (!QTest::qWaitForWindowExposed(&window)) qFatal("parameter window not shown");
        settle();
        return window;
    }

    // Aborts the run if the window manager does not activate the window, since hint visibility and
    // key input depend on it.
    static void activate(QWidget* window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) qFatal("window not activated");
    }

private slots:
    // The plot must exist and be shown before any parameter window opens, because placement and
    // redraw checks measure it.
    void initTestCase() {
        plot = &framework::accessor<Window1>();
        plot->show();
        QVERIFY(QTest::qWaitForWindowExposed(plot));
        qApp->installEventFilter(this);
    }

    // Tests look for a title other than "NMR" as the sign that a button computed a spectrum, so it
    // is reset before each test.
    void init() {
        setDefaults();
        plot->setWindowTitle("NMR");
    }

    // QtTest calls this after every test function and data row, so the next opened() call builds a
    // new window.
    void cleanup() { closeAll<WindowParameters>(); }

    // Each row's tag is a control's object name; layout() looks the control up by that tag. Rows
    // for non-labels fill the label-only columns with "", 0 and false.
    void layout_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("style"); // labels only: regular, bold, hint
        QTest::addColumn<int>("align");     // labels only: the horizontal alignment
        QTest::addColumn<bool>("wrap");

        // Label texts are converted from UTF-8, since some contain non-ASCII characters.
        const auto label = [](const char* name, QRect geometry, const char* text, bool shown,
                              const char* style, Qt::Alignment align, bool wrap) {
            QTest::newRow(name) << "QLabel" << geometry << QString::fromUtf8(text) << shown << style
                                << int(align) << wrap;
        };
        const auto other = [](const char* name, const char* kind, QRect geometry, const char* text,
                              bool shown) {
            QTest::newRow(name) << kind << geometry << text << shown << "" << 0 << false;
        };
        const auto left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
        label("Label1", {10, 5, 460, 20},
              "Chemical shifts for proton magnetic resonance range over about 12 ppm.", true,
              "regular", left, true);
        other("PushButton1", "QPushButton", {253, 272, 60, 20}, "AB", true);
        other("textfield1", "QLineEdit", {252, 30, 80, 22}, "", true);
        label("Label2", {10, 30, 230, 20}, "Difference in chemical shift (ppm)?", true, "bold",
              right, false);
        other("PushButton2", "QPushButton", {328, 272, 60, 20}, "ABB", true);
        label("Label4", {10, 104, 230, 20}, "Coupling constant (Hz)?", true, "bold", right, false);
        other("textfield3", "QLineEdit", {252, 178, 80, 22}, "", true);
        label("Label5", {10, 140, 457, 40},
              "Depending on the magnetic field, NMR spectrometers \noperate from 40 to 900 MHz "
              "to achieve resonance.\n.",
              true, "regular", left, true);
        label("Label3", {10, 65, 340, 40},
              "Proton proton coupling constants rarely exceed 20 Hz. \nNormal H-C-C-H coupling "
              "is 7 Hz.",
              true, "regular", left, true);
        other("textfield2", "QLineEdit", {252, 104, 80, 22}, "", true);
        label("Label6", {10, 178, 230, 20}, "Instrument Frequency (MHz)?", true, "bold", right,
              false);
        other("textfield4", "QLineEdit", {252, 234, 80, 22}, "", true);
        label("Label8", {10, 234, 230, 20}, "Spectral scan width (ppm)?", true, "bold", right,
              false);
        label("Label9", {10, 212, 460, 20},
              "The width chosen should be larger than the chemical shift difference.", true,
              "regular", left, true);
        label("Label10", {10, 266, 240, 40},
              "Press a button (or press return) \nto update the plot.", true, "regular", left,
              true);
        other("PushButton3", "QPushButton", {403, 272, 60, 20}, "AA'XX'", true);
        // The three coupling fields and their labels start hidden; only the AA'XX' button shows
        // them (see spinSystemButtons).
        other("TextField5", "QLineEdit", {389, 62, 80, 22}, "", false);
        other("TextField7", "QLineEdit", {389, 108, 80, 22}, "", false);
        label("Label11", {340, 30, 123, 20}, "Assumed large", false, "bold", left, false);
        label("Label12", {358, 64, 30, 20}, "AA'", false, "regular", right, true);
        label("Label14", {333, 110, 55, 20}, "AX'=A'X", false, "regular", right, true);
        label("Label13", {358, 87, 30, 20}, "XX'", false, "regular", right, true);
        other("TextField6", "QLineEdit", {389, 85, 80, 22}, "", false);
        // As built this is the bare prefix; opening the window appends the computed ratio.
        label("Label15", {371, 177, 100, 20}, "\u2206v/J =", true, "regular", left, false);
        other("Slider1", "QSlider", {151, 357, 309, 23}, "", true);
        label("Label16", {20, 352, 119, 20}, "Line width?", true, "bold", right, false);
        // The three hint labels start hidden; their widths of 109 run past the 480-wide window for
        // Label19.
        label("Label18", {304, 294, 109, 15}, "(keyboard = enter)", false, "hint", centre, false);
        label("Label19", {379, 294, 109, 15}, "(keyboard = enter)", false, "hint", centre, false);
        label("Label17", {229, 294, 109, 15}, "(keyboard = enter)", false, "hint", centre, false);
        label("Label20", {10, 312, 450, 40},
              "Line widths in real spectra are inversely related to the lifetime of the excited "
              "state due to the Heisenberg uncertainty principle.",
              true, "regular", left, true);
    }
    // As built, before the window opens.
    void layout() {
        // The window here is constructed directly rather than through the accessor, so it is never
        // shown or opened and the controls keep their built state.
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QFETCH(QString, style);
        QFETCH(int, align);
        QFETCH(bool, wrap);
        WindowParameters window;
        // The data tag is the object name, as set by layout_data.
        const QString name = QTest::currentDataTag();
        QWidget* widget = control<QWidget>(window, name);
        QCOMPARE(QString(widget->metaObject()->className()), kind);
        QCOMPARE(widget->geometry(), geometry);
        // isHidden is used because isVisible would be false for every control of a window that is
        // never shown.
        QCOMPARE(widget->isHidden(), !shown);
        if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), text);
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(field->text(), text);
            QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
            QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
        }
        auto* label = qobject_cast<QLabel*>(widget);
        if (!label) return;
        QCOMPARE(label->text(), text);
        // Only horizontal bits are compared; any vertical alignment flags on the label are masked
        // off.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), align);
        QCOMPARE(label->wordWrap(), wrap);
        QCOMPARE(label->font().bold(), style == "bold");
        // Label11 is the only label expected in red; all the others use black text.
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 QColor(name == "Label11" ? Qt::red : Qt::black));
        if (style == "hint") {
            // Smaller than the window's text, and the same in all three.
            QVERIFY(label->font().pointSizeF() < window.Label1->font().pointSizeF());
            QCOMPARE(label->font(), window.Label17->font());
        }
        // Label15 is skipped because its text changes once the window opens; badInput checks how
        // it fits.
        if (!wrap && name != "Label15") {
            // A one-line text fits the part of its box inside the window, whatever the font.
            const QFontMetricsF metrics(label->font());
            // Only the part of the label inside the window counts. For example, Label19 at x 379
            // with width 109 reaches 488, but the window ends at 480, so the shown box spans 379
            // to 480. Its centre stays at 433.5, so the centred hint may be at most 93 px wide.
            const QRectF shownBox = QRectF(geometry) & QRectF(window.rect());
            const double width = metrics.horizontalAdvance(text);
            // Line height must fit the box's full height, even where the width is clipped.
            QVERIFY2(metrics.height() <= geometry.height(), qPrintable(name));
            if (label->alignment() & Qt::AlignHCenter) {
                const double centre = QRectF(geometry).center().x();
                QVERIFY2(centre - width / 2 >= shownBox.left() &&
                             centre + width / 2 <= shownBox.right(),
                         qPrintable(name));
            } else {
                QVERIFY2(width <= shownBox.width(), qPrintable(name));
            }
        }
    }

    // Checks the window as constructed: title, fixed size, which controls start hidden, the
    // default button and the slider's settings.
    void windowAndSlider() {
        WindowParameters window;
        QCOMPARE(window.windowTitle(), QString("Parameters"));
        QCOMPARE(window.size(), QSize(480, 380));
        // With minimum and maximum both 480 by 380, the user cannot resize the window.
        QCOMPARE(window.minimumSize(), QSize(480, 380));
        QCOMPARE(window.maximumSize(), QSize(480, 380));

        // The 30 direct children match the 30 rows of layout_data, so that test covers every
        // control.
        int controls = 0;
        QStringList hidden;
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            ++controls;
            if (child->isHidden()) hidden << child->objectName();
        }
        QCOMPARE(controls, 30);
        // Sorting makes the comparison independent of the order in which the children were
        // created.
        hidden.sort();
        QCOMPARE(hidden,
                 QStringList({"Label11", "Label12", "Label13", "Label14", "Label17", "Label18",
                              "Label19", "TextField5", "TextField6", "TextField7"}));

        QVERIFY(window.PushButton1->isDefault());
        QVERIFY(!window.PushButton2->isDefault());
        QVERIFY(!window.PushButton3->isDefault());

        QCOMPARE(window.Slider1->orientation(), Qt::Horizontal);
        QCOMPARE(window.Slider1->minimum(), 0);
        QCOMPARE(window.Slider1->maximum(), 100);
        QCOMPARE(window.Slider1->value(), 0);
        QCOMPARE(window.Slider1->singleStep(), 1);
        QCOMPARE(window.Slider1->pageStep(), 20);
        // Without tracking, dragging reports a value only on release; key presses still change the
        // value at once, as the slider test relies on.
        QVERIFY(!window.Slider1->hasTracking());
    }

    // Walks the focus chain, a ring, from PushButton1 until it returns there, keeping direct
    // children that accept Tab focus. Labels drop out, while hidden fields still appear in the
    // expected order.
    void tabOrder() {
        WindowParameters window;
        QStringList order;
        QWidget* widget = window.PushButton1;
        do {
            if (widget->parentWidget() == &window && (widget->focusPolicy() & Qt::TabFocus))
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != window.PushButton1);
        QCOMPARE(order, QStringList({"PushButton1", "PushButton2", "PushButton3", "textfield1",
                                     "textfield2", "textfield3", "textfield4", "TextField5",
                                     "TextField6", "TextField7", "Slider1"}));
    }

    // The ratio is CSD times MHz over J, rounded for display: 3 × 60 / 7 ≈ 25.7 shows as "26", 2.5
    // × 400 / 0.1 gives "10000", and a zero coupling gives "inf".
    void openingFillsTheFields_data() {
        QTest::addColumn<QList<float>>("singles"); // CSD, JCOUPLE, SPECWIDTH, AA', XX', AX'
        QTest::addColumn<qint64>("mhz");
        QTest::addColumn<QStringList>("texts"); // textfield1 to 4, TextField5 to 7
        QTest::addColumn<QString>("ratio");
        QTest::newRow("start-up values")
            << QList<float>{3, 7, 8, 13, 13, 12} << qint64(60)
            << QStringList{"3", "7", "60", "8", "13", "13", "12"} << "26";
        QTest::newRow("fractions and signs")
            << QList<float>{2.5f, 0.1f, 12, 1.5f, -3, 0.25f} << qint64(400)
            << QStringList{"2.5", "0.1", "400", "12", "1.5", "-3", "0.25"} << "10000";
        QTest::newRow("no coupling") << QList<float>{3, 0, 8, 13, 13, 12} << qint64(60)
                                     << QStringList{"3", "0", "60", "8", "13", "13", "12"} << "inf";
    }
    // Globals are set before opened(), so the window's opening reads these values into the fields.
    void openingFillsTheFields() {
        QFETCH(QList<float>, singles);
        QFETCH(qint64, mhz);
        QFETCH(QStringList, texts);
        QFETCH(QString, ratio);
        using namespace Module1;
        CSD = singles[0];
        JCOUPLE = singles[1];
        SPECWIDTH = singles[2];
        JCOUPLEAAPRIME = singles[3];
        JCOUPLEXXPRIME = singles[4];
        JCOUPLEAXPRIME = singles[5];
        MHZ = mhz;

        WindowParameters& window = opened();
        const QLineEdit* fields[] = {window.textfield1, window.textfield2, window.textfield3,
                                     window.textfield4, window.TextField5, window.TextField6,
                                     window.TextField7};
        // The field order matches the texts column: shift, coupling, frequency, scan width, then
        // the three couplings of the AA'XX' system.
        for (int i = 0; i < 7; ++i) QCOMPARE(fields[i]->text(), texts[i]);
        QCOMPARE(window.Label15->text(), ratioPrefix + ratio);
        // After opening, the first two buttons are 30 high while the third keeps its built height
        // of 20.
        QCOMPARE(window.PushButton1->height(), 30);
        QCOMPARE(window.PushButton2->height(), 30);
        QCOMPARE(window.PushButton3->height(), 20);
        // The fields read back into the same values, and nothing was computed.
        QCOMPARE(CSD, singles[0]);
        QCOMPARE(JCOUPLE, singles[1]);
        QCOMPARE(MHZ, mhz);
        // N still 0 and the title still "NMR" show that opening fills the fields without computing
        // a spectrum.
        QCOMPARE(N, 0);
        QCOMPARE(plot->windowTitle(), QString("NMR"));
        QVERIFY(window.isVisible());
    }

    // Each row presses one of the three buttons by index and checks the line count and x[3] that
    // the computation leaves in Module1.
    void spinSystemButtons_data() {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("lines");
        QTest::addColumn<float>("line3"); // x(3), with J(AA') 9 for AA'XX'
        QTest::newRow("AB") << 0 << "AB NMR spectrum" << qint64(4) << 3.5f;
        QTest::newRow("ABB") << 1 << "ABB NMR spectrum" << qint64(8) << 180.139f;
        QTest::newRow("AA'XX'") << 2 << "AA'XX' NMR spectrum" << qint64(20) << 202.2805f;
    }
    void spinSystemButtons() {
        QFETCH(int, pressed);
        QFETCH(QString, title);
        QFETCH(qint64, lines);
        QFETCH(float, line3);
        WindowParameters& window = opened();
        QPushButton* buttons[] = {window.PushButton1, window.PushButton2, window.PushButton3};
        QLabel* hints[] = {window.Label17, window.Label18, window.Label19};
        // Fields without handlers, one of them hidden: only the press stores them.
        typeInto(window.textfield4, "5");
        // This field is hidden when the window opens, yet its value is expected in JCOUPLEAAPRIME
        // after the press.
        typeInto(window.TextField5, "9");
        // The typing's own repaints are discarded, so plotRedrawn() reflects only the button
        // press.
        settle();

        QTest::mouseClick(buttons[pressed], Qt::LeftButton);

        using namespace Module1;
        QCOMPARE(plot->windowTitle(), title);
        // The scan width typed into textfield4 reaches the globals only through the press, as the
        // comment above says.
        QCOMPARE(SPECWIDTH, 5.0f);
        QCOMPARE(JCOUPLEAAPRIME, 9.0f);
        QCOMPARE(CSD, 3.0f);
        QCOMPARE(MHZ, 60);
        QCOMPARE(N, lines);
        QCOMPARE(x[3], line3);
        // The pressed button becomes the default, and only its hint label shows.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(buttons[i]->isDefault(), i == pressed);
            QCOMPARE(hints[i]->isVisible(), i == pressed);
        }
        // The coupling fields and their labels show only for the AA'XX' button.
        for (QWidget* coupling : std::initializer_list<QWidget*>{
                 window.Label11, window.Label12, window.Label13, window.Label14, window.TextField5,
                 window.TextField6, window.TextField7})
            QCOMPARE(coupling->isVisible(), pressed == 2);
        // The shift, frequency and coupling keep their defaults, so the ratio stays 3 × 60 / 7,
        // shown as 26.
        QCOMPARE(window.Label15->text(), ratioPrefix + "26");
        // The press leaves the focus on the pressed button rather than on the field that was typed
        // into.
        QCOMPARE(window.focusWidget(), buttons[pressed]);
        QVERIFY(plotRedrawn());
    }

    // The expected results belong to the button that is default when Return is pressed:
    // PushButton1 in a new window, otherwise the button pressed earlier.
    void returnPressesTheDefaultButton_data() {
        QTest::addColumn<int>("before"); // button pressed first, -1 for none
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("lines");
        QTest::newRow("new window") << -1 << "textfield2"
                                    << "AB NMR spectrum" << qint64(4);
        QTest::newRow("after ABB") << 1 << "textfield1"
                                   << "ABB NMR spectrum" << qint64(8);
        QTest::newRow("in a coupling field") << 2 << "TextField6"
                                             << "AA'XX' NMR spectrum" << qint64(20);
    }
    void returnPressesTheDefaultButton() {
        QFETCH(int, before);
        QFETCH(QString, field);
        QFETCH(QString, title);
        QFETCH(qint64, lines);
        WindowParameters& window = opened();
        QPushButton* buttons[] = {window.PushButton1, window.PushButton2, window.PushButton3};
        // Clicking makes that button the default; N and the title are then reset so only the
        // Return's computation is measured.
        if (before >= 0) buttons[before]->click();
        Module1::N = 0;
        plot->setWindowTitle("NMR");
        auto* edit = control<QLineEdit>(window, field);
        edit->setFocus();
        QCOMPARE(window.focusWidget(), edit);

        QTest::keyClick(edit, Qt::Key_Return);

        QCOMPARE(plot->windowTitle(), title);
        QCOMPARE(Module1::N, lines);
        // std::max maps -1 to index 0, PushButton1, the default of a new window. Return leaves the
        // focus on the button it pressed.
        QCOMPARE(window.focusWidget(), buttons[std::max(before, 0)]);
    }

    // Each edit stores its value and refreshes the ratio at once. With MHz 60 and J 7, a shift of
    // 30 gives 30 × 60 / 7 ≈ 257. J 10 gives 180. Then MHz -100 gives 30 × -100 / 10 = -300.
    void editsStoreWithoutRedraw() {
        WindowParameters& window = opened();
        using namespace Module1;
        window.textfield1->end(false);            // as a click behind the "3" puts it
        QTest::keyClicks(window.textfield1, "0"); // "30"
        QCOMPARE(CSD, 30.0f);
        QCOMPARE(window.Label15->text(), ratioPrefix + "257");
        typeInto(window.textfield2, "10");
        QCOMPARE(JCOUPLE, 10.0f);
        QCOMPARE(window.Label15->text(), ratioPrefix + "180");
        typeInto(window.textfield3, "-100");
        QCOMPARE(MHZ, -100);
        QCOMPARE(window.Label15->text(), ratioPrefix + "-300");
        // These two have no handler.
        typeInto(window.textfield4, "2");
        typeInto(window.TextField7, "1");
        // Typing into the two fields without a handler leaves these globals at their defaults.
        QCOMPARE(SPECWIDTH, 8.0f);
        QCOMPARE(JCOUPLEAXPRIME, 12.0f);

        QCOMPARE(N, 0);
        QCOMPARE(plot->windowTitle(), QString("NMR"));
        // No paint reached the plot, so none of these edits asked for a redraw.
        QVERIFY(!plotRedrawn());
        // The slider does ask for a redraw, so the silence above is not the counter's.
        QTest::keyClick(window.Slider1, Qt::Key_PageUp);
        QVERIFY(plotRedrawn());
    }

    // Expectations for parsing: the leading number is read and what follows is ignored, leading
    // blanks are skipped, and text without a leading ASCII number gives 0. Values out of range
    // become infinity for the float or the qint64 limits for the frequency, which drops the
    // fraction towards zero (-2.7 becomes -2).
    void badInput_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("single");   // for the shift and the coupling
        QTest::addColumn<qint64>("integer"); // for the frequency

        const float inf = std::numeric_limits<float>::infinity();
        // Expected frequency for inputs beyond the range of qint64; least is the expectation for
        // large negatives.
        const qint64 most = std::numeric_limits<qint64>::max();
        const qint64 least = std::numeric_limits<qint64>::min();
        const struct {
            const char* tag;
            QString text;
            float single;
            qint64 integer;
        } cases[] = {
            {"empty", "", 0, 0},
            {"letters", "abc", 0, 0},
            {"number words", "inf", 0, 0},
            {"past the range", "1e999", inf, most},
            {"past the integers", "1e30", 1e30f, most},
            {"negative zero", "-0", -0.0f, 0},
            {"a thousand digits", QString(1000, '9'), inf, most},
            {"a thousand negative digits", "-" + QString(1000, '9'), -inf, least},
            {"longer than a line edit's default limit", QString(40000, '0') + "5", 5, 5},
            {"non-ASCII digits", QString::fromUtf8("\u0663\uFF14"), 0, 0},
            {"non-ASCII after a number", QString::fromUtf8("2\u00BD"), 2, 2},
            {"blanks", "   ", 0, 0},
            {"blanks around a number", "  2.5  ", 2.5f, 2},
            {"decimal comma", "2,5", 2, 2},
            {"zero", "0", 0, 0},
            {"fraction", "60.9", 60.9f, 60},
            {"negative fraction", "-2.7", -2.7f, -2},
        };
        // Every case runs in each of the three fields, giving 51 rows tagged "field case".
        for (const char* field : {"textfield1", "textfield2", "textfield3"})
            for (const auto& row : cases)
                QTest::addRow("%s %s", field, row.tag)
                    << field << row.text << row.single << row.integer;
    }
    // The AA'XX' press stores the typed field and computes. Each result is then checked, along
    // with how the ratio label copes with extreme values.
    void badInput() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(float, single);
        QFETCH(qint64, integer);
        WindowParameters& window = opened();
        typeInto(control<QLineEdit>(window, field), text);
        // Even before the press, any input leaves the label starting with the prefix.
        QVERIFY(window.Label15->text().startsWith(ratioPrefix));

        window.PushButton3->click();

        using namespace Module1;
        // For textfield3 this reads JCOUPLE but is not compared; that branch checks MHZ instead.
        const float stored = field == "textfield1" ? CSD : JCOUPLE;
        if (field == "textfield3") {
            QCOMPARE(MHZ, integer);
        } else {
            QCOMPARE(stored, single);
            // Comparing the sign bit separates -0 from 0, which QCOMPARE on the values alone does
            // not tell apart.
            QCOMPARE(std::signbit(stored), std::signbit(single));
        }
        // The press computes all 20 lines whatever the input, even when a value is zero, infinite
        // or huge.
        QCOMPARE(N, 20);
        // The ratio reads in full, or shortened with an ellipsis where it would not fit:
        // never as a cut-off number that looks like a smaller one.
        const QString full =
            ratioPrefix +
            QString::fromStdString(Format(double(CSD) * double(MHZ) / double(JCOUPLE), "##"));
        // A text cut short must end in U+2026 and, without it, be a prefix of the full text.
        const QString shown = window.Label15->text();
        QVERIFY2(shown == full ||
                     (shown.endsWith(QChar(0x2026)) && full.startsWith(shown.chopped(1))),
                 qPrintable(shown + " / " + full));
        // At least one character of the value must show after the prefix.
        QVERIFY(shown.size() > ratioPrefix.size());
        // The shown text must fit between the label's left edge and the window's right edge, even
        // though the label's own box is narrower.
        QVERIFY(window.Label15->fontMetrics().horizontalAdvance(shown) <=
                window.width() - window.Label15->x());
    }

    // Right moves one single step (1), PageUp one page step (20), End goes to the maximum (100),
    // and Home from 50 goes back to 0.
    void slider_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<float>("width");
        QTest::newRow("line step") << 0 << int(Qt::Key_Right) << 1.0f;
        QTest::newRow("page step") << 0 << int(Qt::Key_PageUp) << 20.0f;
        QTest::newRow("to the end") << 0 << int(Qt::Key_End) << 100.0f;
        QTest::newRow("back to sticks") << 50 << int(Qt::Key_Home) << 0.0f;
    }
    void slider() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(float, width);
        WindowParameters& window = opened();
        // Setting the value in code updates s straight away, despite tracking being off; settle()
        // then drops the repaint this causes.
        window.Slider1->setValue(start);
        QCOMPARE(Module1::s, float(start));
        settle();

        QTest::keyClick(window.Slider1, Qt::Key(key));

        QCOMPARE(Module1::s, width);
        QVERIFY(plotRedrawn());
        // The slider redraws the plot but computes no lines.
        QCOMPARE(Module1::N, 0);
    }

    // After typing into all seven fields, the globals are reset. Only the values that closing
    // stores can then appear in them.
    void closingStoresTheFourMainFields() {
        QPointer<WindowParameters> window = &opened();
        typeInto(window->textfield1, "5");
        typeInto(window->textfield2, "6");
        typeInto(window->textfield3, "90.5");
        typeInto(window->textfield4, "10");
        typeInto(window->TextField5, "1");
        typeInto(window->TextField6, "2");
        typeInto(window->TextField7, "3");
        // Undo what the edits stored, so that only Closing can store them again.
        setDefaults();
        settle();

        // The QPointer lets the test see the window's deletion, which happens only once the event
        // loop runs.
        QVERIFY(window->close());

        using namespace Module1;
        QCOMPARE(CSD, 5.0f);
        QCOMPARE(JCOUPLE, 6.0f);
        // The 90.5 typed into the frequency field is stored as the integer 90.
        QCOMPARE(MHZ, 90);
        QCOMPARE(SPECWIDTH, 10.0f);
        // The three coupling fields are not stored on closing; they keep the defaults 13, 13 and
        // 12 set by setDefaults.
        QCOMPARE(JCOUPLEAAPRIME, 13.0f);
        QCOMPARE(JCOUPLEXXPRIME, 13.0f);
        QCOMPARE(JCOUPLEAXPRIME, 12.0f);
        QCOMPARE(N, 0);
        QVERIFY(!plotRedrawn());
        QTRY_VERIFY(window.isNull());

        // The next window is a new one, filled from what the globals now hold.
        Module1::JCOUPLEAXPRIME = 4.0f;
        WindowParameters& fresh = opened();
        QCOMPARE(fresh.textfield1->text(), QString("5"));
        // The frequency field shows the stored integer, not the 90.5 that was typed.
        QCOMPARE(fresh.textfield3->text(), QString("90"));
        QCOMPARE(fresh.textfield4->text(), QString("10"));
        // This shows the global's 13, not the 1 typed into the closed window, so nothing of the
        // old window carries over.
        QCOMPARE(fresh.TextField5->text(), QString("13"));
        QCOMPARE(fresh.TextField7->text(), QString("4"));
        // The ratio is 5 × 90 / 6 = 75.
        QCOMPARE(fresh.Label15->text(), ratioPrefix + "75");
        // A new window again makes PushButton1 the default and hides the coupling fields, even
        // after the closed window's changes.
        QVERIFY(fresh.PushButton1->isDefault());
        QVERIFY(fresh.TextField5->isHidden());
    }

    // The default button's hint shows only while the parameter window is active.
    void hintsFollowActivation() {
        WindowParameters& window = opened();
        activate(&window);
        QVERIFY(window.Label17->isVisible());
        QVERIFY(!window.Label18->isVisible());

        activate(plot);
        QVERIFY(!window.Label17->isVisible());
        // A press sets the hints whether or not the window is active.
        window.PushButton2->click();
        QVERIFY(window.Label18->isVisible());
        QVERIFY(!window.Label17->isVisible());
        activate(&window);
        QVERIFY(window.Label18->isVisible());
        QVERIFY(!window.Label17->isVisible());
        QVERIFY(!window.Label19->isVisible());
        activate(plot);
        QVERIFY(!window.Label18->isVisible());
    }

    // Edges are the frames' (the platform frames its windows here too): what the user sees.
    void placement_data() {
        // Positive values put the plot's right frame edge beyond the point where the parameter
        // window would still fit on screen.
        QTest::addColumn<int>("overhang"); // the plot's right edge past the limit
        QTest::newRow("beside the plot") << -100;
        QTest::newRow("at the limit") << 0;
        QTest::newRow("past the limit") << 100;
    }
    void placement() {
        QFETCH(int, overhang);
        // Frame width minus client width gives the two side borders together.
        const int sideBorders = plot->frameGeometry().width() - plot->width();
        QVERIFY2(sideBorders > 0, "the plot window has no frame to measure");
        const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
        // limit is the left frame edge at which a 480-wide window with these borders ends exactly
        // at the screen's right edge.
        const int limit = screenWidth - (480 + sideBorders);
        // move() positions a top-level window by its frame, so the plot's frame ends at limit +
        // overhang.
        plot->move(limit + overhang - plot->frameGeometry().width(), plot->y());
        const int plotRight = plot->frameGeometry().x() + plot->frameGeometry().width();
        QCOMPARE(plotRight, limit + overhang);
        // Window1's Left() and OuterWidth() must agree with its frame, since placement is computed
        // from them.
        QCOMPARE(plot->Left() + plot->OuterWidth(), plotRight);

        WindowParameters& window = opened();

        const QRect frame = window.frameGeometry();
        // The window opens 10 px right of the plot, or of limit when the plot reaches further. For
        // example, with a 1920 screen and 2 px of borders, limit is 1438; an overhang of 100 puts
        // plotRight at 1538, so the frame starts at 1448.
        QCOMPARE(frame.x(), std::min(plotRight, limit) + 10);
        // Once clamped to the limit, the frame's right edge lies 10 px past the screen: 1448 + 482
        // = 1930.
        if (overhang >= 0) QCOMPARE(frame.x() + frame.width(), screenWidth + 10);
    }
};

// Expands to the program's main function, which runs this test class.
CORVANE_TEST_MAIN(TestWindowParameters)
#include "tst_windowparameters.moc"
