#include "Menu.h"

#include <QPointer>

Menu& Menu::instance() {
    static QPointer<Menu> menu;
    if (!menu) menu = new Menu;
    return *menu;
}

Menu::Menu() { Untitled0(); }

void Menu::Untitled0() {}
