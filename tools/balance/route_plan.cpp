/*
 * Puts the gated places and the chapters' goal buildings into one playable order. The goals of all
 * chapters are first flattened into a single list, and the places without gates count as open.
 * Then each turn of the loop adds one step: the first pending place whose gates can be played, or
 * else the next goal building if its scene is open. Opening a place can make others ready, so the
 * search starts over after each step. A turn that can add nothing ends the plan with a fault.
 */
#include "tools/balance/route_plan.hpp"

#include <algorithm>
#include <optional>
#include <set>

#include "game/places/place_data.hpp"

namespace orvik::balance {

namespace {

struct GoalBuilding {
    std::string id;
    int64_t stages = 0;
};

class RoutePlanner {
public:
    explicit RoutePlanner(const BalanceWorld& world) : world_(world) {
        for (const ChapterGoal& chapter : world.chapters()) {
            for (const auto& [id, stages] : chapter.built) goals_.push_back({id, stages});
        }
    }

    bool plan(std::vector<PlannedStep>& steps, std::string& fault) {
        std::vector<const PlaceData*> pending;
        for (const PlaceData* place : world_.places()) {
            if (place->has_building_gate() || place->has_giver_gate()) {
                pending.push_back(place);
            } else {
                open_.insert(place->id);
            }
        }
        // Each turn plans one place, plans one goal building or returns, so the loop cannot run on
        // forever.
        while (!pending.empty() || goals_done_ < goals_.size()) {
            bool placed = false;
            for (auto place = pending.begin(); place != pending.end(); ++place) {
                std::optional<bool> ready = _place_ready(**place, fault);
                if (!ready) return false;
                if (*ready) {
                    steps.push_back({.place = *place, .building = {}, .stages = 0});
                    open_.insert((*place)->id);
                    // The erase invalidates the iterator, so the search must leave the loop here.
                    // It begins again at the front, which keeps the earliest ready place first.
                    pending.erase(place);
                    placed = true;
                    break;
                }
            }
            if (placed) continue;
            if (goals_done_ < goals_.size()) {
                const GoalBuilding& goal = goals_[goals_done_];
                const std::string scene = world_.building(goal.id).scene;
                if (scene.empty()) {
                    fault = "the chapters' goal names the building " + goal.id + ", which no play scene holds";
                    return false;
                }
                if (open_.contains(scene)) {
                    steps.push_back({.place = nullptr, .building = goal.id, .stages = goal.stages});
                    ++goals_done_;
                    continue;
                }
            }
            fault = _unreachable(pending);
            return false;
        }
        return true;
    }

private:
    // Whether the place's gate can be played now; none, with `fault`, for a gate naming nothing.
    std::optional<bool> _place_ready(const PlaceData& place, std::string& fault) const {
        bool ready = true;
        if (place.has_building_gate()) {
            const std::string scene = world_.building(place.open_after_building).scene;
            if (scene.empty()) {
                fault = place.id + "'s gate names the building " + place.open_after_building +
                        ", which no play scene holds";
                return std::nullopt;
            }
            ready = open_.contains(scene) && _goal_allows(place);
        }
        if (place.has_giver_gate()) {
            const std::string scene = world_.giver_scene(place.open_after_giver);
            if (scene.empty()) {
                fault =
                    place.id + "'s gate names the giver " + place.open_after_giver + ", who stands in no play scene";
                return std::nullopt;
            }
            // The giver is looked up even when the building gate is not ready yet, so a gate
            // naming an unknown giver is reported on the first look at the place.
            ready = ready && open_.contains(scene);
        }
        return ready;
    }

    // A gate on a goal building comes after the goal buildings listed before it, and after the
    // building itself when it asks for all the stages the goal does.
    bool _goal_allows(const PlaceData& place) const {
        const auto goal = std::find_if(goals_.begin(), goals_.end(),
                                       [&](const GoalBuilding& g) { return g.id == place.open_after_building; });
        if (goal == goals_.end()) return true;
        const auto index = static_cast<size_t>(goal - goals_.begin());
        // Take the goals mill with 3 stages and well with 2. A gate asking for 1 stage of the well
        // is free once the mill is planned (goals_done_ is 1, the well's index, and 1 < 2). A gate
        // asking for 2 stages waits until the well itself is planned and goals_done_ is 2.
        return goals_done_ > index || (goals_done_ == index && place.open_after_stages < goal->stages);
    }

    std::string _unreachable(const std::vector<const PlaceData*>& pending) const {
        std::string names;
        for (const PlaceData* place : pending) names += (names.empty() ? "" : ", ") + place->id;
        for (size_t g = goals_done_; g < goals_.size(); ++g) names += (names.empty() ? "" : ", ") + goals_[g].id;
        return "the route cannot reach " + names + ": each waits for a place or building that waits for it";
    }

    const BalanceWorld& world_;
    std::vector<GoalBuilding> goals_;
    // The index of the next goal building to plan; those before it already have their steps.
    size_t goals_done_ = 0;
    // Ids of the places open so far. They are compared with scene names, so a place's id has to
    // equal the name of its play scene.
    std::set<std::string> open_;
};

}  // namespace

bool plan_route(const BalanceWorld& world, std::vector<PlannedStep>& steps, std::string& fault) {
    // Planning uses up goals_done_ and open_, so a planner serves a single call.
    return RoutePlanner(world).plan(steps, fault);
}

}  // namespace orvik::balance
