#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace orvik {

// The JSON writer's number text (defined with it in json.cpp), which the labels use too, so the
// game writes numbers one way in its files and on screen: integers in plain decimal with a
// minus sign below zero; reals in plain decimal notation (never an exponent), an integral real
// without a fractional part (5.0 -> "5").
std::string number_text(int64_t value);
std::string number_text(double value);

// Any other whole number (an int, a count of elements) as the integer it is.
template <std::integral Whole>
requires(!std::same_as<Whole, int64_t>) std::string number_text(Whole value) {
    return number_text(static_cast<int64_t>(value));
}

}  // namespace orvik
