#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.hpp"

namespace orvik {

class ClassRegistry;

// One kind of item the player can own. Designers place one record per kind; play components
// fetch the record once by id and change its count directly.
class ItemData : public Node {
public:
    enum class ITEM_TYPE { none, tools, items, seeds, foods };
    // The pickaxe is a group of its own, so no recipe offers it in place of a hammer.
    enum class TOOL_TYPE { none, axe, hammer, spade, pickaxe };
    enum class SEED_TYPE { normal, greenhouse, tree, event_rybny };

    static constexpr const char* group = "item_data";

    // Joins the item group itself, so designers need not.
    ItemData();
    std::string_view class_name() const override { return "ItemData"; }

    static void register_class(ClassRegistry& registry);

    const std::string& id() const { return id_; }
    // Announces the change to the group so that lookups by id stay right.
    void set_id(std::string id);

    int64_t count() const { return count_; }
    // Stores the count within the range of counts (count_math.hpp), then caps it at max_count
    // when that is above 0. Negative counts stay possible.
    void set_count(int64_t count);
    // Changes the count by `amount`, saturating at the range's ends instead of wrapping.
    void add(int64_t amount);
    void remove(int64_t amount);

    // Uses per piece with the upgrade bonus: stored + L × stored × 0.2 at tool-upgrade level L
    // (the count of the tool-upgrade record). A stored `max_durability` of 0 or less means no
    // durability.
    double upgraded_max_durability(int64_t upgrade_level) const;

    // Designer settings.
    ITEM_TYPE type = ITEM_TYPE::none;
    bool hide_in_bacpack = false;
    TOOL_TYPE tool_type = TOOL_TYPE::none;
    SEED_TYPE seed_type = SEED_TYPE::normal;
    int64_t level = 1;
    int64_t durability = 0;  // uses left of the piece in hand
    int64_t max_durability = 0;
    std::string texture;
    std::string tyczka_warzywna;
    int64_t max_count = 0;
    double punkty_narzedzi = 0.0;
    bool ulepszenie_narzedzi = false;
    bool mozna_suszyc = false;
    int64_t test_count = 0;
    // Value of one unit at price tiers 0 to 4.
    std::vector<double> price_tier{0.1, 0.2, 0.3, 0.4, 0.5};
    int64_t cena_sprzedaz_1 = 1;
    int64_t cena_sprzedaz_2 = 2;
    int64_t cena_sprzedaz_3 = 3;
    int64_t cena_misja_1 = 1;
    int64_t cena_misja_2 = 1;
    int64_t energy_restore = 0;
    std::string use_sound;
    std::string finish_sound;
    std::string destroy_item_sound;

private:
    std::string id_;
    int64_t count_ = 0;
};

// The tool-upgrade level the rules take: the count of the tool-upgrade record, 0 without one.
inline int64_t tool_upgrade_level(const ItemData* tool_upgrade) { return tool_upgrade ? tool_upgrade->count() : 0; }

}  // namespace orvik
