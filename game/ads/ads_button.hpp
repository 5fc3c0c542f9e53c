#pragma once

#include "engine/texture_button.hpp"

namespace orvik {

class ClassRegistry;

// The button that offers a rewarded video: it opens the screen's ads popup in its mode and is
// disabled, every frame, exactly while the ads service has no video ready. It starts disabled,
// and stays so in a game without the ads service.
class AdsButton : public TextureButton {
public:
    AdsButton();
    std::string_view class_name() const override { return "AdsButton"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    // True: the popup offers bonus charges; false: coins and energy.
    bool is_bonus = false;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void _on_pressed();
    void _mirror_ads();
};

}  // namespace orvik
