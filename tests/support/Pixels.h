#pragma once
// Reading drawings back from pictures.

#include <QImage>

// Ink rather than background: darker than middle grey.
inline bool dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}
