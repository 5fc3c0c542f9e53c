#include "game/work/hindrance_label.hpp"

#include <algorithm>
#include <string_view>

#include "engine/label.hpp"
#include "game/state/item_names.hpp"
#include "game/widgets/number_text.hpp"
#include "game/widgets/widget_text.hpp"

namespace orvik {

namespace {

// A line's height for its font size, as the labels' font sets its lines, and a character's
// width, taken wide, so that the lines broken here are never broken again where they are drawn
// and the count of lines, which places the label, holds.
constexpr double kLineStep = 1.17;
constexpr double kGlyphWidth = 0.6;

std::string_view key_of(HindranceKind kind) {
    switch (kind) {
    case HindranceKind::none: return {};
    case HindranceKind::no_energy: return "WHY_NEEDS_ENERGY";
    case HindranceKind::no_tool: return "WHY_NO_TOOL";
    case HindranceKind::tool_worn_out: return "WHY_TOOL_WORN_OUT";
    case HindranceKind::missing_items: return "WHY_MISSING";
    case HindranceKind::stock_full: return "WHY_STOCK_FULL";
    }
    return {};
}

// "Corn seeds ×6", or the count alone for an item without a name; the count never leaves its
// name's line.
void append_shortfall(std::string& text, const Node& context, const Shortfall& shortfall) {
    const std::string key = item_name_key(shortfall.item_id);
    const std::string name = shortfall.item_id.empty() ? std::string() : WidgetText::tr(context, key);
    if (!name.empty() && name != key) {
        text += name;
        text += "\u00A0\u00D7";
    }
    append_number(text, shortfall.missing);
}

// The translation's "{n}" replaced by the number.
std::string with_number(std::string text, int64_t number) {
    const size_t at = text.find("{n}");
    if (at == std::string::npos) return text;
    text.replace(at, 3, number_text(number));
    return text;
}

}  // namespace

std::string hindrance_text(const Node& context, const Hindrance& hindrance) {
    if (!hindrance.blocks()) return {};
    std::string text = WidgetText::tr(context, key_of(hindrance.kind));
    if (hindrance.kind == HindranceKind::no_energy) return with_number(std::move(text), hindrance.energy_needed);
    if (hindrance.kind == HindranceKind::missing_items) {
        // One item follows on the same line; several stand one under another, as narrow as the
        // longest name.
        const char separator = hindrance.shortfall_count > 1 ? '\n' : ' ';
        for (const Shortfall& shortfall : hindrance.shortfalls()) {
            text += separator;
            append_shortfall(text, context, shortfall);
        }
    }
    return text;
}

std::string HindranceLabel::_broken_into_lines(const std::string& text) const {
    const double width = label_->wrap_width();
    if (width <= 0.0) return text;
    const double glyph = kGlyphWidth * static_cast<double>(label_->font_size());
    const auto measure = [glyph](std::string_view line) {
        // Characters, not bytes: UTF-8 continuation bytes start with the bits 10.
        const auto characters = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
        return glyph * static_cast<double>(characters);
    };
    std::string broken;
    for (const std::string& line : wrap_lines(text, width, measure)) {
        if (!broken.empty()) broken += '\n';
        broken += line;
    }
    return broken;
}

void HindranceLabel::attach(Label* label) {
    label_ = label;
    if (label_) first_line_at_ = label_->position();
}

void HindranceLabel::show(const Node& context, const Hindrance& hindrance) {
    if (!label_) return;
    if (!shown_.changed(hindrance, WidgetText::locale(context))) return;
    label_->set_visible(hindrance.blocks());
    Layout layout = layout_of(context, hindrance);
    label_->set_position(layout.position);
    label_->set_text(std::move(layout.text));
}

HindranceLabel::Layout HindranceLabel::layout_of(const Node& context, const Hindrance& hindrance) const {
    if (!label_) return {};
    std::string text = _broken_into_lines(hindrance_text(context, hindrance));
    // A label is drawn centred on its position: more lines go down, so the first stays put.
    const auto extra_lines = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    const double line_step = kLineStep * static_cast<double>(label_->font_size());
    return {std::move(text), first_line_at_ + Vec2{0.0, extra_lines * line_step / 2.0}};
}

}  // namespace orvik
