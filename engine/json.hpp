#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace orvik {

// Number text: integers in plain decimal; reals in plain decimal notation (never an
// exponent), an integral real without a fractional part (5.0 -> "5").
std::string number_text(int64_t value);
std::string number_text(double value);

// The game's JSON text: one line, members in the order first set, numbers by number_text.
std::string to_json(const Variant& value);
// The same values spread for people to read (the designers' data scenes): two spaces of
// indent per level, one member or element per line, a list of plain values on one line
// ("[1, 2.5]"), empty containers as "{}" and "[]". No line end after the last brace.
std::string to_json_pretty(const Variant& value);

struct JsonError {
    std::string message;  // what went wrong and where (byte offset)
};

// Parses one JSON document. Only the first line of the text is read, as the game's files
// hold one JSON line. Every number arrives as a real. Nesting deeper than max_depth fails.
std::optional<Variant> parse_json(std::string_view text, JsonError* error = nullptr, int max_depth = 64);
// The same over the whole text, for the designers' multi-line files (scene files).
std::optional<Variant> parse_json_document(std::string_view text, JsonError* error = nullptr, int max_depth = 64);

}  // namespace orvik
