#pragma once

#include <string>

#include "engine/node_2d.hpp"

namespace orvik {

// The modal rating prompt: five star buttons `Star1` to `Star5` and `RateButton`. Four or
// five stars send the player to the game's store page; fewer only close the prompt.
class HowLikeGame : public Node2D {
public:
    static constexpr int star_count = 5;

    using Node2D::Node2D;
    std::string_view class_name() const override { return "HowLikeGame"; }

    const std::string& star_texture() const { return star_texture_; }
    void set_star_texture(std::string path) { star_texture_ = std::move(path); }
    const std::string& empty_star_texture() const { return empty_star_texture_; }
    void set_empty_star_texture(std::string path) { empty_star_texture_ = std::move(path); }
    const std::string& store_page_url() const { return store_page_url_; }
    void set_store_page_url(std::string url) { store_page_url_ = std::move(url); }

    // How many stars the player chose, 0 before the first choice.
    int counter() const { return counter_; }
    // Fills stars 1 to `count` (0 to 5) and empties the rest.
    void choose_stars(int count);
    // Closes the prompt and, for four stars or more, opens the store page.
    void _on_RateButton_pressed();

protected:
    void _ready() override { _show_stars(); }

private:
    void _show_stars() const;

    std::string star_texture_;
    std::string empty_star_texture_;
    std::string store_page_url_;
    int counter_ = 0;
};

}  // namespace orvik
