#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>

#include "engine/math.hpp"
#include "engine/node_ref.hpp"
#include "frontend/font_cache.hpp"
#include "frontend/panel_cache.hpp"
#include "frontend/text_rasteriser.hpp"
#include "frontend/text_texture.hpp"
#include "frontend/texture_cache.hpp"

namespace orvik {

class Button;
class Label;
class Node;
class SceneTree;
class Sprite;
class TextureButton;
class Translation;

// Draws a scene tree: sprites, labels, image buttons and panel buttons in tree order (later
// on top), skipping hidden subtrees (under a hidden drawn item or a hidden model part). Images,
// texts and panels are cached, so a redrawn frame in which nothing on screen changed rasterises
// nothing and allocates nothing; and it knows when the picture it drew last is still the tree's,
// so the window need not draw that frame at all.
class CanvasRenderer {
public:
    CanvasRenderer(SDL_Renderer* renderer, const std::filesystem::path& content_dir);

    // Clears the screen and draws the tree; the caller presents it.
    void draw(SceneTree& tree);
    // Whether the last picture drawn still shows the tree: the same tree at the same canvas
    // revision, translation revision and pixel scale, and no window event since that may have
    // lost its pixels.
    bool is_up_to_date(const SceneTree& tree) const;
    // Window events (exposed, resized, restored and the like) and lost render targets make the
    // next frame draw; they are rare, so any window event does.
    void note_event(const SDL_Event& event);

    // Texts rasterised and images loaded so far: tests see the caches at work through them.
    uint64_t text_renders() const { return rasteriser_.render_count(); }
    int image_loads() const { return textures_.loads(); }
    int panel_paints() const { return panels_.paints(); }

    // Around the letterboxed screen, and wherever a scene draws nothing.
    static constexpr Color kClearColor{0.11, 0.16, 0.12, 1.0};

private:
    // What a picture was drawn from; the same again draws the same picture.
    struct Source {
        const SceneTree* tree = nullptr;
        uint64_t canvas_revision = 0;
        const Translation* translation = nullptr;
        uint64_t translation_revision = 0;
        float raster_scale = 1.0f;

        bool operator==(const Source&) const = default;
    };
    // The text a node shows, kept across frames while the node lives.
    struct NodeText {
        NodeRef<Node> node;  // reads empty once the node is freed, so a new node at the same address is told apart
        TextTexture text;
    };

    Source _source_of(const SceneTree& tree) const;
    void _draw_subtree(Node& node, const Transform2D& parent_transform, const Color& parent_modulate);
    void _draw_sprite(const Sprite& sprite, const Transform2D& transform, const Color& modulate);
    void _draw_label(Label& label, const Transform2D& transform, const Color& modulate);
    void _draw_texture_button(const TextureButton& button, const Transform2D& transform, const Color& modulate);
    void _draw_button(Button& button, const Transform2D& transform, const Color& modulate);
    void _draw_text(const TextTexture& text, const Transform2D& transform, Vec2 anchor, const Color& fill,
                    const Color& outline);
    TextTexture& _text_of(Node& node);
    void _forget_freed_nodes();

    SDL_Renderer* renderer_;
    TextureCache textures_;
    FontCache fonts_;
    TextRasteriser rasteriser_;
    PanelCache panels_;
    std::unordered_map<const Node*, NodeText> texts_;
    Source drawn_;  // of the last picture; its translation and pixel scale are the ones drawing uses
    bool picture_lost_ = true;
    uint64_t frames_ = 0;
};

}  // namespace orvik
