/*
 * Runs a timed job behind one button: a press starts TickTimer, each counted tick raises
 * current_time_, and the tick that takes it past max_time_ stops the timer, blocks presses for a
 * moment and emits finish. Two item records, the auto-click level and its switch, set the timer's
 * interval, and level 0 pauses it so that presses supply the ticks. The timers are made in _ready,
 * so methods that may run earlier check timer_ first. Starting, ticking and stopping end in
 * _refresh_view, which redraws from the current state.
 */
#include "game/actions/button_bar.hpp"

#include <algorithm>
#include <optional>

#include "engine/audio_player.hpp"
#include "engine/image_size.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/actions/scene_part.hpp"
#include "game/state/manager.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/item_ids.hpp"

namespace orvik {

namespace {

constexpr double kSwitchedOffInterval = 1.0;
constexpr double kBlockAfterFinish = 0.1;

}  // namespace

ButtonBar::ButtonBar(std::string name) : Node2D(std::move(name)) {}

// Seconds between two ticks. Level 0 and levels above 5 both fall to 1.0, but at 0
// _apply_level_rule also pauses the timer.
double ButtonBar::interval_for_level(int64_t level) {
    switch (level) {
    case 1: return 0.8;
    case 2: return 0.6;
    case 3: return 0.3;
    case 4: return 0.2;
    case 5: return 0.1;
    default: return 1.0;
    }
}

void ButtonBar::set_enable(bool enable) {
    const bool was = enable_;
    enable_ = enable;
    // Only the change from enabled to disabled cancels a run; disabling a bar twice just redraws
    // it.
    if (was && !enable) force_stop();
    _refresh_view();
}

void ButtonBar::set_text(std::string key) {
    text_ = std::move(key);
    // Makes the next _process translate the key again and bring prev_text_ in line with the
    // labels.
    text_changed_ = true;
    _set_labels(WidgetText::tr(*this, text_));
}

void ButtonBar::set_use_sound(std::string path) {
    use_sound_ = std::move(path);
    if (use_player_) use_player_->stream = use_sound_;
}

void ButtonBar::set_finish_sound(std::string path) {
    finish_sound_ = std::move(path);
    if (finish_player_) finish_player_->stream = finish_sound_;
}

bool ButtonBar::run_in_progress() const { return timer_ && !timer_->is_stopped(); }

void ButtonBar::_find_parts() {
    button_green_ = find_part<CanvasItem>(*this, "ButtonGreen");
    button_red_ = find_part<CanvasItem>(*this, "ButtonRed");
    label_green_ = find_part<Label>(*this, "ButtonGreen/Label");
    label_red_ = find_part<Label>(*this, "ButtonRed/Label");
    flask_bar_ = find_part<CanvasItem>(*this, "FlaskBar");
    fill_ = find_part<Sprite>(*this, "FlaskBar/Fill");
    use_player_ = find_part<AudioPlayer>(*this, "UseSound");
    finish_player_ = find_part<AudioPlayer>(*this, "FinishSound");
}

void ButtonBar::_ready() {
    autoklik_handle_ = fetch_item_handle(*this, item_ids::auto_click);
    autoklik_onoff_handle_ = fetch_item_handle(*this, item_ids::auto_click_switch);

    _find_parts();
    _set_labels(WidgetText::tr(*this, text_));
    if (use_player_) use_player_->stream = use_sound_;
    if (finish_player_) finish_player_->stream = finish_sound_;
    // Idle until the first press, whatever the scene left showing.
    if (flask_bar_) flask_bar_->hide();

    auto timer = std::make_unique<Timer>("TickTimer");
    timer->set_wait_time(1.0);
    timer_ = &add_child(std::move(timer));
    timer_->timeout.connect(*this, [this] { _tick(); });

    auto block = std::make_unique<Timer>("BlockTimer");
    block->set_wait_time(kBlockAfterFinish);
    block->one_shot = true;
    block_timer_ = &add_child(std::move(block));
    block_timer_->timeout.connect(*this, [this] { block_time_on_finish_ = false; });

    _refresh_view();
    // _refresh_view returns early when either record is missing, so both rules are applied here as
    // well. The switch rule comes last because a switch at 0 replaces the level's interval.
    _apply_level_rule();
    _apply_switch_rule();
}

void ButtonBar::_process(double /*delta*/) {
    // Re-translates only when the language or the key changed, so an idle frame costs a
    // comparison of the locale code and allocates nothing.
    const bool locale_changed = label_locale_.locale_changed(*this);
    if (!locale_changed && !text_changed_) return;
    text_changed_ = false;
    std::string shown = WidgetText::tr(*this, text_);
    if (shown == prev_text_) return;
    _set_labels(shown);
    prev_text_ = std::move(shown);
}

void ButtonBar::_set_labels(const std::string& shown) {
    if (label_green_) label_green_->set_text(shown);
    if (label_red_) label_red_->set_text(shown);
}

void ButtonBar::_apply_level_rule() {
    if (!timer_) return;
    // Without the record the player taps the work through, as at level 0.
    const ItemData* record = autoklik_handle_.get();
    const int64_t level = record ? record->count() : 0;
    timer_->set_wait_time(interval_for_level(level));
    timer_->set_paused(level == 0);
}

void ButtonBar::_apply_switch_rule() {
    const ItemData* record = autoklik_onoff_handle_.get();
    if (!timer_ || !record) return;
    if (record->count() == 0) {
        timer_->set_wait_time(kSwitchedOffInterval);
    } else {
        _apply_level_rule();
    }
}

void ButtonBar::_refresh_view() {
    const ItemData* level = autoklik_handle_.get();
    const ItemData* onoff = autoklik_onoff_handle_.get();
    if (!level || !onoff) return;
    // The counts seen last are kept so that a refresh touches the timer only when a record has
    // changed since.
    if (level->count() != autoklik_prev_count_) {
        autoklik_prev_count_ = level->count();
        _apply_level_rule();
    }
    if (onoff->count() != autoklik_onoff_prev_) {
        autoklik_onoff_prev_ = onoff->count();
        _apply_switch_rule();
    }
    const bool running = run_in_progress();
    if (button_green_) button_green_->set_visible(enable_ && !running);
    if (button_red_) button_red_->set_visible(!enable_);
    // _draw_fill divides by max_time_, so it must be positive from here on.
    if (max_time_ <= 0) return;
    _draw_fill();
}

void ButtonBar::_draw_fill() {
    const double ratio = std::clamp(static_cast<double>(current_time_) / max_time_, 0.0, 1.0);
    if (!fill_ || ratio == drawn_ratio_) return;
    drawn_ratio_ = ratio;
    fill_->set_scale({ratio, fill_->scale().y});
    ImageSizes* images = tree() ? tree()->services().images : nullptr;
    const std::optional<ImageSize> size = images ? images->size_of(fill_->texture()) : std::nullopt;
    if (!size) return;
    const double width = size->width;
    // Scaling shrinks a centred sprite from both sides, so it is shifted to keep its left edge
    // still. With width 100 and ratio 0.25 the centre goes to -37.5, and the 25 wide fill spans
    // -50 to -25.
    fill_->set_position({-width / 2.0 + width * ratio / 2.0, 0.0});
}

// Cancels the run without emitting finish and without the press block that follows a finished job.
void ButtonBar::force_stop() {
    current_time_ = 0;
    if (timer_) timer_->stop();
    if (flask_bar_) flask_bar_->hide();
    _refresh_view();
}

void ButtonBar::_on_Button_pressed() {
    if (!timer_ || !enable_ || block_time_on_finish_) return;
    _apply_level_rule();
    // A press during a run is a tick of its own, on top of the timer's.
    if (run_in_progress()) {
        _tick();
        return;
    }
    // A job without length ends within the press: _tick raises the counter from 0 to 1, which is
    // already above max_time_, so finish is emitted before the use sound plays.
    if (max_time_ <= 0) {
        current_time_ = 0;
        _tick();
        _play(use_player_);
        return;
    }
    if (flask_bar_) flask_bar_->show();
    timer_->start();
    current_time_ = 0;
    _refresh_view();
}

void ButtonBar::_tick() {
    // Listeners run before the enable check, so one that disables the bar here keeps this tick
    // from being counted.
    time_tick.emit();
    if (!enable_) {
        force_stop();
        return;
    }
    ++current_time_;
    // The comparison is strict, so a job takes max_time_ + 1 ticks: with max_time_ 3, ticks 1 to 3
    // play the use sound and tick 4 finishes.
    if (current_time_ > max_time_) {
        block_time_on_finish_ = true;
        block_timer_->start();
        current_time_ = 0;
        timer_->stop();
        _play(finish_player_);
        if (flask_bar_) flask_bar_->hide();
        _refresh_view();
        // Emitted after the reset, so listeners find the counter at 0 and the press block on. The
        // refresh below picks up what they changed.
        finish.emit();
    } else {
        _play(use_player_);
    }
    _refresh_view();
}

void ButtonBar::_play(AudioPlayer* player) const {
    if (player && Manager::sounds_on(*this)) player->play();
}

}  // namespace orvik
