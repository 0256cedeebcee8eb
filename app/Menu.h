#pragma once
// The one menu bar, built on first use and shared by the application and the plot window.

#include <QMenuBar>

class Menu : public QMenuBar {
    Q_OBJECT
public:
    static Menu& instance();

private:
    Menu();
    void Untitled0();
};
