#pragma once
// The plot window: the spectrum on a canvas below the menu bar. Built hidden.

#include "framework/Window.h"

class Window1 : public framework::Window {
    Q_OBJECT
public:
    static constexpr bool visibleByLayout = false;

    Window1();

    // The drawing size: the canvas area below the menu bar.
    int Width() const;
    int Height() const;
    // Marks the plot for a repaint that follows from the event loop.
    void Refresh();

protected:
    void Event_Closing() override;
};
