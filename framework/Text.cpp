#include "Text.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The length of the decimal number at the start of text, 0 when there is none.
std::size_t numberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Plain decimal digits for the magnitudes people type, from 0.00001 to below 1e16; the
// exponent form beyond them, where a plain number would be a long run of zeros.
constexpr int smallestPlainExponent = -5;
constexpr int largestPlainExponent = 15;

// "-1.25e-03" as "-0.00125", "1.5e+06" as "1500000".
std::string withoutExponent(std::string_view scientific, int exponent) {
    std::string text;
    if (scientific.front() == '-') {
        text = "-";
        scientific.remove_prefix(1);
    }
    std::string digits;
    for (const char c : scientific.substr(0, scientific.find('e')))
        if (c != '.') digits += c;
    if (exponent < 0) return text + "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    const std::size_t whole = std::size_t(exponent) + 1;
    if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + '.' + digits.substr(whole);
}

int exponentOf(std::string_view scientific) {
    std::string_view exponent = scientific.substr(scientific.find('e') + 1);
    if (exponent.front() == '+') exponent.remove_prefix(1);
    int value = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), value);
    return value;
}

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

} // namespace

double Val(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    text.remove_prefix(start);
    const std::size_t length = numberLength(text);
    if (length == 0) return 0;
    // strtod rounds correctly and gives infinities and subnormals by IEEE rules; it only
    // ever sees the decimal number scanned above, so it reads no hex or words.
    const std::string number(text.substr(0, length));
    return strtod_l(number.c_str(), nullptr, cLocale());
}

std::string Str(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "1e999" : "-1e999";
    std::array<char, 64> buffer{};
    // The fewest significant digits for a direct decimal-to-float reading; Val goes
    // through a double first, so check it and, in the rare case the double rounding
    // differs, take the fewest that do read back (9 always do).
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::scientific);
    std::string text(buffer.data(), result.ptr);
    for (int decimals = 0; single(Val(text)) != value && decimals <= 8; ++decimals) {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                               static_cast<double>(value), std::chars_format::scientific, decimals);
        text.assign(buffer.data(), result.ptr);
    }
    const int exponent = exponentOf(text);
    if (exponent < smallestPlainExponent || exponent > largestPlainExponent) return text;
    return withoutExponent(text, exponent);
}

std::string Str(std::int64_t value) {
    return std::to_string(value);
}

std::string Format(double value, std::string_view /*mask*/) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    const double whole = Round(value);
    if (whole == 0) return "0";
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole,
                                      std::chars_format::fixed, 0);
    return std::string(buffer.data(), result.ptr);
}

double Round(double value) {
    return std::round(value);
}

double Min(double a, double b) {
    return b < a ? b : a;
}

float single(double value) {
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
        // Halfway between FLT_MAX and 2^128; the tie goes to the even side, the infinity.
        constexpr double halfway = 0x1.ffffffp127;
        const float limit =
            std::fabs(value) >= halfway ? std::numeric_limits<float>::infinity() : FLT_MAX;
        return std::signbit(value) ? -limit : limit;
    }
    return static_cast<float>(value);
}

std::int64_t integer(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable; everything at or past it saturates.
    constexpr double limit = 0x1p63;
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value < -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}
