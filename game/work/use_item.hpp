#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "engine/signal.hpp"
#include "game/analytics/event_type.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/amount_source.hpp"
#include "game/widgets/last_shown.hpp"
#include "game/work/hindrance_label.hpp"
#include "game/work/stage_completion.hpp"
#include "game/work/work_rules.hpp"

namespace orvik {

class AudioPlayer;
class ButtonBar;
class CanvasItem;
class ClassRegistry;
class Label;
class Sprite;

// The core action: a run of the progress bar turns a tool's durability point (or `use_count`
// pieces of a material) and energy into received items and a tool point, by the rules of work
// (game/work/work_rules.hpp); this node shows them and passes the run on. Parts, by name:
// the bars ActionBarLong and ButtonBarShort; Use (UpFrame, Label, Image,
// DurabilityBar/Fill, Energy); Get (UpFrame, Label, Image); EnergyCost (its Label: the energy
// a run takes, red while the player has too little); Reason, the line saying why a run
// cannot start; UseSound, FinishSound and DestroyItemSound. The bars' `finish` is connected to _on_ActionBar_finish.
class UseItem : public Node2D, public StageAction, public AmountSource {
public:
    explicit UseItem(std::string name = "UseItem");
    std::string_view class_name() const override { return "UseItem"; }
    static void register_class(ClassRegistry& registry);

    // Emitted once per finish, after the counts changed and before the analytics event.
    Signal<> ukonczone;

    // Reads the records and applies the settings; owners call it again after changing them.
    void inicjalizuj();
    void force_stop();
    void _on_ActionBar_finish();

    bool zainicjalizowane() const { return zainicjalizowane_; }

    // What one run costs and gives, as the rules of work read the settings.
    WorkTerms terms() const;
    // "need:<use_id>" and "get:<get_id>" for a text beside the action; a yield that grows with the
    // tool level has no one amount to state.
    std::optional<int64_t> shown_amount(std::string_view name) const override;
    std::vector<std::string> amount_names() const override;

    // Designer settings.
    // The owner's permission, passed to the bar at once.
    bool enable() const { return enable_; }
    void set_enable(bool enable);
    // Why the owner turns the work off, shown under the bar while it does; without one the line
    // stays hidden, since only the owner knows.
    void set_owner_hindrance(const Hindrance& why) { owner_hindrance_ = why; }
    bool inicjalizuj_automatycznie = true;
    std::string ikona_otrzymania;
    bool ukoncz_etap = false;
    std::string get_id;
    std::string use_id;
    bool otrz_z_poziom_narzedzi = false;  // the received count grows with the tool-upgrade level
    int use_count = 1;
    bool hide_inventory_count = false;
    int received_count = 0;
    int max_progress = 0;
    std::string text_use = "Użyj";
    bool ukryj_ilosc_otrzymania = false;
    bool ukryj_ikone_otrzymania = false;
    bool hide_get_up_frame = false;
    bool hide_use_up_frame = false;
    std::string use_sound;
    std::string finish_sound;
    std::string destroy_item_sound;
    // A path assigned during play is resolved at once.
    const std::string& manager_etapow() const { return manager_etapow_; }
    void set_manager_etapow(std::string path);
    std::string fb_event;
    EventType event_type = EventType::normal;
    // Where the line saying why a run cannot start stands, from the action's origin; read on
    // entry. Under the bar, unless a tight layout such as a recipe row has room only beside it.
    Vec2 reason_position{0.0, 114.0};

    ButtonBar* active_bar() const { return active_bar_; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    // The frame, count label and image of the used or the received item.
    struct ItemPanel {
        Node2D* root = nullptr;
        CanvasItem* frame = nullptr;
        Label* label = nullptr;
        Sprite* image = nullptr;
    };

    void _find_parts();
    ItemPanel _find_panel(const char* name);
    void _resolve_manager_etapow();
    int64_t _upgrade_level() const { return tool_upgrade_level(upgrade_handle_.get()); }
    void _refresh_durability_bar();
    void _refresh_labels(bool durable);
    void _apply_availability();
    void _refresh_energy_cost(bool energy_enough);
    void _show_panel_frame(const ItemPanel& panel, bool shown);

    bool enable_ = true;
    Hindrance owner_hindrance_;
    std::string manager_etapow_;

    bool zainicjalizowane_ = false;
    NodeRef<ItemData> get_handle_;
    NodeRef<ItemData> use_handle_;
    NodeRef<ItemData> energy_handle_;
    NodeRef<ItemData> tool_points_handle_;
    NodeRef<ItemData> upgrade_handle_;
    NodeRef<Node> manager_etapow_ref_;

    LastShown<int64_t> shown_received_;
    LastShown<int, int64_t, int64_t> shown_use_;  // the label's form, the count owned and use_count
    LastShown<int64_t> shown_durability_;

    ButtonBar* bar_long_ = nullptr;
    ButtonBar* bar_short_ = nullptr;
    ButtonBar* active_bar_ = nullptr;
    ItemPanel use_;
    ItemPanel get_;
    double use_designer_x_ = 0.0;
    CanvasItem* durability_bar_ = nullptr;
    Sprite* durability_fill_ = nullptr;
    CanvasItem* energy_marker_ = nullptr;
    Node2D* energy_cost_ = nullptr;
    Vec2 energy_cost_designer_position_;
    Label* energy_cost_label_ = nullptr;
    LastShown<int64_t> shown_energy_cost_;
    HindranceLabel reason_;
    AudioPlayer* use_player_ = nullptr;
    AudioPlayer* finish_player_ = nullptr;
    AudioPlayer* destroy_player_ = nullptr;
};

}  // namespace orvik
