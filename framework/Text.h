#pragma once
// Text and number conversions used by every field, label and axis number.
// They do not depend on the user's locale: the decimal separator is always a point.

#include <cstdint>
#include <string>
#include <string_view>

// Reads the longest decimal number (sign, digits, point, exponent) after leading blanks;
// 0 when the text does not start with one. No hex, no "inf" or "nan" words.
// Values beyond the double range become infinities of their sign.
double Val(std::string_view text);

// The fewest significant digits that Val, rounded back to a float, turns into the same
// value ("3", "0.1", "-2.5"), written as a plain decimal number from 0.00001 to below 1e16
// ("100000", "0.00001") and with an exponent beyond ("1e+16", "9.999999e-06").
// Infinities read back through Val as well ("1e999").
std::string Str(float value);
std::string Str(std::int64_t value);

// The value by a mask of digit places without decimals ("##"): rounded half away from
// zero to a whole number, "0" for zero, "inf", "-inf" or "nan" where there is no number.
std::string Format(double value, std::string_view mask);

// Half away from zero.
double Round(double value);
// The smaller of two values: b when b < a, otherwise a.
double Min(double a, double b);

// A double rounded to the nearest float; values past the float range become infinities,
// as IEEE 754 rounding does (a plain cast of such a value is undefined behaviour).
float single(double value);

// A double truncated toward zero into a 64-bit integer; saturates beyond the range,
// and not-a-number gives 0.
std::int64_t integer(double value);
