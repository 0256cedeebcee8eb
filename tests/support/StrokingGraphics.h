#pragma once
// The Qt drawing surface with every line stroked by the painter's pen, as QPainter itself
// draws it: the reference that the surface's filled bars must match pixel for pixel.

#include "framework/QtGraphics.h"

#include <QImage>
#include <QPainter>
#include <QString>

class StrokingGraphics : public Graphics {
public:
    // The adapter sets the painter's pen; lines are then drawn with that pen.
    StrokingGraphics(QPainter& painter, double width, double height)
        : painter(painter), adapter(painter, width, height) {}

    double Width() const override { return adapter.Width(); }
    double Height() const override { return adapter.Height(); }
    void SetDrawingColor(std::uint32_t rgb) override { adapter.SetDrawingColor(rgb); }
    void SetPenSize(double size) override { adapter.SetPenSize(size); }
    void SetFontSize(float size) override { adapter.SetFontSize(size); }
    float FontSize() const override { return adapter.FontSize(); }
    void DrawLine(double x1, double y1, double x2, double y2) override {
        painter.drawLine(QLineF(x1, y1, x2, y2));
    }
    void FillRectangle(double x, double y, double width, double height) override {
        adapter.FillRectangle(x, y, width, height);
    }
    double TextWidth(const std::string& text) override { return adapter.TextWidth(text); }
    void DrawText(const std::string& text, double x, double y) override {
        adapter.DrawText(text, x, y);
    }

private:
    QPainter& painter;
    QtGraphics adapter;
};

// Where two pictures of one size first differ, for a failure message; empty when they
// are alike.
inline QString firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "the sizes differ";
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            if (left.pixel(x, y) != right.pixel(x, y))
                return QString("pixel (%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(left.pixel(x, y), 8, 16)
                    .arg(right.pixel(x, y), 8, 16);
    return {};
}
