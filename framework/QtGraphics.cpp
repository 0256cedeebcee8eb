#include "QtGraphics.h"

#include "QtText.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace {

// Qt's rasteriser misbehaves on coordinates that are not numbers or are enormous; such a
// shape cannot show anything on a real surface anyway.
constexpr double coordinateLimit = 1e7;

bool drawable(double value) {
    return std::isfinite(value) && std::abs(value) < coordinateLimit;
}

using framework::text;

// True when value lies within a hair of a whole number without being one: there the
// rasteriser's own rounding decides which pixel an edge takes, so the stroke must draw.
bool besideWhole(double value) {
    const double whole = std::round(value);
    return value != whole && std::abs(value - whole) < 1e-6;
}

// The pixels that Qt's raster engine fills for an aliased solid stroke with square caps
// from (x, lo) to (x, hi), lo <= hi, at a whole-pixel x, in device pixels; empty where that
// is not certain. A one-pixel pen takes the cosmetic line path: the rows from the floor of
// one end to the floor of the other, or one point rounded to the nearest row for a line of
// no length. A pen of two or four fills the line grown by half the pen on every side, each
// edge rounded half up; its side edges fall midway between two rounding boundaries. A pen
// of three or five puts its side edges right on such a boundary, where the rasteriser's
// rounding of the pen's half width picks the side (the same bar comes out four, five or six
// pixels wide by its length), so it is left to the stroke, as are lines shorter than two of
// the stroker's 1/64-pixel steps, lines within 16 pixels of the top, where that rounding is
// not yet absorbed by the coordinates' own, and ends a hair beside a rounding boundary.
std::optional<QRect> strokedBar(int pen, int x, double lo, double hi) {
    constexpr double shortest = 1.0 / 32;
    constexpr double topMargin = 16;
    if ((pen != 1 && pen != 2 && pen != 4) || lo < topMargin || (lo != hi && hi - lo < shortest))
        return std::nullopt;
    if (pen == 1) {
        if (lo == hi) {
            if (besideWhole(lo - 0.5)) return std::nullopt;
            return QRect(x, int(std::floor(lo + 0.5)), 1, 1);
        }
        if (besideWhole(lo) || besideWhole(hi)) return std::nullopt;
        const int top = int(std::floor(lo));
        return QRect(x, top, 1, int(std::floor(hi)) - top + 1);
    }
    // Ends half a pixel off a whole number are the rounding boundaries of an even pen.
    if (besideWhole(lo - 0.5) || besideWhole(hi - 0.5)) return std::nullopt;
    const int half = pen / 2;
    const int top = int(std::floor(lo - half + 0.5));
    return QRect(x - half, top, pen, int(std::floor(hi + half + 0.5)) - top);
}

} // namespace

QtGraphics::QtGraphics(QPainter& painter, double width, double height)
    : painter(painter), width(width), height(height) {
    // Lines stay aliased so that a 1-pixel line at x = k fills exactly pixel column k.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont font = painter.font();
    if (font.pixelSize() > 0)
        fontSize = float(font.pixelSize());
    else
        fontSize = float(font.pointSizeF() * painter.device()->logicalDpiY() / 72.0);
    applyPen();
    painter.setBrush(color);
}

void QtGraphics::applyPen() {
    QPen pen(color, penSize, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
}

void QtGraphics::SetDrawingColor(std::uint32_t rgb) {
    color = QColor::fromRgb(QRgb(rgb & 0xFFFFFFu));
    applyPen();
    painter.setBrush(color);
}

void QtGraphics::SetPenSize(double size) {
    penSize = std::isfinite(size) && size > 0 ? std::min(size, coordinateLimit) : 1.0;
    applyPen();
}

void QtGraphics::SetFontSize(float size) {
    fontSize = size;
    // Pixel sizes are whole device pixels; a size below one still writes legibly small.
    const double pixels = std::isfinite(size) ? std::clamp(double(size), 1.0, 1e5) : 1.0;
    QFont font = painter.font();
    font.setPixelSize(int(std::lround(pixels)));
    painter.setFont(font);
}

void QtGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    if (!(drawable(x1) && drawable(y1) && drawable(x2) && drawable(y2))) return;
    // The spectrum's bars are thousands of vertical lines; filling each as the rectangle of
    // pixels its stroke would cover is several times faster and looks the same.
    if (x1 == x2)
        if (const auto bar = barPixels(x1, y1, y2)) {
            painter.fillRect(*bar, color);
            return;
        }
    // A line of no length is a dot of the pen's size (its square caps). The raster engine
    // draws it so, but PDF viewers draw nothing for a stroke that goes nowhere, which would
    // leave a printed plot without the baseline its empty columns make.
    if (x1 == x2 && y1 == y2 && painter.paintEngine()->type() != QPaintEngine::Raster) {
        painter.fillRect(QRectF(x1 - penSize / 2, y1 - penSize / 2, penSize, penSize), color);
        return;
    }
    painter.drawLine(QLineF(x1, y1, x2, y2));
}

std::optional<QRect> QtGraphics::barPixels(double x, double y1, double y2) const {
    const QTransform& toDevice = painter.deviceTransform();
    const int pen = int(penSize);
    if (painter.paintEngine()->type() != QPaintEngine::Raster ||
        painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.hasClipping() || toDevice.type() > QTransform::TxTranslate || pen != penSize)
        return std::nullopt;
    // The rules hold in device pixels; a whole-pixel shift moves the rectangle alike.
    const double dx = toDevice.dx();
    const double dy = toDevice.dy();
    const double column = x + dx;
    if (dx != std::floor(dx) || dy != std::floor(dy) || column != std::floor(column) ||
        !drawable(column) || !drawable(dy))
        return std::nullopt;
    const auto bar = strokedBar(pen, int(column), std::min(y1, y2) + dy, std::max(y1, y2) + dy);
    // Where the surface or the region being repainted cuts a stroke, the rasteriser clips
    // its ends on its own terms; only bars wholly inside are filled.
    const QPaintDevice* device = painter.paintEngine()->paintDevice();
    const QRegion repainted = painter.paintEngine()->systemClip();
    if (!bar || !QRect(0, 0, device->width(), device->height()).contains(*bar) ||
        (!repainted.isEmpty() && !repainted.boundingRect().contains(*bar)))
        return std::nullopt;
    return bar->translated(-int(dx), -int(dy));
}

void QtGraphics::FillRectangle(double x, double y, double width, double height) {
    if (drawable(x) && drawable(y) && drawable(width) && drawable(height))
        painter.fillRect(QRectF(x, y, width, height), color);
}

double QtGraphics::TextWidth(const std::string& utf8) {
    return QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text(utf8));
}

double QtGraphics::Ascent() const {
    return QFontMetricsF(painter.font(), painter.device()).ascent();
}

void QtGraphics::DrawText(const std::string& utf8, double x, double y) {
    if (drawable(x) && drawable(y)) painter.drawText(QPointF(x, y), text(utf8));
}
