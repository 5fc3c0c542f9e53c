#include "game/shop/purchase_pack.hpp"

#include "engine/class_registry.hpp"
#include "engine/json.hpp"
#include "engine/label.hpp"
#include "engine/scene_part.hpp"
#include "engine/sprite.hpp"
#include "game/shop/purchase_data.hpp"
#include "game/shop/purchase_item_data.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"

namespace orvik {

namespace {
// A tile's picture and text parts; a tile scene without them is logged and shows less.
void show_on(const Node& tile, const std::string& picture, std::string text) {
    if (auto* icon = find_part<Sprite>(tile, "Icon")) icon->set_texture(picture);
    if (auto* label = find_part<Label>(tile, "Label")) label->set_text(std::move(text));
}
}  // namespace

std::string plus_count(int64_t count) {
    // Appended rather than "+" + text: GCC 12 at -O3 warns falsely about the prepend.
    std::string text = "+";
    text += number_text(count);
    return text;
}

void PurchasePack::register_class(ClassRegistry& registry) {
    registry.add<PurchasePack>("PurchasePack", "Node2D")
        .method("_on_Button_pressed", &PurchasePack::_on_Button_pressed);
}

void PurchasePack::set_data(PurchaseData& pack) {
    pack_ = pack.ref<PurchaseData>();
    // The label shows the translation of its key.
    show_on(*this, pack.pack_image, pack.get_purchase_name());
}

void PurchasePack::set_data(const PurchaseItemData& entry) {
    pack_ = {};
    show_on(*this, entry.big_image, plus_count(entry.count));
}

void PurchasePack::_on_Button_pressed() {
    if (PurchaseData* pack = pack_.get()) pack_selected.emit(pack);
}

void PurchasePackItem::register_class(ClassRegistry& registry) {
    registry.add<PurchasePackItem>("PurchasePackItem", "Node2D");
}

void PurchasePackItem::set_data(const PurchaseItemData& entry) {
    const ItemDataContainer* items = ItemDataContainer::of(*this);
    const ItemData* record = items ? items->get_item_data(entry.item_id) : nullptr;
    show_on(*this, record ? record->texture : std::string(), plus_count(entry.count));
}

}  // namespace orvik
