#include "game/state/state_classes.hpp"

#include "engine/class_registry.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/leaderboard_node.hpp"
#include "game/state/manager.hpp"
#include "game/state/manager_roslin.hpp"
#include "game/state/stage_data.hpp"
#include "game/state/use_item_data.hpp"

namespace orvik {

namespace {

using Kind = SettingType::Kind;

void register_stores(ClassRegistry& registry) {
    registry.add<ItemDataContainer>("ItemDataContainer", "Node")
        .method("first_start", &ItemDataContainer::first_start)
        .method("save_game", &ItemDataContainer::save_game)
        .method("load_game", &ItemDataContainer::load_game)
        .setting(
            "leaderboard_ids", SettingType::of(Kind::Dictionary),
            [](const ItemDataContainer& store) { return Variant::new_dictionary(store.leaderboard_ids()); },
            [](ItemDataContainer& store, const Variant& value) {
                const DictionaryPtr& ids = value.as_dictionary();
                store.set_leaderboard_ids(ids ? *ids : Dictionary());
            })
        .method("fish_event", &ItemDataContainer::fish_event)
        .method("daj_starter_pack", &ItemDataContainer::daj_starter_pack)
        .method("daj_money_pack_1", &ItemDataContainer::daj_money_pack_1)
        .method("daj_money_pack_2", &ItemDataContainer::daj_money_pack_2)
        .method("daj_money_pack_3", &ItemDataContainer::daj_money_pack_3)
        .method("daj_fish_pack", &ItemDataContainer::daj_fish_pack)
        .method("daj_vegetables_points_pack", &ItemDataContainer::daj_vegetables_points_pack)
        .method("_send_data_to_score_board", &ItemDataContainer::_send_data_to_score_board);
    registry.add<LeaderboardNode>("LeaderboardNode", "Node")
        .method("submit_leaderboard", {MethodInfo::Arg::Text, MethodInfo::Arg::Number},
                [](LeaderboardNode& board, const std::vector<Variant>& args) {
                    if (args.size() == 2) board.submit_leaderboard(args[0].as_text(), args[1].as_int());
                    return Variant();
                })
        .method("show_all_leaderboards", &LeaderboardNode::show_all_leaderboards);
    registry.add<UseItemData>("UseItemData", "Node")
        .setting(
            "data", SettingType::of(Kind::Dictionary), [](const UseItemData& store) { return Variant(store.data()); },
            [](UseItemData& store, const Variant& value) { store.set_data(value); })
        .method("first_start", &UseItemData::first_start)
        .method("save_game", &UseItemData::save_game)
        .method("load_game", &UseItemData::load_game);
    registry.add<StageData>("StageData", "Node")
        .method("first_start", &StageData::first_start)
        .method("save_game", &StageData::save_game)
        .method("load_game", &StageData::load_game);
    registry.add<ManagerRoslin>("ManagerRoslin", "Node")
        .method("first_start", &ManagerRoslin::first_start)
        .method("save_game", &ManagerRoslin::save_game)
        .method("load_game", &ManagerRoslin::load_game);
}

void register_dane_rosliny(ClassRegistry& registry) {
    registry.add<DaneRosliny>("DaneRosliny", "Node")
        .setting("nasiono", &DaneRosliny::nasiono, &DaneRosliny::set_nasiono)
        .setting("bez_kopania", &DaneRosliny::bez_kopania, &DaneRosliny::set_bez_kopania)
        .setting("widocznosc_kopca", &DaneRosliny::widocznosc_kopca, &DaneRosliny::set_widocznosc_kopca)
        .setting("widocznosc_rosliny", &DaneRosliny::widocznosc_rosliny, &DaneRosliny::set_widocznosc_rosliny)
        .setting("widocznosc_kopanie_kopca", &DaneRosliny::widocznosc_kopanie_kopca,
                 &DaneRosliny::set_widocznosc_kopanie_kopca)
        .setting("widocznosc_sadzenie_nasion", &DaneRosliny::widocznosc_sadzenie_nasion,
                 &DaneRosliny::set_widocznosc_sadzenie_nasion)
        .setting("widocznosc_zbieranie", &DaneRosliny::widocznosc_zbieranie, &DaneRosliny::set_widocznosc_zbieranie)
        .setting("szybkosc_wzrostu", &DaneRosliny::szybkosc_wzrostu, &DaneRosliny::set_szybkosc_wzrostu)
        .setting("procent_wzrostu", &DaneRosliny::procent_wzrostu, &DaneRosliny::set_procent_wzrostu)
        .setting("wzrost", &DaneRosliny::wzrost, &DaneRosliny::set_wzrost);
}

}  // namespace

void register_state_classes(ClassRegistry& registry) {
    Manager::register_class(registry);
    ItemData::register_class(registry);
    register_stores(registry);
    register_dane_rosliny(registry);
}

}  // namespace orvik
