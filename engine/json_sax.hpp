#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/variant.hpp"

namespace orvik {

// Receives the parser's events and builds the Variant tree in place: every container is
// created inside its parent first and then filled, so nothing is copied on the way.
class JsonSax {
public:
    explicit JsonSax(int max_depth) : max_depth_(max_depth) {}

    bool null();
    bool boolean(bool value);
    bool number_integer(nlohmann::json::number_integer_t value);
    bool number_unsigned(nlohmann::json::number_unsigned_t value);
    bool number_float(nlohmann::json::number_float_t value, const std::string& text);
    bool string(std::string& value);
    bool binary(nlohmann::json::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(std::string& value);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& last_token, const nlohmann::json::exception& error);

    const std::string& error() const { return error_; }
    Variant take_result() { return std::move(root_); }

private:
    struct Frame {
        Dictionary* dictionary = nullptr;  // exactly one of the two is set
        Array* array = nullptr;
        std::string key;
    };

    void _put(Variant value);
    bool _enter();

    int max_depth_;
    std::vector<Frame> open_;
    Variant root_;
    std::string error_;
};

}  // namespace orvik
