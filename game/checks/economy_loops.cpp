#include "game/checks/economy_loops.hpp"

#include <algorithm>
#include <set>

#include "engine/content_check.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/notice_board/notice_board_item_data.hpp"
#include "game/notice_board/notice_board_rules.hpp"
#include "game/state/item_ids.hpp"
#include "game/trade/buy_sell.hpp"
#include "game/trade/exchange_item.hpp"
#include "game/work/stage_completion.hpp"

namespace orvik {

namespace {

// What the rules of trade read of a record (a one-piece item's durability, the offers' price
// fields), on a record of the check's own.
std::unique_ptr<ItemData> copy_of(const ItemData& record) {
    auto copy = std::make_unique<ItemData>();
    copy->set_id(record.id());
    copy->durability = record.durability;
    copy->cena_sprzedaz_1 = record.cena_sprzedaz_1;
    copy->cena_sprzedaz_2 = record.cena_sprzedaz_2;
    copy->cena_sprzedaz_3 = record.cena_sprzedaz_3;
    copy->cena_misja_1 = record.cena_misja_1;
    copy->cena_misja_2 = record.cena_misja_2;
    return copy;
}

// A later entry for the same item replaces the earlier one in its place, as on the board.
template <class Entry>
void set_entry(std::vector<Entry>& entries, const std::string& id, Entry entry) {
    const auto same = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == id; });
    if (same == entries.end()) {
        entries.push_back(std::move(entry));
    } else {
        *same = std::move(entry);
    }
}

std::string amounts_text(const TradeNet& net) {
    std::string text;
    for (const auto& [id, amount] : net) {
        if (amount <= 0) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(amount) + " " + id;
    }
    return text;
}

// A loop among the allowed trades: their indices, in order, and how many times each is made.
struct Loop {
    std::vector<size_t> steps;
    std::vector<int64_t> counts;
};

std::optional<Loop> loop_among(const std::vector<TradeNet>& nets, const std::vector<size_t>& allowed,
                               const std::string& gained) {
    std::vector<TradeNet> among;
    for (size_t k : allowed) among.push_back(nets[k]);
    const std::optional<std::vector<int64_t>> counts = gaining_loop(among, gained);
    if (!counts) return std::nullopt;
    Loop loop;
    for (size_t i = 0; i < allowed.size(); ++i) {
        if ((*counts)[i] <= 0) continue;
        loop.steps.push_back(allowed[i]);
        loop.counts.push_back((*counts)[i]);
    }
    return loop;
}

// A loop none of whose trades can be left out, so that it shows the fault and nothing else.
std::optional<Loop> smallest_loop(const std::vector<TradeNet>& nets, const std::vector<size_t>& allowed,
                                  const std::string& gained) {
    std::optional<Loop> loop = loop_among(nets, allowed, gained);
    for (size_t i = 0; loop && i < loop->steps.size();) {
        std::vector<size_t> without = loop->steps;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        if (std::optional<Loop> smaller = loop_among(nets, without, gained)) {
            loop = std::move(smaller);
            i = 0;
        } else {
            ++i;
        }
    }
    return loop;
}

}  // namespace

void EconomyLoops::collect(const std::string& file, const Node& top, std::span<const Conversion> conversions) {
    _collect_records(top);
    auto add = [&](const Node& node, std::string kind, Terms terms) {
        trades_.push_back({ContentError{file, path_in_scene(node, top), {}}, std::move(kind), std::move(terms)});
    };
    for (const Conversion& conversion : conversions) {
        if (const auto* counter = conversion.as<conversion::Counter>()) {
            const BuySell& node = *counter->counter;
            add(node, node.type == CounterType::Buy ? "buy" : "sell",
                CounterTrade{.type = node.type, .item = node.item_id, .terms = node.terms()});
        } else if (const auto* exchange = conversion.as<conversion::Exchange>()) {
            const ExchangeItem& offer = *exchange->offer;
            // Made once: the stage it completes moves on and hides it.
            if (offer.ukoncz_etap && dynamic_cast<const CompletableStage*>(offer.parent())) continue;
            add(offer, "exchange",
                ExchangeTrade{
                    .terms = offer.terms(), .received = offer.buy_id, .paid = offer.sell_id, .paid2 = offer.sell2_id});
        } else if (const auto* order = conversion.as<conversion::Order>()) {
            OrderTrade trade;
            std::vector<std::pair<std::string, OrderTrade::Reward>> rewards;
            for (const auto& child : order->set->children()) {
                const auto* entry = dynamic_cast<const NoticeBoardItemData*>(child.get());
                if (!entry) continue;
                if (entry->type == OrderEntryData::Type::Need) {
                    set_entry(trade.needs, entry->id, {entry->id, std::max<int64_t>(entry->count, 0)});
                } else {
                    set_entry(rewards, entry->id, {entry->id, {entry->id, entry->price_tier, entry->count}});
                }
            }
            for (auto& [id, reward] : rewards) trade.rewards.push_back(std::move(reward));
            add(*order->set, "order", std::move(trade));
        }
    }
}

void EconomyLoops::_collect_records(const Node& node) {
    if (const auto* record = dynamic_cast<const ItemData*>(&node)) {
        if (!items_.contains(record->id())) items_.emplace(record->id(), copy_of(*record));
    } else if (const auto* price = dynamic_cast<const EconomyItemData*>(&node)) {
        tiers_.try_emplace(price->id, price->price_tier);
    }
    for (const auto& child : node.children()) _collect_records(*child);
}

const ItemData* EconomyLoops::_item(const std::string& id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second.get();
}

// A counter trades nothing while its item, its money or its price record is missing.
std::optional<TradeNet> EconomyLoops::_net(const CounterTrade& trade) const {
    const std::string money(trade.terms.use_rubins ? item_ids::rubins : item_ids::coins);
    const auto tiers = tiers_.find(trade.item);
    if (!_item(trade.item) || !_item(money) || tiers == tiers_.end()) return std::nullopt;
    const std::optional<int64_t> price = counter_price(trade.terms, tiers->second);
    if (!price) return std::nullopt;
    const int64_t sign = trade.type == CounterType::Buy ? 1 : -1;
    TradeNet net;
    net[trade.item] += sign * trade.terms.count;
    net[money] -= sign * *price;
    return net;
}

// Made with nobody holding the received item, which is when a one-piece item sells.
std::optional<TradeNet> EconomyLoops::_net(const ExchangeTrade& trade) const {
    const ItemData* received = _item(trade.received);
    const ItemData* paid = _item(trade.paid);
    if (!received || !paid) return std::nullopt;
    TradeNet net;
    net[trade.paid] -= trade.terms.cost_count;
    if (trade.terms.cost2_count > 0 && _item(trade.paid2)) net[trade.paid2] -= trade.terms.cost2_count;
    if (offer_state(*received) != OfferState::regular) {
        net[trade.received] += received->durability;
    } else if (!trade.terms.to_energy) {
        net[trade.received] += exchange_received_amount(trade.terms, *paid, 0);
    } else if (_item(std::string(item_ids::energy))) {
        net[std::string(item_ids::energy)] += exchange_received_amount(trade.terms, *paid, 0);
    }
    return net;
}

std::optional<TradeNet> EconomyLoops::_net(const OrderTrade& trade) const {
    TradeNet net;
    std::vector<PricedNeed> priced;
    for (const auto& [id, count] : trade.needs) {
        net[id] -= count;
        const auto tiers = tiers_.find(id);
        priced.push_back(
            {tiers == tiers_.end() ? std::span<const double>() : std::span<const double>(tiers->second), count});
    }
    for (const OrderTrade::Reward& reward : trade.rewards) {
        if (_item(reward.id)) net[reward.id] += notice_board_reward(reward.price_tier, reward.count, priced);
    }
    return net;
}

std::vector<ContentError> EconomyLoops::faults() const {
    std::vector<TradeNet> nets;
    std::vector<const Trade*> made;
    // Coins first: a coin loop also buys every other item, and those loops are not reported again.
    std::vector<std::string> gained{std::string(item_ids::coins)};
    for (const Trade& trade : trades_) {
        std::optional<TradeNet> net = std::visit([this](const auto& terms) { return _net(terms); }, trade.terms);
        if (!net) continue;
        for (const auto& [id, amount] : *net) {
            if (amount > 0 && std::find(gained.begin(), gained.end(), id) == gained.end()) gained.push_back(id);
        }
        nets.push_back(std::move(*net));
        made.push_back(&trade);
    }
    std::sort(gained.begin() + 1, gained.end());

    std::vector<Loop> loops;
    std::set<size_t> blamed;  // the orders and offers of the loops reported
    // Every loop gaining each item among `allowed`, one at a time: each found leaves a trade out
    // of the next search, its first that is no counter (the market is where most loops close).
    auto search = [&](const std::vector<size_t>& allowed) {
        for (const std::string& id : gained) {
            std::vector<size_t> left = allowed;
            while (std::optional<Loop> loop = smallest_loop(nets, left, id)) {
                const auto odd = std::find_if(loop->steps.begin(), loop->steps.end(),
                                              [&](size_t k) { return !made[k]->is_counter(); });
                left.erase(std::find(left.begin(), left.end(), odd == loop->steps.end() ? loop->steps.front() : *odd));
                // Known: it holds a loop already reported, or only orders and offers that are.
                const bool holds_known = std::any_of(loops.begin(), loops.end(), [&](const Loop& earlier) {
                    return std::includes(loop->steps.begin(), loop->steps.end(), earlier.steps.begin(),
                                         earlier.steps.end());
                });
                const bool blames_known =
                    odd != loop->steps.end() && std::all_of(loop->steps.begin(), loop->steps.end(), [&](size_t k) {
                        return made[k]->is_counter() || blamed.contains(k);
                    });
                if (holds_known || blames_known) continue;
                for (size_t k : loop->steps) {
                    if (!made[k]->is_counter()) blamed.insert(k);
                }
                loops.push_back(std::move(*loop));
            }
        }
    };
    // The simplest loops first, so that each shows its own fault: the market alone, then the
    // market with one order or offer, then everything together.
    std::vector<size_t> counters;
    std::vector<size_t> all;
    for (size_t k = 0; k < made.size(); ++k) {
        all.push_back(k);
        if (made[k]->is_counter()) counters.push_back(k);
    }
    search(counters);
    for (size_t k : all) {
        if (made[k]->is_counter()) continue;
        std::vector<size_t> with_one = counters;
        with_one.insert(std::upper_bound(with_one.begin(), with_one.end(), k), k);
        search(with_one);
    }
    search(all);

    std::vector<ContentError> found;
    for (const Loop& loop : loops) {
        std::string steps;
        TradeNet gain;
        for (size_t i = 0; i < loop.steps.size(); ++i) {
            const Trade& trade = *made[loop.steps[i]];
            if (!steps.empty()) steps += ", ";
            steps += std::to_string(loop.counts[i]) + " × " + trade.kind + " at " + trade.place.file + " " +
                     trade.place.node_path;
            for (const auto& [item, amount] : nets[loop.steps[i]]) gain[item] += amount * loop.counts[i];
        }
        ContentError fault = made[loop.steps.front()]->place;
        fault.message = "economy loop: " + steps + " gain " + amounts_text(gain) +
                        " with no energy, tool wear or waiting; price or change one of them";
        found.push_back(std::move(fault));
    }
    return found;
}

}  // namespace orvik
