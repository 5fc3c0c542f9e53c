// Every line of a headless script, whatever it holds, parses to a command, nothing or an error.
#include "app/script_parser.hpp"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/reach.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvik;
    static fuzz::Reach reach({"script line"});
    std::string_view text = fuzz::text_of(data, size);
    int line = 1;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const ScriptParser::Result parsed = ScriptParser::parse(text.substr(0, end), line++);
        if (!std::holds_alternative<std::monostate>(parsed))
            reach.counted("script line", std::holds_alternative<ScriptCommand>(parsed));
        ScriptParser::parse_value(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return 0;
}
