#pragma once

#include <cstdint>
#include <string>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "engine/signal.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/last_shown.hpp"

namespace orvik {

class AudioPlayer;
class CanvasItem;
class ClassRegistry;
class Label;
class Sprite;
class Timer;

// The timed progress button of manual work. A press starts a run; the run finishes on tick
// max_time + 1. Ticks come from a timer whose interval follows the auto-click level (paused at
// level 0, so every press is a tick), and each press during a run is one more tick.
// Parts, by name: ButtonGreen/Label, ButtonRed/Label, FlaskBar/Fill, UseSound, FinishSound,
// and a press area whose `pressed` is connected to _on_Button_pressed.
class ButtonBar : public Node2D {
public:
    explicit ButtonBar(std::string name = "ButtonBar");
    std::string_view class_name() const override { return "ButtonBar"; }
    static void register_class(ClassRegistry& registry);

    Signal<> time_tick;
    Signal<> finish;

    // Designer settings.
    // Turning the bar off stops a run in progress without finishing it.
    bool enable() const { return enable_; }
    void set_enable(bool enable);
    int max_time = 3;
    // A translation key; both faces show its text at once.
    const std::string& text() const { return text_; }
    void set_text(std::string key);
    // The players' streams follow at once.
    const std::string& use_sound() const { return use_sound_; }
    void set_use_sound(std::string path);
    const std::string& finish_sound() const { return finish_sound_; }
    void set_finish_sound(std::string path);

    // Ends the run in progress without finishing it: no signal, no sound.
    void force_stop();
    void _on_Button_pressed();

    bool run_in_progress() const;
    int current_time() const { return current_time_; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void _find_parts();
    void _tick();
    void _refresh_view();
    void _draw_fill();
    void _apply_level_rule();
    void _apply_switch_rule();
    void _apply_pace(bool switched_on);
    void _show_text();
    void _play(AudioPlayer* player) const;

    bool enable_ = true;
    std::string text_;
    std::string use_sound_;
    std::string finish_sound_;

    Timer* timer_ = nullptr;
    Timer* block_timer_ = nullptr;
    int current_time_ = 0;
    bool block_time_on_finish_ = false;
    NodeRef<ItemData> autoklik_handle_;
    NodeRef<ItemData> autoklik_onoff_handle_;
    int64_t autoklik_prev_count_ = 0;
    int64_t autoklik_onoff_prev_ = 0;
    LastShown<std::string, std::string> shown_text_;  // the locale and the key
    LastShown<double> drawn_ratio_;

    CanvasItem* button_green_ = nullptr;
    CanvasItem* button_red_ = nullptr;
    Label* label_green_ = nullptr;
    Label* label_red_ = nullptr;
    CanvasItem* flask_bar_ = nullptr;
    Sprite* fill_ = nullptr;
    AudioPlayer* use_player_ = nullptr;
    AudioPlayer* finish_player_ = nullptr;
};

}  // namespace orvik
