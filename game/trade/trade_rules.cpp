/*
 * Decides whether a trade can happen, what it gives and what it costs, and moves the counts
 * between item records. Nothing is kept between calls: settings, records and tool level all come
 * in as arguments. Both exchange() and trade() test the payment before changing a count, so a
 * refusal leaves the records as they were. The hindrance functions compare the same counts and
 * amounts to name what is lacking.
 */
#include "game/trade/trade_rules.hpp"

#include <cmath>

#include "game/state/count_math.hpp"
#include "game/state/item_data.hpp"
#include "game/work/work_rules.hpp"

namespace orvik {

namespace {

// The paid item's price field that a price type reads; none for a fixed offer.
std::optional<int64_t> price_field(TypCeny type, const ItemData& paid) {
    switch (type) {
    case TypCeny::NIEAKTYWNE: return std::nullopt;
    case TypCeny::CENA_1: return paid.cena_sprzedaz_1;
    case TypCeny::CENA_2: return paid.cena_sprzedaz_2;
    case TypCeny::CENA_3: return paid.cena_sprzedaz_3;
    case TypCeny::CENA_MISJA_1: return paid.cena_misja_1;
    case TypCeny::CENA_MISJA_2: return paid.cena_misja_2;
    }
    return std::nullopt;
}

}  // namespace

// A new price type needs a name here and a case in price_field(), which otherwise treats it as a
// fixed offer.
std::vector<std::string> typ_ceny_names() {
    return {"NIEAKTYWNE", "CENA_1", "CENA_2", "CENA_3", "CENA_MISJA_1", "CENA_MISJA_2"};
}

// A price type replaces received_count by the paid item's price times the amount paid: a price of
// 15 and a cost of 4 give a base of 60 before the tool level is applied.
int64_t exchange_received_amount(const ExchangeTerms& terms, const ItemData& paid, int64_t upgrade_level) {
    const std::optional<int64_t> field = price_field(terms.typ_ceny, paid);
    const int64_t base = field ? count_math::product(*field, terms.cost_count) : terms.received_count;
    // The same multiplier as a run of work.
    return received_amount({.received_count = base, .received_by_tool_level = terms.received_by_tool_level},
                           upgrade_level);
}

OfferState offer_state(const ItemData& received) {
    if (received.durability <= 0) return OfferState::regular;
    return received.count() > 0 ? OfferState::owned : OfferState::one_piece_not_owned;
}

bool can_pay(const ExchangeTerms& terms, const ExchangeRecords& records) {
    if (records.paid.count() < terms.cost_count) return false;
    return !records.paid2 || records.paid2->count() >= terms.cost2_count;
}

ExchangeOutcome exchange(const ExchangeTerms& terms, const ExchangeRecords& records) {
    if (!can_pay(terms, records)) return ExchangeOutcome::refused;
    const OfferState state = offer_state(records.received);
    // Tested after can_pay(), so an owner who could not pay gets refused, not already_owned;
    // neither outcome changes a count.
    if (state == OfferState::owned) return ExchangeOutcome::already_owned;
    // Worked out before paying, at the level the press came at: an offer paid in tool upgrades
    // gives what its label showed.
    const int64_t amount = exchange_received_amount(terms, records.paid, records.upgrade_level);
    records.paid.remove(terms.cost_count);
    if (records.paid2) records.paid2->remove(terms.cost2_count);
    if (state == OfferState::one_piece_not_owned) {
        // One piece, as the offer shows, whatever the record's durability says.
        records.received.set_count(1);
        return ExchangeOutcome::bought_one_piece;
    }
    if (ItemData* target = terms.to_energy ? records.energy : &records.received) target->add(amount);
    return ExchangeOutcome::exchanged;
}

// A price in rubins is the whole price, regardless of count and tier. Otherwise price_tier counts
// from 0 and the result rounds down: a tier value of 0.25 and a count of 10 give 2.
std::optional<int64_t> counter_price(const CounterTerms& terms, std::span<const double> tiers) {
    if (terms.use_rubins) return terms.rubins_count;
    if (terms.price_tier < 0 || static_cast<size_t>(terms.price_tier) >= tiers.size()) return std::nullopt;
    const double value = tiers[static_cast<size_t>(terms.price_tier)];
    // Written as a negated test so that NaN is rejected together with negative values.
    if (!(value >= 0.0)) return std::nullopt;
    return count_math::from_real(std::floor(value * static_cast<double>(terms.count)));
}

bool can_trade(CounterType type, int64_t count, int64_t price, const ItemData& item, const ItemData& money) {
    return type == CounterType::Buy ? money.count() >= price : item.count() >= count;
}

bool trade(CounterType type, int64_t count, int64_t price, ItemData& item, ItemData& money, int64_t upgrade_level) {
    if (!can_trade(type, count, price, item, money)) return false;
    if (type == CounterType::Buy) {
        money.remove(price);
        // Must come before add(): afterwards the count is above 0 and a first piece would not get
        // its full durability.
        if (wears_out(item) && item.count() <= 0) item.durability = full_durability(item, upgrade_level);
        item.add(count);
    } else {
        item.remove(count);
        money.add(price);
    }
    return true;
}

Hindrance exchange_hindrance(const ExchangeTerms& terms, const ExchangeRecords& records) {
    // An owned one-piece item gives no reason, since holding more of the paid item could not bring
    // a second.
    if (offer_state(records.received) == OfferState::owned) return {};
    const Need first = need_of(records.paid, terms.cost_count);
    if (records.paid2) return shortfalls_hindrance({first, need_of(*records.paid2, terms.cost2_count)});
    return shortfalls_hindrance({first});
}

Hindrance counter_hindrance(CounterType type, int64_t count, int64_t price, const ItemData& item,
                            const ItemData& money) {
    return shortfalls_hindrance({type == CounterType::Buy ? need_of(money, price) : need_of(item, count)});
}

}  // namespace orvik
