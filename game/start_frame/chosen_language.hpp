#pragma once

#include <string>

namespace orvik {

class Node;

// A screen that keeps the language its player chose there, for the controls under it that
// differ by language (a link to the playlist in that language).
class ChosenLanguage {
public:
    virtual const std::string& chosen_language() const = 0;

    // The nearest one among the node's ancestors; null when none is.
    static const ChosenLanguage* above(const Node& node);

protected:
    ~ChosenLanguage() = default;
};

}  // namespace orvik
