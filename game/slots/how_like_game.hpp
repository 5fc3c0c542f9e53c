#pragma once

#include <string>

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// The modal rating prompt: five star buttons `Star1` to `Star5` and `RateButton`. Four or
// five stars send the player to the game's store page; fewer only close the prompt.
class HowLikeGame : public Node2D {
public:
    static constexpr int star_count = 5;

    using Node2D::Node2D;
    std::string_view class_name() const override { return "HowLikeGame"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string star_texture;
    std::string empty_star_texture;
    std::string store_page_url;
    // How many stars the player chose, 0 before the first choice; set through choose_stars.
    int counter() const { return counter_; }
    // Fills stars 1 to `count` (0 to 5) and empties the rest.
    void choose_stars(int count);
    // Closes the prompt and, for four stars or more, opens the store page.
    void _on_RateButton_pressed();

protected:
    void _ready() override { _show_stars(); }

private:
    void _show_stars() const;

    int counter_ = 0;
};

}  // namespace orvik
