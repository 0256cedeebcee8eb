#pragma once
// The plot window shown for tests of what it draws and how it sizes itself.

#include "StartUpPlot.h"
#include "plot/Module1.h"
#include "plot/Window1.h"

#include <QtTest>

// What the window adds above its drawing area.
inline int menuBarHeight(const Window1& window) {
    return window.height() - window.Height();
}

inline Window1& shownPlotWindow() {
    Window1& window = framework::accessor<Window1>();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("the plot window was not exposed");
    return window;
}

// The plot window shown with a drawing area of width x height and the start-up spectrum.
inline Window1& plotWindow(int width, int height) {
    Window1& window = shownPlotWindow();
    window.resize(width, height + menuBarHeight(window));
    if (!QTest::qWaitFor([&] { return window.Width() == width && window.Height() == height; }))
        qFatal("the plot window did not take its size");
    SetStartUpPlot(width, height);
    Module1::AB();
    QTest::qWait(20);
    return window;
}
