#pragma once
// The drawing surface over a QPainter: a widget, a printer page or a QImage. Sizes, pens
// and fonts are in the surface's own pixels, so one drawing scales alike on every surface.

#include "Graphics.h"

#include <QColor>
#include <QRect>

#include <optional>

class QPainter;

class QtGraphics : public Graphics {
public:
    // width and height: the surface's size in its pixels. The painter must outlive this.
    QtGraphics(QPainter& painter, double width, double height);

    double Width() const override { return width; }
    double Height() const override { return height; }
    void SetDrawingColor(std::uint32_t rgb) override;
    void SetPenSize(double size) override;
    void SetFontSize(float size) override;
    float FontSize() const override { return fontSize; }
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void FillRectangle(double x, double y, double width, double height) override;
    double TextWidth(const std::string& text) override;
    void DrawText(const std::string& text, double x, double y) override;

    // How far the current font reaches above its baseline: a text drawn at y = Ascent()
    // starts at the surface's top edge.
    double Ascent() const;

private:
    void applyPen();
    // The pixels a vertical line from (x, y1) to (x, y2) covers when it is a bar that can be
    // filled as a rectangle with the same result as its stroke.
    std::optional<QRect> barPixels(double x, double y1, double y2) const;

    QPainter& painter;
    double width;
    double height;
    QColor color{Qt::black};
    double penSize = 1;
    float fontSize;
};
