#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/node.hpp"
#include "engine/scene_loader.hpp"
#include "engine/text_size.hpp"
#include "game/checks/screen_pieces.hpp"

namespace orvik {

// The screen as the player sees it, in every shown language: each scene file under scenes/
// (the play scenes, the menus, the save-slot screen; not the globals) is drawn at 1280 × 720
// with its hidden parts shown, and its texts measured by the renderer's layout. A fault names
// the node, what it meets, and the languages it shows in:
// - a text over another text, or over a button it does not belong to (a button's own children
//   and caption belong to it; a captionless card drawn under a text is its panel);
// - a text whose wrapping breaks a word wider than the wrap in two;
// - a text past its panel (the last card drawn under the text's place) or past the screen (a part's own file
//   has no place on the screen: the scene that uses it has);
// - a button whose hit area a control drawn later covers, so the tap goes to the other;
// - a picture with a text on it, drawn as part of a button but outside its hit area;
// - a hit area smaller than 44 × 44.
class LayoutCheck {
public:
    explicit LayoutCheck(TextSizer& sizer) : sizer_(sizer) {}

    void collect(const std::string& file, const Node& top);
    std::vector<ContentError> faults() const;

private:
    void _check_language(const std::string& file, const Node& top, const std::string& language);
    void _report(const std::string& file, const ScreenPiece& piece, const std::string& message,
                 const std::string& language);

    struct Found {
        ContentError fault;
        std::vector<std::string> languages;
    };

    TextSizer& sizer_;
    std::vector<Found> found_;
    // Each fault's place in `found_`, by file, node and message.
    std::map<std::tuple<std::string, std::string, std::string>, size_t> index_;
};

}  // namespace orvik
