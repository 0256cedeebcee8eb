#include "Window1.h"

#include "Module1.h"
#include "Output.h"
#include "app/About.h"
#include "app/Menu.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "update/WindowDownload.h"

#include <QAction>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int smallestSide = 64;
constexpr int largestSide = 32000;
} // namespace

Window1::Window1() : canvas(new framework::Canvas(this)) {
    setWindowTitle("NMR");
    FollowScheme();
    setAutoFillBackground(true);

    // The menu bar sits above the canvas; the layout gives the canvas the rest of the
    // window, and turns the canvas's limits into the window's (menu bar included).
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    layout->setMenuBar(&Menu::instance());

    canvas->setObjectName("Canvas1");
    // clearwin fills every pixel of it first.
    canvas->setAttribute(Qt::WA_OpaquePaintEvent);
    canvas->setMinimumSize(smallestSide, smallestSide);
    canvas->setMaximumSize(largestSide, largestSide);
    layout->addWidget(canvas);
    resize(800, 600 + Menu::instance().heightForWidth(800));
    layout->activate();
    // Known before any window places itself beside it, and kept by the window manager.
    PlaceInCorner();
    connect(canvas, &framework::Canvas::Paint, this, &Window1::Canvas1_Paint);

    AddMenuHandlers();
}

int Window1::Width() const {
    return width();
}
int Window1::Height() const {
    // A menu bar that lives outside the window (a desktop's global menu) is hidden here.
    const QWidget* bar = layout()->menuBar();
    return height() - (bar && !bar->isHidden() ? bar->height() : 0);
}
int Window1::Left() const {
    return x();
}
void Window1::SetLeft(int left) {
    move(left, y());
}

void Window1::Refresh() {
    canvas->Refresh();
}

// Every paint draws the whole plot afresh from the shared state.
void Window1::Canvas1_Paint(Graphics& g) {
    Module1::clearwin(g);
    Module1::display(g);
}

void Window1::AddMenuHandlers() {
    const std::pair<const char*, bool (Window1::*)()> handlers[] = {
        {"FileQuit", &Window1::_FileQuit_Action},
        {"FilePrint", &Window1::_FilePrint_Action},
        {"FileCheck", &Window1::_FileCheck_Action},
        {"FileAbout", &Window1::_FileAbout_Action},
        {"FileSavePlot", &Window1::_FileSavePlot_Action},
    };
    for (const auto& [name, action] : handlers)
        if (QAction* item = Menu::instance().Item(name))
            connect(item, &QAction::triggered, this,
                    [this, action = action] { (this->*action)(); });
}

bool Window1::_FileQuit_Action() {
    Quit(0);
    return false;
}

bool Window1::_FilePrint_Action() {
    Module1::printer();
    return false;
}

bool Window1::_FileCheck_Action() {
    framework::accessor<WindowDownload>().ShowInFront();
    return false;
}

bool Window1::_FileSavePlot_Action() {
    Module1::saveplot();
    return false;
}

bool Window1::_FileAbout_Action() {
    Module1::about();
    return false;
}

void Window1::Event_Closing() {
    Quit(0);
}

void Window1::setVisible(bool visible) {
    // On a screen too small for the window it starts inside the screen's free area, with a
    // smaller canvas; its corner is already the area's. Sized before the window exists on
    // the screen, so that the corner stays the frame's, by another window's frame; once
    // its own frame is known, by that.
    if (visible && !isVisible()) {
        FitScreen();
        fitToOwnFrame = true;
    }
    framework::Window::setVisible(visible);
}

void Window1::moveEvent(QMoveEvent* event) {
    framework::Window::moveEvent(event);
    // A window manager moves the window into its frame once it has made one.
    if (fitToOwnFrame && frameGeometry() != geometry()) {
        fitToOwnFrame = false;
        FitScreen();
    }
}

void Window1::FitScreen() {
    const QScreen* shown = screen();
    if (!shown) return;
    const QSize room = shown->availableGeometry().size().shrunkBy(FrameMargins());
    if (const QSize fitted = size().boundedTo(room); fitted != size()) resize(fitted);
}

void Window1::FollowScheme() {
    // White like the plot, which the menu bar shows too, where the scheme's menu text reads
    // on white (3:1, the accessibility guidelines' figure for controls); where it does not
    // (a dark scheme, or a mid-grey one with white text), window and menu bar keep the
    // scheme's colours.
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    const auto reads = [&](QPalette::ColorRole text) {
        return framework::Contrast(white.color(text), Qt::white) >= 3;
    };
    setPalette(reads(QPalette::WindowText) && reads(QPalette::ButtonText) ? white : QPalette());
}

void Window1::Event_Resized() {
    Module1::canvaswidth = Width();
    Module1::canvasheight = Height();
    Refresh();
}
