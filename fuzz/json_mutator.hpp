#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/json.hpp"
#include "engine/variant.hpp"

// libFuzzer's own byte mutator, for the inputs the JSON mutator leaves to it.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace orvik::fuzz {

// Byte flips break a save file's JSON almost every time, so its readers would only ever see the
// parser's refusal. This mutator mostly changes one value of a file that parses (a number to an
// edge, a type for another, a member dropped or copied) and writes it again as valid JSON, so
// the readers behind the parser get the damaged values; one input in four is left to the bytes.
class JsonMutator {
public:
    explicit JsonMutator(unsigned seed) : rng_(seed) {}

    // Mutates `text` in place, keeping it at most `max_size` bytes; false when it should be left
    // to libFuzzer's byte mutator instead.
    bool mutate(std::string& text, size_t max_size) {
        if (_below(4) == 0) return false;
        std::optional<Variant> value = parse_json(text.substr(0, text.find('\n')));
        if (!value || !(value->is_dictionary() || value->is_array())) return false;
        std::vector<Variant*> slots;
        _collect(*value, slots);
        _change(*slots[_below(slots.size())]);
        std::string written = to_json(*value) + "\n";
        if (written.size() > max_size) return false;
        text = std::move(written);
        return true;
    }

private:
    size_t _below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
    // A whole number next to `n` (two either side), or next to 0 where that would overflow.
    int64_t _neighbour(int64_t n) {
        const int64_t step = static_cast<int64_t>(_below(5)) - 2;
        const bool room = n > std::numeric_limits<int64_t>::min() + 2 && n < std::numeric_limits<int64_t>::max() - 2;
        return (room ? n : 0) + step;
    }

    static void _collect(Variant& value, std::vector<Variant*>& slots) {
        slots.push_back(&value);
        if (const DictionaryPtr& object = value.as_dictionary()) {
            for (auto& [key, member] : *object) _collect(member, slots);
        } else if (const ArrayPtr& items = value.as_array()) {
            for (Variant& item : *items) _collect(item, slots);
        }
    }

    void _change(Variant& slot) {
        static const double kEdges[] = {
            0,    1,     -1,     0.5,     -0.5,  2,      3,     99, 1e9, -1e9, 9007199254740993.0,
            1e18, -1e18, 9.3e18, -9.3e18, 1e300, -1e300, 5e-324};
        const DictionaryPtr& object = slot.as_dictionary();
        switch (_below(object && !object->empty() ? 8 : 6)) {
        case 0: slot = Variant(kEdges[_below(std::size(kEdges))]); break;
        case 1: slot = Variant(_neighbour(slot.as_int(0))); break;
        case 2: slot = Variant(_below(2) == 0); break;
        case 3: slot = Variant(); break;
        case 4: slot = Variant(std::string(_below(2) == 0 ? "" : "x")); break;
        case 5: slot = _below(2) == 0 ? Variant::new_dictionary() : Variant::new_array(); break;
        case 6: {
            const std::string key = std::next(object->begin(), static_cast<long>(_below(object->size())))->first;
            object->erase(key);
            break;
        }
        default: {
            // A member copied under another key of the same object, as a reader's neighbour would hold it.
            const auto& [key, member] = *std::next(object->begin(), static_cast<long>(_below(object->size())));
            const auto& [other, unused] = *std::next(object->begin(), static_cast<long>(_below(object->size())));
            Variant copy = parse_json(to_json(member)).value_or(Variant());
            object->set(other == key ? key + "_" : other, std::move(copy));
        }
        }
    }

    std::minstd_rand rng_;
};

// The custom mutator of a target whose input is a JSON file after `prefix` bytes (a selector).
inline size_t mutate_json_input(uint8_t* data, size_t size, size_t max_size, unsigned seed, size_t prefix = 0) {
    if (size > prefix && max_size > prefix) {
        std::string text(reinterpret_cast<const char*>(data) + prefix, size - prefix);
        if (JsonMutator(seed).mutate(text, max_size - prefix)) {
            std::memcpy(data + prefix, text.data(), text.size());
            return prefix + text.size();
        }
    }
    return LLVMFuzzerMutate(data, size, max_size);
}

}  // namespace orvik::fuzz
