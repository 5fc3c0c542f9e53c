#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/node.hpp"
#include "engine/scene_loader.hpp"
#include "game/checks/gaining_loop.hpp"
#include "game/checks/world_conversions.hpp"
#include "game/state/item_data.hpp"
#include "game/trade/trade_rules.hpp"

namespace orvik {

// No coins from nothing: no mix of the trades a player can make again and again without
// energy, a tool's wear or waiting (buying and selling at counters, exchange offers, notice-board
// orders, which are replaced at once) ends with nothing less and something more. Every other way
// of the world costs one of those (work and crafts take energy, beds and drop stations time),
// or happens once (a mission, an offer that completes its construction stage), so it makes no
// loop. A loop found is reported once per item it gains, with each trade's file and node and
// how many times it is made.
class EconomyLoops {
public:
    // `conversions`: those WorldConversions has just read from the scene, whose nodes still live.
    void collect(const std::string& file, const Node& top, std::span<const Conversion> conversions);
    std::vector<ContentError> faults() const;

private:
    struct CounterTrade {
        CounterType type = CounterType::Buy;
        std::string item;
        CounterTerms terms;
    };
    struct ExchangeTrade {
        ExchangeTerms terms;
        std::string received;
        std::string paid;
        std::string paid2;
    };
    struct OrderTrade {
        struct Reward {
            std::string id;
            int price_tier = -1;
            int64_t count = 0;
        };
        std::vector<std::pair<std::string, int64_t>> needs;  // in the order the board prices them
        std::vector<Reward> rewards;
    };
    using Terms = std::variant<CounterTrade, ExchangeTrade, OrderTrade>;
    // A trade as read from its node; its amounts need records of any scene, so they are worked
    // out once all have been seen.
    struct Trade {
        ContentError place;  // file and node; no message
        std::string kind;    // buy, sell, exchange or order
        Terms terms;
        bool is_counter() const { return std::holds_alternative<CounterTrade>(terms); }
    };

    void _collect_records(const Node& node);
    std::optional<TradeNet> _net(const CounterTrade& trade) const;
    std::optional<TradeNet> _net(const ExchangeTrade& trade) const;
    std::optional<TradeNet> _net(const OrderTrade& trade) const;
    const ItemData* _item(const std::string& id) const;

    std::vector<Trade> trades_;
    // What the rules read of each item record, copied while its scene lives; the first counts.
    std::map<std::string, std::unique_ptr<ItemData>> items_;
    std::map<std::string, std::vector<double>> tiers_;  // the economy records' price tiers
};

}  // namespace orvik
