#pragma once
// The intro window: picture, heading, description and version; OK opens the plot and
// parameter windows, Quit ends the program.

#include "framework/Window.h"

#include <QLabel>
#include <QPushButton>

class QPainter;

class WindowIntro : public framework::Window {
    Q_OBJECT
public:
    static constexpr bool visibleByLayout = true;

    WindowIntro();

    QLabel* Label2;           // the description, written by about()
    QLabel* Label1;           // the heading
    QLabel* Label3;           // the version label, written by about()
    QWidget* Canvas1;         // the picture
    QPushButton* PushButton2; // Quit
    QLabel* Label7;           // the Return hint, shown while the window is active
    QPushButton* PushButton1; // OK, the default button

protected:
    void Event_Opening() override;
    void Event_Activated() override;
    void Event_Deactivated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Canvas1_Paint(QPainter& g);
    void PushButton2_Pressed();
    void PushButton1_Pressed();
};
