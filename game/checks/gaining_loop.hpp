#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

// What one making of a trade changes, by item id: what it gives above 0, what it takes below.
using TradeNet = std::map<std::string, int64_t>;

// How many times to make each trade so that, all made, no item is down and `gained` is up: the
// smallest whole counts of one such combination (0 for a trade it leaves out), or none when the
// trades, made any number of times in any mix, never gain `gained` without losing something else.
// Solved as a linear programme on the trades' nets (the largest gain of `gained` over
// combinations of at most one making in all, nothing down), exact for these whole-number nets.
std::optional<std::vector<int64_t>> gaining_loop(const std::vector<TradeNet>& trades, const std::string& gained);

}  // namespace orvik
