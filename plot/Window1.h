#pragma once
// The plot window: the menu bar above a canvas on which the spectrum is drawn. It is
// built hidden; closing it ends the program.

#include "framework/Canvas.h"
#include "framework/Window.h"

class Graphics;

class Window1 : public framework::Window {
    Q_OBJECT
public:
    static constexpr bool visibleByLayout = false;

    Window1();

    void setVisible(bool visible) override;
    void FollowScheme() override;

    // The drawing size: the area below the menu bar, which the canvas fills.
    int Width() const;
    int Height() const;
    // The left edge of the window's frame on the desktop, where the user sees it.
    int Left() const;
    void SetLeft(int left);
    // Marks the plot for a full repaint that follows from the event loop.
    void Refresh();

    framework::Canvas* Canvas1() const { return canvas; }

    // The File commands, bound to the menu's items by name.
    bool _FileQuit_Action();
    bool _FilePrint_Action();
    bool _FileCheck_Action();
    bool _FileAbout_Action();
    bool _FileSavePlot_Action();

protected:
    void Event_Closing() override;
    void Event_Resized() override;
    void moveEvent(QMoveEvent* event) override;

private:
    void Canvas1_Paint(Graphics& g);
    void AddMenuHandlers();
    void FitScreen();

    framework::Canvas* canvas;
    bool fitToOwnFrame = false;
};
