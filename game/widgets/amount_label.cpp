/*
 * Fills a label's translated text with amounts that another node answers for. On entry the label
 * looks up that source once and holds it through a reference; each frame it compares the locale
 * and, on a change, runs translation and filling again. Without a source the label goes on showing
 * its raw key.
 */
#include "game/widgets/amount_label.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/node_path_list.hpp"
#include "game/widgets/amount_source.hpp"
#include "game/widgets/amount_text_rules.hpp"
#include "game/widgets/widget_text.hpp"

namespace orvik {

void AmountLabel::register_class(ClassRegistry& registry) {
    registry.add<AmountLabel>("AmountLabel", "Label")
        .setting("amounts", SettingType::Kind::NodePath, &AmountLabel::amounts);
}

Node* AmountLabel::source_for(const Node& label, const std::string& amounts_path) {
    // A path that is set decides alone: if it leads to a node of another kind, the result is null
    // and no ancestor is tried.
    if (!amounts_path.empty()) {
        Node* named = resolve_reference(label, amounts_path, "amounts");
        return dynamic_cast<AmountSource*>(named) ? named : nullptr;
    }
    for (Node* above = label.parent(); above; above = above->parent()) {
        if (dynamic_cast<AmountSource*>(above)) return above;
    }
    return nullptr;
}

void AmountLabel::_ready() {
    // Saved before the first set_text, which overwrites the text every later translation starts
    // from.
    key_ = text();
    Node* source = source_for(*this, amounts);
    if (!source) {
        log::node_line(*this, amounts.empty() ? "no ancestor gives the amounts of \"" + key_ + "\""
                                              : "amounts: \"" + amounts + "\" gives no amounts");
        return;
    }
    source_ = source->ref<Node>();
}

void AmountLabel::_process(double /*delta*/) {
    const auto* source = dynamic_cast<const AmountSource*>(source_.get());
    // The source is tested first, so a locale is not noted as shown while there is nothing to fill
    // from.
    if (!source || !shown_.changed(std::string(WidgetText::locale(*this)))) return;
    FilledText filled = fill_amounts(WidgetText::tr(*this, key_), WidgetText::locale(*this),
                                     [source](std::string_view name) { return source->shown_amount(name); });
    for (const std::string& name : filled.unknown) {
        log::node_line(*this, "\"" + key_ + "\" states {" + name + "}, which its source does not give");
    }
    set_text(std::move(filled.text));
}

}  // namespace orvik
