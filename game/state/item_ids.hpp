#pragma once

#include <array>
#include <string_view>

// The item records that the game's own rules read by id; every other id comes from content.
namespace orvik::item_ids {

inline constexpr std::string_view energy = "akcja";
inline constexpr std::string_view coins = "coin";
// The premium currency.
inline constexpr std::string_view rubins = "rubin";
// Craft bonus charges: each craft of a recipe with a bonus spends one; rewarded videos give them.
inline constexpr std::string_view bonus_charges = "bonus";
// The auto-click level (0: every tick is a tap) and its on/off switch.
inline constexpr std::string_view auto_click = "autoklik";
inline constexpr std::string_view auto_click_switch = "autoklik_wlacz_wylacz";
// The tool-upgrade level, which raises durability and, where asked, the received amount.
inline constexpr std::string_view tool_upgrade = "ulepszenie_narzedzi";
// Earned by every finish with a tool.
inline constexpr std::string_view tool_points = "punkty_narzedzi";
// The energy regeneration level and its on/off switch.
inline constexpr std::string_view energy_regeneration = "autoregeneracja";
inline constexpr std::string_view energy_regeneration_switch = "autoregeneracja_wlacz_wylacz";
// The countdown of the fish event.
inline constexpr std::string_view fish_event_clock = "event_time";
// The fishing power-ups, one for each of the four rarer fish of a spot, in the fish's order.
inline constexpr std::array<std::string_view, 4> fishing_power_ups = {"power_1", "power_2", "power_3", "power_4"};

}  // namespace orvik::item_ids
