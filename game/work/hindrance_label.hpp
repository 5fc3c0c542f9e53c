#pragma once

#include <cstdint>
#include <string>

#include "game/widgets/last_shown.hpp"
#include "game/work/hindrance_rules.hpp"

namespace orvik {

class Label;
class Node;

// The short line under a button that cannot be used, saying why ("Needs 8 energy",
// "Missing: Corn seeds ×1, Carrot seeds ×6"); hidden while the button can be used. Every action with such a button
// keeps one, so that all of them word the same hindrance the same way.
class HindranceLabel {
public:
    // The label part may be missing: then nothing is shown.
    void attach(Label* label) { label_ = label; }
    void show(const Node& context, const Hindrance& hindrance);

private:
    Label* label_ = nullptr;
    LastShown<Hindrance, std::string> shown_;  // the hindrance, the locale
};

// The line in the context's language; empty for no hindrance.
std::string hindrance_text(const Node& context, const Hindrance& hindrance);

}  // namespace orvik
