/*
 * Describes one item kind to the designer's settings and keeps its count within bounds. Changes of
 * the count by `add` and `remove` end in `set_count`, so one place applies both the general range
 * and the record's own cap. A change of id is passed on to the item group, whose version number id
 * lookups compare to notice that their index is stale.
 */
#include "game/state/item_data.hpp"

#include "engine/class_registry.hpp"
#include "engine/scene_tree.hpp"
#include "game/state/count_math.hpp"

namespace orvik {

ItemData::ItemData() : Node("ItemData") { add_to_group(group); }

void ItemData::register_class(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    // The names of each enumeration stand in the same order as the enumerators in the header; a
    // new enumerator needs its name at the same position. `id` and `count` go through their
    // setters, so designer values also get the announcement and the cap.
    registry.add<ItemData>("ItemData", "Node")
        .setting("type", SettingType::enumeration({"none", "tools", "items", "seeds", "foods"}), &ItemData::type)
        .setting("hide_in_bacpack", &ItemData::hide_in_bacpack)
        .setting("tool_type", SettingType::enumeration({"none", "axe", "hammer", "spade", "pickaxe"}),
                 &ItemData::tool_type)
        .setting("seed_type", SettingType::enumeration({"normal", "greenhouse", "tree", "event_rybny"}),
                 &ItemData::seed_type)
        .setting("id", &ItemData::id, &ItemData::set_id)
        .setting("level", &ItemData::level)
        .setting("durability", &ItemData::durability)
        .setting("max_durability", &ItemData::max_durability)
        .setting("texture", Kind::Image, &ItemData::texture)
        .setting("tyczka_warzywna", Kind::Image, &ItemData::tyczka_warzywna)
        .setting("max_count", &ItemData::max_count)
        .setting("count", &ItemData::count, &ItemData::set_count)
        .setting("punkty_narzedzi", &ItemData::punkty_narzedzi)
        .setting("ulepszenie_narzedzi", &ItemData::ulepszenie_narzedzi)
        .setting("mozna_suszyc", &ItemData::mozna_suszyc)
        .setting("test_count", &ItemData::test_count)
        .setting("price_tier", &ItemData::price_tier)
        .setting("cena_sprzedaz_1", &ItemData::cena_sprzedaz_1)
        .setting("cena_sprzedaz_2", &ItemData::cena_sprzedaz_2)
        .setting("cena_sprzedaz_3", &ItemData::cena_sprzedaz_3)
        .setting("cena_misja_1", &ItemData::cena_misja_1)
        .setting("cena_misja_2", &ItemData::cena_misja_2)
        .setting("energy_restore", &ItemData::energy_restore)
        .setting("use_sound", Kind::Sound, &ItemData::use_sound)
        .setting("finish_sound", Kind::Sound, &ItemData::finish_sound)
        .setting("destroy_item_sound", Kind::Sound, &ItemData::destroy_item_sound);
}

void ItemData::set_id(std::string id) {
    // An unchanged id returns early, which spares the lookups a needless rebuild.
    if (id == id_) return;
    id_ = std::move(id);
    if (SceneTree* t = tree()) t->touch_group(group);
}

void ItemData::set_count(int64_t count) {
    count_ = count_math::clamped(count);
    // The cap is read at the time of the call: with `max_count` 50 and a count of 45, `add(10)`
    // gives 55 and stores 50. Lowering `max_count` later does not touch a count already stored.
    if (max_count > 0 && count_ > max_count) count_ = max_count;
}

void ItemData::add(int64_t amount) { set_count(count_math::sum(count_, amount)); }

void ItemData::remove(int64_t amount) { set_count(count_math::difference(count_, amount)); }

double ItemData::upgraded_max_durability(int64_t upgrade_level) const {
    const auto stored = static_cast<double>(max_durability);
    // Zero or less is passed back as it is; the formula would push a negative value further down
    // with each level.
    if (max_durability <= 0) return stored;
    // A stored 100 at level 3 gives 100 + 3 × 20 = 160. The result may have a fraction, as 7 at
    // level 1 gives 8.4.
    return stored + static_cast<double>(upgrade_level) * (stored * 0.2);
}

}  // namespace orvik
