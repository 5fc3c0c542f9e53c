/*
 * Connects the button's own press signal to a handler that reports the event and then opens an
 * address. The address is worked out at each press, not stored, so a language chosen since the
 * last press takes effect at once.
 */
#include "game/start_frame/link_button.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/os.hpp"
#include "engine/scene_tree.hpp"
#include "game/analytics/analytics.hpp"
#include "game/start_frame/chosen_language.hpp"

namespace orvik {

LinkButton::LinkButton() : TextureButton("LinkButton") {}

void LinkButton::register_class(ClassRegistry& registry) {
    registry.add<LinkButton>("LinkButton", "TextureButton")
        .setting("url", &LinkButton::url)
        .setting("event_id", &LinkButton::event_id)
        .setting("language_urls", &LinkButton::language_urls)
        .method("_on_pressed", &LinkButton::_on_pressed);
}

void LinkButton::_ready() {
    pressed.connect(*this, [this] { _on_pressed(); });
}

std::string LinkButton::address() const {
    // The conditional yields a temporary pointer, which the const reference keeps alive to the end
    // of the function.
    const DictionaryPtr& by_language = language_urls.is_dictionary() ? language_urls.as_dictionary() : nullptr;
    const ChosenLanguage* screen = by_language ? ChosenLanguage::above(*this) : nullptr;
    if (screen) {
        const Variant* localised = by_language->find(screen->chosen_language());
        // A missing, non-text or empty entry falls through to url: with only "pl" listed, a player
        // who chose "de" gets url.
        if (localised && localised->is_text() && !localised->as_text().empty()) return localised->as_text();
    }
    return url;
}

// The event goes out before the address is checked, so a press that opens nothing is still
// reported.
void LinkButton::_on_pressed() {
    if (!event_id.empty()) {
        if (Analytics* analytics = Analytics::of(*this)) analytics->send_event(EventType::normal, event_id);
    }
    const std::string target = address();
    if (target.empty()) {
        log::node_line(*this, "no url; nothing opens");
        return;
    }
    if (Os* os = tree() ? tree()->services().os : nullptr) os->open_url(target);
}

}  // namespace orvik
