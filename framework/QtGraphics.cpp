#include "QtGraphics.h"

#include "QtText.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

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
    if (drawable(x1) && drawable(y1) && drawable(x2) && drawable(y2))
        painter.drawLine(QLineF(x1, y1, x2, y2));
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
