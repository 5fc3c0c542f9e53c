#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "engine/scene_of.hpp"
#include "game/missions/mission_state.hpp"
#include "game/widgets/last_shown.hpp"
#include "game/widgets/part_sound.hpp"
#include "game/widgets/shown_alternatives.hpp"

namespace orvik {

class ClassRegistry;
class ItemAmountView;
class ItemData;
class MissionActivator;
class MissionData;
class SceneTree;

// The mission menu, one per play screen, found by its group. It shows a giver's current
// mission: first its dialogue, a page at a time (page p of mission n is the text of
// "mission_<id>_<n>_<p>"; the dialogue ends at the last page that has a text), then the needs
// and rewards with the finish control. Where the player stands is the giver's MissionState,
// stored at every step, so closing the menu or the game loses nothing.
// Parts, by name: `Employer` (the portrait), `NameLabel`, `CloseButton`; `TalkFrame` with `Text`,
// `Question`, `RewardPreview`, `NextButton`, `BackButton`, `YesButton`; `MissionFrame` with
// `NeedCaption`, `Needs`, `Rewards`, `ButtonGreen` / `ButtonRed` (the finish control: one of them
// shows, both connected to _on_FinishButton_pressed), `InMissionBackButton`, `LaterButton`;
// `HandOverSound`, which plays `hand_over_sound` when a mission is handed over.
class MissionMenu : public Node2D, public ShownAlternatives {
public:
    static constexpr const char* group = "mission_menu";
    // The distance between the views of a list, laid out from its left.
    static constexpr double item_spacing = 90.0;

    // Joins its group itself.
    MissionMenu();
    std::string_view class_name() const override { return "MissionMenu"; }
    static void register_class(ClassRegistry& registry);

    // The first member of the group in the tree; null when there is none.
    static MissionMenu* first_of(const SceneTree* tree);

    // Opens on the giver's current mission where the player left it. False, logged, when the
    // catalogue has no such giver or the giver has no mission to offer: the menu stays shut.
    bool show_menu(std::string_view giver, std::string texture, MissionActivator* activator);

    void _on_NextButton_pressed();
    void _on_BackButton_pressed();
    void _on_YesButton_pressed();
    void _on_InMissionBackButton_pressed();
    // Takes the needs and pays the rewards while the player holds every need; nothing otherwise.
    void _on_FinishButton_pressed();
    void _on_CloseButton_pressed();
    void _on_LaterButton_pressed();

    const std::string& id() const { return id_; }
    const std::string& employer_texture() const { return employer_texture_; }
    const MissionState& state() const { return state_; }
    // Decided when the menu opened.
    bool can_finish() const { return can_finish_; }

    // Designer settings.
    std::string need_item_scene = "scenes/components/mission_need_item.json";
    std::string reward_item_scene = "scenes/components/mission_reward_item.json";
    std::string hand_over_sound;  // empty: the stream the component scene gives `HandOverSound`

    // A page of the talk, or the last question with its reward: one at a time.
    std::vector<std::vector<const Node*>> shown_alternatives() const override;

protected:
    void _ready() override;
    // Writes the texts again when the language changes under an open menu.
    void _process(double delta) override;

private:
    // One need or reward of the mission shown, resolved when the menu opens.
    struct Entry {
        std::string item;
        NodeRef<ItemData> record;
        int64_t amount = 0;
        bool reward = false;
    };

    // The entries of mission `state_.number`, their reward amounts and whether it can be finished.
    void _take_mission();
    void _build_lists();
    void _add_view(Node& list, const std::string& scene, const Entry& entry);
    void _update_view();
    // Updates the view and stores the state: every step of the dialogue ends so.
    void _step_done();
    bool _dialogue_ends_at(int64_t page) const;
    std::string _page_key(int64_t page) const;
    // What a label shows for a key: the key itself, or, when its text states amounts
    // ("{need:drewno|log|logs}"), the text with the shown mission's amounts filled in.
    std::string _shown_text(const std::string& key) const;
    std::optional<int64_t> _stated_amount(std::string_view name) const;
    bool _holds_every_need() const;
    int64_t _mission_count() const;

    std::string id_;
    std::string employer_texture_;
    NodeRef<MissionActivator> activator_;
    PartSound hand_over_player_;
    NodeRef<MissionData> mission_data_;
    MissionState state_;
    std::vector<Entry> entries_;
    bool can_finish_ = false;
    SceneOf<ItemAmountView> view_instancer_{"", "mission item view"};
    LastShown<std::string> shown_locale_;
};

}  // namespace orvik
