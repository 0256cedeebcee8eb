#pragma once
// The intro window: picture, heading, description and version; OK and Quit.

#include "framework/Window.h"

#include <QLabel>

class WindowIntro : public framework::Window {
    Q_OBJECT
public:
    static constexpr bool visibleByLayout = true;

    WindowIntro();

    QLabel* Label2;  // the description
    QLabel* Label3;  // the version label
};
