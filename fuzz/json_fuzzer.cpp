// Any text the reader takes, written with our writer and read again, gives the same value.
#include "engine/json.hpp"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/reach.hpp"

// Reads the input, then checks two round trips against that first value: the compact form and the
// pretty one. Comparing values rather than text lets spacing in the input differ from what the
// writer produces.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvik;
    static fuzz::Reach reach({"JSON reader"});
    const std::optional<Variant> value = parse_json_document(fuzz::text_of(data, size));
    reach.counted("JSON reader", value.has_value());
    // Refused text is a normal outcome with nothing to write back, so only accepted input is held
    // to the promise.
    if (!value) return 0;
    const std::string written = to_json(*value);
    orvik::JsonError error;
    const std::optional<Variant> again = parse_json(written, &error);
    fuzz::require(again.has_value(), "what we wrote does not parse: " + error.message + ": " + written);
    fuzz::require(*again == *value, "what we wrote reads back as another value: " + written);
    const std::optional<Variant> pretty = parse_json_document(to_json_pretty(*value));
    fuzz::require(pretty && *pretty == *value, "the pretty form reads back as another value: " + written);
    return 0;
}
