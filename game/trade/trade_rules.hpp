#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/work/hindrance_rules.hpp"

namespace orvik {

class ItemData;

// How an exchange offer prices what it gives: a fixed amount, or one of the paid item's price
// fields for every piece paid. The values are fixed: scenes may hold them as numbers.
enum class TypCeny { NIEAKTYWNE, CENA_1, CENA_2, CENA_3, CENA_MISJA_1, CENA_MISJA_2 };

// The names by value, from 0, for SettingType::enumeration.
std::vector<std::string> typ_ceny_names();

struct ExchangeTerms {
    TypCeny typ_ceny = TypCeny::NIEAKTYWNE;
    int64_t received_count = 0;           // what a fixed offer gives
    int64_t cost_count = 0;               // pieces of the first paid item
    int64_t cost2_count = 0;              // pieces of the second, when the offer has one
    bool received_by_tool_level = false;  // the amount times the tool-upgrade level + 1
    bool to_energy = false;               // the amount goes to energy instead of the received item
};

// The records an exchange reads and changes, and the tool-upgrade level of the press. `paid2` is
// given only while the offer has a second cost; `energy` may be missing.
struct ExchangeRecords {
    ItemData& received;
    ItemData& paid;
    ItemData* paid2 = nullptr;
    ItemData* energy = nullptr;
    int64_t upgrade_level = 0;
};

// What one regular exchange gives, before any cap of the receiving record.
int64_t exchange_received_amount(const ExchangeTerms& terms, const ItemData& paid, int64_t upgrade_level);

// What a press does, decided by the received record: a one-piece item (one whose record
// carries a durability) is sold while none is owned, and marked as bought while one is.
enum class OfferState { regular, one_piece_not_owned, owned };
OfferState offer_state(const ItemData& received);

// Whether the player holds both costs.
bool can_pay(const ExchangeTerms& terms, const ExchangeRecords& records);

enum class ExchangeOutcome {
    refused,           // a cost is not met; nothing changed
    exchanged,         // both costs paid, the amount received (or given to energy)
    bought_one_piece,  // both costs paid, the one piece now owned
    already_owned,     // nothing changed: the one piece is owned
};

// A press on the offer: pays and gives by the state of the received record. An energy offer
// without an energy record takes its cost and gives nothing.
ExchangeOutcome exchange(const ExchangeTerms& terms, const ExchangeRecords& records);

// Which way a counter trades its item against money.
enum class CounterType { Buy, Sell };

struct CounterTerms {
    int64_t count = 0;        // pieces per trade
    int64_t price_tier = 1;   // index into the economy record's tiers
    bool use_rubins = false;  // a fixed price in rubins instead of the tier's
    int64_t rubins_count = 1;
};

// The money one trade costs or pays: the tier's value times `count`, rounded down, or the
// fixed rubin price. None when a coin price cannot be read: a tier index outside `tiers`, or a
// tier value that is negative or not a number.
std::optional<int64_t> counter_price(const CounterTerms& terms, std::span<const double> tiers);

// Whether the player holds what a trade takes: the price for a purchase, the pieces for a sale.
bool can_trade(CounterType type, int64_t count, int64_t price, const ItemData& item, const ItemData& money);

// One trade, when the player can make it; returns whether it was made. A tool bought while none
// is owned comes with a full piece, with the bonus of the tool-upgrade level.
bool trade(CounterType type, int64_t count, int64_t price, ItemData& item, ItemData& money, int64_t upgrade_level);

// Why an exchange is refused: every cost that is short. An owned one-piece item is no
// hindrance; the offer says it is bought.
Hindrance exchange_hindrance(const ExchangeTerms& terms, const ExchangeRecords& records);

// Why a counter's trade is refused: money short of the price, or pieces short of a sale.
Hindrance counter_hindrance(CounterType type, int64_t count, int64_t price, const ItemData& item,
                            const ItemData& money);

}  // namespace orvik
