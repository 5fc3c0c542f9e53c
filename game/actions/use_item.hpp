#pragma once

#include <cstdint>
#include <string>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "engine/signal.hpp"
#include "game/services/event_type.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

class AudioPlayer;
class ButtonBar;
class CanvasItem;
class Label;
class Sprite;

// The core action: a run of the progress bar turns a tool's durability point (or `use_count`
// pieces of a material) and energy into received items and a tool point. Parts, by name:
// the bars ActionBarLong and ButtonBarShort; Use (UpFrame, Label, Image,
// DurabilityBar/Fill, Energy); Get (UpFrame, Label, Image); UseSound, FinishSound and
// DestroyItemSound. The bars' `finish` is connected to _on_ActionBar_finish.
class UseItem : public Node2D {
public:
    explicit UseItem(std::string name = "UseItem");
    std::string_view class_name() const override { return "UseItem"; }

    // Emitted once per finish, after the counts changed and before the analytics event.
    Signal<> ukonczone;

    // Reads the records and applies the settings; owners call it again after changing them.
    void inicjalizuj();
    void force_stop();
    void _on_ActionBar_finish();

    bool zainicjalizowane() const { return zainicjalizowane_; }
    // The pieces received per finish: received_count, times the tool-upgrade level + 1 when
    // otrz_z_poziom_narzedzi is set.
    int64_t received_amount() const;

    bool enable() const { return enable_; }
    void set_enable(bool enable);
    bool inicjalizuj_automatycznie() const { return inicjalizuj_automatycznie_; }
    void set_inicjalizuj_automatycznie(bool on) { inicjalizuj_automatycznie_ = on; }
    const std::string& ikona_otrzymania() const { return ikona_otrzymania_; }
    void set_ikona_otrzymania(std::string path) { ikona_otrzymania_ = std::move(path); }
    bool ukoncz_etap() const { return ukoncz_etap_; }
    void set_ukoncz_etap(bool on) { ukoncz_etap_ = on; }
    const std::string& get_id() const { return get_id_; }
    void set_get_id(std::string id) { get_id_ = std::move(id); }
    const std::string& use_id() const { return use_id_; }
    void set_use_id(std::string id) { use_id_ = std::move(id); }
    bool otrz_z_poziom_narzedzi() const { return otrz_z_poziom_narzedzi_; }
    void set_otrz_z_poziom_narzedzi(bool on) { otrz_z_poziom_narzedzi_ = on; }
    int use_count() const { return use_count_; }
    void set_use_count(int count) { use_count_ = count; }
    bool hide_inventory_count() const { return hide_inventory_count_; }
    void set_hide_inventory_count(bool on) { hide_inventory_count_ = on; }
    int received_count() const { return received_count_; }
    void set_received_count(int count) { received_count_ = count; }
    int max_progress() const { return max_progress_; }
    void set_max_progress(int ticks) { max_progress_ = ticks; }
    const std::string& text_use() const { return text_use_; }
    void set_text_use(std::string key) { text_use_ = std::move(key); }
    bool ukryj_ilosc_otrzymania() const { return ukryj_ilosc_otrzymania_; }
    void set_ukryj_ilosc_otrzymania(bool on) { ukryj_ilosc_otrzymania_ = on; }
    bool ukryj_ikone_otrzymania() const { return ukryj_ikone_otrzymania_; }
    void set_ukryj_ikone_otrzymania(bool on) { ukryj_ikone_otrzymania_ = on; }
    bool hide_get_up_frame() const { return hide_get_up_frame_; }
    void set_hide_get_up_frame(bool on) { hide_get_up_frame_ = on; }
    bool hide_use_up_frame() const { return hide_use_up_frame_; }
    void set_hide_use_up_frame(bool on) { hide_use_up_frame_ = on; }
    const std::string& use_sound() const { return use_sound_; }
    void set_use_sound(std::string path) { use_sound_ = std::move(path); }
    const std::string& finish_sound() const { return finish_sound_; }
    void set_finish_sound(std::string path) { finish_sound_ = std::move(path); }
    const std::string& destroy_item_sound() const { return destroy_item_sound_; }
    void set_destroy_item_sound(std::string path) { destroy_item_sound_ = std::move(path); }
    const std::string& manager_etapow() const { return manager_etapow_; }
    // A path assigned during play is resolved at once.
    void set_manager_etapow(std::string path);
    const std::string& fb_event() const { return fb_event_; }
    void set_fb_event(std::string id) { fb_event_ = std::move(id); }
    EventType event_type() const { return event_type_; }
    void set_event_type(EventType type) { event_type_ = type; }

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
    // What the labels show now, so that an unchanged frame rebuilds no text.
    struct ShownUse {
        int mode = -1;  // -1 until the first drawing
        int64_t count = 0;
        int64_t use_count = 0;
        bool operator==(const ShownUse&) const = default;
    };

    void _find_parts();
    ItemPanel _find_panel(const char* name);
    void _resolve_manager_etapow();
    bool _has_durability() const;
    // The used item's durability maximum with the upgrade bonus, as a whole number.
    int64_t _full_durability() const;
    void _refresh_durability_bar();
    void _refresh_labels(bool durable);
    void _apply_availability(bool durable);
    void _show_panel_frame(const ItemPanel& panel, bool shown);

    bool enable_ = true;
    bool inicjalizuj_automatycznie_ = true;
    std::string ikona_otrzymania_;
    bool ukoncz_etap_ = false;
    std::string get_id_;
    std::string use_id_;
    bool otrz_z_poziom_narzedzi_ = false;
    int use_count_ = 1;
    bool hide_inventory_count_ = false;
    int received_count_ = 0;
    int max_progress_ = 0;
    std::string text_use_ = "Użyj";
    bool ukryj_ilosc_otrzymania_ = false;
    bool ukryj_ikone_otrzymania_ = false;
    bool hide_get_up_frame_ = false;
    bool hide_use_up_frame_ = false;
    std::string use_sound_;
    std::string finish_sound_;
    std::string destroy_item_sound_;
    std::string manager_etapow_;
    std::string fb_event_;
    EventType event_type_ = EventType::normal;

    bool zainicjalizowane_ = false;
    NodeRef<ItemData> get_handle_;
    NodeRef<ItemData> use_handle_;
    NodeRef<ItemData> energy_handle_;
    NodeRef<ItemData> tool_points_handle_;
    NodeRef<ItemData> upgrade_handle_;
    int64_t prev_durability_ = 0;
    NodeRef<Node> manager_etapow_ref_;

    ShownUse shown_use_;
    int64_t shown_received_ = 0;
    bool received_shown_ = false;

    ButtonBar* bar_long_ = nullptr;
    ButtonBar* bar_short_ = nullptr;
    ButtonBar* active_bar_ = nullptr;
    ItemPanel use_;
    ItemPanel get_;
    double use_designer_x_ = 0.0;
    CanvasItem* durability_bar_ = nullptr;
    Sprite* durability_fill_ = nullptr;
    CanvasItem* energy_marker_ = nullptr;
    AudioPlayer* use_player_ = nullptr;
    AudioPlayer* finish_player_ = nullptr;
    AudioPlayer* destroy_player_ = nullptr;
};

}  // namespace orvik
