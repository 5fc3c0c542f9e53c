/*
 * Implements a dynamically typed value and the dictionary it can hold. A Dictionary keeps its
 * members in a vector in the order they were added; lookups go through index_of, which scans a
 * small vector and uses a hash index of positions for a larger one. Once that index exists, each
 * change to which members entries_ holds must be mirrored in it or must drop it. Variant's
 * accessors answer a type mismatch with a fallback, an empty text or a null pointer, and its
 * equality recurses through arrays and dictionaries.
 */
#include "engine/variant.hpp"

#include <cmath>
#include <functional>
#include <limits>

#include "engine/json.hpp"

namespace orvik {

namespace {

// Up to this many members a linear scan beats hashing the key.
constexpr size_t kIndexFrom = 16;

// One shared null, so that get() has something to refer to when the key is missing.
const Variant& null_variant() {
    static const Variant null;
    return null;
}

uint32_t hash_key(std::string_view key) {
    // Folds the upper half in where size_t has 64 bits; where it has 32, the shift gives zero and
    // the hash is unchanged.
    const uint64_t h = std::hash<std::string_view>{}(key);  // 32 bits wide in the browser build
    return static_cast<uint32_t>(h ^ (h >> 32));
}

// Exact comparison: converting the integer to double would call 2^53 + 1 equal to 2^53.
bool int_equals_real(int64_t i, double d) {
    constexpr double two_63 = 9223372036854775808.0;
    // Written as a negation so that NaN is rejected too. 2^63 itself is excluded because it does
    // not fit int64_t, which keeps the cast below defined.
    if (!(d >= -two_63 && d < two_63) || std::trunc(d) != d) return false;
    return static_cast<int64_t>(d) == i;
}

}  // namespace

// Open addressing with linear probing over member positions. Slots store the key hash so
// that growing and erasing never rehash the keys.
struct Dictionary::Index {
    struct Slot {
        uint32_t position_plus_one = 0;  // 0 marks an empty slot
        uint32_t hash = 0;
    };
    // The size stays a power of two, which mask() relies on, and at most half the slots are
    // filled, so a probe always reaches an empty slot and ends.
    std::vector<Slot> slots;
    size_t used = 0;

    size_t mask() const { return slots.size() - 1; }

    long find(const std::vector<Entry>& entries, std::string_view key) const {
        const uint32_t hash = hash_key(key);
        for (size_t i = hash & mask();; i = (i + 1) & mask()) {
            const Slot& slot = slots[i];
            if (slot.position_plus_one == 0) return -1;
            if (slot.hash == hash && entries[slot.position_plus_one - 1].first == key)
                return static_cast<long>(slot.position_plus_one - 1);
        }
    }

    void insert(const std::vector<Entry>& entries, size_t position) {
        // With 64 slots the 33rd member makes (32 + 1) * 2 = 66, which doubles the table to 128.
        if ((used + 1) * 2 > slots.size()) grow();
        place({static_cast<uint32_t>(position + 1), hash_key(entries[position].first)});
        ++used;
    }

    // Removes the member at `position` (still present in `entries`); later members move
    // down by one, as they do in the vector.
    void erase(const std::vector<Entry>& entries, size_t position) {
        size_t hole = hash_key(entries[position].first) & mask();
        while (slots[hole].position_plus_one != position + 1) hole = (hole + 1) & mask();
        slots[hole] = {};
        // Backward-shift deletion: pull up every follower whose home lies outside (hole, next].
        for (size_t next = (hole + 1) & mask(); slots[next].position_plus_one != 0; next = (next + 1) & mask()) {
            const size_t home = slots[next].hash & mask();
            // A follower moves only if the hole lies on its probe path; left behind, it would be
            // lost to lookups, which stop at an empty slot. With the hole at 5, an entry at 6 with
            // home 5 moves to 5 and the hole becomes 6; an entry at 7 with home 7 stays. The
            // second form covers a run that wraps past the end of the table.
            const bool stays = hole < next ? (home > hole && home <= next) : (home > hole || home <= next);
            if (stays) continue;
            slots[hole] = slots[next];
            slots[next] = {};
            hole = next;
        }
        --used;
        // Positions are stored plus one: after erasing position 3, a slot storing 5 for position 4
        // now stores 4.
        for (Slot& slot : slots)
            if (slot.position_plus_one > position + 1) --slot.position_plus_one;
    }

    void reserve(size_t members) {
        size_t capacity = 64;
        while (capacity < members * 2) capacity *= 2;
        if (capacity > slots.size()) rehash(capacity);
    }

private:
    void grow() { rehash(slots.empty() ? 64 : slots.size() * 2); }

    void rehash(size_t capacity) {
        std::vector<Slot> old = std::move(slots);
        slots.assign(capacity, Slot{});
        for (const Slot& slot : old)
            if (slot.position_plus_one != 0) place(slot);
    }

    void place(Slot slot) {
        size_t i = slot.hash & mask();
        while (slots[i].position_plus_one != 0) i = (i + 1) & mask();
        slots[i] = slot;
    }
};

// Index is defined in this file, so the members that may have to destroy one are defined here as
// well.
Dictionary::Dictionary() = default;
Dictionary::~Dictionary() = default;
Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;

// The index is not copied: the copy builds its own when it is first searched.
Dictionary::Dictionary(const Dictionary& other) : entries_(other.entries_) {}

Dictionary& Dictionary::operator=(const Dictionary& other) {
    if (this != &other) {
        entries_ = other.entries_;
        // The old index holds positions of the replaced entries.
        index_.reset();
    }
    return *this;
}

long Dictionary::index_of(std::string_view key) const {
    // Built by the first search that meets more than 16 members, even through a const call, and
    // kept when erasures bring the count back down.
    if (!index_ && entries_.size() > kIndexFrom) rebuild_index();
    if (index_) return index_->find(entries_, key);
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == key) return static_cast<long>(i);
    return -1;
}

void Dictionary::rebuild_index() const {
    index_ = std::make_unique<Index>();
    index_->reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) index_->insert(entries_, i);
}

bool Dictionary::has(std::string_view key) const { return index_of(key) >= 0; }

// The pointer leads into entries_, so adding or erasing members can invalidate it.
const Variant* Dictionary::find(std::string_view key) const {
    const long at = index_of(key);
    return at < 0 ? nullptr : &entries_[static_cast<size_t>(at)].second;
}

Variant* Dictionary::find(std::string_view key) {
    const long at = index_of(key);
    return at < 0 ? nullptr : &entries_[static_cast<size_t>(at)].second;
}

// A missing key and a key that holds null look the same here; has() or find() tells them apart.
const Variant& Dictionary::get(std::string_view key) const {
    const Variant* value = find(key);
    return value ? *value : null_variant();
}

void Dictionary::set(std::string key, Variant value) {
    const long at = index_of(key);
    if (at >= 0) {
        // An existing key keeps its place in the order.
        entries_[static_cast<size_t>(at)].second = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
    // Must follow the append, because insert reads the key from entries_.
    if (index_) index_->insert(entries_, entries_.size() - 1);
}

Variant& Dictionary::operator[](std::string_view key) {
    const long at = index_of(key);
    if (at >= 0) return entries_[static_cast<size_t>(at)].second;
    // A missing key is added with a null value, so even reading through this operator can change
    // the dictionary.
    entries_.emplace_back(std::string(key), Variant());
    if (index_) index_->insert(entries_, entries_.size() - 1);
    return entries_.back().second;
}

bool Dictionary::erase(std::string_view key) {
    const long at = index_of(key);
    if (at < 0) return false;
    const auto position = static_cast<size_t>(at);
    // The index goes first, as it needs the key that is still at this position.
    if (index_) index_->erase(entries_, position);
    entries_.erase(entries_.begin() + at);
    return true;
}

void Dictionary::clear() {
    entries_.clear();
    index_.reset();
}

void Dictionary::reserve(size_t n) {
    entries_.reserve(n);
    if (index_) index_->reserve(n);
}

// Member order does not take part: two dictionaries with the same members are equal.
bool Dictionary::operator==(const Dictionary& other) const {
    // Keys are unique, so with equal sizes it is enough to find each member of one in the other.
    if (size() != other.size()) return false;
    for (const auto& [key, value] : entries_) {
        const Variant* theirs = other.find(key);
        if (!theirs || !(*theirs == value)) return false;
    }
    return true;
}

// Copies of the returned value share this one array.
Variant Variant::new_array(Array items) { return Variant(std::make_shared<Array>(std::move(items))); }

Variant Variant::new_dictionary(Dictionary d) { return Variant(std::make_shared<Dictionary>(std::move(d))); }

bool Variant::as_bool(bool fallback) const {
    // Nothing is converted: an integer 1 gives the fallback, not true.
    const bool* b = std::get_if<bool>(&value_);
    return b ? *b : fallback;
}

int64_t truncate_to_int(double value, int64_t nan_value) {
    if (std::isnan(value)) return nan_value;
    // Out-of-range reals clamp: the plain conversion would be undefined.
    constexpr double two_63 = 9223372036854775808.0;
    // 2^63 itself must clamp, since the largest int64_t is 2^63 - 1. Reals in range lose their
    // fraction toward zero, so -2.7 gives -2.
    if (value >= two_63) return std::numeric_limits<int64_t>::max();
    if (value <= -two_63) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int64_t Variant::as_int(int64_t fallback) const {
    if (const int64_t* i = std::get_if<int64_t>(&value_)) return *i;
    const double* d = std::get_if<double>(&value_);
    // NaN gives the fallback, while an infinity clamps to the nearest limit.
    return d ? truncate_to_int(*d, fallback) : fallback;
}

double Variant::as_real(double fallback) const {
    if (const double* d = std::get_if<double>(&value_)) return *d;
    if (const int64_t* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
    return fallback;
}

// Numbers are not converted here, as to_text does; a value of another type gives a shared empty
// string.
const std::string& Variant::as_text() const {
    static const std::string empty;
    const std::string* s = std::get_if<std::string>(&value_);
    return s ? *s : empty;
}

const ArrayPtr& Variant::as_array() const {
    // Returned for every other type, so callers must test the pointer before using it.
    static const ArrayPtr none;
    const ArrayPtr* a = std::get_if<ArrayPtr>(&value_);
    return a ? *a : none;
}

const DictionaryPtr& Variant::as_dictionary() const {
    static const DictionaryPtr none;
    const DictionaryPtr* d = std::get_if<DictionaryPtr>(&value_);
    return d ? *d : none;
}

bool Variant::operator==(const Variant& other) const {
    const Type mine = type();
    const Type theirs = other.type();
    // Int and Real compare by value, so 1 equals 1.0, while Bool equals neither of them.
    if (mine == Type::Int && theirs == Type::Real)
        return int_equals_real(std::get<int64_t>(value_), std::get<double>(other.value_));
    if (mine == Type::Real && theirs == Type::Int)
        return int_equals_real(std::get<int64_t>(other.value_), std::get<double>(value_));
    if (mine != theirs) return false;
    switch (mine) {
    case Type::Null: return true;
    case Type::Bool: return std::get<bool>(value_) == std::get<bool>(other.value_);
    case Type::Int: return std::get<int64_t>(value_) == std::get<int64_t>(other.value_);
    case Type::Real: return std::get<double>(value_) == std::get<double>(other.value_);
    case Type::Text: return std::get<std::string>(value_) == std::get<std::string>(other.value_);
    case Type::Array: {
        const ArrayPtr& a = std::get<ArrayPtr>(value_);
        const ArrayPtr& b = std::get<ArrayPtr>(other.value_);
        // An array equals itself without a look at its items, even if it holds a NaN, which is
        // unequal to itself.
        return a == b || (a && b && *a == *b);
    }
    case Type::Dictionary: {
        const DictionaryPtr& a = std::get<DictionaryPtr>(value_);
        const DictionaryPtr& b = std::get<DictionaryPtr>(other.value_);
        return a == b || (a && b && *a == *b);
    }
    }
    return false;
}

std::string Variant::to_text() const {
    switch (type()) {
    case Type::Null: return "null";
    case Type::Bool: return std::get<bool>(value_) ? "true" : "false";
    case Type::Int: return number_text(std::get<int64_t>(value_));
    case Type::Real: return number_text(std::get<double>(value_));
    // A text comes back bare, without quotes around it.
    case Type::Text: return std::get<std::string>(value_);
    case Type::Array:
    case Type::Dictionary: return to_json(*this);
    }
    return {};
}

const char* Variant::type_name(Type t) {
    switch (t) {
    case Type::Null: return "null";
    case Type::Bool: return "bool";
    case Type::Int: return "int";
    case Type::Real: return "real";
    case Type::Text: return "text";
    case Type::Array: return "array";
    case Type::Dictionary: return "dictionary";
    }
    return "unknown";
}

}  // namespace orvik
