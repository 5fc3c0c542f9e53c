#pragma once

#include <cstdint>
#include <string>

#include "engine/math.hpp"
#include "game/widgets/last_shown.hpp"
#include "game/work/hindrance_rules.hpp"

namespace orvik {

class Label;
class Node;

// The short line under a button that cannot be used, saying why ("Needs 8 energy", "Missing:
// Wood ×3", or "Missing:" over one line per item short); hidden while the button can be used.
// Every action with such a button keeps one, so that all of them word the same hindrance the
// same way.
class HindranceLabel {
public:
    // The label part may be missing: then nothing is shown.
    // Where the label stands is where its first line stays, however many follow.
    void attach(Label* label);
    void show(const Node& context, const Hindrance& hindrance);

    // How the line writes a hindrance: the text broken into the lines the label's wrap_width
    // allows, and where the label then stands.
    struct Layout {
        std::string text;
        Vec2 position;
    };
    Layout layout_of(const Node& context, const Hindrance& hindrance) const;
    const Label* label() const { return label_; }

private:
    // The text in the lines the label's wrap_width allows, with the breaks written out.
    std::string _broken_into_lines(const std::string& text) const;

    Label* label_ = nullptr;
    Vec2 first_line_at_;
    LastShown<Hindrance, std::string> shown_;  // the hindrance, the locale
};

// The line in the context's language; empty for no hindrance.
std::string hindrance_text(const Node& context, const Hindrance& hindrance);

}  // namespace orvik
