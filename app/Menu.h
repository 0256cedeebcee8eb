#pragma once
// The one menu bar, built on first use and shared by the application and the plot window.
// Its commands are found by their names (FilePrint, FileSavePlot, FileCheck, FileAbout,
// FileQuit); the plot window binds its handlers to them.

#include <QMenuBar>

class Menu : public QMenuBar {
    Q_OBJECT
public:
    static Menu& instance();

    // The command of that name, or nullptr.
    QAction* Item(const QString& name) const;

private:
    Menu();
    void Untitled0();
};
