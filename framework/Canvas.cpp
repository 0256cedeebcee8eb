/*
 * Draws the canvas by emitting Paint with a Graphics over a painter. Messages reported during the
 * paint are held, then shown later through the event loop, once for each Refresh.
 */
#include "Canvas.h"

#include "MessageDialog.h"
#include "QtGraphics.h"

#include <QPainter>
#include <QPointer>

#include <exception>
#include <utility>

namespace framework {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::Refresh() {
    redrawRequested = true;
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    const bool requested = std::exchange(redrawRequested, false);
    MessageDialog::Hold held;
    {
        QPainter painter(this);
        QtGraphics g(painter, width(), height());
        // No exception may leave a Qt event handler; a failed drawing is reported instead.
        try {
            // A handler that throws leaves whatever it had drawn so far; its message joins the
            // held ones.
            emit Paint(g);
        } catch (const std::exception& failure) {
            MessageDialog::Show(std::string("The plot could not be drawn: ") + failure.what());
        }
    }
    if (requested && !boxWaiting && !held.Texts().empty()) showLater(held.Texts());
}

void Canvas::showLater(std::vector<std::string> texts) {
    boxWaiting = true;
    QMetaObject::invokeMethod(
        this,
        [this, texts = std::move(texts)] {
            // The guarded pointer tells whether the canvas survived the modal box, so boxWaiting
            // is never written on a deleted canvas.
            const QPointer<Canvas> self(this);
            MessageDialog::Show(texts);
            if (self) boxWaiting = false;
        },
        Qt::QueuedConnection);
}

} // namespace framework
