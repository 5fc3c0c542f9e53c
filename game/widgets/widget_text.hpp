#pragma once

#include <string>
#include <string_view>

namespace orvik {

class Node;

// The language side of a widget's text: its translated parts, and the language they are in,
// which is one of the values a label remembers (LastShown) so that it follows a change.
class WidgetText {
public:
    // The text of `key` in the current language of the node's tree; the key itself without one.
    static std::string tr(const Node& node, std::string_view key);
    // The locale code of the node's tree; empty without a translation.
    static std::string_view locale(const Node& node);
};

}  // namespace orvik
