/*
 * Rebuilds the class tables of a page in one pass: ordinary lines are copied, old lines between a
 * start and an end marker are dropped, and fresh markdown from class_reference() takes their
 * place. BlockWriter gathers the faults of the whole pass and remembers which block holds which
 * class, so its faults() makes sense only after the last line has been read. The new text is
 * handed out only when there is no fault.
 */
#include "app/reference_page.hpp"

#include <map>
#include <optional>
#include <sstream>

#include "engine/class_reference.hpp"

namespace orvik {

namespace {

constexpr std::string_view kBlockStart = "<!-- classes:";
constexpr std::string_view kMarkerEnd = "-->";
constexpr std::string_view kBlockEnd = "<!-- end classes -->";

std::string_view trimmed(std::string_view line) {
    // The carriage return is trimmed too, so markers are still recognised on a page with Windows
    // line ends.
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// The class names of a start marker, or nullopt for any other line.
std::optional<std::vector<std::string>> block_start(std::string_view line) {
    line = trimmed(line);
    if (!line.starts_with(kBlockStart) || !line.ends_with(kMarkerEnd)) return std::nullopt;
    // The two markers cannot overlap, since one ends in a colon and the other starts with a dash,
    // so this length never drops below zero.
    std::istringstream words(
        std::string(line.substr(kBlockStart.size(), line.size() - kBlockStart.size() - kMarkerEnd.size())));
    std::vector<std::string> names;
    for (std::string name; words >> name;) names.push_back(name);
    return names;
}

std::string at_line(size_t line, const std::string& message) { return "line " + std::to_string(line) + ": " + message; }

class BlockWriter {
public:
    explicit BlockWriter(const ClassRegistry& registry) : registry_(registry) {}

    // The block's new contents, after checking its names against the registry and the blocks before.
    std::string write(size_t line, const std::vector<std::string>& names) {
        if (names.empty()) faults_.push_back(at_line(line, "a block of classes that names no class"));
        for (const std::string& name : names) {
            // emplace leaves an existing entry alone, so `earlier` still holds the line of the
            // first block. A name written twice within one block is caught the same way.
            const auto [earlier, first] = placed_.emplace(name, line);
            if (!first)
                faults_.push_back(
                    at_line(line, name + " is already in the block of line " + std::to_string(earlier->second)));
        }
        const ClassReference reference = class_reference(registry_, names);
        for (const std::string& name : reference.unknown)
            faults_.push_back(at_line(line, "no registered class " + name));
        // A name given twice is counted twice here, but it has also left a fault, and then the
        // count is not handed out.
        classes_ += names.size() - reference.unknown.size();
        return reference.markdown;
    }

    void fault(size_t line, const std::string& message) { faults_.push_back(at_line(line, message)); }

    // Every fault, the registered classes that no block holds last.
    std::vector<std::string> faults() const {
        std::vector<std::string> out = faults_;
        for (const std::string& name : registry_.class_names()) {
            if (!placed_.contains(name)) out.push_back("the registered class " + name + " is in no block");
        }
        return out;
    }
    size_t classes() const { return classes_; }

private:
    const ClassRegistry& registry_;
    std::map<std::string, size_t> placed_;  // class -> the line of its block
    std::vector<std::string> faults_;
    size_t classes_ = 0;
};

}  // namespace

ReferencePage rewrite_reference_blocks(const ClassRegistry& registry, std::string_view page) {
    BlockWriter writer(registry);
    std::string out;
    // Lines are numbered from 1, so 0 is free to mean no open block.
    size_t open_block = 0;  // the line of the start marker of the block being read; 0 outside one
    size_t number = 0;
    for (size_t at = 0; at < page.size();) {
        const size_t end = page.find('\n', at);
        const std::string_view line =
            page.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // The last line may lack a newline; jumping to the page's size then ends the loop.
        at = end == std::string_view::npos ? page.size() : end + 1;
        ++number;
        const std::optional<std::vector<std::string>> names = block_start(line);
        if (names) {
            // The fault carries the line of the marker left open, not of this one, and the new
            // block then takes over as the open one.
            if (open_block) writer.fault(open_block, "a block of classes without its end marker");
            // The marker line is copied as it stands, so the next rewrite finds the same names
            // again.
            out += std::string(line) + "\n\n" + writer.write(number, *names) + "\n";
            open_block = number;
        } else if (trimmed(line) == kBlockEnd) {
            if (!open_block) writer.fault(number, "an end marker without a block");
            open_block = 0;
            out += std::string(line) + "\n";
        } else if (!open_block) {
            // Lines inside an open block fall through every branch, which is how the old table
            // disappears.
            out += std::string(line) + (end == std::string_view::npos ? "" : "\n");
        }
    }
    if (open_block) writer.fault(open_block, "a block of classes without its end marker");
    ReferencePage result;
    result.faults = writer.faults();
    if (result.faults.empty()) {
        result.text = std::move(out);
        result.classes = writer.classes();
    }
    return result;
}

}  // namespace orvik
