#pragma once

#include <cstdint>
#include <string>

#include "engine/node_ref.hpp"
#include "engine/texture_button.hpp"

namespace orvik {

class ClassRegistry;
class Label;
class Timer;

// The surprise box: a press opens the drop reward menu on the table "surprise_1" with the
// video that triples it, and the button then rests for 120 to 121 seconds while a label counts
// the wait down. The countdown lives only in memory and starts afresh at 120 each time the
// button enters a play scene.
class SurpriseButton : public TextureButton {
public:
    static constexpr const char* drop_id = "surprise_1";
    // Seconds of rest after an opening.
    static constexpr int64_t time_to_get = 120;

    SurpriseButton();
    std::string_view class_name() const override { return "SurpriseButton"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    // The label that shows the countdown; may be empty. Resolved when the button enters.
    std::string timer_label_path;

    void _on_SurpriseButton_pressed();
    // One second of the countdown.
    void _on_Timer_timeout();

    // Seconds of rest left.
    int64_t current_time() const { return current_time_; }

protected:
    void _ready() override;

private:
    void _show_time();

    int64_t current_time_ = time_to_get;
    NodeRef<Label> timer_label_;
};

}  // namespace orvik
