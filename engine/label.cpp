/*
 * Registers the label's settings, looks up its translated text and breaks text into lines of
 * limited width. wrap splits the text at newlines and passes each paragraph to wrap_paragraph,
 * which fills lines word by word and cuts a word that is too wide on its own. wrap_lines and
 * wrap_cuts_word each run this same pass and return one part of its result. Widths come from the
 * caller's measure, so max_width must be in the same unit.
 */
#include "engine/label.hpp"

#include <algorithm>

#include "engine/class_registry.hpp"
#include "engine/scene_tree.hpp"
#include "engine/translation.hpp"

namespace orvik {

void Label::register_class(ClassRegistry& registry) {
    registry.add<Label>("Label", "Node2D")
        .setting("text", &Label::text, &Label::set_text)
        .setting("font_color", &Label::font_color, &Label::set_font_color)
        .setting("outline_color", &Label::outline_color, &Label::set_outline_color)
        .setting("outline_size", &Label::outline_size, &Label::set_outline_size)
        .setting("font_size", &Label::font_size, &Label::set_font_size)
        .setting("align", SettingType::enumeration({"left", "center", "right"}), &Label::align, &Label::set_align)
        .setting("wrap_width", &Label::wrap_width, &Label::set_wrap_width);
}

// Outside a tree, or in one without a translation, the text is returned as it was set.
std::string Label::displayed_text() const {
    const Translation* translation = tree() ? tree()->services().translation : nullptr;
    return translation ? std::string(translation->tr(text_)) : text_;
}

namespace {

// In UTF-8 the bytes that continue a character have the top bits 10, so a cut made before any
// other byte leaves characters whole.
bool starts_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The end of the character that starts at `at`.
size_t next_character(std::string_view text, size_t at) {
    ++at;
    while (at < text.size() && !starts_character(text[at])) ++at;
    return at;
}

// How many bytes of `word` make the longest run of whole characters that fits; one character
// at least, so a line too narrow for any character still moves on.
size_t fitting_prefix(std::string_view word, double max_width, const TextMeasure& measure) {
    size_t fits = next_character(word, 0);
    while (fits < word.size()) {
        const size_t end = next_character(word, fits);
        // The whole prefix is measured each time, not the sum of its characters.
        if (measure(word.substr(0, end)) > max_width) break;
        fits = end;
    }
    return fits;
}

// Returns whether a word wider than a line was cut between two of its characters.
bool wrap_paragraph(std::string_view paragraph, double max_width, const TextMeasure& measure,
                    std::vector<std::string>& lines) {
    bool cut_word = false;
    std::string line;
    size_t at = 0;
    while (at < paragraph.size()) {
        // Spaces only separate words: runs of them shrink to one, and those at either end vanish.
        if (paragraph[at] == ' ') {
            ++at;
            continue;
        }
        const size_t end = std::min(paragraph.find(' ', at), paragraph.size());
        std::string_view word = paragraph.substr(at, end - at);
        at = end;
        if (!line.empty()) {
            const std::string candidate = line + " " + std::string(word);
            if (measure(candidate) <= max_width) {
                line = candidate;
                continue;
            }
            lines.push_back(std::move(line));
            line.clear();
        }
        // At one unit per character and a width of 4, "abcdefghij" adds the lines "abcd" and
        // "efgh" and leaves "ij", which the next word may still join.
        while (measure(word) > max_width) {
            const size_t cut = fitting_prefix(word, max_width, measure);
            // What is left is a single character wider than the line; it is kept, as cutting it
            // would leave an empty word.
            if (cut >= word.size()) break;
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
            cut_word = true;
        }
        line = std::string(word);
    }
    // Added even when empty, so a blank paragraph keeps its line.
    lines.push_back(std::move(line));
    return cut_word;
}

struct Wrapped {
    std::vector<std::string> lines;
    bool cuts_word = false;
};

Wrapped wrap(std::string_view text, double max_width, const TextMeasure& measure) {
    Wrapped wrapped;
    size_t at = 0;
    while (true) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view paragraph = text.substr(at, end - at);
        if (max_width > 0.0) {
            wrapped.cuts_word |= wrap_paragraph(paragraph, max_width, measure, wrapped.lines);
        } else {
            wrapped.lines.emplace_back(paragraph);
        }
        // A text that ends in a newline goes round once more and gets an empty last line.
        if (end == text.size()) break;
        at = end + 1;
    }
    return wrapped;
}

}  // namespace

std::vector<std::string> wrap_lines(std::string_view text, double max_width, const TextMeasure& measure) {
    return wrap(text, max_width, measure).lines;
}

bool wrap_cuts_word(std::string_view text, double max_width, const TextMeasure& measure) {
    return wrap(text, max_width, measure).cuts_word;
}

// Where the line's left edge lies relative to the anchor: a width of 100 gives 0, -50 or -100.
double line_start(Label::Align align, double width) {
    switch (align) {
    case Label::Align::Left: return 0.0;
    case Label::Align::Center: return -width / 2.0;
    case Label::Align::Right: return -width;
    }
    return -width / 2.0;
}

}  // namespace orvik
