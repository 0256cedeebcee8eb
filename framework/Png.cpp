#include "Png.h"

#include <QColorSpace>
#include <QImage>
#include <QImageWriter>

#include <optional>
#include <vector>

namespace framework {

namespace {

constexpr int paletteSize = 256;
// Qt's PNG writer compresses with zlib level (100 - quality) * 9 / 91: 80 gives level 1,
// the fastest that still compresses; a plot's large even areas shrink well with it.
constexpr int quickQuality = 80;

// The picture as indices into a palette of its own colours, when there are few enough.
std::optional<QImage> paletted(const QImage& image) {
    if (image.format() != QImage::Format_RGB16) return std::nullopt;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    if (indexed.isNull()) return std::nullopt;
    // Each of the 65536 possible pixel values to its palette index, -1 until it is seen.
    std::vector<short> indexOf(1 << 16, -1);
    QList<QRgb> palette;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const quint16*>(image.constScanLine(y));
        uchar* indices = indexed.scanLine(y);
        // A plot is mostly long runs of one colour: look up only where the colour changes.
        quint16 runColour = quint16(~pixels[0]);
        short runIndex = 0;
        for (int x = 0; x < width; ++x) {
            if (pixels[x] != runColour) {
                runColour = pixels[x];
                short& index = indexOf[runColour];
                if (index < 0) {
                    if (palette.size() == paletteSize) return std::nullopt;
                    index = short(palette.size());
                    palette.append(image.pixel(x, y));
                }
                runIndex = index;
            }
            indices[x] = uchar(runIndex);
        }
    }
    indexed.setColorTable(palette);
    // What the PNG writer stores besides the pixels.
    indexed.setDotsPerMeterX(image.dotsPerMeterX());
    indexed.setDotsPerMeterY(image.dotsPerMeterY());
    for (const QString& key : image.textKeys()) indexed.setText(key, image.text(key));
    if (image.colorSpace().isValid()) indexed.setColorSpace(image.colorSpace());
    return indexed;
}

} // namespace

bool WritePng(const QImage& image, QIODevice& device) {
    QImageWriter writer(&device, "png");
    if (const auto indexed = paletted(image)) {
        writer.setQuality(quickQuality);
        return writer.write(*indexed);
    }
    return writer.write(image);
}

} // namespace framework
