#pragma once

#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/node.hpp"
#include "engine/text_size.hpp"

namespace orvik {

// A rectangle on the 1280 × 720 screen, its origin at the screen's centre as the renderer draws.
struct ScreenBox {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    // Overlapping by more than a pixel each way: boxes that only touch, or meet by rounding, do not.
    bool overlaps(const ScreenBox& other) const;
    // Inside `other`, a pixel of rounding allowed.
    bool inside(const ScreenBox& other) const;
    bool holds(Vec2 point) const { return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom; }
};

inline constexpr ScreenBox kScreenBox{-640.0, -360.0, 640.0, 360.0};

// What one node draws, as the check sees it.
struct ScreenPiece {
    enum class Kind { Text, Button, Picture };

    Kind kind = Kind::Text;
    const Node* node = nullptr;
    std::string path;        // inside the scene
    ScreenBox box;           // the drawn text, the hit area, the picture
    Vec2 anchor;             // where the node stands
    std::string text;        // a text as the player reads it; a button's caption
    bool cuts_word = false;  // a text whose wrapping cuts a word in two, in any of its texts
    // A Button with no caption, or any whole-screen button: a card, or a backdrop, under what is drawn over it.
    bool panel = false;
    // A button with no picture of its own: a press area over the faces drawn under it.
    bool press_area = false;
    // The buttons the piece belongs to, nearest last (a button's caption: the button itself).
    std::vector<const Node*> buttons;
    // The state-dependent parts it stands under: nodes hidden in the built scene (shown by the
    // check) and parts shown or hidden by what the player holds.
    std::vector<const Node*> switches;
    size_t layer = 0;  // 0: the screen; each hidden part that holds buttons is a layer of its own
    // The whole-screen card it is drawn over (0: none): a frame that covers the game with a card starts a screen of
    // its own for the rest of the frame.
    size_t screen = 0;

    bool belongs_to(const Node* button) const;
    // Never on screen together: in other layers or screens, each stands under a switch the other does not, or both
    // stand at one place and one of them under a switch (the one stands in for the other).
    bool excludes(const ScreenPiece& other) const;
};

// Every text, button and picture of a built scene in drawing order, in the tree's current
// language, with every hidden part shown: a hidden part holding no button (a reason, a hint, a
// marker) is shown over the screen, one that holds buttons (a menu, a second bar) as a layer of
// its own. A label with no text of its own is measured with what the game writes there: a reason
// line with every reason its action says it writes, or else ("Reason") with the longest reason of
// any action, any other with a three-digit count. The cards of a row
// that lays them out as it runs are each seen on their own.
std::vector<ScreenPiece> screen_pieces(const Node& top, TextSizer& sizer);

}  // namespace orvik
