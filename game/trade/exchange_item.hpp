#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "engine/signal.hpp"
#include "game/analytics/event_type.hpp"
#include "game/state/item_data.hpp"
#include "game/trade/trade_rules.hpp"
#include "game/widgets/last_shown.hpp"
#include "game/widgets/part_sound.hpp"
#include "game/widgets/shown_alternatives.hpp"
#include "game/work/hindrance_label.hpp"
#include "game/work/stage_completion.hpp"
#include "game/work/written_reasons.hpp"

namespace orvik {

class AudioPlayer;
class ClassRegistry;
class Label;
class Sprite;
class TextureButton;

// An offer in a play scene: one press pays a fixed amount of one item (and optionally of a
// second) and gives another item, or energy, by the rules of trade (game/trade/trade_rules.hpp). A
// received item whose record carries a durability is a one-piece item: offered while none is
// owned, marked as bought after. With an activator icon the offer starts collapsed to it, opens
// on a tap and closes on the next press outside it.
// An exchange that completes its stage (`ukoncz_etap`) plays `finish_sound`, where one is set,
// in place of `use_sound`.
// Parts, by name: the activator Aktywuj; the body Kontener with UseSound, FinishSound,
// ExchangeButton (its Label, and Reason, the line saying why the exchange is refused), Buy (Image,
// Label) and Sell (Image, Label, Label2, SellImage2).
class ExchangeItem : public Node2D, public StageAction, public ShownAlternatives, public WrittenReasons {
public:
    explicit ExchangeItem(std::string name = "ExchangeItem");
    std::string_view class_name() const override { return "ExchangeItem"; }
    static void register_class(ClassRegistry& registry);

    // Emitted after each regular exchange, once the counts changed.
    Signal<> ukonczone;

    void _on_BuyButton_pressed();
    void _on_Aktywuj_pressed();

    // The body is shown: always, for an offer without an activator icon.
    bool is_open() const;

    // The offer's settings as the rules of trade read them.
    ExchangeTerms terms() const;

    const HindranceLabel& reason_line() const override { return reason_; }
    std::vector<Hindrance> written_reasons() const override;

    // Designer settings.
    std::string buy_id;
    std::string sell_id;
    std::string sell2_id;
    std::string ikona_aktywatora;
    std::string ikona_otrzymania;
    bool otrzymaj_energie = false;
    bool ukoncz_etap = false;
    int64_t received_count = 0;
    bool otrz_z_poziom_narzedzi = false;
    int64_t cost_count = 0;
    int64_t cost2_count = 0;
    std::string text_use = "Wymień";
    std::string text_before_received;  // translation keys
    std::string text_after_received;
    std::string text_after_cost;
    std::string text2_after_cost;
    bool ukryj_ilosc_otrzymania = false;
    bool ukryj_ilosc_potrzeby = false;
    bool ukryj_obraz_otrzymania = false;
    std::string use_sound;
    std::string finish_sound;  // for the exchange that completes the stage
    std::vector<std::string> items_to_reset_count;
    std::string fb_event;
    EventType event_type = EventType::normal;
    TypCeny typ_ceny = TypCeny::NIEAKTYWNE;

protected:
    void _ready() override;
    void _process(double delta) override;
    std::vector<const Node*> never_shown() const override;
    void _input(const InputEvent& event) override;

private:
    // The labels of one cost: the count owned and the count needed, each followed by the unit.
    struct CostLabel {
        Label* label = nullptr;
        LastShown<int64_t, int64_t, std::string, std::string> shown;  // owned, needed, locale, unit key
    };

    void _find_parts();
    // Which costs show, and where the exchange button stands beside them.
    void _arrange_parts();
    std::string _settings_fault() const;
    bool _second_cost_active() const;
    ExchangeRecords _records() const;
    bool _inside_open_area(Vec2 scene_position) const;
    void _set_open(bool open);
    void _refresh_received_label();
    void _refresh_cost_label(CostLabel& cost, const ItemData& paid, int64_t needed, const std::string& unit_key);
    void _reset_listed_counts();

    bool ready_for_trade_ = false;
    bool collapsible_ = false;
    NodeRef<ItemData> buy_handle_;
    NodeRef<ItemData> sell_handle_;
    NodeRef<ItemData> sell2_handle_;
    NodeRef<ItemData> energy_handle_;
    NodeRef<ItemData> upgrade_handle_;
    std::vector<NodeRef<ItemData>> reset_handles_;  // an id without a record is passed by

    // The state, the amount shown, the locale and the two text keys around the amount.
    LastShown<OfferState, int64_t, std::string, std::string, std::string> shown_received_;
    CostLabel cost_;
    CostLabel cost2_;

    TextureButton* activator_ = nullptr;
    Node2D* body_ = nullptr;
    AudioPlayer* use_player_ = nullptr;
    PartSound finish_player_;
    TextureButton* exchange_button_ = nullptr;
    Label* exchange_label_ = nullptr;
    HindranceLabel reason_;
    Vec2 exchange_button_designer_position_;
    Node2D* received_part_ = nullptr;
    Sprite* received_image_ = nullptr;
    Label* received_label_ = nullptr;
    Sprite* paid_image_ = nullptr;
    Sprite* paid2_image_ = nullptr;
};

}  // namespace orvik
