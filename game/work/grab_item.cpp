#include "game/work/grab_item.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio_player.hpp"
#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "engine/variant.hpp"
#include "game/state/count_math.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/item_ids.hpp"
#include "game/state/manager.hpp"
#include "game/widgets/item_counter.hpp"
#include "game/widgets/number_text.hpp"
#include "game/widgets/time_text.hpp"
#include "game/widgets/widget_text.hpp"
#include "game/work/auto_click_rules.hpp"

namespace orvik {

namespace {

constexpr const char* kLeftKey = "left";  // pieces still in the heap
constexpr const char* kSizeKey = "size";  // what it held when it was drawn
constexpr std::string_view kRegrowKey = "PILE_GROWS_BACK";
// An emptied heap waiting to grow back is drawn this dim.
const Color kRegrowingTint{1.0, 1.0, 1.0, 0.45};

}  // namespace

GrabItem::GrabItem() : TextureButton("GrabItem") {}

void GrabItem::register_class(ClassRegistry& registry) {
    registry.add<GrabItem>("GrabItem", "TextureButton")
        .setting("inicjalizuj_automatycznie", &GrabItem::inicjalizuj_automatycznie)
        .setting("id", &GrabItem::id)
        .setting("count", &GrabItem::count)
        .setting("max_count", &GrabItem::max_count)
        .setting("rand_disabled", &GrabItem::rand_disabled)
        .setting("grab_sound", SettingType::Kind::Sound, &GrabItem::grab_sound)
        .setting("save_id", &GrabItem::save_id)
        .setting("regrow_seconds", &GrabItem::regrow_seconds)
        .method("inicjalizuj", &GrabItem::inicjalizuj)
        .method("restart", &GrabItem::restart)
        .method("_on_GrabWrench_pressed", &GrabItem::_on_GrabWrench_pressed)
        .signal("uzyte", &GrabItem::uzyte)
        .signal("ukonczone", &GrabItem::ukonczone);
}

void GrabItem::_ready() {
    if (auto* image = find_part<Sprite>(*this, "Image")) image_ = image->ref<Sprite>();
    if (auto* counter = find_part<ItemCounter>(*this, "Counter")) counter_ = counter->ref<ItemCounter>();
    if (auto* owned = find_part<Label>(*this, "Posiadane/Label")) owned_label_ = owned->ref<Label>();
    if (auto* sound = find_part<AudioPlayer>(*this, "GrabSound")) sound_ = sound->ref<AudioPlayer>();
    if (auto* regrow = find_part<Node2D>(*this, "Regrow")) regrow_ = regrow->ref<Node2D>();
    if (auto* label = find_part<Label>(*this, "Regrow/Label")) regrow_label_ = label->ref<Label>();
    _show_regrowing(false);
    pressed.connect(*this, [this] { _on_GrabWrench_pressed(); });
    if (inicjalizuj_automatycznie) inicjalizuj();
}

void GrabItem::inicjalizuj() {
    if (zainicjalizowane_) return;
    if (!is_inside_tree()) {
        log::node_line(*this, "cannot be initialised outside the game");
        return;
    }
    count_to_reset_ = count;
    item_data_handle_ = fetch_item_handle(*this, id);
    _start_size();
    if (ItemData* record = item_data_handle_.get(); record && image_) image_->set_texture(record->texture);
    if (!grab_sound.empty() && sound_) sound_->stream = grab_sound;
    zainicjalizowane_ = true;
    // Only a random pile is ever picked by the auto-click, so the others need no timers.
    if (rand_value_ > 0) {
        autoklik_ = fetch_item_handle(*this, item_ids::auto_click);
        autoklik_switch_ = fetch_item_handle(*this, item_ids::auto_click_switch);
        _start_auto_click();
    }
}

void GrabItem::_start_size() {
    if (_restore_size()) return;
    if (max_count > 0) {
        rand_value_ = rand_disabled ? max_count : _draw_size();
        count = rand_value_;
    }
    _store_size();
}

// Only a heap the player left unfinished is restored; an emptied one has grown back.
bool GrabItem::_restore_size() {
    const DataManager* data = save_id.empty() ? nullptr : DataManager::of(*this);
    if (!data) return false;
    const DictionaryPtr stored = data->get_temp_data(temp_type, save_id);
    const Variant& left = stored->get(kLeftKey);
    const Variant& size = stored->get(kSizeKey);
    if (left.is_null() && size.is_null()) return false;
    const bool whole = left.is_number() && size.is_number();
    if (!whole || left.as_int(0) < 0 || left.as_int(0) > size.as_int(0)) {
        log::node_line(*this,
                       "stored heap of \"" + save_id + "\" is not a count within its size; a new heap lies there");
        return false;
    }
    if (left.as_int(0) == 0) return false;
    // Held within the range of counts, as the item store reads them.
    count = count_math::from_value(left);
    if (max_count > 0) rand_value_ = count_math::from_value(size);
    return true;
}

void GrabItem::_store_size() const {
    DataManager* data = save_id.empty() ? nullptr : DataManager::of(*this);
    if (!data) return;
    auto pack = std::make_shared<Dictionary>();
    pack->set(kLeftKey, count);
    pack->set(kSizeKey, max_count > 0 ? rand_value_ : count_to_reset_);
    data->add_temp_data(temp_type, save_id, std::move(pack));
}

int64_t GrabItem::_draw_size() {
    if (fixed_seed_) {
        rng_.seed(*fixed_seed_);
    } else {
        rng_.randomize(*this);
    }
    // The integer part of a real draw: max_count itself only comes from a draw of exactly it.
    return static_cast<int64_t>(rng_.randf_range(1.0, static_cast<double>(max_count)));
}

void GrabItem::_start_auto_click() {
    // One timer per level, each running from the start, so a level bought while the pile lies
    // there picks in its own rhythm at once.
    for (int64_t level = 1; level <= AutoClick::max_level; ++level) {
        if (const std::optional<double> pace = auto_click_interval(AutoClickJob::grab_pile, {.level = level})) {
            auto& timer = make_child<Timer>("AutoClick" + std::to_string(level));
            timer.set_wait_time(*pace);
            timer.timeout.connect(*this, [this, pace = *pace] { _on_auto_click(pace); });
            timer.start();
        }
    }
}

void GrabItem::_on_auto_click(double pace) {
    const ItemData* level = autoklik_.get();
    const ItemData* on = autoklik_switch_.get();
    if (!level || !on) return;
    // Only the timer of the auto-click's pace now picks.
    const AutoClick now{.level = level->count(), .switched_on = on->count() != 0};
    if (auto_click_interval(AutoClickJob::grab_pile, now) == pace) _pick(false);
}

void GrabItem::restart() {
    // Before initialisation there is no count to go back to yet.
    if (zainicjalizowane_) {
        count = count_to_reset_;
        _store_size();
    }
    regrow_left_ = 0.0;
    _show_regrowing(false);
    show();
}

void GrabItem::_on_emptied() {
    if (regrow_seconds <= 0.0) {
        hide();
    } else {
        regrow_left_ = regrow_seconds;
        _show_regrowing(true);
    }
    ukonczone.emit();
}

void GrabItem::_count_down_regrowth(double delta) {
    regrow_left_ -= delta;
    if (regrow_left_ > 0.0) {
        // Whole seconds, rounded up, so the countdown never shows 0 while the heap is still bare.
        const auto seconds = static_cast<int64_t>(std::ceil(regrow_left_));
        if (Label* label = regrow_label_.get(); label && shown_regrow_.changed(seconds, WidgetText::locale(*this))) {
            label->set_text(WidgetText::tr(*this, kRegrowKey) + "\n" + time_text(seconds, TimeForm::minutes_seconds));
        }
        return;
    }
    // The heap that grows back is a new one, as on a new visit.
    regrow_left_ = 0.0;
    if (max_count > 0) {
        rand_value_ = rand_disabled ? max_count : _draw_size();
        count = rand_value_;
    } else {
        count = count_to_reset_;
    }
    _store_size();
    _show_regrowing(false);
}

void GrabItem::_show_regrowing(bool regrowing) {
    if (Node2D* regrow = regrow_.get()) regrow->set_visible(regrowing);
    if (ItemCounter* counter = counter_.get()) counter->set_visible(!regrowing);
    if (Sprite* image = image_.get()) image->set_modulate(regrowing ? kRegrowingTint : Color{});
}

void GrabItem::_pick(bool by_hand) {
    if (!is_visible_in_tree()) return;
    ItemData* record = item_data_handle_.get();
    if (!record || count <= 0 || !zainicjalizowane_) return;
    // The first piece of a random pile is always taken by hand.
    if (!by_hand && (rand_value_ == 0 || count == rand_value_)) return;
    record->add(1);
    --count;
    _store_size();
    // A tap comes between frames, so the next frame is the one after; the auto-click picks
    // within a frame, which still shows the empty pile.
    if (count == 0 && tree()) hides_from_frame_ = tree()->frame() + (by_hand ? 0 : 1);
    uzyte.emit();
    if (sound_ && Manager::sounds_on(*this)) sound_->play();
}

void GrabItem::_process(double delta) {
    const ItemData* record = item_data_handle_.get();
    if (!zainicjalizowane_ || !record) return;
    if (ItemCounter* counter = counter_.get()) counter->set_count(count);
    if (Label* owned = owned_label_.get(); owned && shown_owned_.changed(record->count())) {
        owned->set_text(number_text(record->count()));
    }
    if (regrow_left_ > 0.0) {
        _count_down_regrowth(delta);
        return;
    }
    if (count <= 0 && visible() && tree()->frame() >= hides_from_frame_) _on_emptied();
}

}  // namespace orvik
