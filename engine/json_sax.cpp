/*
 * Builds a Variant tree from the JSON parser's events. open_ is the stack of containers being
 * filled: a start event puts the new container into its parent through _put and pushes a frame,
 * key names the next value, and an end event pops the frame. Returning false stops the parse, with
 * the reason left in error_.
 */
#include "engine/json_sax.hpp"

namespace orvik {

bool JsonSax::null() {
    _put(Variant());
    return true;
}

bool JsonSax::boolean(bool value) {
    _put(Variant(value));
    return true;
}

// The game reads every JSON number as a real.
bool JsonSax::number_integer(nlohmann::json::number_integer_t value) {
    _put(Variant(static_cast<double>(value)));
    return true;
}

bool JsonSax::number_unsigned(nlohmann::json::number_unsigned_t value) {
    _put(Variant(static_cast<double>(value)));
    return true;
}

bool JsonSax::number_float(nlohmann::json::number_float_t value, const std::string&) {
    _put(Variant(value));
    return true;
}

bool JsonSax::string(std::string& value) {
    _put(Variant(std::move(value)));
    return true;
}

bool JsonSax::binary(nlohmann::json::binary_t&) {
    error_ = "binary values are not JSON text";
    return false;
}

bool JsonSax::start_object(std::size_t elements) {
    if (!_enter()) return false;
    auto dictionary = std::make_shared<Dictionary>();
    // The parser passes -1 when it does not know the count, and that must not reach reserve.
    if (elements != static_cast<std::size_t>(-1)) dictionary->reserve(elements);
    Dictionary* raw = dictionary.get();
    // _put must run before the push, while the parent is still on top of the stack. The raw
    // pointer stays good after the handle is moved, as the tree now keeps the dictionary alive.
    _put(Variant(std::move(dictionary)));
    open_.push_back({raw, nullptr, {}});
    return true;
}

bool JsonSax::key(std::string& value) {
    open_.back().key = std::move(value);
    return true;
}

bool JsonSax::end_object() {
    open_.pop_back();
    return true;
}

bool JsonSax::start_array(std::size_t elements) {
    if (!_enter()) return false;
    auto array = std::make_shared<Array>();
    if (elements != static_cast<std::size_t>(-1)) array->reserve(elements);
    Array* raw = array.get();
    _put(Variant(std::move(array)));
    open_.push_back({nullptr, raw, {}});
    return true;
}

bool JsonSax::end_array() {
    open_.pop_back();
    return true;
}

bool JsonSax::parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) {
    // The library's text reads "[json.exception...] parse error at line 1, column N: <reason>".
    std::string_view reason = error.what();
    if (const size_t colon = reason.find(": "); colon != std::string_view::npos) reason.remove_prefix(colon + 2);
    error_ = "invalid JSON at byte " + std::to_string(position) + ": " + std::string(reason);
    return false;
}

bool JsonSax::_enter() {
    // Checked before the new frame is pushed: with a limit of 2, the third nested container is
    // refused.
    if (static_cast<int>(open_.size()) < max_depth_) return true;
    error_ = "JSON nested deeper than " + std::to_string(max_depth_) + " levels";
    return false;
}

// A duplicate key replaces the earlier value and keeps its position, as Dictionary::set does.
void JsonSax::_put(Variant value) {
    // With nothing open, the value is the document itself.
    if (open_.empty()) {
        root_ = std::move(value);
        return;
    }
    Frame& frame = open_.back();
    if (frame.dictionary)
        frame.dictionary->set(std::move(frame.key), std::move(value));
    else
        frame.array->push_back(std::move(value));
}

}  // namespace orvik
