// Every line of a headless script, whatever it holds, parses to a command, nothing or an error.
#include "app/script_parser.hpp"
#include "fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvik;
    std::string_view text = fuzz::text_of(data, size);
    int line = 1;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        ScriptParser::parse(text.substr(0, end), line++);
        ScriptParser::parse_value(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return 0;
}
