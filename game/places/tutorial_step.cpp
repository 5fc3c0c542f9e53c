/*
 * Runs one tutorial hint: it follows a target node, bobs its hand, and watches the player's
 * progress until its condition is met. _ready resolves the parts, target, covers and items, and
 * from then on _process calls _update_phase each frame, which reads the slot's marks and the
 * progress and sets what is visible. Reaching the done phase writes a mark under the step id, and
 * a step that names this id as its after_step starts from that mark. Steps thus share no pointers,
 * only the slot's temp data.
 */
#include "game/places/tutorial_step.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/class_registry.hpp"
#include "engine/global_service.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "game/state/count_math.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/manager.hpp"
#include "game/state/manager_roslin.hpp"
#include "game/state/stage_data.hpp"
#include "game/widgets/node_references.hpp"

namespace orvik {

namespace {

constexpr std::string_view kDoneKey = "done";
// The hand bobs towards its target and back once a second, by this many units.
constexpr double kBobDistance = 14.0;
constexpr double kBobPeriod = 1.0;

// A bed without a record counts as unplanted, the same as one whose record names no seed.
bool planted(const ManagerRoslin& plants, std::string_view bed) {
    const DaneRosliny* record = plants.find(bed);
    return record && !record->nasiono.empty();
}

}  // namespace

TutorialStep::TutorialStep() : Node2D("TutorialStep") {}

void TutorialStep::register_class(ClassRegistry& registry) {
    registry.add<TutorialStep>("TutorialStep", "Node2D")
        .setting("step_id", &TutorialStep::step_id)
        .setting("after_step", &TutorialStep::after_step)
        .setting("point_at", SettingType::Kind::NodePath, &TutorialStep::point_at)
        .setting("hidden_while", &TutorialStep::hidden_while)
        .setting("hides", &TutorialStep::hides)
        .setting("text", &TutorialStep::text)
        .setting("condition", SettingType::enumeration({"item_count", "stages_built", "beds_planted"}),
                 &TutorialStep::condition)
        .setting("ids", &TutorialStep::ids)
        .setting("at_least", &TutorialStep::at_least)
        .setting("hand_offset", &TutorialStep::hand_offset)
        .setting("hand_rotation", &TutorialStep::hand_rotation)
        .setting("note_offset", &TutorialStep::note_offset)
        .setting("while_holding", SettingType::enumeration({"always", "some_of", "none_of"}),
                 &TutorialStep::while_holding)
        .setting("holding_ids", &TutorialStep::holding_ids);
}

bool TutorialStep::stored_done(const DataManager& data, std::string_view step_id) {
    // A step never stored reads as not done. Steps with the same id share this mark, so one of
    // them finishing ends the others too.
    return data.read_temp_data(temp_type, step_id).get(kDoneKey).as_bool();
}

void TutorialStep::_ready() {
    hand_ = find_part<Node2D>(*this, "Hand");
    note_ = find_part<Node2D>(*this, "Note");
    if (auto* label = find_part<Label>(*this, "Note/Text")) label->set_text(text);
    if (step_id.empty()) log::node_line(*this, "has no step_id; it is never kept as done");
    if (ids.empty()) log::node_line(*this, "has no ids; its condition can never be met");
    if (at_least < 1) log::node_line(*this, "has at_least below 1; it is done as soon as its turn comes");
    if (Node2D* target = point_at.empty() ? nullptr : get_node_as<Node2D>(point_at)) {
        target_ = target->ref<Node2D>();
    } else {
        log::node_line(*this, "finds no node at \"" + point_at + "\" to point at; it points where it stands");
    }
    // Covers, hidden nodes and items have to be in place before _update_phase below, which reads
    // all three; without the items an item_count condition would sum to 0.
    _resolve_covers();
    resolve_shown(hides, *this, "hides");
    _fetch_items();
    // Decided before the first frame is drawn, so that a step done long ago never flashes up.
    _update_phase();
    _place();
}

void TutorialStep::_resolve_covers() {
    hidden_while.resolve_quietly(*this);
    // Paths and nodes run in parallel, so an empty node at an index tells which path to name in
    // the log.
    for (size_t i = 0; i < hidden_while.paths().size(); ++i) {
        if (!hidden_while.nodes()[i]) {
            log::node_line(*this, "hidden_while: no node at \"" + hidden_while.paths()[i] + "\"");
        }
    }
}

// Visibility is asked through the whole tree, so a target or cover inside a hidden parent counts
// as hidden. A missing target or a cover that is gone does not hide the step.
bool TutorialStep::_covered() const {
    const Node2D* target = target_.get();
    if (target && !target->is_visible_in_tree()) return true;
    const std::vector<NodeRef<Node>>& covers = hidden_while.nodes();
    return std::any_of(covers.begin(), covers.end(), [](const NodeRef<Node>& cover) {
        const Node* node = cover.get();
        return node && node->is_visible_in_tree();
    });
}

// The item records are looked up once and read through their handles each frame. Item ids changed
// after _ready therefore have no effect, while stage and bed ids are read afresh by _progress.
void TutorialStep::_fetch_items() {
    if (while_holding != WhileHolding::always) {
        if (holding_ids.empty()) log::node_line(*this, "has while_holding but no holding_ids; it shows as if always");
        for (const std::string& id : holding_ids) {
            // An id without a record is left out, which makes it count as not held.
            if (NodeRef<ItemData> record = fetch_item_handle(*this, id)) held_.push_back(std::move(record));
        }
    }
    if (condition != Condition::item_count) return;
    for (const std::string& id : ids) {
        if (NodeRef<ItemData> record = fetch_item_handle(*this, id)) items_.push_back(std::move(record));
    }
}

bool TutorialStep::_holding_allows() const {
    if (while_holding == WhileHolding::always || holding_ids.empty()) return true;
    const bool some = std::any_of(held_.begin(), held_.end(), [](const NodeRef<ItemData>& item) {
        const ItemData* record = item.get();
        return record && record->count() > 0;
    });
    // With none of the records found, some_of keeps the step hidden and none_of lets it show.
    return while_holding == WhileHolding::some_of ? some : !some;
}

// Adds up over all ids, so a mix can meet the condition: counts of 2 and 1 reach an at_least of 3.
// An id listed twice is counted twice, and a missing store or record adds nothing.
int64_t TutorialStep::_progress() const {
    int64_t sum = 0;
    switch (condition) {
    case Condition::item_count:
        for (const NodeRef<ItemData>& item : items_) {
            if (const ItemData* record = item.get()) sum = count_math::sum(sum, record->count());
        }
        break;
    case Condition::stages_built:
        if (const auto* stages = child_of<StageData>(Manager::of(*this), "StageData")) {
            for (const std::string& id : ids) sum = count_math::sum(sum, stages->built_stages(id));
        }
        break;
    case Condition::beds_planted:
        if (const auto* plants = child_of<ManagerRoslin>(Manager::of(*this), "ManagerRoslin")) {
            for (const std::string& id : ids) sum += planted(*plants, id) ? 1 : 0;
        }
        break;
    }
    return sum;
}

void TutorialStep::_update_phase() {
    const DataManager* data = DataManager::of(*this);
    if (!data) {
        // The phase is set to done right after, so this is logged once and not each frame.
        if (phase_ != StepPhase::done) log::node_line(*this, "finds no DataManager; the step stays hidden");
        phase_ = StepPhase::done;
        set_visible(false);
        return;
    }
    // A step that names no predecessor does not have to wait for one.
    const bool previous_done = after_step.empty() || stored_done(*data, after_step);
    const StepPhase phase = tutorial_step_phase(stored_done(*data, step_id), previous_done, _progress(), at_least);
    // Stored on the change into done only; a step found done on loading also passes here, and
    // _store_done then sees the mark and writes nothing.
    if (phase == StepPhase::done && phase_ != StepPhase::done) _store_done();
    phase_ = phase;
    set_visible(phase_ == StepPhase::shown && !_covered() && _holding_allows());
    // Comes after set_visible, as it takes the opposite of the step's fresh state. When the step
    // is done this gives the hidden nodes back.
    set_nodes_visible(hides, !visible());
}

std::vector<std::vector<const Node*>> TutorialStep::shown_alternatives() const {
    std::vector<const Node*> hidden;
    for (const NodeRef<Node>& node : hides.nodes()) {
        if (const Node* shown = node.get()) hidden.push_back(shown);
    }
    if (hidden.empty()) return {};
    // Two groups that take turns on screen: the step alone, or the nodes it hides. Without such
    // nodes there is no alternative to report.
    return {{this}, std::move(hidden)};
}

void TutorialStep::_store_done() const {
    DataManager* data = DataManager::of(*this);
    // A step without an id has no key to be stored under, so it is done only for as long as this
    // node lives.
    if (!data || step_id.empty() || stored_done(*data, step_id)) return;
    auto mark = std::make_shared<Dictionary>();
    mark->set(std::string(kDoneKey), true);
    data->add_temp_data(temp_type, step_id, std::move(mark));
}

void TutorialStep::_process(double delta) {
    // Asked before the visibility check below, so a covered step still notices that its condition
    // has been met.
    _update_phase();
    if (phase_ == StepPhase::done) {
        set_process(false);  // a step done is done for good
        return;
    }
    if (!visible()) return;
    // The time wraps within one period: 0.99 plus 0.02 goes on at 0.01, where the cosine joins up
    // without a jump.
    bob_time_ = std::fmod(bob_time_ + delta, kBobPeriod);
    _place();
}

// The step itself is moved onto the target each time, so it follows one that moves, and the hand
// and note are placed relative to it. The bob runs from 0 at the start of the period to 14 units
// at half a second and back to 0.
void TutorialStep::_place() {
    if (const Node2D* target = target_.get()) set_global_position(target->global_position());
    // Along the finger, away from the target and back: the fingertip is at `hand_offset` at the
    // near end of the bob.
    const double bob = kBobDistance * 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * bob_time_ / kBobPeriod));
    if (hand_) {
        const double angle = hand_rotation * std::numbers::pi / 180.0;
        // The unit vector the finger points along, with y growing downwards: 0 degrees gives (0,
        // 1), down, and -90 gives (1, 0), right. Subtracting it below draws the hand back from the
        // target.
        const Vec2 pointing{-std::sin(angle), std::cos(angle)};
        hand_->set_rotation(angle);
        hand_->set_position(hand_offset - pointing * bob);
    }
    if (note_) note_->set_position(note_offset);
}

}  // namespace orvik
