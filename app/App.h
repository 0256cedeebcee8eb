#pragma once
// The application object: start-up, version data, the menu bar and the defaults.

#include <QApplication>

class App : public QApplication {
    Q_OBJECT
public:
    static constexpr int MajorVersion = 1;
    static constexpr int MinorVersion = 6;
    static constexpr int BugVersion = 1;
    static constexpr int NonReleaseVersion = 0;
    static constexpr int StageCode = 2;
    static constexpr const char* Copyright = "Copyright 2021-2026 the Corvane developers";

    // Early start-up: the PNG file type, the version data and the menu bar, before any
    // window exists.
    App(int& argc, char** argv);
    ~App() override;

    // Late start-up then the application's Opening, once each, then the event loop until
    // Quit; returns Quit's code.
    int Run();

    void LateStartup();
    void Event_Opening();
};
