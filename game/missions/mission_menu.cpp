/*
 * Leads the player through a giver's talk pages to the exchange of items for rewards. show_menu
 * checks the chain and the stored state, then builds the entries and their views; after that the
 * page buttons change state_, redraw and store it. Entries and can_finish_ are worked out once per
 * opening, while the finish button counts the needs again before it moves an item. Finishing
 * stores the next mission number before the activator is told, because the activator's check reads
 * that stored number.
 */
#include "game/missions/mission_menu.hpp"

#include <memory>

#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/missions/mission_activator.hpp"
#include "game/missions/mission_chain.hpp"
#include "game/missions/mission_data.hpp"
#include "game/missions/mission_page_data.hpp"
#include "game/missions/mission_page_item_data.hpp"
#include "game/missions/mission_reward_rules.hpp"
#include "game/state/count_math.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/widgets/amount_text_rules.hpp"
#include "game/widgets/helper.hpp"
#include "game/widgets/item_amount_view.hpp"
#include "game/widgets/number_text.hpp"
#include "game/widgets/tile_grid_menu.hpp"
#include "game/widgets/widget_text.hpp"

namespace orvik {

namespace {

constexpr const char* kRewardPreview = "TalkFrame/RewardPreview";
constexpr const char* kNeeds = "MissionFrame/Needs";
constexpr const char* kRewards = "MissionFrame/Rewards";

// A path that leads to no part of the right kind changes nothing, so a scene may leave parts out.
void set_part_visible(const Node& menu, const char* path, bool visible) {
    if (auto* part = find_part<CanvasItem>(menu, path)) part->set_visible(visible);
}

void set_part_text(const Node& menu, const char* path, std::string text) {
    if (auto* label = find_part<Label>(menu, path)) label->set_text(std::move(text));
}

}  // namespace

// Joins the group when it is made, which is how first_of finds it without knowing its path.
MissionMenu::MissionMenu() : Node2D("MissionMenu") { add_to_group(group); }

void MissionMenu::register_class(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    registry.add<MissionMenu>("MissionMenu", "Node2D")
        .setting("need_item_scene", Kind::Scene, &MissionMenu::need_item_scene)
        .setting("reward_item_scene", Kind::Scene, &MissionMenu::reward_item_scene)
        .setting("hand_over_sound", Kind::Sound, &MissionMenu::hand_over_sound)
        .method("_on_NextButton_pressed", &MissionMenu::_on_NextButton_pressed)
        .method("_on_BackButton_pressed", &MissionMenu::_on_BackButton_pressed)
        .method("_on_YesButton_pressed", &MissionMenu::_on_YesButton_pressed)
        .method("_on_InMissionBackButton_pressed", &MissionMenu::_on_InMissionBackButton_pressed)
        .method("_on_FinishButton_pressed", &MissionMenu::_on_FinishButton_pressed)
        .method("_on_CloseButton_pressed", &MissionMenu::_on_CloseButton_pressed)
        .method("_on_LaterButton_pressed", &MissionMenu::_on_LaterButton_pressed);
}

MissionMenu* MissionMenu::first_of(const SceneTree* tree) {
    // Only the first node of the group is tried; if that is not a MissionMenu the result is null.
    return tree ? dynamic_cast<MissionMenu*>(tree->first_in_group(group)) : nullptr;
}

// Shut until a giver opens it.
void MissionMenu::_ready() {
    hand_over_player_.attach(*this, "HandOverSound", hand_over_sound);
    hide();
}

// Both refusals come before the first member is changed, so a call that returns false leaves the
// menu with the giver and state it had.
bool MissionMenu::show_menu(std::string_view giver, std::string texture, MissionActivator* activator) {
    DataManager* data = DataManager::of(*this);
    MissionData* chain = data ? Catalogue::of(*data).find<MissionData>(giver) : nullptr;
    if (!chain) {
        log::node_line(*this, "no mission giver \"" + std::string(giver) + "\" in the catalogue");
        return false;
    }
    const MissionState stored = MissionState::read(*this, giver);
    // A finished chain that does not repeat stops here: with 3 missions its stored number is 4,
    // for which mission_of gives null.
    if (!mission_of(*chain, stored.number)) {
        log::node_line(*this, "mission giver \"" + std::string(giver) + "\" has no mission " +
                                  number_text(stored.number) + " to offer");
        return false;
    }
    // The giver comes as a view into somebody else's text, so the menu keeps a copy for the keys
    // and the writes that follow.
    id_ = std::string(giver);
    employer_texture_ = std::move(texture);
    // The activator may be null. The menu then works the same, but finishing a mission reports to
    // nobody.
    activator_ = activator ? activator->ref<MissionActivator>() : NodeRef<MissionActivator>();
    mission_data_ = chain->ref<MissionData>();
    state_ = stored;
    if (auto* portrait = find_part<Sprite>(*this, "Employer")) portrait->set_texture(employer_texture_);
    show();

    // The order matters: the lists are built from the entries, and _update_view takes the amounts
    // in its texts from them too.
    _take_mission();
    _build_lists();
    set_part_text(*this, "NameLabel", "mission_" + id_ + "_name");
    _update_view();
    return true;
}

void MissionMenu::_process(double /*delta*/) {
    // A text with amounts filled in is set in one finished language, so it has to be made again
    // when the locale changes. While hidden the menu does not ask, and a change is picked up after
    // it opens.
    if (visible() && shown_locale_.changed(std::string(WidgetText::locale(*this)))) _update_view();
}

void MissionMenu::_take_mission() {
    entries_.clear();
    can_finish_ = false;
    const MissionData* chain = mission_data_.get();
    const MissionPageData* mission = chain ? mission_of(*chain, state_.number) : nullptr;
    if (!mission) return;
    const ItemDataContainer* store = ItemDataContainer::of(*this);
    const std::vector<MissionPageItemData*> items = items_of(*mission);
    std::vector<MissionNeed> needs;
    for (const MissionPageItemData* item : items) {
        ItemData* record = store ? store->get_item_data(item->id) : nullptr;
        if (!record) {
            log::node_line(*this, "mission " + number_text(state_.number) + " of \"" + id_ +
                                      "\" names an item without a record: \"" + item->id + "\"");
        }
        const bool reward = item->type == OrderEntryData::Type::Reward;
        // An item without a record still gets its entry, and a need is still passed on with a null
        // record, so the gap is not lost to can_finish_mission.
        entries_.push_back({item->id, record ? record->ref<ItemData>() : NodeRef<ItemData>(), item->count, reward});
        if (!reward) needs.push_back({record, item->count});
    }
    // Rewards are priced in a second pass because a need may stand after the reward in the list,
    // and the price takes all needs. The first pass made one entry for each item, so index i means
    // the same item in both lists.
    for (size_t i = 0; i < items.size(); ++i) {
        if (entries_[i].reward) entries_[i].amount = mission_reward_amount(items[i]->sell_tier, items[i]->count, needs);
    }
    can_finish_ = can_finish_mission(needs);
}

void MissionMenu::_build_lists() {
    Node* preview = find_part<Node>(*this, kRewardPreview);
    Node* needs = find_part<Node>(*this, kNeeds);
    Node* rewards = find_part<Node>(*this, kRewards);
    // The views of the previous opening go first, or the new ones would be added behind them.
    for (Node* list : {preview, needs, rewards}) {
        if (list) release_children(*list);
    }
    for (const Entry& entry : entries_) {
        if (entry.reward) {
            // A reward appears beside the question and again on the mission page. Each list owns
            // its children, so each gets a view of its own.
            if (preview) _add_view(*preview, reward_item_scene, entry);
            if (rewards) _add_view(*rewards, reward_item_scene, entry);
        } else if (needs) {
            _add_view(*needs, need_item_scene, entry);
        }
    }
    // Each list is one row centred under its caption, however many items the mission has.
    if (Helper* helper = Helper::of(*this)) {
        for (Node* list : {preview, needs, rewards}) {
            if (list && list->child_count() > 0) {
                helper->arrange_items(*list, {item_spacing, 0.0}, static_cast<int>(list->child_count()));
            }
        }
    }
    set_part_visible(*this, "MissionFrame/ButtonGreen", can_finish_);
    set_part_visible(*this, "MissionFrame/ButtonRed", !can_finish_);
}

void MissionMenu::_add_view(Node& list, const std::string& scene, const Entry& entry) {
    std::unique_ptr<ItemAmountView> view = view_instancer_.instantiate(*this, scene);
    if (!view) return;
    // The list takes ownership here and `view` is empty afterwards, so the calls below go through
    // the returned reference.
    ItemAmountView& added = list.add_child(std::move(view));
    added.show_record(entry.record.get());
    added.set_need(entry.amount);
}

// For id "smith", mission 2 and page 3 this gives "mission_smith_2_3". The shown text and the
// search for the last page both rely on this form.
std::string MissionMenu::_page_key(int64_t page) const {
    return "mission_" + id_ + "_" + number_text(state_.number) + "_" + number_text(page);
}

// The number of pages is kept nowhere; the translations decide it. A text that comes back equal to
// its key counts as missing, so with texts for pages 1 to 3, page 3 asks for page 4, gets the key
// back and is the last.
bool MissionMenu::_dialogue_ends_at(int64_t page) const {
    const std::string next = _page_key(page + 1);
    return WidgetText::tr(*this, next) == next;
}

std::optional<int64_t> MissionMenu::_stated_amount(std::string_view name) const {
    for (const Entry& entry : entries_) {
        // Needs and rewards have different prefixes, so a mission that takes and gives the same
        // item can state both amounts.
        if (names_amount(name, entry.reward ? get_amount_prefix : need_amount_prefix, entry.item)) return entry.amount;
    }
    return std::nullopt;
}

std::string MissionMenu::_shown_text(const std::string& key) const {
    const std::string text = WidgetText::tr(*this, key);
    // A text without placeholders goes to the label as its key. Only one that states amounts is
    // put in as finished text.
    if (amount_placeholders(text).empty()) return key;
    FilledText filled =
        fill_amounts(text, WidgetText::locale(*this), [this](std::string_view name) { return _stated_amount(name); });
    for (const std::string& name : filled.unknown) {
        log::node_line(*this, "\"" + key + "\" states {" + name + "}, which mission " + number_text(state_.number) +
                                  " of \"" + id_ + "\" does not give");
    }
    // A member of a local is not moved on return by itself; without the move the text would be
    // copied.
    return std::move(filled.text);
}

// Two groups of parts that are not visible together: the first belongs to the talk pages, the
// second to the question. They follow the use of state_.end in _update_view and must change with
// it. Parts the scene lacks are left out.
std::vector<std::vector<const Node*>> MissionMenu::shown_alternatives() const {
    const auto parts = [this](std::initializer_list<std::string_view> paths) {
        std::vector<const Node*> found;
        for (std::string_view path : paths) {
            if (const Node* part = get_node(path)) found.push_back(part);
        }
        return found;
    };
    return {parts({"TalkFrame/Text", "TalkFrame/NextButton", "TalkFrame/BackButton"}),
            parts({"TalkFrame/Question", kRewardPreview, "TalkFrame/YesButton"})};
}

// Sets every part from state_ alone, so it does not matter what was shown before. `end` chooses
// between page and question inside the talk frame, and `in_mission` between the talk frame and the
// mission frame.
void MissionMenu::_update_view() {
    if (state_.end) {
        set_part_text(*this, "TalkFrame/Question", _shown_text("mission_" + id_ + "_are_you_ready"));
    } else {
        set_part_text(*this, "TalkFrame/Text", _shown_text(_page_key(state_.page)));
    }
    set_part_text(*this, "MissionFrame/NeedCaption", _shown_text("mission_" + id_ + "_need"));
    set_part_visible(*this, "TalkFrame/Text", !state_.end);
    set_part_visible(*this, "TalkFrame/NextButton", !state_.end);
    set_part_visible(*this, "TalkFrame/Question", state_.end);
    set_part_visible(*this, kRewardPreview, state_.end);
    set_part_visible(*this, "TalkFrame/YesButton", state_.end);
    set_part_visible(*this, "TalkFrame/BackButton", !state_.end && state_.page > 1);
    set_part_visible(*this, "TalkFrame", !state_.in_mission);
    set_part_visible(*this, "MissionFrame", state_.in_mission);
}

void MissionMenu::_step_done() {
    _update_view();
    // Stored at each step, so the next show_menu goes on from the same page.
    state_.write(*this, id_);
}

void MissionMenu::_on_NextButton_pressed() {
    // The page number stays on the last page when the mission frame opens, so the way back leads
    // to that page.
    if (_dialogue_ends_at(state_.page)) {
        state_.in_mission = true;
    } else {
        state_.page = count_math::sum(state_.page, 1);
    }
    _step_done();
}

void MissionMenu::_on_BackButton_pressed() {
    // Page 1 is the lowest; there a press only redraws and stores.
    if (state_.page > 1) --state_.page;
    _step_done();
}

void MissionMenu::_on_YesButton_pressed() {
    state_.in_mission = true;
    _step_done();
}

void MissionMenu::_on_InMissionBackButton_pressed() {
    // Cleared as well, so the player comes back to a talk page and not to the question.
    state_.end = false;
    state_.in_mission = false;
    _step_done();
}

// There is nothing to store here, as each step has already written the state.
void MissionMenu::_on_CloseButton_pressed() { hide(); }

void MissionMenu::_on_LaterButton_pressed() { hide(); }

// Applies the rule used at opening, with the amounts kept in the entries but the records as they
// are now.
bool MissionMenu::_holds_every_need() const {
    std::vector<MissionNeed> needs;
    for (const Entry& entry : entries_) {
        if (!entry.reward) needs.push_back({entry.record.get(), entry.amount});
    }
    return can_finish_mission(needs);
}

int64_t MissionMenu::_mission_count() const {
    const MissionData* chain = mission_data_.get();
    return chain ? static_cast<int64_t>(missions_of(*chain).size()) : 0;
}

void MissionMenu::_on_FinishButton_pressed() {
    // The control was chosen when the menu opened; the counts are asked again, so that nothing a
    // script or a timer took since then can drive a count below zero.
    if (!visible() || !state_.in_mission || !can_finish_ || !_holds_every_need()) return;
    // Hidden before anything changes hands, so another press meanwhile fails the visible() test
    // above.
    hide();
    for (const Entry& entry : entries_) {
        ItemData* record = entry.record.get();
        if (!record) continue;
        if (entry.reward) {
            record->add(entry.amount);
        } else {
            record->remove(entry.amount);
        }
    }
    hand_over_player_.play(*this);
    state_.number = count_math::sum(state_.number, 1);
    // `number` can go back to 1 in a repeating chain, while `done` goes on counting.
    state_.done = count_math::sum(state_.done, 1);
    // After the third of 3 missions the number is 4. A repeating chain starts again at 1; any
    // other keeps 4, which show_menu refuses and the activator takes as the end.
    if (state_.number > _mission_count()) {
        const MissionData* chain = mission_data_.get();
        if (chain && chain->repeat) state_.number = 1;
    }
    state_.page = 1;
    state_.end = false;
    state_.in_mission = false;
    // Written directly and not through _step_done, because the menu is hidden and needs no redraw.
    state_.write(*this, id_);
    // The finished mission's entries must not be paid out again; until show_menu builds new ones,
    // can_finish_ turns the finish button away.
    entries_.clear();
    can_finish_ = false;
    // Forgotten before it is told, so whatever its check sets off cannot find it here again.
    NodeRef<MissionActivator> activator = std::move(activator_);
    // Makes the member empty whatever the move left in it.
    activator_.reset();
    if (MissionActivator* giver = activator.get()) giver->finish_mission();
}

}  // namespace orvik
