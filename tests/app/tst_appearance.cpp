// The intro, parameter and update windows as they look on the desktops users run: every
// text whole in its box under the desktops' default fonts and the larger ones users choose,
// and every text readable under a dark or mid-grey colour scheme as under a light one.

#include "HttpServer.h"
#include "Replacing.h"
#include "StartUp.h"
#include "Typing.h"
#include "Windows.h"
#include "app/About.h"
#include "app/Menu.h"
#include "app/WindowIntro.h"
#include "framework/Desktop.h"
#include "framework/Labels.h"
#include "framework/MessageDialog.h"
#include "parameters/WindowParameters.h"
#include "plot/Module1.h"
#include "plot/Window1.h"
#include "update/WindowDownload.h"

#include <QAction>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>
#include <map>

namespace {

// The three windows as a user meets them, built afresh under the application's font and
// palette: the intro, the parameter window with a shift difference that makes the ratio
// long (82706) and the AA'XX' system chosen (which shows its hidden controls), and the
// update window offering a newer version.
struct Windows {
    HttpServer site;
    Replacing<bool()> network{framework::IsConnected, [] { return true; }};
    Replacing<void(const std::string&)> quiet{MessageDialog::Handler, [](const std::string&) {}};

    Windows() {
        closeAll<WindowIntro>();
        closeAll<WindowParameters>();
        closeAll<WindowDownload>();
        Module1::about();
        Module1::websource = site.Base().toStdString();
        site.Serve("Corvane_version.txt", {200, "1.7 January 1, 2023"});
        typeInto(parameters().textfield1, "9649");
        parameters().PushButton3->click();
        Menu::instance().Item("FileCheck")->trigger();
    }
    ~Windows() {
        closeAll<WindowIntro>();
        closeAll<WindowParameters>();
        closeAll<WindowDownload>();
        Module1::SetDefaults();
    }
    WindowIntro& intro() const { return framework::accessor<WindowIntro>(); }
    WindowParameters& parameters() const { return framework::accessor<WindowParameters>(); }
    WindowDownload& update() const { return framework::accessor<WindowDownload>(); }
    QList<QWidget*> all() const { return {&intro(), &parameters(), &update()}; }
};

QString name(const QWidget* control) {
    return control->window()->metaObject()->className() + QString("::") + control->objectName();
}

// What is wrong with how the control shows its text, or nothing.
QString fault(const QWidget* control, const QString& family) {
    const QFont font = control->font();
    if (font.family() != family) return "takes the family " + font.family();
    if (font.pointSizeF() < 7) return QString("is %1 pt").arg(font.pointSizeF());
    const QFontMetricsF metrics(font);
    // The part of the control that lies inside its window.
    const QWidget* window = control->window();
    const QRectF shown =
        QRectF(control->rect()) &
        QRectF(QPointF(control->mapFrom(window, QPoint(0, 0))), QSizeF(window->size()));
    QRectF needed;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        needed = metrics.boundingRect(QRectF(label->contentsRect()), flags,
                                      framework::ReadableText(label->text()));
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRectF room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        needed = metrics.boundingRect(room, Qt::AlignCenter, button->text());
        if (!room.contains(needed)) return "has too little room for its caption";
    } else if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
        // A field scrolls its text sideways; it must be tall enough for a line.
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        if (metrics.height() > field->height() - 2 * (field->hasFrame() ? frame : 0))
            return "is too low for a line";
        return {};
    } else {
        return {};
    }
    if (!shown.contains(needed))
        return QString("needs %1 x %2 at %3,%4 in %5 x %6")
            .arg(needed.width())
            .arg(needed.height())
            .arg(needed.x())
            .arg(needed.y())
            .arg(shown.width())
            .arg(shown.height());
    return {};
}

// WCAG's relative luminance and contrast ratio.
double luminance(QColor colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the area have, and the one that stands out most from it.
struct Colours {
    QColor background, text;
};
Colours coloursIn(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000];
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    QColor text = QColor(background);
    for (const auto& [colour, count] : counts)
        if (contrast(QColor(colour), QColor(background)) > contrast(text, QColor(background)))
            text = QColor(colour);
    return {QColor(background), text};
}

// A palette as KDE's Breeze Dark scheme gives one.
QPalette darkPalette() {
    QPalette palette;
    const QColor window(49, 54, 59), view(35, 38, 41), text(239, 240, 241);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, window);
    palette.setColor(QPalette::Base, view);
    palette.setColor(QPalette::AlternateBase, window);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Light, QColor(64, 70, 76));
    palette.setColor(QPalette::Midlight, QColor(56, 62, 68));
    palette.setColor(QPalette::Mid, QColor(37, 41, 44));
    palette.setColor(QPalette::Dark, QColor(27, 30, 32));
    palette.setColor(QPalette::Shadow, QColor(18, 20, 21));
    return palette;
}

// A palette of one grey with white text, as a desktop's mid-grey scheme gives one.
QPalette greyPalette(int level) {
    const QColor grey(level, level, level);
    QPalette palette(grey, grey);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
        palette.setColor(role, Qt::white);
    return palette;
}

// Whether the field shows its text from the first character: as it does with the cursor
// there.
bool showsItsStart(QLineEdit* field) {
    const QImage shown = field->grab().toImage();
    field->setCursorPosition(0);
    return field->grab().toImage() == shown;
}

void useFont(const QString& family, double points) {
    QFont font(family);
    font.setPointSizeF(points);
    QVERIFY2(QFontInfo(font).family() == family, qPrintable(family + " is not installed"));
    QApplication::setFont(font);
}

} // namespace

class TestAppearance : public QObject {
    Q_OBJECT
    QFont startFont = QApplication::font();
    QPalette startPalette = QApplication::palette();

private slots:
    void cleanup() {
        QApplication::setFont(startFont);
        QApplication::setPalette(startPalette);
    }

    void textsStandWhole_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("asLaidOut"); // every label at the layout's size
        QTest::newRow("DejaVu Sans 9, Qt's default on Debian") << "DejaVu Sans" << 9.0 << true;
        QTest::newRow("DejaVu Sans 10, XFCE") << "DejaVu Sans" << 10.0 << false;
        QTest::newRow("DejaVu Sans 11") << "DejaVu Sans" << 11.0 << false;
        QTest::newRow("Noto Sans 9") << "Noto Sans" << 9.0 << false;
        QTest::newRow("Noto Sans 10, KDE Plasma") << "Noto Sans" << 10.0 << false;
        QTest::newRow("Cantarell 11, GNOME") << "Cantarell" << 11.0 << false;
        QTest::newRow("DejaVu Sans 12") << "DejaVu Sans" << 12.0 << false;
        QTest::newRow("Noto Sans 14") << "Noto Sans" << 14.0 << false;
        QTest::newRow("DejaVu Sans 16") << "DejaVu Sans" << 16.0 << false;
    }
    void textsStandWhole() {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, asLaidOut);
        useFont(family, points);
        Windows windows;
        QStringList faults;
        // Fitted, the ratio needs no shortening.
        if (const QString ratio = windows.parameters().Label15->text();
            ratio != QString::fromUtf8("\u2206v/J = 82706"))
            faults << "the ratio reads " + ratio;
        for (QWidget* window : windows.all())
            for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (const QString wrong = fault(control, family); !wrong.isEmpty())
                    faults << name(control) + " " + wrong;
                // Where the layout's sizes fit, they stand: 12 points for the version and
                // the credit, the desktop's size for the rest. The one-line bold captions and
                // the Return hints were made smaller for their boxes before.
                const auto* label = qobject_cast<QLabel*>(control);
                if (!asLaidOut || !label || label->text() == "(keyboard = enter)" ||
                    (label->font().bold() && !label->wordWrap()))
                    continue;
                const bool twelve =
                    label == windows.intro().Label3 || label == windows.update().Label1;
                if (label->font().pointSizeF() != (twelve ? 12 : points))
                    faults
                        << QString("%1 is %2 pt").arg(name(label)).arg(label->font().pointSizeF());
            }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // A number too long for its field, typed and drawn with Return, which leaves the field
    // for the button it presses.
    void typedNumberShowsItsStart() {
        useFont("DejaVu Sans", 10);
        Windows windows;
        WindowParameters& parameters = windows.parameters();
        parameters.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&parameters));
        QLineEdit* field = parameters.textfield4;
        field->setFocus();
        QTest::keyClicks(field, "3.14159265");
        QVERIFY(field->fontMetrics().horizontalAdvance(field->text()) > field->width());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!field->hasFocus());
        QVERIFY(showsItsStart(field));
    }

    // The program's own update address, set into a field the keyboard has not reached.
    void addressShowsItsStart() {
        useFont("DejaVu Sans", 12);
        Replacing<bool()> offline{framework::IsConnected, [] { return false; }};
        Replacing<void(const std::string&)> quiet{MessageDialog::Handler,
                                                  [](const std::string&) {}};
        Module1::about();
        closeAll<WindowIntro>();
        closeAll<WindowDownload>();
        QLineEdit* address = framework::accessor<WindowDownload>().EditField1;
        QVERIFY(address->fontMetrics().horizontalAdvance(address->text()) > address->width());
        QVERIFY(showsItsStart(address));
        closeAll<WindowDownload>();
    }

    // Built under one scheme, then seen under another: the desktop may change it at any
    // time.
    void textsReadable_data() {
        QTest::addColumn<QPalette>("built");
        QTest::addColumn<QPalette>("seen");
        QTest::addColumn<bool>("light"); // the windows keep the scheme's colours
        const QPalette light = QApplication::palette();
        QTest::newRow("light") << light << light << true;
        QTest::newRow("Breeze Dark") << darkPalette() << darkPalette() << false;
        QTest::newRow("light, then dark") << light << darkPalette() << false;
        QTest::newRow("dark, then light") << darkPalette() << light << true;
        QTest::newRow("mid grey, white text") << greyPalette(128) << greyPalette(128) << false;
        QTest::newRow("grey 118, white text") << greyPalette(118) << greyPalette(118) << false;
    }
    void textsReadable() {
        QFETCH(QPalette, built);
        QFETCH(QPalette, seen);
        QFETCH(bool, light);
        QApplication::setPalette(built);
        Windows windows;
        QApplication::setPalette(seen);
        QStringList faults;
        // One program, one ground, whichever colours a window shows.
        for (QWidget* window : windows.all())
            if (const QColor ground = window->palette().color(QPalette::Window);
                ground != windows.intro().palette().color(QPalette::Window))
                faults << QString("%1 stands on %2, the intro on %3")
                              .arg(window->metaObject()->className(), ground.name(),
                                   windows.intro().palette().color(QPalette::Window).name());
        for (QWidget* window : windows.all()) {
            // On a light desktop the windows keep its colours, as they always did.
            if (light && window->testAttribute(Qt::WA_SetPalette))
                faults << QString(window->metaObject()->className()) + " has colours of its own";
            // The hints show while their window is active.
            for (QLabel* hint : window->findChildren<QLabel*>())
                if (hint->text() == "(keyboard = enter)") hint->show();
            for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const bool hasText = qobject_cast<QLabel*>(control) ||
                                     qobject_cast<QPushButton*>(control) ||
                                     qobject_cast<QLineEdit*>(control);
                if (!hasText || !control->isVisible() ||
                    control->property("text").toString().isEmpty())
                    continue;
                // The control alone, on its window's ground.
                QImage image(control->size(), QImage::Format_RGB32);
                image.fill(window->palette().color(QPalette::Window));
                QPainter(&image).drawPixmap(0, 0, control->grab());
                const Colours shown = coloursIn(image, image.rect());
                if (control->objectName() == "Label11" && qobject_cast<WindowParameters*>(window)) {
                    // As red as the layout makes it, which no ground holds to 4.5:1 (white
                    // to 4.0:1): held to the 3:1 of bold text.
                    if (control->palette().color(QPalette::WindowText) != QColor(0xFF0000) ||
                        contrast(shown.text, shown.background) < 3)
                        faults << QString("%1 is not red on a light ground: %2 on %3")
                                      .arg(name(control), shown.text.name(),
                                           shown.background.name());
                    continue;
                }
                if (contrast(shown.text, shown.background) < 4.5)
                    faults << QString("%1: %2 on %3")
                                  .arg(name(control), shown.text.name(), shown.background.name());
            }
        }
        // The plot window's menu bar: white as the plot on a light desktop, in the scheme's
        // own colours where its text would not read on white; readable as a control's text.
        QMenuBar& bar = Menu::instance();
        const QImage image = bar.grab().toImage();
        const Colours shown = coloursIn(image, image.rect());
        if (contrast(shown.text, shown.background) < 3)
            faults << QString("the menu bar: %1 on %2")
                          .arg(shown.text.name(), shown.background.name());
        if (light && shown.background != Qt::white)
            faults << "the menu bar stands on " + shown.background.name();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }
};

int main(int argc, char** argv) {
    return runAfterStartUp<TestAppearance>(argc, argv);
}

#include "tst_appearance.moc"
