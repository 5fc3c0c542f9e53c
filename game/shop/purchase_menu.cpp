/*
 * Runs the shop's two views and what follows a granted purchase. show_menu rebuilds the list from
 * the catalogue; a tile's pack_selected signal leads to _pack_selected, which remembers the pack
 * and builds its view, and the buy button hands the remembered pack's id to billing. The grant
 * comes back later through purchase_done, whatever view is open, and closes the shop, shows the
 * popup and sends the analytics event. The scene parts are looked up in _ready, which must run
 * before the other methods; a part that is not found is skipped.
 */
#include "game/shop/purchase_menu.hpp"

#include <memory>
#include <vector>

#include "engine/button.hpp"
#include "engine/class_registry.hpp"
#include "engine/json.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/real_text.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "game/analytics/analytics.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/shop/google_play_billing.hpp"
#include "game/shop/purchase_data.hpp"
#include "game/shop/purchase_item_data.hpp"
#include "game/shop/purchase_pack.hpp"
#include "game/shop/purchase_price_rules.hpp"
#include "game/shop/success_purchase_popup.hpp"
#include "game/state/data_manager.hpp"
#include "game/widgets/helper.hpp"
#include "game/widgets/tile_grid_menu.hpp"
#include "game/widgets/widget_text.hpp"

namespace orvik {

void PurchaseMenu::register_class(ClassRegistry& registry) {
    registry.add<PurchaseMenu>("PurchaseMenu", "Node2D")
        .setting("pack_list_column", &PurchaseMenu::pack_list_column)
        .setting("pack_list_padding", &PurchaseMenu::pack_list_padding)
        .setting("pack_tile_scene", SettingType::Kind::Scene, &PurchaseMenu::pack_tile_scene)
        .setting("pack_item_tile_scene", SettingType::Kind::Scene, &PurchaseMenu::pack_item_tile_scene)
        .method("show_menu", &PurchaseMenu::show_menu)
        .method("_on_ClosePackListViewButton_pressed", &PurchaseMenu::_on_ClosePackListViewButton_pressed)
        .method("_on_ClosePackViewButton_pressed", &PurchaseMenu::_on_ClosePackViewButton_pressed)
        .method("_on_BackButton_pressed", &PurchaseMenu::_on_BackButton_pressed)
        .method("_on_BuyButton_pressed", &PurchaseMenu::_on_BuyButton_pressed);
}

void PurchaseMenu::_ready() {
    list_view_ = find_part<CanvasItem>(*this, "PackListView");
    list_container_ = find_part<Node2D>(*this, "PackListView/Container");
    pack_view_ = find_part<CanvasItem>(*this, "PackView");
    pack_container_ = find_part<Node2D>(*this, "PackView/Container");
    header_ = find_part<Label>(*this, "PackView/Header");
    buy_button_ = find_part<Button>(*this, "PackView/BuyButton");
    sell_value_ = find_part<Label>(*this, "PackView/SellValue");
    billing_ = find_part<GooglePlayBilling>(*this, "GooglePlayBilling");
    // Connected here rather than in show_menu, so grants are handled while the shop is hidden and
    // reopening it does not connect twice. The signal fires for each pack, so a purchase of two
    // packs runs _give_purchase twice.
    if (billing_) {
        billing_->purchase_done.connect(
            *this, [this](const std::string& token, PurchaseData* pack) { _give_purchase(token, *pack); });
    }
}

void PurchaseMenu::show_menu() {
    show();
    if (pack_view_) pack_view_->hide();
    _build_list();
}

void PurchaseMenu::_build_list() {
    if (list_view_) list_view_->show();
    if (!list_container_) return;
    // The old tiles go first, or each show_menu would add a second set; without a DataManager the
    // list then stays empty.
    release_children(*list_container_);
    DataManager* data = DataManager::of(*this);
    if (!data) return;
    for (const auto& [id, pack] : Catalogue::of(*data).all<PurchaseData>()) {
        PurchasePack* tile = _add_tile(*list_container_, pack_instancer_, pack_tile_scene);
        // The list's tiles share one scene, so when one cannot be built the next ones are not
        // tried.
        if (!tile) break;
        tile->set_data(*pack);
        tile->pack_selected.connect(*this, [this](PurchaseData* selected) { _pack_selected(selected); });
    }
    _arrange(*list_container_, pack_list_padding, pack_list_column);
}

void PurchaseMenu::_pack_selected(PurchaseData* pack) {
    if (!pack) return;
    if (list_view_) list_view_->hide();
    // Kept for _on_BuyButton_pressed, which runs later and gets no pack argument.
    selected_ = pack->ref<PurchaseData>();
    _build_pack_view(*pack);
}

void PurchaseMenu::_build_pack_view(PurchaseData& pack) {
    if (pack_view_) pack_view_->show();
    if (header_) header_->set_text(pack.get_purchase_name());
    if (buy_button_) {
        // Not offered by the store (yet, or any more): the button says so and buys nothing.
        buy_button_->set_text(pack.price.empty() ? std::string("UI_NOT_AVAILABLE") : pack.price);
        buy_button_->set_disabled(pack.price.empty());
    }
    // A label translates a text that is a key, as the header's is; this one ends in a number and
    // is no key, so its prefix is translated before joining.
    if (sell_value_) sell_value_->set_text(WidgetText::tr(*this, "UI_SELL_VALUE") + number_text(_sell_value(pack)));
    if (!pack_container_) return;
    release_children(*pack_container_);
    for (const auto& child : pack.children()) {
        const auto* entry = dynamic_cast<const PurchaseItemData*>(child.get());
        if (!entry) continue;
        // An entry with a big image borrows the pack tile; its set_data for entries clears the
        // tile's pack, so a press on it selects nothing.
        if (!entry->big_image.empty()) {
            if (PurchasePack* tile = _add_tile(*pack_container_, pack_instancer_, pack_tile_scene))
                tile->set_data(*entry);
        } else if (PurchasePackItem* tile = _add_tile(*pack_container_, pack_item_instancer_, pack_item_tile_scene)) {
            tile->set_data(*entry);
        }
    }
    _arrange(*pack_container_, pack.padding, pack.column);
}

double PurchaseMenu::_sell_value(const PurchaseData& pack) const {
    DataManager* data = DataManager::of(*this);
    std::vector<PackEntryValue> entries;
    for (const auto& child : pack.children()) {
        const auto* entry = dynamic_cast<const PurchaseItemData*>(child.get());
        if (!entry) continue;
        const EconomyItemData* economy = data ? Catalogue::of(*data).find<EconomyItemData>(entry->item_id) : nullptr;
        if (!economy) {
            log::node_line(*this,
                           pack.id + ": no price record \"" + entry->item_id + "\"; it adds nothing to the sell value");
        }
        // An entry without a price record still goes in, with an empty span. The spans point into
        // the economy records without copying, so price_tier must not change before
        // pack_sell_value has run.
        entries.push_back(
            {economy ? std::span<const double>(economy->price_tier) : std::span<const double>(), entry->count});
    }
    return pack_sell_value(entries);
}

template <class T>
T* PurchaseMenu::_add_tile(Node2D& container, SceneOf<T>& instancer, const std::string& scene) {
    std::unique_ptr<T> tile = instancer.instantiate(*this, scene);
    // The container takes ownership of the tile; the returned pointer is good only until
    // release_children empties the container.
    return tile ? &container.add_child(std::move(tile)) : nullptr;
}

void PurchaseMenu::_arrange(Node2D& container, Vec2 padding, int columns) {
    if (Helper* helper = Helper::of(*this)) helper->arrange_items(container, padding, columns);
}

void PurchaseMenu::_on_BackButton_pressed() {
    // The list still holds the tiles built by show_menu, so it is shown again without a rebuild.
    if (pack_view_) pack_view_->hide();
    if (list_view_) list_view_->show();
}

void PurchaseMenu::_on_BuyButton_pressed() {
    PurchaseData* pack = selected_.get();
    // The price is tested again because the record can change after the button was drawn.
    if (!pack || pack->price.empty() || !billing_) return;
    billing_->buy(pack->id);
}

void PurchaseMenu::_give_purchase(const std::string&, PurchaseData& pack) {
    _close();
    // A missing popup does not stop the report, since the purchase is already granted by now.
    if (SuccessPurchasePopup* popup = SuccessPurchasePopup::of(*this)) popup->show_popup(&pack);
    _report(pack);
}

void PurchaseMenu::_report(const PurchaseData& pack) {
    Analytics* analytics = Analytics::of(*this);
    if (!analytics) return;
    Dictionary params;
    const std::optional<std::string> price = price_text(pack.micros);
    const std::optional<std::string> cents = cents_text(pack.micros);
    // A pack the store has not priced in this run (bought in an earlier one, granted before the
    // details came) is counted without an amount rather than with a made-up one.
    if (price && cents && !pack.currency.empty()) {
        // Price, cents and currency go in together or not at all. micros counts millionths, so
        // "4990000" stands for 4.99 currency units.
        params.set("price", read_real(*price).value_or(0.0));
        params.set("cents", *cents);
        params.set("currency", pack.currency);
    }
    analytics->send_event(EventType::purchase, pack.id, Variant::new_dictionary(std::move(params)));
}

void PurchaseMenu::_close() {
    // The views are hidden along with the menu, so show_menu has to show the list again; the tiles
    // stay until the next build releases them.
    hide();
    if (list_view_) list_view_->hide();
    if (pack_view_) pack_view_->hide();
}

}  // namespace orvik
