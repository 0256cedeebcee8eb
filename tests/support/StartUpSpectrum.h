#pragma once
// The spectrum parameters as the program sets them at start-up, on a surface of the given
// size with the screen's scale factor and stick lines.

#include "spectrum/Module1.h"

inline void SetStartUpSpectrum(std::int64_t width, std::int64_t height) {
    using namespace Module1;
    CSD = 3.0f;
    JCOUPLE = 7.0f;
    JCOUPLEAAPRIME = 13.0f;
    JCOUPLEXXPRIME = 13.0f;
    JCOUPLEAXPRIME = 12.0f;
    MHZ = 60;
    SPECWIDTH = 8.0f;
    s = 0;
    pf = 1;
    canvaswidth = width;
    canvasheight = height;
}
