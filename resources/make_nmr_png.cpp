// Draws NMR.png, the intro picture and the program's icon: a small proton spectrum, a
// doublet and a 1:2:1 triplet standing on a baseline above a ppm scale. The build compiles
// this program but does not run it; after changing the drawing, run it by hand and commit
// the picture:  build/dev/resources/make_nmr_png resources/NMR.png

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int size = 64;
constexpr double baseline = 50;

struct Line {
    double position; // pixels from the left
    double height;   // pixels above the baseline
};
// Left a doublet, right a 1:2:1 triplet.
constexpr Line lines[] = {{14.5, 30}, {21.5, 30}, {36.5, 19}, {43.5, 38}, {50.5, 19}};
// Narrow Lorentzian lines look sharp yet stay smooth at this size.
constexpr double halfWidth = 0.6;

double intensity(double x) {
    double sum = 0;
    for (const Line& line : lines) {
        const double d = x - line.position;
        sum += line.height * halfWidth * halfWidth / (d * d + halfWidth * halfWidth);
    }
    return sum;
}

QImage draw() {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A light frame keeps the white tile visible on a white desktop.
    p.setPen(QPen(QColor(0xb0, 0xb8, 0xc4), 1));
    p.drawRect(QRectF(0.5, 0.5, size - 1, size - 1));

    // The ppm scale below the baseline.
    p.setPen(QPen(QColor(0x70, 0x78, 0x84), 1));
    p.drawLine(QPointF(6, 56.5), QPointF(58, 56.5));
    for (double x = 8.5; x < 58; x += 8) p.drawLine(QPointF(x, 56.5), QPointF(x, 59));

    QPainterPath trace;
    trace.moveTo(6, baseline - intensity(6));
    for (double x = 6; x <= 58; x += 0.05) trace.lineTo(x, baseline - intensity(x));
    p.setPen(QPen(QColor(0x13, 0x3c, 0x9a), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trace);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    if (!draw().save(argv[1], "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
