#include "game/work/hindrance_label.hpp"

#include <string_view>

#include "engine/label.hpp"
#include "game/widgets/number_text.hpp"
#include "game/widgets/widget_text.hpp"

namespace orvik {

namespace {

std::string_view key_of(HindranceKind kind) {
    switch (kind) {
    case HindranceKind::none: return {};
    case HindranceKind::no_energy: return "WHY_NO_ENERGY";
    case HindranceKind::no_tool: return "WHY_NO_TOOL";
    case HindranceKind::tool_worn_out: return "WHY_TOOL_WORN_OUT";
    case HindranceKind::missing_items: return "WHY_MISSING";
    case HindranceKind::stock_full: return "WHY_STOCK_FULL";
    }
    return {};
}

}  // namespace

std::string hindrance_text(const Node& context, const Hindrance& hindrance) {
    if (!hindrance.blocks()) return {};
    std::string text = WidgetText::tr(context, key_of(hindrance.kind));
    if (hindrance.kind == HindranceKind::missing_items) {
        text += ' ';
        append_number(text, hindrance.missing);
    }
    return text;
}

void HindranceLabel::show(const Node& context, const Hindrance& hindrance) {
    if (!label_) return;
    if (!shown_.changed(hindrance.kind, hindrance.missing, WidgetText::locale(context))) return;
    label_->set_visible(hindrance.blocks());
    label_->set_text(hindrance_text(context, hindrance));
}

}  // namespace orvik
