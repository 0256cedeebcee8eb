/*
 * Starts the application in stages. The constructor registers the PNG type, sets the version and
 * builds the menu bar before any window exists. Run then creates the plot window, applies the
 * defaults and shows the intro, and only after that enters the event loop. The destructor deletes
 * the framework's windows.
 */
#include "App.h"

#include "About.h"
#include "Menu.h"
#include "framework/FileTypes.h"
#include "framework/MessageBox.h"
#include "plot/Module1.h"
#include "plot/Window1.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    FileTypes::Register({"image/png", {"png"}});
    setApplicationName("Corvane");
    setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(MajorVersion).arg(MinorVersion).arg(BugVersion));
    Menu::instance();
    framework::InstallMessageBox();
}

App::~App() {
    framework::DeleteWindows();
}

int App::Run() {
    LateStartup();
    Event_Opening();
    return exec();
}

void App::LateStartup() {
    framework::accessor<Window1>();
}

void App::Event_Opening() {
    using namespace Module1;
    Module1::SetDefaults();
    // The canvas size is read from the plot window only after the defaults are set, so drawing
    // starts with the window's real size.
    canvaswidth = framework::accessor<Window1>().Width();
    canvasheight = framework::accessor<Window1>().Height();
    framework::accessor<Window1>().Refresh();
    Module1::about();
}
