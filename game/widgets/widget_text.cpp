/*
 * Both calls go through one lookup, which gives null for a node outside a tree as well as for a
 * tree whose services hold no translation, and each then picks its own fallback.
 */
#include "game/widgets/widget_text.hpp"

#include "engine/scene_tree.hpp"
#include "engine/translation.hpp"

namespace orvik {

namespace {
const Translation* translation_of(const Node& node) {
    return node.tree() ? node.tree()->services().translation : nullptr;
}
}  // namespace

std::string WidgetText::tr(const Node& node, std::string_view key) {
    const Translation* translation = translation_of(node);
    return translation ? translation->tr(key) : std::string(key);
}

std::string_view WidgetText::locale(const Node& node) {
    const Translation* translation = translation_of(node);
    return translation ? std::string_view(translation->locale()) : std::string_view();
}

}  // namespace orvik
