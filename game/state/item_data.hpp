#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.hpp"

namespace orvik {

// One kind of item the player can own. Designers place one record per kind; play components
// fetch the record once by id and change its count directly.
class ItemData : public Node {
public:
    enum class ITEM_TYPE { none, tools, items, seeds, foods };
    enum class TOOL_TYPE { none, axe, hammer, spade };
    enum class SEED_TYPE { normal, greenhouse, tree, event_rybny };

    static constexpr const char* group = "item_data";

    // Joins the item group itself, so designers need not.
    ItemData();
    std::string_view class_name() const override { return "ItemData"; }

    ITEM_TYPE type() const { return type_; }
    void set_type(ITEM_TYPE type) { type_ = type; }
    bool hide_in_bacpack() const { return hide_in_bacpack_; }
    void set_hide_in_bacpack(bool hide) { hide_in_bacpack_ = hide; }
    TOOL_TYPE tool_type() const { return tool_type_; }
    void set_tool_type(TOOL_TYPE type) { tool_type_ = type; }
    SEED_TYPE seed_type() const { return seed_type_; }
    void set_seed_type(SEED_TYPE type) { seed_type_ = type; }

    const std::string& id() const { return id_; }
    // Announces the change to the group so that lookups by id stay right.
    void set_id(std::string id);

    int64_t level() const { return level_; }
    void set_level(int64_t level) { level_ = level; }
    int64_t durability() const { return durability_; }
    void set_durability(int64_t durability) { durability_ = durability; }

    // Uses per piece, raised by the tool-upgrade level: stored + L × stored × 0.2, where L is
    // the count of "ulepszenie_narzedzi". A stored value of 0 or less means no durability.
    double max_durability() const;
    int64_t stored_max_durability() const { return max_durability_; }
    void set_max_durability(int64_t value) { max_durability_ = value; }

    const std::string& texture() const { return texture_; }
    void set_texture(std::string path) { texture_ = std::move(path); }
    const std::string& tyczka_warzywna() const { return tyczka_warzywna_; }
    void set_tyczka_warzywna(std::string path) { tyczka_warzywna_ = std::move(path); }

    int64_t count() const { return count_; }
    // Stores the count, then caps it at max_count when that is above 0. No lower bound.
    void set_count(int64_t count);
    int64_t max_count() const { return max_count_; }
    void set_max_count(int64_t max_count) { max_count_ = max_count; }

    double punkty_narzedzi() const { return punkty_narzedzi_; }
    void set_punkty_narzedzi(double points) { punkty_narzedzi_ = points; }
    bool ulepszenie_narzedzi() const { return ulepszenie_narzedzi_; }
    void set_ulepszenie_narzedzi(bool on) { ulepszenie_narzedzi_ = on; }
    bool mozna_suszyc() const { return mozna_suszyc_; }
    void set_mozna_suszyc(bool on) { mozna_suszyc_ = on; }
    int64_t test_count() const { return test_count_; }
    void set_test_count(int64_t count) { test_count_ = count; }

    // Value of one unit at price tiers 0 to 4.
    const std::vector<double>& price_tier() const { return price_tier_; }
    void set_price_tier(std::vector<double> tiers) { price_tier_ = std::move(tiers); }
    int64_t cena_sprzedaz_1() const { return cena_sprzedaz_1_; }
    void set_cena_sprzedaz_1(int64_t price) { cena_sprzedaz_1_ = price; }
    int64_t cena_sprzedaz_2() const { return cena_sprzedaz_2_; }
    void set_cena_sprzedaz_2(int64_t price) { cena_sprzedaz_2_ = price; }
    int64_t cena_sprzedaz_3() const { return cena_sprzedaz_3_; }
    void set_cena_sprzedaz_3(int64_t price) { cena_sprzedaz_3_ = price; }
    int64_t cena_misja_1() const { return cena_misja_1_; }
    void set_cena_misja_1(int64_t price) { cena_misja_1_ = price; }
    int64_t cena_misja_2() const { return cena_misja_2_; }
    void set_cena_misja_2(int64_t price) { cena_misja_2_ = price; }
    int64_t energy_restore() const { return energy_restore_; }
    void set_energy_restore(int64_t energy) { energy_restore_ = energy; }

    const std::string& use_sound() const { return use_sound_; }
    void set_use_sound(std::string path) { use_sound_ = std::move(path); }
    const std::string& finish_sound() const { return finish_sound_; }
    void set_finish_sound(std::string path) { finish_sound_ = std::move(path); }
    const std::string& destroy_item_sound() const { return destroy_item_sound_; }
    void set_destroy_item_sound(std::string path) { destroy_item_sound_ = std::move(path); }

private:
    ITEM_TYPE type_ = ITEM_TYPE::none;
    bool hide_in_bacpack_ = false;
    TOOL_TYPE tool_type_ = TOOL_TYPE::none;
    SEED_TYPE seed_type_ = SEED_TYPE::normal;
    std::string id_;
    int64_t level_ = 1;
    int64_t durability_ = 0;
    int64_t max_durability_ = 0;
    std::string texture_;
    std::string tyczka_warzywna_;
    int64_t count_ = 0;
    int64_t max_count_ = 0;
    double punkty_narzedzi_ = 0.0;
    bool ulepszenie_narzedzi_ = false;
    bool mozna_suszyc_ = false;
    int64_t test_count_ = 0;
    std::vector<double> price_tier_{0.1, 0.2, 0.3, 0.4, 0.5};
    int64_t cena_sprzedaz_1_ = 1;
    int64_t cena_sprzedaz_2_ = 2;
    int64_t cena_sprzedaz_3_ = 3;
    int64_t cena_misja_1_ = 1;
    int64_t cena_misja_2_ = 1;
    int64_t energy_restore_ = 0;
    std::string use_sound_;
    std::string finish_sound_;
    std::string destroy_item_sound_;
};

}  // namespace orvik
