#include "game/state/state_classes.hpp"

#include "engine/class_registry.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/leaderboard_node.hpp"
#include "game/state/manager.hpp"
#include "game/state/manager_roslin.hpp"
#include "game/state/slot_store.hpp"
#include "game/state/stage_data.hpp"
#include "game/state/use_item_data.hpp"

namespace orvik {

namespace {

using Kind = SettingType::Kind;

// A path list of the catalogue, one data scene per text.
void data_path_setting(ClassBuilder<DataManager>& builder, std::string name, DataManager::DataType type) {
    builder.setting(
        std::move(name), SettingType::list_of(SettingType::of(Kind::Text)),
        [type](const DataManager& manager) {
            const std::vector<std::string>& paths = manager.data_paths(type);
            return Variant::new_array(Array(paths.begin(), paths.end()));
        },
        [type](DataManager& manager, const Variant& value) {
            std::vector<std::string> paths;
            if (const ArrayPtr& list = value.as_array()) {
                for (const Variant& path : *list) paths.push_back(path.as_text());
            }
            manager.set_data_paths(type, std::move(paths));
        });
}

void register_data_manager(ClassRegistry& registry) {
    using Type = DataManager::DataType;
    auto builder = registry.add<DataManager>("DataManager", "Node");
    data_path_setting(builder, "economys_data_path", Type::Economy);
    data_path_setting(builder, "crafts_data_path", Type::Craft);
    data_path_setting(builder, "drops_data_path", Type::Drop);
    data_path_setting(builder, "missions_data_path", Type::Mission);
    data_path_setting(builder, "notice_board_data_path", Type::NoticeBoard);
    data_path_setting(builder, "purchases_data_path", Type::Purchase);
    builder.method("load_data", &DataManager::load_data);
}

}  // namespace

void register_state_classes(ClassRegistry& registry) {
    Manager::register_class(registry);
    ItemData::register_class(registry);
    SlotStore::register_class(registry);
    ItemDataContainer::register_class(registry);
    LeaderboardNode::register_class(registry);
    UseItemData::register_class(registry);
    StageData::register_class(registry);
    ManagerRoslin::register_class(registry);
    register_data_manager(registry);
    DaneRosliny::register_class(registry);
}

}  // namespace orvik
