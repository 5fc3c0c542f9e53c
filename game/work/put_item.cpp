/*
 * Moves pieces of one item from the player's stock into a deposit, one per tap, and closes the
 * deposit when it is full. _ready fetches the item record and then restores the count kept from an
 * earlier visit; each tap changes the stock and the count and stores the count again. _process
 * only draws, reading both numbers afresh, so taps never touch the labels.
 */
#include "game/work/put_item.hpp"

#include <memory>

#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/sprite.hpp"
#include "engine/variant.hpp"
#include "game/state/count_math.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_handle.hpp"
#include "game/widgets/item_counter.hpp"
#include "game/widgets/number_text.hpp"

namespace orvik {

namespace {

constexpr const char* kCountKey = "count";

}  // namespace

PutItem::PutItem() : TextureButton("PutItem") {}

void PutItem::register_class(ClassRegistry& registry) {
    registry.add<PutItem>("PutItem", "TextureButton")
        .setting("id", &PutItem::id)
        .setting("count", &PutItem::count)
        .setting("need", &PutItem::need)
        .setting("complete", &PutItem::complete)
        .setting("ukoncz_etap", &PutItem::ukoncz_etap)
        .setting("save_id", &PutItem::save_id)
        .setting("finish_sound", SettingType::Kind::Sound, &PutItem::finish_sound)
        .method("_on_PutGallon_pressed", &PutItem::_on_PutGallon_pressed);
}

void PutItem::_ready() {
    auto* image = find_part<Sprite>(*this, "Image");
    if (auto* counter = find_part<ItemCounter>(*this, "Counter")) counter_ = counter->ref<ItemCounter>();
    if (auto* label = find_part<Label>(*this, "Need/Label")) need_label_ = label->ref<Label>();
    finish_player_.attach(*this, "FinishSound", finish_sound);
    pressed.connect(*this, [this] { _on_PutGallon_pressed(); });

    item_data_handle_ = fetch_item_handle(*this, id);
    // The texture is set once here, so the local pointer to the image is enough.
    if (ItemData* record = item_data_handle_.get(); record && image) image->set_texture(record->texture);
    _restore_count();
}

// A deposit the player filled is found full (and hidden) on the next visit; the stage or group
// it belongs to decides from there, as it does after the tap that filled it.
void PutItem::_restore_count() {
    const DataManager* data = save_id.empty() ? nullptr : DataManager::of(*this);
    if (!data) return;
    const DictionaryPtr stored = data->get_temp_data(temp_type, save_id);
    const Variant pieces = stored->get(kCountKey);
    // No count was stored yet, so the one set in the scene stands.
    if (pieces.is_null()) return;
    const int64_t restored = count_math::from_value(pieces);
    if (!pieces.is_number() || restored < 0) {
        log::node_line(*this,
                       "stored count of \"" + save_id + "\" is not a whole number from 0; kept as the scene has it");
        return;
    }
    count = restored;
    // A need of 0 would otherwise hide the deposit as soon as a count of 0 was restored. The
    // finish sound and the stage completion are left to the filling tap.
    if (count >= need && need > 0) {
        hide();
        complete = true;
    }
}

void PutItem::_store_count() const {
    DataManager* data = save_id.empty() ? nullptr : DataManager::of(*this);
    if (!data) return;
    auto pack = std::make_shared<Dictionary>();
    pack->set(kCountKey, count);
    data->add_temp_data(temp_type, save_id, std::move(pack));
}

void PutItem::_on_PutGallon_pressed() {
    ItemData* record = item_data_handle_.get();
    if (!is_visible_in_tree() || !record) return;
    // With need 5 the fifth piece is taken and a sixth tap changes nothing; an empty stock stops
    // the tap as well.
    if (record->count() <= 0 || count >= need) return;
    record->remove(1);
    ++count;
    // Stored on every tap, before the stage is told, so the kept count includes the piece just
    // removed from the stock.
    _store_count();
    if (count >= need) {
        hide();
        complete = true;
        finish_player_.play(*this);
        complete_stage_of(*this, ukoncz_etap);
    }
}

void PutItem::_process(double /*delta*/) {
    const ItemData* record = item_data_handle_.get();
    if (!record) return;
    if (ItemCounter* counter = counter_.get()) counter->set_count(record->count());
    // The text is rebuilt only when either number differs from the last one shown.
    if (Label* label = need_label_.get(); label && shown_need_.changed(count, need)) {
        std::string text = number_text(count);
        text += '/';
        append_number(text, need);
        label->set_text(std::move(text));
    }
}

}  // namespace orvik
