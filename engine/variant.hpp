#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvik {

class Variant;

// Ordered map of text keys: members keep the position where they were first set.
// Small game dictionaries (a handful of members) make a linear scan the fastest lookup;
// large ones (the item file, the temp data) get an index on demand.
class Dictionary {
public:
    using Entry = std::pair<std::string, Variant>;

    Dictionary();
    Dictionary(const Dictionary&);
    Dictionary& operator=(const Dictionary&);
    Dictionary(Dictionary&&) noexcept;
    Dictionary& operator=(Dictionary&&) noexcept;
    ~Dictionary();

    bool has(std::string_view key) const;
    const Variant* find(std::string_view key) const;
    Variant* find(std::string_view key);
    // The member's value, or null when absent.
    const Variant& get(std::string_view key) const;
    // Sets a member; a new key goes to the end, an existing one keeps its place.
    void set(std::string key, Variant value);
    // Reference to the member, created as null at the end when absent.
    Variant& operator[](std::string_view key);
    bool erase(std::string_view key);
    void clear();
    void reserve(size_t n);

    // Defined below Variant: the entries need the complete type.
    size_t size() const;
    bool empty() const;
    auto begin() const;
    auto end() const;
    auto begin();
    auto end();

    bool operator==(const Dictionary& other) const;

private:
    long index_of(std::string_view key) const;
    void rebuild_index() const;

    std::vector<Entry> entries_;
    struct Index;
    mutable std::unique_ptr<Index> index_;
};

using Array = std::vector<Variant>;
using DictionaryPtr = std::shared_ptr<Dictionary>;
using ArrayPtr = std::shared_ptr<Array>;

// A dynamic value: null, bool, integer, real, text, array or dictionary.
// Arrays and dictionaries are shared by reference: copying a Variant that holds one
// copies the handle, so storing a dictionary stores that very object.
class Variant {
public:
    enum class Type { Null, Bool, Int, Real, Text, Array, Dictionary };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool b) : value_(b) {}
    Variant(int i) : value_(int64_t{i}) {}
    Variant(int64_t i) : value_(i) {}
    Variant(double d) : value_(d) {}
    Variant(const char* s) : value_(std::string(s)) {}
    Variant(std::string s) : value_(std::move(s)) {}
    Variant(std::string_view s) : value_(std::string(s)) {}
    Variant(ArrayPtr a) : value_(std::move(a)) {}
    Variant(DictionaryPtr d) : value_(std::move(d)) {}

    static Variant new_array(Array items = {});
    static Variant new_dictionary(Dictionary d = {});

    Type type() const { return static_cast<Type>(value_.index()); }
    bool is_null() const { return type() == Type::Null; }
    bool is_bool() const { return type() == Type::Bool; }
    bool is_int() const { return type() == Type::Int; }
    bool is_real() const { return type() == Type::Real; }
    bool is_number() const { return is_int() || is_real(); }
    bool is_text() const { return type() == Type::Text; }
    bool is_array() const { return type() == Type::Array; }
    bool is_dictionary() const { return type() == Type::Dictionary; }

    // Conversions never throw: a value of another type gives the fallback.
    bool as_bool(bool fallback = false) const;
    // Reals truncate toward zero, as an assignment to an integer field does.
    int64_t as_int(int64_t fallback = 0) const;
    double as_real(double fallback = 0.0) const;
    const std::string& as_text() const;  // empty text for a non-text value
    const ArrayPtr& as_array() const;    // null handle for a non-array
    const DictionaryPtr& as_dictionary() const;

    // Equal when of the same type and value; numbers compare by value (5 == 5.0);
    // arrays and dictionaries compare their contents.
    bool operator==(const Variant& other) const;

    // The value as the game prints it: numbers by the number-text rule, containers as JSON.
    std::string to_text() const;

    static const char* type_name(Type t);

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, ArrayPtr, DictionaryPtr> value_;
};

inline size_t Dictionary::size() const { return entries_.size(); }
inline bool Dictionary::empty() const { return entries_.empty(); }
inline auto Dictionary::begin() const { return entries_.begin(); }
inline auto Dictionary::end() const { return entries_.end(); }
inline auto Dictionary::begin() { return entries_.begin(); }
inline auto Dictionary::end() { return entries_.end(); }

// A real as an integer: truncated toward zero, clamped to int64_t's range, NaN as `nan_value`.
int64_t truncate_to_int(double value, int64_t nan_value = 0);

}  // namespace orvik
