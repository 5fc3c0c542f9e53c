#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/base_button.hpp"
#include "engine/button.hpp"
#include "engine/json.hpp"
#include "engine/label.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/shop/google_play_billing.hpp"
#include "game/shop/google_play_billing_plugin.hpp"
#include "game/shop/purchase_data.hpp"
#include "game/shop/purchase_grants.hpp"
#include "game/shop/purchase_menu.hpp"
#include "game/shop/purchase_pack.hpp"
#include "game/shop/success_purchase_popup.hpp"
#include "tests/doubles/recording_billing.hpp"
#include "tests/support/component_world.hpp"

namespace orvik::testing {

// Slot 1 in play with the game's shop menu and success popup on the screen, the store reached
// through a recording billing client, and five packs in the catalogue, in this order:
// - "builder": 10 wood and 4 nails (wood's tier-1 price is 2.5, nails' 1.25: a sell value of 30);
// - "wood": 3 wood (7.5);
// - "energy": 10 energy, which stops at its maximum of 100;
// - "coins": 100 coins, shown as a big tile;
// - "broken": 5 coins and an item that has no record.
// The player holds 95 energy and nothing else. The English texts of the shop are loaded.
class ShopWorld : public ComponentWorld {
public:
    // `restart` starts on the data folder a world before it left, as the next run of the game.
    explicit ShopWorld(const ShopWorld* restart = nullptr)
        : wood(add_item("drewno", 0)),
          nails(add_item("gwozdz", 0)),
          energy(add_item("akcja", 95, 100)),
          coins(add_item("coin", 0)) {
        if (restart) copy_data_of(*restart);
        temp.write("content/data/shop.json", packs());
        temp.write("content/data/prices.json", prices());
        temp.write("content/images/coins.png", "");  // the big tile's picture
        Catalogue::of(data_manager).set_paths<PurchaseData>({"data/shop.json"});
        Catalogue::of(data_manager).set_paths<EconomyItemData>({"data/prices.json"});
        data_manager.load_data();
        translation.load_csv_file(ORVIK_SOURCE_DIR "/content/translations/shop.csv");
        translation.set_locale("en");
        auto owned = std::make_unique<RecordingBilling>();
        store = owned.get();
        tree.root().make_child<GooglePlayBillingPlugin>().set_client(std::move(owned));
        manager.start_game("1");
        frame();  // the (empty) main scene replaces the first screen
        EngineServices services = tree.services();
        services.loader = &content;  // the menu makes its tiles from the game's scenes
        tree.set_services(services);
        menu = &screen().add_child(instance<PurchaseMenu>("scenes/components/purchase_menu.json"));
        popup = &screen().add_child(instance<SuccessPurchasePopup>("scenes/components/success_purchase_popup.json"));
        billing = menu->billing();
        frame();
    }

    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr const char* kPacks[] = {"builder", "wood", "energy", "coins", "broken"};

    Node& screen() { return *tree.current_scene(); }
    void frame() { step_seconds(kFrame); }
    PurchaseData& pack(const std::string& id) { return *Catalogue::of(data_manager).find<PurchaseData>(id); }

    // The store connects and prices every pack but "broken"; "builder" at 4.99 USD.
    void connect_store() {
        store->connected.emit();
        Array details;
        for (const char* id : kPacks) {
            if (std::string(id) != "broken") details.push_back(detail(id, "$4.99", "USD", "4990000"));
        }
        store->product_details_query_completed.emit(Variant::new_array(std::move(details)));
    }
    static Variant detail(const std::string& id, const std::string& price, const std::string& currency,
                          Variant micros) {
        Dictionary one_time;
        one_time.set("formatted_price", price);
        one_time.set("price_currency_code", currency);
        one_time.set("price_amount_micros", std::move(micros));
        Dictionary entry;
        entry.set("id", id);
        entry.set("one_time_purchase_details", Variant::new_dictionary(std::move(one_time)));
        return Variant::new_dictionary(std::move(entry));
    }
    // The store's answer to the owned-purchases query: each purchase its products and its token.
    struct Listed {
        std::vector<std::string> products;
        std::string token;
    };
    void owned_purchases(const std::vector<Listed>& purchases, int status = 0) {
        Array list;
        for (const auto& [products, token] : purchases) {
            Array ids;
            for (const std::string& product : products) ids.push_back(product);
            Dictionary purchase;
            purchase.set("products", Variant::new_array(std::move(ids)));
            purchase.set("purchase_token", token);
            list.push_back(Variant::new_dictionary(std::move(purchase)));
        }
        Dictionary response;
        response.set("status", status);
        response.set("purchases", Variant::new_array(std::move(list)));
        store->query_purchases_response.emit(Variant::new_dictionary(std::move(response)));
    }
    // The same, each purchase of one product.
    void owned(const std::vector<std::pair<std::string, std::string>>& purchases, int status = 0) {
        std::vector<Listed> listed;
        for (const auto& [product, token] : purchases) listed.push_back({{product}, token});
        owned_purchases(listed, status);
    }

    // The views and their parts.
    CanvasItem& list_view() const { return part(*menu, "PackListView"); }
    CanvasItem& pack_view() const { return part(*menu, "PackView"); }
    Button& buy_button() const { return part<Button>(*menu, "PackView/BuyButton"); }
    std::string sell_value() const { return part<Label>(*menu, "PackView/SellValue").text(); }
    std::vector<PurchasePack*> list_tiles() const { return tiles_of<PurchasePack>("PackListView/Container"); }
    template <class T>
    std::vector<T*> tiles_of(const std::string& container) const {
        std::vector<T*> tiles;
        for (const auto& child : part<Node>(*menu, container).children()) {
            if (auto* tile = dynamic_cast<T*>(child.get())) tiles.push_back(tile);
        }
        return tiles;
    }
    // The list's tile of the pack, pressed as the player does.
    void open_pack(const std::string& id) {
        for (PurchasePack* tile : list_tiles()) {
            if (tile->pack() && tile->pack()->id == id) part<BaseButton>(*tile, "Button").pressed.emit();
        }
    }
    static void press(const Node& owner, const std::string& path) { part<BaseButton>(owner, path).pressed.emit(); }

    int64_t saved_count(const std::string& id) const {
        const std::optional<Variant> file = parse_json_file(read_file("item_data.save"));
        const DictionaryPtr items = file ? file->as_dictionary() : nullptr;
        const DictionaryPtr item = items ? items->get(id).as_dictionary() : nullptr;
        return item ? item->get("count").as_int() : -1;
    }
    // The ledger's grants on disk, token -> pack ids; empty without a readable file.
    Dictionary ledger() const {
        const std::optional<Variant> file = parse_json_file(read_file(PurchaseGrants::file_name));
        const DictionaryPtr top = file ? file->as_dictionary() : nullptr;
        const DictionaryPtr granted = top ? top->get("granted").as_dictionary() : nullptr;
        return granted ? *granted : Dictionary();
    }
    std::vector<Dictionary> business_events() const {
        std::vector<Dictionary> events;
        for (const RecordedCall& call : *calls) {
            if (call.kind == "business") events.push_back(call.data);
        }
        return events;
    }

    ItemData& wood;
    ItemData& nails;
    ItemData& energy;
    ItemData& coins;
    RecordingBilling* store = nullptr;
    PurchaseMenu* menu = nullptr;
    SuccessPurchasePopup* popup = nullptr;
    GooglePlayBilling* billing = nullptr;

private:
    void copy_data_of(const ShopWorld& earlier) {
        for (const char* name :
             {"item_data.save", "use_data.save", "dane_etapy.save", "dane_roslin.save", PurchaseGrants::file_name}) {
            if (earlier.file_exists(name)) write_file(name, earlier.read_file(name));
        }
    }
    static std::string packs() {
        return R"({"type": "Node", "children": [
            {"type": "PurchaseData", "settings": {"id": "builder", "column": 2, "padding": [120, 120]}, "children": [
                {"type": "PurchaseItemData", "settings": {"item_id": "drewno", "count": 10}},
                {"type": "PurchaseItemData", "settings": {"item_id": "gwozdz", "count": 4}}]},
            {"type": "PurchaseData", "settings": {"id": "wood"}, "children": [
                {"type": "PurchaseItemData", "settings": {"item_id": "drewno", "count": 3}}]},
            {"type": "PurchaseData", "settings": {"id": "energy"}, "children": [
                {"type": "PurchaseItemData", "settings": {"item_id": "akcja", "count": 10}}]},
            {"type": "PurchaseData", "settings": {"id": "coins"}, "children": [
                {"type": "PurchaseItemData", "settings": {"item_id": "coin", "count": 100, "big_image": "images/coins.png"}}]},
            {"type": "PurchaseData", "settings": {"id": "broken"}, "children": [
                {"type": "PurchaseItemData", "settings": {"item_id": "coin", "count": 5}},
                {"type": "PurchaseItemData", "settings": {"item_id": "no_such_item", "count": 1}}]}]})";
    }
    static std::string prices() {
        return R"({"type": "Node", "children": [
            {"type": "EconomyItemData", "settings": {"id": "drewno", "price_tier": [2.0, 2.5, 3.0, 4.0, 5.0]}},
            {"type": "EconomyItemData", "settings": {"id": "gwozdz", "price_tier": [1.0, 1.25, 1.5, 2.0, 2.5]}}]})";
    }
};

}  // namespace orvik::testing
