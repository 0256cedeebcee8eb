#pragma once
// Writing pictures as PNG.

class QImage;
class QIODevice;

namespace framework {

// Writes image to device as a PNG; false when the device took it not in full. A 16-bit
// picture of at most 256 colours, such as a plot, goes out as an 8-bit palette PNG with
// quick compression: several times faster, and it decodes to exactly the same pixels.
bool WritePng(const QImage& image, QIODevice& device);

} // namespace framework
