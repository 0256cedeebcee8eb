#pragma once
// The plot on paper and in a PNG picture: the File commands Print and Save Plot.

#include <QDateTime>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Graphics;

namespace Module1 {

// Prints the plot on one page through the page-setup and print dialogs; the page setup
// is kept in psettings for the next print.
void printer();
// Draws the plot into a picture twice the plot window's size and writes it as a PNG file
// that the user picks.
void saveplot();

// The values a page or a picture is drawn with in place of the screen's.
struct OutputScale {
    std::int64_t canvaswidth;
    std::int64_t canvasheight;
    std::int64_t pf;
};
// A page of that many device pixels: a portrait page (narrower than high) is drawn on its
// upper half with pf 3, any other on the whole page with pf 5.
OutputScale pageScale(double width, double height);
// The picture of a plot window of that size, drawn at twice the size: pf 2 on the upper
// half when the window is taller than wide, otherwise pf 4 on the whole picture.
OutputScale pictureScale(int windowWidth, int windowHeight);

// Where the stamp's baseline goes, asked after the plot with the plot's font in force.
using StampBaseline = std::function<double()>;
// Draws the plot on g with scale's values in place and a font of one fortieth of the
// smaller side, then the stamp at the left edge. Afterwards the screen's values are back
// (also when the drawing fails) and pf is 1; redrawing the plot window is the caller's.
// What the drawing reports is returned, not shown: a box's event loop would let the plot
// window resize or repaint while the page's values stand in place of the screen's.
[[nodiscard]] std::vector<std::string> drawOutput(Graphics& g, const OutputScale& scale,
                                                  const std::string& stamp,
                                                  const StampBaseline& baseline);

// The moment in the locale's short date and short time, then one blank.
std::string stampText(const QDateTime& moment);

} // namespace Module1
