#pragma once

#include "engine/node.hpp"

namespace orvik {

// A construction stage that the actions standing directly under it can complete.
class CompletableStage {
public:
    virtual ~CompletableStage() = default;
    virtual void budowanie_ukonczone() = 0;
};

// A stage sequencer that an action can advance through a node reference.
class StageSequencer {
public:
    virtual ~StageSequencer() = default;
    virtual void nastepny_etap() = 0;
};

// An action that belongs to the construction stage it stands directly under: the stage shows it
// while it is the current stage and hides it otherwise. The action itself is a drawn node.
class StageAction {
public:
    virtual ~StageAction() = default;
};

// The completion protocol of the actions: with `ukoncz_etap` set, the parent stage (when the
// parent is one) is completed; a resolved sequencer reference then advances its sequencer.
inline void complete_stage_of(Node& action, bool ukoncz_etap) {
    if (!ukoncz_etap) return;
    if (auto* stage = dynamic_cast<CompletableStage*>(action.parent())) stage->budowanie_ukonczone();
}

inline void advance_sequencer(Node* sequencer) {
    if (auto* target = dynamic_cast<StageSequencer*>(sequencer)) target->nastepny_etap();
}

}  // namespace orvik
