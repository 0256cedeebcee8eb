#pragma once
// The state shared by all windows and the line calculations of the three spin systems.
// One thread reads and writes it; nothing here knows about Qt.

#include <array>
#include <cstdint>
#include <string>

class Graphics;

namespace Module1 {

// Spectrum parameters.
extern float CSD;            // ppm: chemical-shift difference A-B (AA'XX': A-X)
extern float JCOUPLE;        // Hz: J(AB), for AA'XX' J(AX)
extern float JCOUPLEAAPRIME; // Hz: J(AA')
extern float JCOUPLEXXPRIME; // Hz: J(XX')
extern float JCOUPLEAXPRIME; // Hz: J(AX')
extern std::int64_t MHZ;     // MHz, which is also Hz per ppm
extern float SPECWIDTH;      // ppm spanned by the drawing surface's width
extern float s;              // line width in slider steps; 0 draws sticks

// Line table: entries 1 to N are valid; index 0 is never used.
extern std::array<float, 21> x; // Hz
extern std::array<float, 21> y; // relative intensity
extern std::int64_t N;

// The surface being drawn on.
extern std::int64_t pf; // plot scale factor: 1 on screen
extern std::int64_t canvaswidth;
extern std::int64_t canvasheight;

extern std::string CR;
extern std::string appname;
extern std::string version;
extern std::string websource;
extern std::string psettings;

// The defaults the application's Opening gives: CR, appname, pf and the parameters.
void SetDefaults();

// Each reads the parameters and replaces x(1..N), y(1..N) and N.
void AB();
void ABB();
void AAXX();

// Prepares a screen surface: white, the near-black drawing colour, a font size that
// follows the surface's size.
void clearwin(Graphics& g);
// Draws the line table as a spectrum on g, scaled by pf, canvaswidth and canvasheight.
void display(Graphics& g);

} // namespace Module1
