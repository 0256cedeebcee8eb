#pragma once
// A control that is drawn in full by its Paint handler, through a Graphics over the
// canvas's pixels.
//
// A paint is no place for a modal box: Qt cannot open one there, and a box whose closing
// uncovers the canvas would come back at once. So what the handler reports through
// MessageDialog::Show while it paints is held, and shown after the paint, once for each
// redraw asked for with Refresh. A paint that only re-exposes the canvas shows nothing,
// and nothing is shown while an earlier box of this canvas is still waiting or open.

#include <QWidget>

#include <string>
#include <vector>

class Graphics;

namespace framework {

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    // Marks the canvas for a full repaint that follows from the event loop.
    void Refresh();

signals:
    void Paint(Graphics& g);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showLater(std::vector<std::string> texts);

    bool redrawRequested = false;
    bool boxWaiting = false;
};

} // namespace framework
