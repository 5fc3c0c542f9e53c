/*
 * Opens the drop menu on a press, then keeps the button disabled while a one-second timer counts
 * the rest down. The press sets current_time_ and the tick lowers it, and the tick is also what
 * enables the button again. The timer is not tied to the press: it runs from _ready on, so the
 * first tick after a press may come at any moment within a second.
 */
#include "game/rewards/surprise_button.hpp"

#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "game/analytics/analytics.hpp"
#include "game/rewards/drop_item_menu.hpp"
#include "game/widgets/time_text.hpp"

namespace orvik {

SurpriseButton::SurpriseButton() : TextureButton("SurpriseButton") {}

void SurpriseButton::register_class(ClassRegistry& registry) {
    registry.add<SurpriseButton>("SurpriseButton", "TextureButton")
        .setting("timer_label_path", SettingType::Kind::NodePath, &SurpriseButton::timer_label_path)
        .method("_on_SurpriseButton_pressed", &SurpriseButton::_on_SurpriseButton_pressed);
}

void SurpriseButton::_ready() {
    if (!timer_label_path.empty()) {
        if (auto* label = get_node_as<Label>(timer_label_path)) {
            timer_label_ = label->ref<Label>();
        } else {
            log::node_line(*this,
                           "timer_label_path: no label at \"" + timer_label_path + "\"; the wait is counted unseen");
        }
    }
    // A button that starts resting shows its wait from the first frame.
    if (Label* label = timer_label_.get()) label->set_visible(disabled());
    _show_time();
    pressed.connect(*this, [this] { _on_SurpriseButton_pressed(); });
    auto& timer = make_child<Timer>("Countdown");
    timer.timeout.connect(*this, [this] { _on_Timer_timeout(); });
    timer.start(1.0);
}

void SurpriseButton::_on_Timer_timeout() {
    --current_time_;
    // The button wakes below zero, not at zero: from 120, the 120th tick reaches 0 and the 121st
    // wakes it, which makes the rest 120 to 121 seconds. Afterwards each tick goes from 0 to -1
    // and is set back to 0, so the count never runs away.
    if (current_time_ < 0) {
        current_time_ = 0;
        set_disabled(false);
        if (Label* label = timer_label_.get()) label->hide();
    }
    _show_time();
}

void SurpriseButton::_on_SurpriseButton_pressed() {
    // After a successful opening the button is disabled, so a second call for the same press stops
    // here and cannot draw again.
    if (disabled()) return;
    auto* menu = tree() ? dynamic_cast<DropItemMenu*>(tree()->first_in_group(DropItemMenu::group)) : nullptr;
    if (!menu) {
        log::node_line(*this, std::string("no drop menu (group \"") + DropItemMenu::group + "\"); nothing opens");
        return;
    }
    // A box that gave nothing (the menu says why) does not make the player wait.
    if (!menu->show_menu_with_multiple(drop_id)) return;
    set_disabled(true);
    current_time_ = time_to_get;
    // Only the tick writes the label: it comes up with the text it had until the next one.
    if (Label* label = timer_label_.get()) label->show();
    if (Analytics* analytics = Analytics::of(*this)) analytics->send_event(EventType::normal, "Surprise Opened");
}

// Without a label the countdown still runs; only its text is left out.
void SurpriseButton::_show_time() {
    if (Label* label = timer_label_.get()) label->set_text(time_text(current_time_, TimeForm::minutes_seconds));
}

}  // namespace orvik
