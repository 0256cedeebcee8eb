#include "Window.h"

#include "Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <map>

namespace framework {

namespace {

// The open window of each class. QPointer forgets a window that was deleted otherwise.
std::map<std::type_index, QPointer<Window>>& openWindows() {
    static std::map<std::type_index, QPointer<Window>> windows;
    return windows;
}

bool isReturn(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The button that Return and Enter press in the window, if it shows one.
QPushButton* defaultButton(const QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible() && button->isEnabled()) return button;
    return nullptr;
}

// What the whole application hears that its windows need to know.
//
// Return and Enter belong to the window's default button. Some desktops' themes (GNOME's
// and its kin) let them press the focused button instead, before the window sees them:
// while the window shows a default button, a button of ours does not see such a press,
// which passes on to its window as one the button ignored. Where it shows none, the
// theme's rule holds. Space always presses the focused button.
//
// A held Return or Enter presses once, at its stroke: its repeats reach nothing, so that
// they cannot press a button either in a box that the stroke opened, whose button would
// take them. On X a held key repeats as releases and presses that come in pairs at one
// moment. Qt marks such a press as a repeat only if it has already arrived when the
// release is handled; a busy program may handle the release first, and the repeat then
// passes for a new stroke. The moment they share still tells it, once the press is there.
//
// A new colour scheme: the application hears of it, a window with colours of its own does
// not.
class ApplicationWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && isReturn(static_cast<QKeyEvent&>(*event))) {
            // Accepted, a repeat goes no further.
            if (repeats(static_cast<QKeyEvent&>(*event))) return true;
            if (auto* button = qobject_cast<QAbstractButton*>(watched);
                button && qobject_cast<Window*>(button->window()) &&
                defaultButton(*button->window())) {
                event->ignore();
                return true;
            }
        }
        if (watched == QCoreApplication::instance() &&
            event->type() == QEvent::ApplicationPaletteChange)
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<Window*>(widget)) window->FollowScheme();
        if (event->type() == QEvent::KeyRelease) {
            const auto& release = static_cast<const QKeyEvent&>(*event);
            if (isReturn(release)) {
                moment = release.timestamp();
                key = release.key();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Whether press is a repeat of the Return or Enter last let go.
    bool repeats(const QKeyEvent& press) const {
        return press.isAutoRepeat() ||
               (press.timestamp() != 0 && press.timestamp() == moment && press.key() == key);
    }

    quint64 moment = 0;
    int key = 0;
};

// One watcher for the application, which sees every key, also one a control keeps, and
// every change of the scheme.
ApplicationWatch& watch() {
    static QPointer<ApplicationWatch> watcher;
    if (!watcher) {
        watcher = new ApplicationWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
    return *watcher;
}

} // namespace

Window* detail::openWindow(std::type_index type) {
    const auto found = openWindows().find(type);
    return found == openWindows().end() ? nullptr : found->second.data();
}

void detail::registerWindow(std::type_index type, Window* window) {
    openWindows()[type] = window;
}

void DeleteWindows() {
    // Deleting a window deletes its popups too, which are top-level widgets themselves.
    QList<QPointer<Window>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget)) windows << window;
    for (const QPointer<Window>& window : windows) delete window.data();
    openWindows().clear();
}

Window::Window(QWidget* parent) : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Watching from the first window on, before any key reaches one.
    watch();
}

void Window::SetFixed(const QString& title, int width, int height) {
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(width, height);
}

void Window::PlaceOn(const QScreen* monitor, int left) {
    if (!monitor) return;
    const QRect area = monitor->availableGeometry();
    // The middle as the window's own area counts it, as a window manager centres one.
    const int top = area.center().y() - rect().center().y();
    PlaceAt(monitor, {std::min(left, area.right() + 1 - OuterWidth()), top});
}

void Window::PlaceAt(const QScreen* monitor, QPoint topLeft) {
    if (!monitor) {
        move(topLeft);
        return;
    }
    const QRect area = monitor->availableGeometry();
    const QMargins frame = FrameMargins();
    const int outerHeight = height() + frame.top() + frame.bottom();
    move(std::max(topLeft.x(), area.left()),
         std::max(std::min(topLeft.y(), area.bottom() + 1 - outerHeight), area.top()));
}

void Window::PlaceInCorner() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
}

void Window::KeepLightGround() {
    keepsLightGround = true;
    FollowScheme();
}

void Window::FollowScheme() {
    // All such windows alike, whichever colours each shows. The light grey of Qt's own light
    // scheme; an empty palette gives the scheme's back.
    if (keepsLightGround)
        setPalette(LabelColoursRead(QGuiApplication::palette().color(QPalette::Window))
                       ? QPalette()
                       : QPalette(QColor(0xEF, 0xEF, 0xEF)));
}

QMargins Window::FrameMargins() const {
    // Position and size say nothing of the frame before the window is framed.
    const auto margins = [](const QWidget* window) {
        const QRect frame = window->frameGeometry(), inside = window->geometry();
        return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                        frame.right() - inside.right(), frame.bottom() - inside.bottom());
    };
    if (const QMargins own = margins(this); !own.isNull()) return own;
    // A desktop frames the windows of one kind alike, but may give a window that can be
    // resized a handle at its bottom that a window of fixed size lacks.
    const auto fixed = [](const QWidget* window) {
        return window->minimumSize() == window->maximumSize();
    };
    QMargins other;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<Window*>(widget) && widget->isVisible() && !margins(widget).isNull()) {
            if (fixed(widget) == fixed(this)) return margins(widget);
            if (other.isNull()) other = margins(widget);
        }
    return other;
}

const QScreen* Window::Monitor() const {
    const QRect frame = frameGeometry();
    // How far the frame lies from the monitor: less than nothing where they overlap, by
    // the area they share.
    const auto distance = [&](const QScreen* monitor) {
        const QRect screen = monitor->geometry();
        if (const QRect shared = frame & screen; !shared.isEmpty())
            return -double(shared.width()) * shared.height();
        const QPoint centre = frame.center();
        const int dx = std::max({screen.left() - centre.x(), centre.x() - screen.right(), 0});
        const int dy = std::max({screen.top() - centre.y(), centre.y() - screen.bottom(), 0});
        return std::hypot(double(dx), double(dy));
    };
    const QScreen* best = QGuiApplication::primaryScreen();
    for (const QScreen* monitor : QGuiApplication::screens())
        if (!best || distance(monitor) < distance(best)) best = monitor;
    return best;
}

int Window::OuterWidth() const {
    const QMargins frame = FrameMargins();
    return width() + frame.left() + frame.right();
}

void Window::ShowInFront() {
    show();
    raise();
    activateWindow();
}

void Window::open(bool visible) {
    Event_Opening();
    if (visible) show();
}

void Window::closeEvent(QCloseEvent* event) {
    Event_Closing();
    event->accept();
    auto& windows = openWindows();
    const auto found = windows.find(typeid(*this));
    if (found != windows.end() && found->second == this) windows.erase(found);
}

void Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow())
        Event_Activated();
    else
        Event_Deactivated();
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Event_Resized();
}

void Window::keyPressEvent(QKeyEvent* event) {
    // The application's watch has kept the repeats of a held key away.
    if (isReturn(*event))
        if (QPushButton* button = defaultButton(*this)) {
            button->click();
            return;
        }
    QWidget::keyPressEvent(event);
}

} // namespace framework
