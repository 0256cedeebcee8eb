/*
 * Builds the plot window: a vertical layout with no margins or spacing holds the shared Menu bar
 * above a canvas widget, and the window's size, repaint and drawing area all refer to that canvas.
 * The constructor fixes the layout before AddMenuHandlers ties the File items, found by object
 * name, to member actions. Closing the window and File > Quit both call Quit(0).
 */
#include "Window1.h"

#include "Module1.h"
#include "app/About.h"
#include "app/Menu.h"
#include "framework/Application.h"

#include <QAction>
#include <QVBoxLayout>

Window1::Window1() : canvas(new QWidget(this)) {
    setWindowTitle("NMR");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The one shared Menu becomes this window's menu bar, so its window() is this plot window.
    layout->setMenuBar(&Menu::instance());
    layout->addWidget(canvas);
    canvas->setObjectName("Canvas1");
    // The canvas, not the whole window, is 800 x 600.
    resize(800, 600 + Menu::instance().sizeHint().height());
    // Activating now sets the canvas geometry at once, so Width and Height give its size before
    // the hidden window is first shown.
    layout->activate();
    AddMenuHandlers();
}

int Window1::Width() const { return canvas->width(); }
int Window1::Height() const { return canvas->height(); }
int Window1::Left() const { return x(); }
void Window1::SetLeft(int left) { move(left, y()); }

void Window1::Refresh() { canvas->update(); }

void Window1::AddMenuHandlers() {
    const std::pair<const char*, bool (Window1::*)()> handlers[] = {
        {"FileQuit", &Window1::_FileQuit_Action},
        {"FilePrint", &Window1::_FilePrint_Action},
        {"FileCheck", &Window1::_FileCheck_Action},
        {"FileAbout", &Window1::_FileAbout_Action},
        {"FileSavePlot", &Window1::_FileSavePlot_Action},
    };
    // A name the menu lacks gives a null item and is skipped, leaving that command unconnected.
    // Each lambda copies the member pointer and drops its bool result.
    for (const auto& [name, action] : handlers)
        if (QAction* item = Menu::instance().Item(name))
            connect(item, &QAction::triggered, this, [this, action = action] { (this->*action)(); });
}

bool Window1::_FileQuit_Action() {
    Quit(0);
    return false;
}

// Printing, saving and the update check come with their own windows and dialogs.
bool Window1::_FilePrint_Action() { return false; }
bool Window1::_FileCheck_Action() { return false; }
bool Window1::_FileSavePlot_Action() { return false; }

bool Window1::_FileAbout_Action() {
    Module1::about();
    return false;
}

void Window1::Event_Closing() { Quit(0); }

void Window1::Event_Resized() {}
