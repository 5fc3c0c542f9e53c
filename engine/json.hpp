#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json_number_text.hpp"
#include "engine/variant.hpp"

namespace orvik {

// The deepest nesting of containers the game reads, and so the deepest it writes to its files.
inline constexpr int json_max_depth = 64;

// The game's JSON text: one line, members in the order first set, numbers by number_text.
std::string to_json(const Variant& value);
// The same for a file the game reads back: nullopt when the value holds containers nested
// deeper than json_max_depth, which the reader would refuse.
std::optional<std::string> to_readable_json(const Variant& value);
// Whether the value holds containers nested more than `levels` deep (a container is one level),
// for values as the reader builds them: a tree, where no container is shared.
bool nested_deeper_than(const Variant& value, int levels);
// The same values spread for people to read (the designers' data scenes): two spaces of
// indent per level, one member or element per line, a list of plain values on one line
// ("[1, 2.5]"), empty containers as "{}" and "[]". No line end after the last brace.
std::string to_json_pretty(const Variant& value);

struct JsonError {
    std::string message;  // what went wrong and where (byte offset)
};

// Parses one JSON document. Only the first line of the text is read, as the game's files
// hold one JSON line. Every number arrives as a real. Nesting deeper than max_depth fails.
std::optional<Variant> parse_json(std::string_view text, JsonError* error = nullptr, int max_depth = json_max_depth);
// The same over the whole text, for the designers' multi-line files (scene files).
std::optional<Variant> parse_json_document(std::string_view text, JsonError* error = nullptr,
                                           int max_depth = json_max_depth);
// The whole text of a file the game wrote: one JSON line and at most its line end. A NUL byte
// anywhere or anything after that line makes it damaged, as trailing text on the line does.
std::optional<Variant> parse_json_file(std::string_view text, JsonError* error = nullptr);

}  // namespace orvik
