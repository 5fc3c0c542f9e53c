/*
 * Runs one fish from cast to result. start() resets the state, draws a countdown and switches on
 * the timer and the frame work; from then on each timer tick checks the net, counts down and picks
 * a new burst, while _process swims the picture and _input drags it. Both movements add to the
 * same picture position, which the tick reads to judge the catch. The run ends through _end_run
 * when the countdown is spent, or through a bare stop(), which decides nothing.
 */
#include "game/fishing/lowienie_ryb.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/fishing/fishing_rules.hpp"
#include "game/state/item_handle.hpp"

namespace orvik {

LowienieRyb::LowienieRyb() : Node2D("LowienieRyb"), timer_(make_child<Timer>("BehaviourTick")) {
    timer_.set_wait_time(behaviour_interval);
    timer_.timeout.connect(*this, [this] { _zmiana_zachowania(); });
}

void LowienieRyb::register_class(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    registry.add<LowienieRyb>("LowienieRyb", "Node2D")
        .setting("ryba", Kind::NodePath, &LowienieRyb::ryba, &LowienieRyb::set_ryba)
        .setting("otrzymana_ryba", &LowienieRyb::otrzymana_ryba, &LowienieRyb::set_otrzymana_ryba)
        .setting("ilosc_otrzymania", &LowienieRyb::ilosc_otrzymania)
        .setting("min_szybkosc", &LowienieRyb::min_szybkosc)
        .setting("max_szybkosc", &LowienieRyb::max_szybkosc)
        .setting("min_czas_lapania", &LowienieRyb::min_czas_lapania)
        .setting("max_czas_lapania", &LowienieRyb::max_czas_lapania)
        .setting("power_predkosc", &LowienieRyb::power_predkosc)
        .setting("ciezar", &LowienieRyb::ciezar)
        .setting("aktywny_power", &LowienieRyb::aktywny_power)
        .method("start", &LowienieRyb::start)
        .method("stop", &LowienieRyb::stop)
        .method("_zmiana_zachowania", &LowienieRyb::_zmiana_zachowania);
}

void LowienieRyb::set_ryba(std::string path) {
    ryba_ = std::move(path);
    // Before the node is ready the path is only stored, and _ready resolves it; the item id below
    // works the same way.
    if (is_ready()) _resolve_picture();
}

void LowienieRyb::set_otrzymana_ryba(std::string id) {
    otrzymana_ryba_ = std::move(id);
    if (is_ready()) _fetch_record();
}

void LowienieRyb::_ready() {
    _resolve_picture();
    _fetch_record();
    // An idle fish has no frame work; a run switches it on.
    set_process(running_);
}

void LowienieRyb::_resolve_picture() {
    // The old picture is dropped first, so a wrong path leaves the fish with none and start()
    // refuses, rather than moving the former one.
    picture_.reset();
    auto* picture = get_node_as<Sprite>(ryba_);
    if (!picture) {
        log::node_line(*this, "ryba: no picture (Sprite) at \"" + ryba_ + "\"");
        return;
    }
    picture_ = picture->ref<Sprite>();
}

void LowienieRyb::_fetch_record() { record_ = fetch_item_handle(*this, otrzymana_ryba_); }

void LowienieRyb::start() {
    Sprite* picture = picture_.get();
    if (!picture) {
        log::node_line(*this, "cannot start without its picture");
        return;
    }
    rng_.randomize(*this);
    picture->set_flip_h(false);
    picture->set_position({});
    cel_ = 180.0;
    // Zero speed holds the fish at the centre until the first tick picks a burst. A power-up used
    // before that moves it at once, to the left, as `cel_` is 180.
    szybkosc_ = 0.0;
    aktywny_power = false;
    czas_ = rng_.randf_range(min_czas_lapania, max_czas_lapania);
    running_ = true;
    zlapana_ = false;
    uciekla_ = false;
    // w_srodku_ is left as the last run ended: the net shows it until this run's first tick.
    grab_ = false;
    old_pos_ = {};
    timer_.start();
    set_process(true);
}

void LowienieRyb::stop() {
    running_ = false;
    szybkosc_ = 0.0;
    grab_ = false;
    timer_.stop();
    set_process(false);
}

void LowienieRyb::_zmiana_zachowania() {
    const Sprite* picture = picture_.get();
    if (!running_ || !picture) return;
    // The net is checked before the countdown, so the last tick judges the catch by where the fish
    // is now and not by where it was a tick ago.
    w_srodku_ = inside_catch_circle(picture->position());
    // A countdown of 5 goes 4, 3, 2, 1 and ends the run on the fourth tick, since 1 already counts
    // as over.
    const CountdownTick tick = countdown_tick(czas_);
    czas_ = tick.left;
    if (tick.run_ends) {
        _end_run(w_srodku_);
        return;
    }
    rng_.randomize(*this);
    const DirectionRange directions = burst_directions(picture->position().x);
    // The direction may be negative: a fish at x = 80 draws from -90 to 89 and so keeps heading
    // right, away from the net.
    cel_ = rng_.randf_range(directions.from, directions.to);
    szybkosc_ = rng_.randf_range(min_szybkosc, max_szybkosc);
}

// Exactly one of the two outcome flags is set, and stop() leaves both alone, so the result can
// still be read after the run. Without an item record the fish counts as caught but nothing is
// added.
void LowienieRyb::_end_run(bool caught) {
    zlapana_ = caught;
    uciekla_ = !caught;
    if (ItemData* record = record_.get(); record && caught) record->add(ilosc_otrzymania);
    stop();
}

void LowienieRyb::_move_picture(Vec2 step) {
    if (Sprite* picture = picture_.get()) picture->set_position(picture->position() + step);
}

void LowienieRyb::_process(double /*delta*/) {
    // Only a running fish has frame work (start and stop switch it).
    Sprite* picture = picture_.get();
    if (!picture) return;
    picture->set_flip_h(swims_right(cel_));
    _move_picture(swim_step(cel_, aktywny_power ? power_predkosc : szybkosc_));
}

void LowienieRyb::_input(const InputEvent& event) {
    // Every pointer event is looked at, the overlay's button presses too, and none is taken.
    if (!running_ || !is_visible_in_tree()) return;
    switch (event.type) {
    case InputEvent::Type::PointerDown:
        // A second finger does not take the fish from the one holding it.
        if (grab_) return;
        grab_ = true;
        grab_pointer_ = event.pointer;
        old_pos_ = event.position;
        break;
    case InputEvent::Type::PointerUp:
        if (event.pointer == grab_pointer_) grab_ = false;
        break;
    case InputEvent::Type::PointerMotion:
        if (!grab_ || event.pointer != grab_pointer_) return;
        // With a weight of 2 on x, a pointer moving 50 units right pulls the fish 10 units right.
        _move_picture(drag_step(old_pos_, event.position, ciezar));
        // The start point moves along with the pointer; otherwise each motion event would apply
        // the whole drag so far again.
        old_pos_ = event.position;
        break;
    }
}

}  // namespace orvik
