/*
 * Runs a bar of work from press to finish. A press starts the tick timer, ticks from the timer or
 * from further presses raise current_time_, and the tick that takes it past max_time ends the run
 * and emits finish. Starting, ticking and stopping end in _refresh_view, which also compares the
 * two auto-click records with the counts it last saw and sets a new pace when one differs. Parts
 * are looked up in _ready and may be null, so they are checked before use.
 */
#include "game/work/button_bar.hpp"

#include <algorithm>
#include <optional>

#include "engine/audio_player.hpp"
#include "engine/class_registry.hpp"
#include "engine/image_size.hpp"
#include "engine/label.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/item_ids.hpp"
#include "game/state/manager.hpp"
#include "game/widgets/widget_text.hpp"
#include "game/work/auto_click_rules.hpp"

namespace orvik {

namespace {

// The timer's cycle while the player taps the work through: it is paused, and a level bought
// during the run starts from a whole second.
constexpr double kTappedCycle = 1.0;
// Seconds after a finish in which a press does nothing, so the last taps of one run do not start
// the next.
constexpr double kBlockAfterFinish = 0.1;

}  // namespace

ButtonBar::ButtonBar(std::string name) : Node2D(std::move(name)) {}

void ButtonBar::register_class(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    registry.add<ButtonBar>("ButtonBar", "Node2D")
        .setting("enable", &ButtonBar::enable, &ButtonBar::set_enable)
        .setting("max_time", &ButtonBar::max_time)
        .setting("text", &ButtonBar::text, &ButtonBar::set_text)
        .setting("use_sound", Kind::Sound, &ButtonBar::use_sound, &ButtonBar::set_use_sound)
        .setting("finish_sound", Kind::Sound, &ButtonBar::finish_sound, &ButtonBar::set_finish_sound)
        .method("force_stop", &ButtonBar::force_stop)
        .method("_on_Button_pressed", &ButtonBar::_on_Button_pressed)
        .signal("time_tick", &ButtonBar::time_tick)
        .signal("finish", &ButtonBar::finish);
}

void ButtonBar::set_enable(bool enable) {
    const bool was = enable_;
    enable_ = enable;
    // enable_ is already stored, so the redraw inside force_stop shows the new state.
    if (was && !enable) force_stop();
    _refresh_view();
}

void ButtonBar::set_text(std::string key) {
    text_ = std::move(key);
    // Before the node is ready there are no labels to write to; _ready shows the key kept here.
    if (is_ready()) _show_text();
}

void ButtonBar::set_use_sound(std::string path) {
    use_sound_ = std::move(path);
    if (use_player_) use_player_->stream = use_sound_;
}

void ButtonBar::set_finish_sound(std::string path) {
    finish_sound_ = std::move(path);
    if (finish_player_) finish_player_->stream = finish_sound_;
}

// A paused timer has to count as running: at level 0 a run is started and paused, and a press
// becomes a tick only when this is true.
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
    _show_text();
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
    // The remembered counts start at 0, so a record that holds 0 is no change to _refresh_view and
    // both rules are applied here once. The switch rule goes last so that it decides: level 3 with
    // the switch at 0 is set to 0.3 s and then to 1 s.
    _apply_level_rule();
    _apply_switch_rule();
}

void ButtonBar::_process(double /*delta*/) { _show_text(); }

void ButtonBar::_show_text() {
    // Called on every frame, so the text is translated and set only when the locale or the key
    // differs from what was last shown.
    if (!shown_text_.changed(WidgetText::locale(*this), text_)) return;
    const std::string shown = WidgetText::tr(*this, text_);
    if (label_green_) label_green_->set_text(shown);
    if (label_red_) label_red_->set_text(shown);
}

// A press and a change of level go back to the level's pace whatever the switch says; only a
// change of the switch itself slows the ticks down.
void ButtonBar::_apply_level_rule() { _apply_pace(true); }

void ButtonBar::_apply_switch_rule() {
    if (const ItemData* record = autoklik_onoff_handle_.get()) _apply_pace(record->count() != 0);
}

void ButtonBar::_apply_pace(bool switched_on) {
    if (!timer_) return;
    // Without the record the player taps the work through, as at level 0.
    const ItemData* level = autoklik_handle_.get();
    const std::optional<double> interval = auto_click_interval(
        AutoClickJob::progress_bar, {.level = level ? level->count() : 0, .switched_on = switched_on});
    timer_->set_wait_time(interval.value_or(kTappedCycle));
    timer_->set_paused(!interval);
}

void ButtonBar::_refresh_view() {
    const ItemData* level = autoklik_handle_.get();
    const ItemData* onoff = autoklik_onoff_handle_.get();
    if (!level || !onoff) return;
    if (level->count() != autoklik_prev_count_) {
        autoklik_prev_count_ = level->count();
        _apply_level_rule();
    }
    // Checked after the level, so when both records changed since the last refresh the switch has
    // the last word on the pace.
    if (onoff->count() != autoklik_onoff_prev_) {
        autoklik_onoff_prev_ = onoff->count();
        _apply_switch_rule();
    }
    const bool running = run_in_progress();
    // During a run of an enabled bar neither face is visible; the flask bar stands in their place.
    if (button_green_) button_green_->set_visible(enable_ && !running);
    if (button_red_) button_red_->set_visible(!enable_);
    // _draw_fill divides by max_time.
    if (max_time <= 0) return;
    _draw_fill();
}

void ButtonBar::_draw_fill() {
    const double ratio = std::clamp(static_cast<double>(current_time_) / max_time, 0.0, 1.0);
    if (!fill_ || !drawn_ratio_.changed(ratio)) return;
    fill_->set_scale({ratio, fill_->scale().y});
    ImageSizes* images = tree() ? tree()->services().images : nullptr;
    const std::optional<ImageSize> size = images ? images->size_of(fill_->texture()) : std::nullopt;
    if (!size) return;
    const double width = size->width;
    // Scaling shrinks the sprite about its centre, so it is moved to keep the left edge in place.
    // With a width of 100 and a ratio of 0.25 it is 25 wide at x = -37.5, covering -50 to -25.
    fill_->set_position({-width / 2.0 + width * ratio / 2.0, 0.0});
}

void ButtonBar::force_stop() {
    current_time_ = 0;
    if (timer_) timer_->stop();
    if (flask_bar_) flask_bar_->hide();
    _refresh_view();
}

void ButtonBar::_on_Button_pressed() {
    if (!timer_ || !enable_ || block_time_on_finish_) return;
    _apply_level_rule();
    if (run_in_progress()) {
        _tick();
        return;
    }
    // Work without duration skips the timer: the tick raises the count to 1, which is already past
    // max_time, and finishes at once.
    if (max_time <= 0) {
        current_time_ = 0;
        _tick();
        _play(use_player_);
        return;
    }
    if (flask_bar_) flask_bar_->show();
    // The starting press is not a tick. With max_time 3 at level 0, press 1 starts the run,
    // presses 2 to 4 fill the bar by thirds and press 5 finishes.
    timer_->start();
    current_time_ = 0;
    _refresh_view();
}

void ButtonBar::_tick() {
    // Emitted before the count, so a listener may switch the bar off; the check below then ends
    // the run without counting this tick.
    time_tick.emit();
    if (!enable_) {
        force_stop();
        return;
    }
    ++current_time_;
    if (current_time_ > max_time) {
        // The block, the zeroed count and the stopped timer all come before finish is emitted, so
        // a listener finds the bar idle and a press it makes is ignored.
        block_time_on_finish_ = true;
        block_timer_->start();
        current_time_ = 0;
        timer_->stop();
        _play(finish_player_);
        if (flask_bar_) flask_bar_->hide();
        _refresh_view();
        finish.emit();
    } else {
        _play(use_player_);
    }
    // On a finish this is a second refresh, which picks up records that a listener of finish has
    // changed.
    _refresh_view();
}

void ButtonBar::_play(AudioPlayer* player) const {
    if (player && Manager::sounds_on(*this)) player->play();
}

}  // namespace orvik
