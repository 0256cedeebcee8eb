// Arithmetic: every step is a double operation in the order written; a value is rounded
// to float (single) only where it is stored as one. Built with -ffp-contract=off.
#include "Module1.h"

#include "framework/Text.h"

#include <bit>
#include <cmath>

namespace Module1 {

float CSD = 0;
float JCOUPLE = 0;
float JCOUPLEAAPRIME = 0;
float JCOUPLEXXPRIME = 0;
float JCOUPLEAXPRIME = 0;
std::int64_t MHZ = 0;
float SPECWIDTH = 0;
float s = 0;
std::array<float, 21> x{};
std::array<float, 21> y{};
std::int64_t N = 0;
std::int64_t pf = 0;
std::int64_t canvaswidth = 0;
std::int64_t canvasheight = 0;
std::string CR;
std::string appname;
std::string version;
std::string websource;
std::string psettings;

namespace {

double square(double v) {
    return v * v;
}

// The chemical-shift difference in Hz.
double shiftHz() {
    return double(CSD) * double(MHZ);
}

} // namespace

void SetDefaults() {
    CR.assign(1, '\n'); // the Unix line end
    appname = "Corvane(linux)";
    pf = 1;
    CSD = 3.0f;
    JCOUPLE = 7.0f;
    JCOUPLEAAPRIME = 13.0f;
    JCOUPLEXXPRIME = 13.0f;
    JCOUPLEAXPRIME = 12.0f;
    MHZ = 60;
    SPECWIDTH = 8.0f;
}

void AB() {
    const double delta = shiftHz();
    const double J = JCOUPLE;
    const double D = single(std::sqrt(square(delta) + square(J)));
    x[1] = single(D + J / 2);
    x[2] = single(D - J / 2);
    x[3] = single(J / 2);
    x[4] = single((-J) / 2);
    y[1] = single(1 - J / D);
    y[2] = single(1 + J / D);
    y[3] = y[2];
    y[4] = y[1];
    N = 4;
}

void ABB() {
    const double delta = shiftHz();
    const double J = JCOUPLE;
    const double R1 = single(0.5 * std::sqrt((square(delta) + delta * J) + 2.25 * J * J));
    const double R2 = single(0.5 * std::sqrt((square(delta) - delta * J) + 2.25 * J * J));

    x[1] = single((-delta / 2 + 0.75 * J) + R1);
    x[2] = single((-delta + R1) + R2);
    x[3] = 0;
    x[4] = single((-delta / 2 - 0.75 * J) + R2);
    x[5] = single((-delta + R1) - R2);
    x[6] = single((-delta / 2 + 0.75 * J) - R1);
    x[7] = single((-delta - R1) + R2);
    x[8] = single((-delta / 2 - 0.75 * J) - R2);

    // Move the lines so that the eighth ends at -J/2. x[8] is read afresh in every pass,
    // so it changes only in the last one.
    for (int i = 1; i <= 8; ++i) {
        const double d = single(double(x[i]) - double(x[8]));
        x[i] = single(d - J / 2);
    }

    const double p = single(J / ((delta + 2 * R1) + J / 2));
    const double q = single((J / ((delta + 2 * R2) - J)) / 2);
    const double a = 1 + (2 * p) * p;
    const double b = 1 + (2 * q) * q;
    y[1] = single(square(1 - 2 * p) / a);
    y[2] = single(square((1 - 2 * q) + 2 * p) / a / b);
    y[3] = 1;
    y[4] = single(square(1 + 2 * q) / b);
    y[5] = single(2 * square((1 + q) + (2 * p) * q) / a / b);
    y[6] = single(2 * square(1 + p) / a);
    y[7] = single(2 * square((1 - p) + (2 * p) * q) / a / b);
    y[8] = single(2 * square(1 - q) / b);
    N = 8;
}

void AAXX() {
    const double delta = shiftHz();
    const double J = JCOUPLE;
    const double K = single(double(JCOUPLEAAPRIME) + double(JCOUPLEXXPRIME));
    const double L = single(J - double(JCOUPLEAXPRIME));
    const double M = single(double(JCOUPLEAAPRIME) - double(JCOUPLEXXPRIME));
    const double S = single(J + double(JCOUPLEAXPRIME));
    double P = single(0.5 * std::sqrt(square(K) + square(L)));
    double Q = single(0.5 * std::sqrt(square(M) + square(L)));

    // The A half around delta, then the X half around 0 with the same ten offsets.
    x[1] = single(delta + S / 2);
    x[2] = single(delta - S / 2);
    x[3] = single((delta + P) + K / 2);
    x[4] = single((delta + P) - K / 2);
    x[5] = single((delta - P) + K / 2);
    x[6] = single((delta - P) - K / 2);
    x[7] = single((delta + Q) + M / 2);
    x[8] = single((delta + Q) - M / 2);
    x[9] = single((delta - Q) + M / 2);
    x[10] = single((delta - Q) - M / 2);
    x[11] = single(S / 2);
    x[12] = single((-S) / 2);
    x[13] = single(P + K / 2);
    x[14] = single(P - K / 2);
    x[15] = single((-P) + K / 2);
    x[16] = single((-P) - K / 2);
    x[17] = single(Q + M / 2);
    x[18] = single(Q - M / 2);
    x[19] = single((-Q) + M / 2);
    x[20] = single((-Q) - M / 2);

    // Only the intensities use the guarded values: the float nearest to 1e-6.
    const double guard = std::bit_cast<float>(0x358637BDu);
    if (Q == 0) Q = guard;
    if (P == 0) P = guard;

    for (int half = 0; half <= 10; half += 10) {
        y[half + 1] = 4;
        y[half + 2] = 4;
        y[half + 3] = single(1 - (K / 2) / P);
        y[half + 4] = single(1 + (K / 2) / P);
        y[half + 5] = single(1 + (K / 2) / P);
        y[half + 6] = single(1 - (K / 2) / P);
        y[half + 7] = single(1 - (M / 2) / Q);
        y[half + 8] = single(1 + (M / 2) / Q);
        y[half + 9] = single(1 + (M / 2) / Q);
        y[half + 10] = single(1 - (M / 2) / Q);
    }
    N = 20;
}

} // namespace Module1
