#include "game/work/hindrance_label.hpp"

#include <string_view>

#include "engine/label.hpp"
#include "game/state/item_names.hpp"
#include "game/widgets/number_text.hpp"
#include "game/widgets/widget_text.hpp"

namespace orvik {

namespace {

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

// "Corn seeds ×6", or the count alone for an item without a name.
void append_shortfall(std::string& text, const Node& context, const Shortfall& shortfall) {
    const std::string key = item_name_key(shortfall.item_id);
    const std::string name = shortfall.item_id.empty() ? std::string() : WidgetText::tr(context, key);
    if (name.empty() || name == key) {
        append_number(text, shortfall.missing);
        return;
    }
    text += name;
    text += " \u00D7";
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
        const char* separator = " ";
        for (const Shortfall& shortfall : hindrance.shortfalls) {
            text += separator;
            append_shortfall(text, context, shortfall);
            separator = ", ";
        }
    }
    return text;
}

void HindranceLabel::show(const Node& context, const Hindrance& hindrance) {
    if (!label_) return;
    if (!shown_.changed(hindrance, WidgetText::locale(context))) return;
    label_->set_visible(hindrance.blocks());
    label_->set_text(hindrance_text(context, hindrance));
}

}  // namespace orvik
