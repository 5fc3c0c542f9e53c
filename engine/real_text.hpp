#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// Reals as text, one way on every build (desktop, browser): the save files hold reals, and a
// file one build wrote must read back, and be written again, alike on every other.
//
// Written: plain decimal notation, never an exponent; an integral value without a fractional
// part (5.0 -> "5", 1e23 -> its exact digits); otherwise the fewest fractional digits that read
// back as the same value, the nearest such text when there are several. A value that is not
// finite has no text a reader takes, so it writes as "0", and -0 writes as "0" too.
inline constexpr std::size_t longest_real_text = 400;  // 5e-324 needs 327 characters

// Writes at `at`, which has room for longest_real_text characters; returns the end written.
char* write_real(char* at, double value);
std::string real_text(double value);

// Reads a whole word of decimal notation: an optional '-', digits with an optional '.'
// ("5.", ".5"), an optional exponent ("1.5e+3"). Nothing else is taken: no '+' in front, no
// spaces, no hexadecimal, no "inf" or "nan", no text after the number, no value beyond the
// range of a double (a value too small for one is taken only where it is not read as 0).
std::optional<double> read_real(std::string_view word);

}  // namespace orvik
