#pragma once
// The drawing surface the spectrum is drawn on: the plot window's canvas, a printed page,
// a picture, or a recorder in a test. Coordinates are pixels from the top-left corner,
// y downward.

#include <cstdint>
#include <string>

class Graphics {
public:
    virtual ~Graphics() = default;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void SetDrawingColor(std::uint32_t rgb) = 0; // 0xRRGGBB
    virtual void SetPenSize(double size) = 0;
    virtual void SetFontSize(float size) = 0;
    virtual float FontSize() const = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void FillRectangle(double x, double y, double width, double height) = 0;
    virtual double TextWidth(const std::string& text) = 0;
    // y is the text's baseline.
    virtual void DrawText(const std::string& text, double x, double y) = 0;
};
