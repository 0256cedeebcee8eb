#pragma once
// A drawing surface that records what is drawn on it, for tests of the spectrum drawing.

#include "framework/Graphics.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class RecordingGraphics : public Graphics {
public:
    struct Line {
        double x1, y1, x2, y2;
    };
    struct Text {
        std::string text;
        double x, y;
    };
    struct Rectangle {
        double x, y, width, height;
        std::uint32_t color;
    };

    RecordingGraphics(double width, double height) : width(width), height(height) {}

    double Width() const override { return width; }
    double Height() const override { return height; }
    void SetDrawingColor(std::uint32_t rgb) override { color = rgb; }
    void SetPenSize(double size) override { penSize = size; }
    void SetFontSize(float size) override { fontSize = size; }
    float FontSize() const override { return fontSize; }
    void DrawLine(double x1, double y1, double x2, double y2) override {
        lines.push_back({x1, y1, x2, y2});
    }
    void FillRectangle(double x, double y, double w, double h) override {
        rectangles.push_back({x, y, w, h, color});
    }
    // Every character is ten pixels wide.
    double TextWidth(const std::string& text) override { return 10.0 * double(text.size()); }
    void DrawText(const std::string& text, double x, double y) override {
        texts.push_back({text, x, y});
    }

    // The vertical bars that rise above their baseline, by column: the top's y.
    std::map<double, double> bars() const {
        std::map<double, double> found;
        for (const Line& line : lines)
            if (line.y2 != line.y1) found[line.x1] = line.y2;
        return found;
    }

    double width, height;
    std::uint32_t color = 0;
    double penSize = 0;
    float fontSize = 12;
    std::vector<Line> lines;
    std::vector<Text> texts;
    std::vector<Rectangle> rectangles;
};
