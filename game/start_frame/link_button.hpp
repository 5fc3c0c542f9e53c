#pragma once

#include <string>

#include "engine/texture_button.hpp"
#include "engine/variant.hpp"

namespace orvik {

class ClassRegistry;

// A button that opens an outside page in the system browser, the game going on behind it.
// The press reports `event_id` first (a design event; none when empty), then opens the
// address: the one `language_urls` gives for the language chosen on the screen above it when
// it has one, else `url`.
class LinkButton : public TextureButton {
public:
    LinkButton();
    std::string_view class_name() const override { return "LinkButton"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string url;
    std::string event_id;
    Variant language_urls;  // language code -> address; may be empty

    // The address a press opens now; empty when the button has none.
    std::string address() const;
    void _on_pressed();

protected:
    void _ready() override;
};

}  // namespace orvik
