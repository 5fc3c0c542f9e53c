#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"
#include "engine/node_2d.hpp"
#include "engine/node_path_list.hpp"
#include "engine/node_ref.hpp"
#include "game/places/tutorial_step_rules.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/shown_alternatives.hpp"

namespace orvik {

class ClassRegistry;
class DataManager;
class Label;

// One step of the tutorial, placed in the play scene it teaches: a pointing hand that bobs over
// the node at `point_at` and a short text beside it, shown from the moment the step before it
// (`after_step`) is done until its own condition is met. Then the step is kept as done in the
// slot's save and never shows again.
// The condition is a sum over `ids` that reaches `at_least`: of the items' counts, of the
// stages built by the stage sequencers of those ids, or of those beds that have a seed planted.
// The step also hides while its target is hidden or while a node of `hidden_while` (a screen
// that opens over the scene) is shown; the nodes of `hides` (a line the step's text stands over)
// are hidden while the step shows. With `while_holding` it shows only while the player
// holds some (or none) of `holding_ids`: two steps of one step id can then point at what the
// player can do next, the target while it can be fed and the work that feeds it while not.
// Parts, by name: the hand `Hand` and the text `Text` (a Label) with its backdrop, under `Note`.
class TutorialStep : public Node2D, public ShownAlternatives {
public:
    enum class Condition { item_count, stages_built, beds_planted };
    enum class WhileHolding { always, some_of, none_of };

    // The slot's temp-data type under which each step's "done" mark is kept by its step id.
    static constexpr std::string_view temp_type = "tutorial_step";

    TutorialStep();
    std::string_view class_name() const override { return "TutorialStep"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string step_id;
    std::string after_step;
    std::string point_at;       // seen from the step
    NodePathList hidden_while;  // paths seen from the step: it hides while one is shown
    NodePathList hides;         // paths seen from the step: shown only while the step is not
    std::string text;
    Condition condition = Condition::item_count;
    std::vector<std::string> ids;
    int64_t at_least = 1;
    Vec2 hand_offset{0.0, -110.0};  // from the target to the hand's fingertip
    double hand_rotation = 0.0;     // degrees clockwise; 0 points down, -90 points right
    Vec2 note_offset{0.0, -230.0};  // from the target to the text's centre
    WhileHolding while_holding = WhileHolding::always;
    std::vector<std::string> holding_ids;

    StepPhase phase() const { return phase_; }
    // Whether the slot's save keeps the step as done.
    static bool stored_done(const DataManager& data, std::string_view step_id);

    // The step or the nodes it hides.
    std::vector<std::vector<const Node*>> shown_alternatives() const override;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void _fetch_items();
    void _resolve_covers();
    bool _covered() const;
    bool _holding_allows() const;
    int64_t _progress() const;
    void _update_phase();
    void _store_done() const;
    void _place();

    Node2D* hand_ = nullptr;
    Node2D* note_ = nullptr;
    NodeRef<Node2D> target_;
    std::vector<NodeRef<ItemData>> items_;
    std::vector<NodeRef<ItemData>> held_;  // the records of holding_ids
    StepPhase phase_ = StepPhase::waiting;
    double bob_time_ = 0.0;
};

}  // namespace orvik
