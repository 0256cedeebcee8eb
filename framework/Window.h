#pragma once
// A top-level window with the events the program's windows handle, and the accessor
// that keeps at most one open window per class.

#include <QMargins>
#include <QWidget>

#include <typeindex>

class QScreen;

namespace framework {

class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);

    // Shows the window, also when it is open behind others, and gives it the focus.
    void ShowInFront();

    // The window manager's frame around the window. Until the window manager has framed
    // this window (it does so only after the window is shown), the frame of another framed
    // window of the program stands in for its own, one of fixed size for one of fixed size:
    // one desktop frames its windows of a kind alike.
    QMargins FrameMargins() const;
    // The width the window takes on the desktop, its frame included.
    int OuterWidth() const;
    // The monitor that shows most of the window's frame, the nearest one for a window off
    // every monitor: where the user sees the window, and so where windows placed after it
    // belong. None only on a desktop without screens.
    const QScreen* Monitor() const;

    // Colours the window for the desktop's colour scheme; called whenever the scheme changes.
    virtual void FollowScheme();

protected:
    // A window of fixed size with a title bar and only a close button.
    void SetFixed(const QString& title, int width, int height);
    // Places the window's frame with its left edge at left, in the middle of the monitor's
    // free area from top to bottom, and moves it as little as needed to stand whole in that
    // area.
    void PlaceOn(const QScreen* monitor, int left);
    // Places the window's frame at topLeft, then moves it as little as needed to stand in
    // the monitor's free area: up or down until it stands there from top to bottom, its
    // title bar at the top where the area is lower than the window, and right until its
    // left edge is inside. It is never moved left: a window put past the area's right edge
    // stays there. Without a monitor it stands at topLeft.
    void PlaceAt(const QScreen* monitor, QPoint topLeft);
    // Places the window at the top-left corner of the primary screen's available area. Set
    // before the window is first shown, the position is the program's own, which window
    // managers keep, instead of one they choose later, after the program has read it.
    void PlaceInCorner();
    // For a window whose labels the layout colours for a light desktop (framework::black
    // and red): where one of those colours would not read on the scheme's window colour,
    // the window takes a light palette of its own, and gives it up when the scheme lets
    // them read again.
    void KeepLightGround();

    virtual void Event_Opening() {}
    virtual void Event_Closing() {}
    virtual void Event_Activated() {}
    virtual void Event_Deactivated() {}
    virtual void Event_Resized() {}

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Return or Enter presses the window's default button (QPushButton::isDefault), from
    // whichever control has the focus, a button too, on every desktop, as dialogs do; where
    // the window shows no default button, the desktop's own rule holds, which may let the
    // focused button take the key. Escape closes nothing. A key that is held down repeats,
    // and its repeats press nothing, here or in any other window of the program, a message
    // box that opened while the key was down too: the button is pressed once per stroke,
    // and a field clicked into while the key is still down keeps the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <class W> friend W& accessor();
    void open(bool visible);

    bool keepsLightGround = false;
};

// Deletes every window of the program without raising its events: the last step before
// the application object goes, since top-level widgets are nobody's children.
void DeleteWindows();

namespace detail {
Window* openWindow(std::type_index type);
void registerWindow(std::type_index type, Window* window);
} // namespace detail

// Returns the open window of class W, or builds one: its constructor lays it out, then
// its Event_Opening runs, then it shows itself when W::visibleByLayout says so. The new
// window counts as open from its construction on, so an accessor called from its own
// Event_Opening returns it. A closed window is forgotten (and deleted); the next access
// builds a new one.
template <class W> W& accessor() {
    if (auto* open = detail::openWindow(typeid(W))) return static_cast<W&>(*open);
    auto* window = new W;
    detail::registerWindow(typeid(W), window);
    window->open(W::visibleByLayout);
    return *window;
}

} // namespace framework
