// The stage file of slot 1, whatever it holds, under the scenes that read its stage map and temp
// data as they open: the real game on the real content loads the slot through the save-slot
// screen, walks into every play scene with such a reader and opens its mission givers and
// notice boards. A stage file the store refuses is not written over by the save that follows.
#include <set>
#include <string>

#include "app/app.hpp"
#include "engine/base_button.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/json_mutator.hpp"
#include "fuzz/reach.hpp"
#include "game/construction/manager_etapow.hpp"
#include "game/missions/mission_activator.hpp"
#include "game/missions/mission_state.hpp"
#include "game/notice_board/notice_board_activator.hpp"
#include "game/notice_board/notice_board_page.hpp"
#include "game/places/scene_manager.hpp"
#include "game/places/tutorial_step.hpp"
#include "game/rewards/get_drop.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/manager.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/put_item.hpp"
#include "tests/support/app_line.hpp"

namespace {

using namespace orvik;

constexpr const char* kStageFile = "data/dane_etapy.save";
// An item file makes the slot one played before, so the tutorial gate reads the stored flag.
constexpr const char* kItemFile = "data/item_data.save";
constexpr const char* kStageStore = "StageData";
constexpr double kFrame = 1.0 / 60.0;
// The play scenes holding a reader of the stage map or the temp data.
constexpr const char* kScenes[] = {"las", "kamieniolom", "wioska", "zagroda", "farma", "jezioro"};

// Where a reader node keeps its state in the slot: a temp-data type and id, or (no type) the
// stage map's id. The pile's and the deposit's types are the save format's own words.
struct Kept {
    const char* reader;
    std::string type;
    std::string id;
};

std::optional<Kept> kept_by(const Node& node) {
    if (const auto* pile = dynamic_cast<const GrabItem*>(&node))
        return Kept{"pile", std::string(GrabItem::temp_type), pile->save_id};
    if (const auto* deposit = dynamic_cast<const PutItem*>(&node))
        return Kept{"deposit", std::string(PutItem::temp_type), deposit->save_id};
    if (const auto* giver = dynamic_cast<const MissionActivator*>(&node))
        return Kept{"mission giver", MissionState::temp_type, giver->id};
    if (const auto* page = dynamic_cast<const NoticeBoardPage*>(&node))
        return Kept{"notice-board page", NoticeBoardPage::temp_type, page->save_id()};
    if (const auto* station = dynamic_cast<const GetDrop*>(&node))
        return Kept{"drop station", GetDrop::temp_type, station->id};
    if (const auto* step = dynamic_cast<const TutorialStep*>(&node))
        return Kept{"tutorial step", std::string(TutorialStep::temp_type), step->step_id};
    if (const auto* stages = dynamic_cast<const ManagerEtapow*>(&node)) return Kept{"stage sequencer", "", stages->id};
    return std::nullopt;
}

const Dictionary* member_object(const Dictionary* object, std::string_view key) {
    if (!object || !object->has(key)) return nullptr;
    return object->get(key).as_dictionary().get();
}

// The stage map and the temp data as the slot's load left them, before any reader ran: copies,
// since readers store their state back into the very dictionaries.
struct LoadedSlot {
    Variant stage_map;
    Variant temp_data;

    const Dictionary* entry(const Kept& kept) const {
        if (kept.type.empty()) return member_object(stage_map.as_dictionary().get(), kept.id);
        return member_object(member_object(temp_data.as_dictionary().get(), kept.type), kept.id);
    }
};

Variant copy_of(const Variant& value) { return parse_json(to_json(value)).value_or(Variant()); }

// The stage store takes the file's object, as its older form or as {"stage_data", "temp_data"}.
Variant stage_map_of(std::string_view stage_file, const LogCapture& log) {
    if (!log.contains(std::string(kStageStore) + ": load")) return {};
    const std::optional<Variant> object = parse_json(stage_file.substr(0, stage_file.find('\n')));
    if (!object || !object->as_dictionary()) return {};
    const DictionaryPtr& file = object->as_dictionary();
    return file->has("temp_data") ? copy_of(file->get("stage_data")) : copy_of(*object);
}

void tap(SceneTree& tree, const BaseButton& button) {
    tree.input(InputEvent{InputEvent::Type::PointerDown, button.global_position(), 0});
    tree.input(InputEvent{InputEvent::Type::PointerUp, button.global_position(), 0});
}

void step(SceneTree& tree, int frames) {
    for (int i = 0; i < frames; ++i) tree.step(kFrame);
}

template <typename Visit>
void for_each_node(Node& node, const Visit& visit) {
    visit(node);
    for (const auto& child : node.children()) for_each_node(*child, visit);
}

bool complained(const LogCapture& log, const Node& node) {
    const std::string start = std::string(node.class_name()) + " " + node.path() + ": ";
    for (const std::string& line : log.lines()) {
        if (line.starts_with(start)) return true;
    }
    return false;
}

// What each reader did with the state it was given, once per input whatever the nodes of it.
class ReaderOutcomes {
public:
    void note(const Node& node, const LoadedSlot& loaded, const LogCapture& log) {
        const std::optional<Kept> kept = kept_by(node);
        if (!kept || !loaded.entry(*kept) || loaded.entry(*kept)->size() == 0) return;
        (complained(log, node) ? refused_ : taken_).insert(kept->reader);
    }
    void count(fuzz::Reach& reach) const {
        for (const std::string& reader : taken_) reach.took(reader);
        for (const std::string& reader : refused_) reach.refused(reader);
    }

private:
    std::set<std::string> taken_;
    std::set<std::string> refused_;
};

void open_menus(Node& scene) {
    for_each_node(scene, [](Node& node) {
        if (auto* giver = dynamic_cast<MissionActivator*>(&node)) giver->_on_Button_pressed();
        if (auto* board = dynamic_cast<NoticeBoardActivator*>(&node)) board->_on_Button_pressed();
    });
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed) {
    return orvik::fuzz::mutate_json_input(data, size, max_size, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Reach reach(
        {"pile", "deposit", "stage sequencer", "drop station", "mission giver", "notice-board page", "tutorial step"});
    const std::string saved(fuzz::text_of(data, size));
    testing::TempDir temp;
    temp.write(kItemFile, R"({"coin": {"count": 100, "durability": 0}})"
                          "\n");
    temp.write(kStageFile, saved);

    LogCapture log;
    App app(testing::app_line(temp));
    fuzz::require(app.start_play(), "the game does not start on its own content");
    SceneTree& tree = app.tree();
    const auto* load = dynamic_cast<const BaseButton*>(tree.current_scene()->get_node("Slot1/LoadButton"));
    fuzz::require(load != nullptr, "the save-slot screen has no load button for slot 1");
    tap(tree, *load);
    const DataManager* data_manager = DataManager::of(tree.root());
    const LoadedSlot loaded{stage_map_of(saved, log), copy_of(Variant(data_manager->data_to_save()))};
    step(tree, 2);

    SceneManager* scenes = SceneManager::of(tree.root());
    fuzz::require(scenes != nullptr, "no scene switcher once the slot is loaded");
    ReaderOutcomes outcomes;
    for (const char* name : kScenes) {
        scenes->run_scene(name);
        step(tree, 1);
        if (Node* shown = scenes->current_scene()) open_menus(*shown);
        step(tree, 1);
        for_each_node(tree.root(), [&](const Node& node) { outcomes.note(node, loaded, log); });
    }
    outcomes.count(reach);

    Manager::of(tree.root())->save_game();
    if (log.contains(std::string(kStageStore) + ": cannot read")) {
        fuzz::require(temp.read(kStageFile) == saved, "a stage file the store refused was written over");
    }
    return 0;
}
