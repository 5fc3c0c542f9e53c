#pragma once

#include <string>

#include "engine/math.hpp"
#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "engine/scene_of.hpp"

namespace orvik {

class Button;
class ClassRegistry;
class GooglePlayBilling;
class Label;
class PurchaseData;
class PurchasePack;
class PurchasePackItem;

// The shop: the list of the catalogue's packs (`PackListView`), one pack's contents with its
// price and what its items would sell for (`PackView`), and the store link `GooglePlayBilling`
// that buys a pack and grants it. A granted purchase closes the shop, shows the success popup
// and is reported, whether or not the shop was open.
class PurchaseMenu : public Node2D {
public:
    PurchaseMenu() : Node2D("PurchaseMenu") {}
    std::string_view class_name() const override { return "PurchaseMenu"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    int pack_list_column = 3;
    Vec2 pack_list_padding{250.0, 250.0};
    std::string pack_tile_scene = "scenes/components/purchase_pack.json";
    std::string pack_item_tile_scene = "scenes/components/purchase_pack_item.json";

    void show_menu();
    void _pack_selected(PurchaseData* pack);
    void _on_ClosePackListViewButton_pressed() { _close(); }
    void _on_ClosePackViewButton_pressed() { _close(); }
    void _on_BackButton_pressed();
    void _on_BuyButton_pressed();
    // What a granted purchase shows and reports.
    void _give_purchase(const std::string& token, PurchaseData& pack);

    GooglePlayBilling* billing() const { return billing_; }

protected:
    void _ready() override;

private:
    void _build_list();
    void _build_pack_view(PurchaseData& pack);
    // The sell value of the pack's entries, from their economy records.
    double _sell_value(const PurchaseData& pack) const;
    // A tile made from its scene and put in the container; null when the scene does not build a T.
    template <class T>
    T* _add_tile(Node2D& container, SceneOf<T>& instancer, const std::string& scene);
    void _arrange(Node2D& container, Vec2 padding, int columns);
    void _report(const PurchaseData& pack);
    void _close();

    CanvasItem* list_view_ = nullptr;
    Node2D* list_container_ = nullptr;
    CanvasItem* pack_view_ = nullptr;
    Node2D* pack_container_ = nullptr;
    Label* header_ = nullptr;
    Button* buy_button_ = nullptr;
    Label* sell_value_ = nullptr;
    GooglePlayBilling* billing_ = nullptr;
    NodeRef<PurchaseData> selected_;
    SceneOf<PurchasePack> pack_instancer_{"", "tile of the shop"};
    SceneOf<PurchasePackItem> pack_item_instancer_{"", "tile of the shop"};
};

}  // namespace orvik
