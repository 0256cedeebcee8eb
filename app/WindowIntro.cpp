/*
 * Lays out the intro window at a fixed 450 by 400, with labels, a picture canvas and two buttons.
 * Label2 and Label3 stay empty until about() writes them. When the window opens, the buttons are
 * resized and the window is centred over the plot window. The picture is painted through this
 * window's event filter on a plain widget. OK opens the plot and parameter windows and closes the
 * intro, while Quit ends the event loop.
 */
#include "WindowIntro.h"

#include "NMR.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Labels.h"
#include "parameters/WindowParameters.h"
#include "plot/Window1.h"

#include <QEvent>
#include <QPainter>

WindowIntro::WindowIntro() {
    SetFixed("Corvane", 450, 400);
    KeepLightGround();
    // Event_Opening then places it by the plot window.

    Label2 = framework::MakeLabel(this, "Label2", {14, 91, 418, 230});
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);

    Label1 = framework::MakeLabel(this, "Label1", {125, 29, 199, 50});
    Label1->setText("AB, ABB, and AA'XX' \nNMR Coupling");
    framework::SetBold(Label1);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    framework::FitText({Label1});

    Label3 = framework::MakeLabel(this, "Label3", {0, 359, 450, 38});
    framework::SetPointSize(Label3, 12);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);

    Canvas1 = new QWidget(this);
    Canvas1->setObjectName("Canvas1");
    Canvas1->setGeometry(45, 15, 64, 64);
    Canvas1->installEventFilter(this);

    PushButton2 = framework::MakeButton(this, "PushButton2", {383, 317, 50, 20}, "Quit");
    connect(PushButton2, &QPushButton::clicked, this, &WindowIntro::PushButton2_Pressed);

    Label7 = framework::MakeLabel(this, "Label7", {280, 338, 109, 15});
    Label7->setText("(keyboard = enter)");
    framework::SetPointSize(Label7, 10);
    Label7->setAlignment(Qt::AlignCenter);
    framework::FitText({Label7});

    PushButton1 = framework::MakeButton(this, "PushButton1", {299, 317, 70, 20}, "OK");
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &WindowIntro::PushButton1_Pressed);
}

void WindowIntro::Event_Opening() {
    // The buttons get their 30-pixel height before FitText, so their captions are measured against
    // the final size. The hint is then moved to sit just below them.
    PushButton1->resize(PushButton1->width(), 30);
    PushButton2->resize(PushButton2->width(), 30);
    framework::FitText({PushButton1, PushButton2});
    Label7->move(Label7->x(), PushButton1->y() + 30);

    // Centred over the plot window's frame, whole on the plot's monitor.
    const Window1& plot = framework::accessor<Window1>();
    // Example: a plot at left 100 with outer width 800, and this window 450 wide, gives 100 + 400
    // - 225 = 275. Any fraction is cut off by the cast.
    const double left =
        double(plot.Left()) + double(plot.OuterWidth()) / 2 - double(OuterWidth()) / 2;
    PlaceOn(plot.Monitor(), static_cast<int>(left));
}

void WindowIntro::Event_Activated() {
    Label7->setVisible(true);
}

void WindowIntro::Event_Deactivated() {
    Label7->setVisible(false);
}

bool WindowIntro::eventFilter(QObject* watched, QEvent* event) {
    // Only the picture canvas's paint events are taken over. Returning true keeps the widget from
    // painting itself. Every other event goes on to the framework window's filter.
    if (watched == Canvas1 && event->type() == QEvent::Paint) {
        QPainter g(Canvas1);
        Canvas1_Paint(g);
        return true;
    }
    return framework::Window::eventFilter(watched, event);
}

void WindowIntro::Canvas1_Paint(QPainter& g) {
    // Without the picture file the canvas stays empty; the window works all the same.
    const QImage picture = NMR();
    if (picture.isNull()) return;
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRectF(0, 0, Canvas1->width(), Canvas1->height()), picture,
                QRectF(0, 0, picture.width(), picture.height()));
}

void WindowIntro::PushButton2_Pressed() {
    Quit(0);
}

void WindowIntro::PushButton1_Pressed() {
    // Shows the plot window and presses the parameter window's first button as if the user had,
    // all before the intro closes.
    framework::accessor<Window1>().show();
    framework::accessor<WindowParameters>().PushButton1->click();
    close();
}
