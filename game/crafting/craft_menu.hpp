#pragma once

#include <string>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "engine/scene_of.hpp"

namespace orvik {

class AudioPlayer;
class BaseButton;
class ClassRegistry;
class CraftData;
class CraftItemData;
class CraftMenuItem;
class CraftMenuSelectTool;
class ItemData;
class Label;
class OneTimeHint;

// The crafting menu: one per play screen, found by its group. A crafting button opens it on a
// station's recipe list, which it shows `rows_count` recipes to a page; each row crafts with
// its own tool, which the tool chooser can replace. A modal panel. Parts, by name: PageLabel,
// PreviousButton, NextButton, ItemView (the rows), SelectToolMenu (the tool chooser),
// ReplaceToolSound and BonusHint (what bonus charges are, shown once, at the first craft that
// spends one); the scene connects the close and page buttons to their handlers.
class CraftMenu : public Node2D {
public:
    static constexpr const char* group = "ui_craft_menu";

    // Joins its group itself.
    CraftMenu();
    std::string_view class_name() const override { return "CraftMenu"; }
    static void register_class(ClassRegistry& registry);

    // The first menu of the group in the node's tree; null when there is none.
    static CraftMenu* of(const Node& node);

    // Designer settings.
    // At least 1: a smaller value is logged and taken as 1.
    int rows_count() const { return rows_count_; }
    void set_rows_count(int count);
    int rows_padding = 50;
    std::string replace_tool_sound;
    std::string row_scene = "scenes/components/craft_menu_item.json";

    // Opens on the first page of the station's recipes. A station without a Craft record is
    // logged and the menu stays as it was.
    void show_craft(const std::string& station_id);
    // Opens again on the first page of the station shown last.
    void show_menu();
    void items_update_view();
    // The row's tool is to be chosen: the chooser opens with the tools of its kind.
    void select_tool_menu(CraftMenuItem& row, ItemData& tool);
    // The chooser's answer: the waiting row crafts with it from now on.
    void choosen_item(ItemData& tool);
    // A row's craft has just spent a bonus charge.
    void bonus_spent();

    // Hides the menu and stops every craft in progress; the rows stay until the next opening.
    void _on_CloseButton_pressed();
    void _on_PreviousButton_pressed();
    void _on_NextButton_pressed();

    int page() const { return page_; }
    const std::string& craft_id() const { return craft_id_; }
    // The rows of the page shown, top to bottom.
    std::vector<CraftMenuItem*> rows() const;
    CraftMenuSelectTool* tool_chooser() const { return chooser_; }

protected:
    void _ready() override;

private:
    void _find_parts();
    std::vector<CraftItemData*> _recipes() const;
    void _turn_page(int step);
    void _build_page();
    CraftMenuItem* _add_row(const std::string& row_name);
    void _configure_row(CraftMenuItem& row, CraftItemData& recipe);
    ItemData* _record(const CraftItemData& recipe, const std::string& id) const;
    void _set_arrows();
    void _show_page_number();
    void _close_chooser();

    int rows_count_ = 4;
    int page_ = 0;
    std::string craft_id_;
    NodeRef<CraftData> craft_data_;
    NodeRef<CraftMenuItem> selected_tool_item_;
    SceneOf<CraftMenuItem> row_instancer_{"row_scene", "CraftMenuItem"};

    Label* page_label_ = nullptr;
    BaseButton* previous_button_ = nullptr;
    BaseButton* next_button_ = nullptr;
    Node2D* item_view_ = nullptr;
    CraftMenuSelectTool* chooser_ = nullptr;
    AudioPlayer* replace_sound_player_ = nullptr;
    OneTimeHint* bonus_hint_ = nullptr;
};

}  // namespace orvik
