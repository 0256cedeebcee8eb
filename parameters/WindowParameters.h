#pragma once
// The parameter window: shift difference, couplings, frequency, scan width, the three
// spin-system buttons and the line-width slider.

#include "framework/Window.h"

#include <QPushButton>

class WindowParameters : public framework::Window {
    Q_OBJECT
public:
    static constexpr bool visibleByLayout = true;

    WindowParameters();

    QPushButton* PushButton1;  // AB
};
