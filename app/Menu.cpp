/*
 * Builds the File menu bar lazily. instance() keeps a guarded pointer, so a menu that has been
 * deleted is built again on the next call. Item finds a command among the menu's children by its
 * object name.
 */
#include "Menu.h"

#include <QMenu>
#include <QPointer>

Menu& Menu::instance() {
    static QPointer<Menu> menu;
    if (!menu) menu = new Menu;
    return *menu;
}

Menu::Menu() {
    Untitled0();
}

QAction* Menu::Item(const QString& name) const {
    return findChild<QAction*>(name);
}

void Menu::Untitled0() {
    QMenu* file = addMenu("File");
    file->setObjectName("FileMenu");
    struct Command {
        const char* name;
        const char* text;
        const char* shortcut;
    };
    // Each name is the key Item looks up. An empty shortcut gives an empty key sequence, which
    // means the command has no shortcut.
    static constexpr Command commands[] = {
        {"FilePrint", "Print", "Ctrl+P"},       {"FileSavePlot", "Save Plot", "Ctrl+S"},
        {"FileCheck", "Check for updates", ""}, {"FileAbout", "About this program", ""},
        {"FileQuit", "Quit", "Ctrl+Q"},
    };
    for (const Command& command : commands) {
        QAction* action = file->addAction(command.text);
        action->setObjectName(command.name);
        action->setShortcut(QKeySequence(command.shortcut));
    }
}
