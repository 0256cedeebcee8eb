#pragma once
// The spectrum parameters as the program sets them at start-up, on a surface of the given
// size with the screen's scale factor and stick lines.

#include "plot/Module1.h"

inline void SetStartUpPlot(std::int64_t width, std::int64_t height) {
    Module1::SetDefaults();
    Module1::s = 0;
    Module1::canvaswidth = width;
    Module1::canvasheight = height;
}
