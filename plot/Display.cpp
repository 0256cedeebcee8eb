// Arithmetic: every step is a double operation in the order written; a value is rounded
// to float (single) only where it is stored as one. Built with -ffp-contract=off.
#include "Module1.h"

#include "framework/Graphics.h"
#include "framework/MessageDialog.h"
#include "framework/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Module1 {

namespace {

// Row 0 holds the summed spectrum, row i the stick of line i; columns 0 to canvaswidth.
class Grid {
public:
    Grid(std::int64_t columns, std::int64_t lines)
        : width(std::max<std::int64_t>(columns, 0) + 1),
          cells(static_cast<std::size_t>(width * (std::max<std::int64_t>(lines, 0) + 1)), 0.0f) {}
    float& operator()(std::int64_t column, std::int64_t line) {
        return cells[static_cast<std::size_t>(line * width + column)];
    }

private:
    std::int64_t width;
    std::vector<float> cells;
};

// Where line i falls, in pixels leftward from the right edge.
float position(int i) {
    return single(double(x[i]) / double(MHZ) * double(canvaswidth) / double(SPECWIDTH) +
                  double(120 * pf));
}

void placeLines(Grid& grid) {
    float kept = 0;
    bool offSurface = false;
    for (int i = 1; i <= N; ++i) {
        float p = position(i);
        if (double(canvaswidth) > p && p > 0) {
            // A line closer than pf pixels to the last kept position takes that position.
            if (double(pf) > std::fabs(double(p - kept)))
                p = kept;
            else
                kept = p;
            if (y[i] > 0) grid(integer(double(canvaswidth) - double(p)), i) += y[i];
        } else if (double(y[i]) > 0.1) {
            offSurface = true;
        }
    }
    if (offSurface) MessageDialog::Show("Not all peaks fit on the screen. INCREASE WIDTH!");
}

void spread(Grid& grid) {
    const std::int64_t reach = 20 * pf;
    for (std::int64_t j = 1; j <= N; ++j) {
        for (std::int64_t k = 1; k <= canvaswidth; ++k) {
            const float v = grid(k, j);
            if (!(v > 0)) continue;
            if (!(s > 0)) {
                grid(k, 0) += v;
                continue;
            }
            // The Gaussian is cut off at the grid's ends as well as beyond 20 * pf columns.
            const std::int64_t first = std::max(-reach, -k);
            const std::int64_t last = std::min(reach, canvaswidth - k);
            for (std::int64_t l = first; l <= last; ++l) {
                float& sum = grid(k + l, 0);
                sum = single(double(sum) +
                             double(v) * std::exp(double(-l * l) / double(s) / double(pf)));
            }
        }
    }
}

void drawBars(Graphics& g, Grid& grid) {
    float maximum = 0;
    for (std::int64_t k = 1; k <= canvaswidth; ++k)
        if (grid(k, 0) > maximum) maximum = grid(k, 0);
    const float baseline = single(double(canvasheight) - 0.075 * double(canvasheight));
    // Nothing to scale against: no bars, the texts still follow.
    if (!(maximum > 0)) return;
    for (std::int64_t k = 1; k <= canvaswidth; ++k) {
        const float scaled = single(double(grid(k, 0)) * double(baseline));
        g.DrawLine(double(k), baseline, double(k), baseline - double(scaled) / maximum * 0.9);
    }
}

void drawScale(Graphics& g) {
    const double textY = 0.98 * double(canvasheight);
    g.DrawText("ppm", double(canvaswidth) - g.TextWidth("ppm "), textY);

    // The numbers run from the 0 Hz column leftward, one ppm apart. The loop also ends when
    // the step could not carry m any further (below one pixel, infinite, not a number).
    std::int64_t m = 1;
    for (;;) {
        const double step = double(canvaswidth) / double(SPECWIDTH);
        if (step < 0 ? m < canvaswidth : m > canvaswidth) break;
        g.DrawText(Format(double(SPECWIDTH) * double(m) / double(canvaswidth) + 1, "##"),
                   double(canvaswidth - m - 120 * pf), textY);
        const double next = double(m) + step;
        if (!(next < 0x1p63)) break;
        const std::int64_t nextM = integer(next);
        if (nextM <= m) break;
        m = nextM;
    }
}

} // namespace

void clearwin(Graphics& g) {
    g.SetDrawingColor(0xFFFFFF);
    g.FillRectangle(0, 0, double(canvaswidth), double(canvasheight));
    g.SetDrawingColor(0x010101);
    g.SetFontSize(single(Round(0.04 * Min(double(canvaswidth), double(canvasheight)))));
}

void display(Graphics& g) {
    g.SetPenSize(double(pf));
    Grid grid(canvaswidth, N);
    placeLines(grid);
    spread(grid);
    drawBars(g, grid);
    drawScale(g);
}

} // namespace Module1
