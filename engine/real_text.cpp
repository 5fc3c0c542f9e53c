#include "engine/real_text.hpp"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace orvik {

namespace {

// The C library's printf and strtod round exactly (glibc on the desktop, musl in the
// browser), so the digits found through them are the same everywhere; the standard
// library's floating-point to_chars and from_chars are missing from some builds.

// Significant digits and the decimal exponent of the first: value = 0.d1d2…dn × 10^(exponent + 1).
struct Digits {
    char text[24];
    int count = 0;
    int exponent = 0;
};

// The value rounded to `precision` significant digits, the nearest such decimal.
Digits nearest_digits(double magnitude, int precision) {
    char scientific[40];
    std::snprintf(scientific, sizeof scientific, "%.*e", precision - 1, magnitude);
    Digits digits;
    const char* at = scientific;
    for (; *at != 'e'; ++at) {
        if (*at != '.') digits.text[digits.count++] = *at;
    }
    digits.exponent = std::atoi(at + 1);
    return digits;
}

// The decimal the digits stand for, as strtod reads it.
double value_of(const Digits& digits) {
    char text[48];
    std::memcpy(text, digits.text, static_cast<std::size_t>(digits.count));
    std::snprintf(text + digits.count, sizeof text - static_cast<std::size_t>(digits.count), "e%d",
                  digits.exponent - digits.count + 1);
    return std::strtod(text, nullptr);
}

void drop_trailing_zeros(Digits& digits) {
    while (digits.count > 1 && digits.text[digits.count - 1] == '0') --digits.count;
}

// One unit of the last digit towards zero or away from it; false when that leaves the
// digits' decade (0.999… or 10.00…), where the nearest decimal is the one to keep.
bool step_last_digit(Digits& digits, bool up) {
    for (int i = digits.count - 1; i >= 0; --i) {
        char& digit = digits.text[i];
        if (up ? digit != '9' : digit != '0') {
            digit = static_cast<char>(digit + (up ? 1 : -1));
            return i > 0 || digit != '0';
        }
        digit = up ? '0' : '9';
    }
    return false;
}

// The shortest digits that read back as `magnitude` (finite, above 0, not integral), the
// nearest such digits when there are several.
Digits shortest_digits(double magnitude) {
    const bool normal = magnitude >= std::numeric_limits<double>::min();
    if (normal) {
        // Any decimal of at most 15 significant digits comes back from its nearest double when
        // rounded to 15 digits (a subnormal has too few bits for that), so when the 15-digit
        // rounding reads back, it holds the shortest digits, padded with zeros.
        Digits digits = nearest_digits(magnitude, 15);
        drop_trailing_zeros(digits);
        if (value_of(digits) == magnitude) return digits;
    }
    for (int precision = normal ? 16 : 1; precision < 17; ++precision) {
        const Digits nearest = nearest_digits(magnitude, precision);
        const double read = value_of(nearest);
        if (read == magnitude) return nearest;
        // Beside a power of two the gap below a double is half the gap above it, so the nearest
        // decimal may fall outside while its neighbour on the other side reads back.
        Digits neighbour = nearest;
        if (step_last_digit(neighbour, read < magnitude) && value_of(neighbour) == magnitude) return neighbour;
    }
    // Seventeen digits always read back.
    return nearest_digits(magnitude, 17);
}

char* write_fixed(char* at, const Digits& digits) {
    const int integral = digits.exponent + 1;  // digits before the point; the value is not integral
    if (integral <= 0) {
        *at++ = '0';
        *at++ = '.';
        for (int i = integral; i < 0; ++i) *at++ = '0';
        std::memcpy(at, digits.text, static_cast<std::size_t>(digits.count));
        return at + digits.count;
    }
    std::memcpy(at, digits.text, static_cast<std::size_t>(integral));
    at += integral;
    *at++ = '.';
    const int fraction = digits.count - integral;
    std::memcpy(at, digits.text + integral, static_cast<std::size_t>(fraction));
    return at + fraction;
}

char* write_integral(char* at, double value) {
    // Below 2^63 through the integer; beyond, printf writes the exact digits of the value.
    if (std::fabs(value) < 9.2e18) return std::to_chars(at, at + 20, static_cast<int64_t>(value)).ptr;
    return at + std::snprintf(at, longest_real_text, "%.0f", value);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether the whole word is one number in decimal notation.
bool is_decimal_notation(std::string_view word) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < word.size() && is_digit(word[i])) ++i;
        return i - start;
    };
    if (i < word.size() && word[i] == '-') ++i;
    std::size_t mantissa = digits();
    if (i < word.size() && word[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        ++i;
        if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == word.size();
}

}  // namespace

char* write_real(char* at, double value) {
    if (!std::isfinite(value) || value == 0.0) {
        *at = '0';
        return at + 1;
    }
    if (value == std::trunc(value)) return write_integral(at, value);
    if (value < 0) *at++ = '-';
    return write_fixed(at, shortest_digits(std::fabs(value)));
}

std::string real_text(double value) {
    char text[longest_real_text];
    return std::string(text, write_real(text, value));
}

std::optional<double> read_real(std::string_view word) {
    if (!is_decimal_notation(word)) return std::nullopt;
    std::string text(word);
    // strtod reads the decimal point of the C locale in force; the game's texts use '.'.
    const char point = *std::localeconv()->decimal_point;
    if (point != '.') {
        for (char& c : text) {
            if (c == '.') c = point;
        }
    }
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && (value == 0.0 || std::isinf(value))) return std::nullopt;
    return value;
}

}  // namespace orvik
