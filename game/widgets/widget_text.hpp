#pragma once

#include <string>
#include <string_view>

namespace orvik {

class Node;

// The translated parts of a widget's text, and whether the language has changed since the
// text was built: labels rebuild their text only when a count or the language changes.
class WidgetText {
public:
    // The text of `key` in the current language of the node's tree; the key itself without one.
    static std::string tr(const Node& node, std::string_view key);

    // True the first time, then whenever the tree's locale differs from the one last seen.
    bool locale_changed(const Node& node);

private:
    std::string locale_;
    bool seen_ = false;
};

}  // namespace orvik
