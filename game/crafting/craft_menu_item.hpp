#pragma once

#include <cstdint>
#include <string>

#include "engine/math.hpp"
#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "game/crafting/crafting_rules.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/last_shown.hpp"
#include "game/widgets/shown_alternatives.hpp"

namespace orvik {

class CanvasItem;
class ClassRegistry;
class CraftItemData;
class CraftMenu;
class Label;
class Sprite;
class UseItem;

// One recipe row of the crafting menu: the ingredients with the player's stock, the product
// with its stock and bonus, and the use-item action that crafts with the row's current tool.
// The menu makes it from its row scene, names it after the recipe's node and configures it
// once it is in the menu's row container: the recipe, the first ingredient, the product, the tool, then the second
// ingredient. The counts, the colours, the bonus label and the action's permission follow the
// records every frame. Parts, by name: NeedItemView and NeedItemView2 (Image, Plate, Count),
// ArrowLong, ArrowShort, ReceivedItemView (Image, Amount, Plate, Count, BonusLabel, and
// BonusNote, shown while the next craft spends a bonus charge),
// ChangeToolView (Image, and a button connected to _on_ChangeToolButton_pressed), UseItem
// (its `ukonczone` connected to _on_UseItem_ukonczone) and TutorialInfo.
class CraftMenuItem : public Node2D, public ShownAlternatives {
public:
    CraftMenuItem();
    std::string_view class_name() const override { return "CraftMenuItem"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    // The bonus label's opacity while the player holds no bonus charge.
    double bonus_alpha = 0.4;

    void set_parent_menu(CraftMenu& menu);
    // A recipe amount below 0 is logged and taken as 0.
    void set_item_data(CraftItemData& recipe);
    // A missing record (null) leaves the row unable to craft.
    void set_need_item_data(ItemData* record);
    void set_need_item_data_2(ItemData* record);
    void set_received_item_data(ItemData* record);
    // Sets the row's use-item action up for the tool: the running craft stops, and the craft
    // length follows the tool's level.
    void set_use_tool_data(ItemData* tool);

    // Reads the counts again, shows them and decides whether the action may run.
    void update_view();
    // The tool chosen for this row in the tool chooser.
    void choosen_item(ItemData& tool);
    void force_stop();

    void _on_ChangeToolButton_pressed();
    // The action's run has finished: the recipe's own costs and bonus follow.
    void _on_UseItem_ukonczone();

    CraftItemData* item_data() const { return item_data_.get(); }
    ItemData* tool_data() const { return tool_data_.get(); }
    // The craft length for the current tool.
    int max_progress() const { return static_cast<int>(run_.length); }
    UseItem* use_item() const { return use_item_; }

    // The long arrow of a one-item recipe, or the short one after a second needed item.
    std::vector<std::vector<const Node*>> shown_alternatives() const override;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    // An item's picture with the player's stock on a tinted plate.
    struct StockView {
        Node2D* root = nullptr;
        Sprite* image = nullptr;
        Sprite* plate = nullptr;
        Label* count = nullptr;
        // The stock, the amount it is measured against and whether that amount is shown.
        LastShown<int64_t, int64_t, bool> shown;
    };

    void _find_parts();
    void _find_stock_view(StockView& view, const char* name);
    // Logs each amount of the recipe below 0, which the rules take as 0.
    void _report_negative_amounts(const CraftItemData& recipe) const;
    static void _show_image(const StockView& view, const ItemData* record);
    void _show_need(StockView& view, const ItemData* record, int64_t needed, bool needed_shown);
    void _show_received();
    void _show_bonus();
    void _apply_permission();
    CraftStock _stock() const;
    bool _has_records() const;

    NodeRef<CraftMenu> parent_menu_;
    NodeRef<CraftItemData> item_data_;
    NodeRef<ItemData> tool_data_;
    NodeRef<ItemData> need_data_;
    NodeRef<ItemData> need_data_2_;
    NodeRef<ItemData> received_data_;
    NodeRef<ItemData> bonus_handle_;
    CraftTerms terms_;
    WorkTerms run_;  // the run for the current tool

    StockView need_;
    StockView need_2_;
    StockView received_;
    Label* amount_label_ = nullptr;
    Label* bonus_label_ = nullptr;
    CanvasItem* bonus_note_ = nullptr;  // says the next craft spends a charge
    CanvasItem* arrow_long_ = nullptr;
    CanvasItem* arrow_short_ = nullptr;
    Node2D* change_tool_view_ = nullptr;
    Sprite* change_tool_image_ = nullptr;
    CanvasItem* tutorial_info_ = nullptr;
    UseItem* use_item_ = nullptr;

    LastShown<int64_t> shown_amount_;
    LastShown<int64_t> shown_bonus_;
};

}  // namespace orvik
