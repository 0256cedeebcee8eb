#include "Window1.h"

#include "framework/Application.h"

Window1::Window1() {
    setWindowTitle("NMR");
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(800, 600);
}

int Window1::Width() const { return width(); }
int Window1::Height() const { return height(); }

void Window1::Refresh() { update(); }

void Window1::Event_Closing() { Quit(0); }
