#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "game/state/item_data.hpp"
#include "game/trade/trade_rules.hpp"
#include "game/work/hindrance_label.hpp"
#include "game/work/written_reasons.hpp"

namespace orvik {

class AudioPlayer;
class ClassRegistry;
class EconomyItemData;
class Label;
class Sprite;

// A counter in a play scene that trades one item for money with one press, at the price of
// the item's economy record (or a fixed price in rubins), by the rules of trade
// (game/trade/trade_rules.hpp). It shows what the player receives ("+ ") and gives ("- "), the
// given amount green while the player holds enough and red while not.
// Parts, by name: Button (and its Label), Buy (Image, Label), Sell (Image, Label), Reason (the line
// saying why a trade is refused), UseSound.
class BuySell : public Node2D, public WrittenReasons {
public:
    using Type = CounterType;

    explicit BuySell(std::string name = "BuySell");
    std::string_view class_name() const override { return "BuySell"; }
    static void register_class(ClassRegistry& registry);

    void _on_Button_pressed();

    // The price of one trade; none while the counter cannot trade (a record is missing or
    // its settings do not give a price).
    std::optional<int64_t> price() const;

    // The counter's settings as the rules of trade read them.
    CounterTerms terms() const;

    const HindranceLabel& reason_line() const override { return reason_; }
    std::vector<Hindrance> written_reasons() const override;

    // Designer settings.
    Type type = Type::Buy;
    std::string item_id;  // also the id of its economy record
    int64_t count = 0;
    int64_t price_tier = 1;
    bool use_rubins = false;
    int64_t rubins_count = 1;
    std::string use_sound;
    std::string facebook_event;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void _find_parts();
    std::string _settings_fault() const;
    void _set_labels(int64_t price);
    void _refresh_view();

    bool ready_for_trade_ = false;
    NodeRef<ItemData> item_handle_;
    NodeRef<ItemData> money_handle_;
    NodeRef<ItemData> upgrade_handle_;  // the level a bought tool's first piece comes at
    NodeRef<EconomyItemData> economy_handle_;

    Label* button_label_ = nullptr;
    Sprite* received_image_ = nullptr;
    Label* received_label_ = nullptr;
    Sprite* given_image_ = nullptr;
    Label* given_label_ = nullptr;
    HindranceLabel reason_;
    AudioPlayer* use_player_ = nullptr;
};

}  // namespace orvik
