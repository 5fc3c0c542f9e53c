/*
 * Walks a scene tree parent first, carrying the accumulated transform and colour down, and turns
 * each drawable node into textured quads through draw_quad(). draw() begins by recording in drawn_
 * the Source it draws from, and the label, button and text steps take their translation and pixel
 * scale from there, so they rely on that assignment coming first. Pictures and panels come from
 * caches, while rasterised texts are kept per node address in texts_. is_up_to_date() builds a new
 * Source and compares it with drawn_; note_event() can void the match until the next draw().
 */
#include "frontend/canvas_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/texture_button.hpp"
#include "engine/translation.hpp"
#include "frontend/draw_quad.hpp"

namespace orvik {

namespace {

// Freed nodes' texts are let go this often; a new node at a freed node's address is told
// apart at once anyway, so this only bounds the memory.
constexpr uint64_t kForgetEveryFrames = 120;
// How far a button's shadow falls and how far a held button sinks, in screen units.
constexpr double kShadowDrop = 4.0;
constexpr double kHeldSink = 2.0;

// Multiplies the alpha instead of replacing it: a colour at 0.5 given 0.55 ends at 0.275.
Color with_alpha(Color color, double alpha) {
    color.a *= alpha;
    return color;
}

// Alpha stays as it is, and nothing is clamped here; draw_quad() limits the channels when it hands
// them to SDL.
Color scaled(Color color, double factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

// Moves each channel three quarters of the way to the colour's luminance, so a hint of the hue
// remains. Pure red (1, 0, 0) has a grey of 0.3 and becomes (0.475, 0.225, 0.225).
Color greyed(const Color& color) {
    const double grey = 0.3 * color.r + 0.59 * color.g + 0.11 * color.b;
    const double mix = 0.75;
    return {color.r + (grey - color.r) * mix, color.g + (grey - color.g) * mix, color.b + (grey - color.b) * mix,
            color.a * 0.8};
}

}  // namespace

// rasteriser_ is built from fonts_, so fonts_ has to stay declared before it in the class.
CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, const std::filesystem::path& content_dir)
    : renderer_(renderer),
      textures_(renderer, content_dir),
      fonts_(content_dir),
      rasteriser_(renderer, fonts_),
      panels_(renderer) {}

void CanvasRenderer::draw(SceneTree& tree) {
    drawn_ = _source_of(tree);
    picture_lost_ = false;
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(kClearColor.r * 255), static_cast<Uint8>(kClearColor.g * 255),
                           static_cast<Uint8>(kClearColor.b * 255), 255);
    SDL_RenderClear(renderer_);
    _draw_subtree(tree.root(), Transform2D{}, Color{});
    // Counts pictures drawn, not time passed: frames the window skips do not bring the sweep
    // nearer. It runs after the walk, when no reference from _text_of() is in use any more.
    if (++frames_ % kForgetEveryFrames == 0) _forget_freed_nodes();
}

// False until the first draw(), because picture_lost_ starts out true.
bool CanvasRenderer::is_up_to_date(const SceneTree& tree) const { return !picture_lost_ && drawn_ == _source_of(tree); }

void CanvasRenderer::note_event(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_RENDER_DEVICE_RESET) {
        picture_lost_ = true;
    }
}

// The smaller axis scale decides, rounded to hundredths and never below 0.1: 1.5037 by 1.6 gives
// 1.5. Without a translation the revision is 0, and the null pointer in the Source still tells
// that case apart from a translation at revision 0.
CanvasRenderer::Source CanvasRenderer::_source_of(const SceneTree& tree) const {
    const Translation* translation = tree.services().translation;
    float scale_x = 1.0f;
    float scale_y = 1.0f;
    SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
    // Texts and panels are rasterised at the window's own pixel size, so they stay sharp in a
    // large window; rounded so that a tiny drift does not rasterise everything again.
    const float raster_scale = std::max(0.1f, std::round(std::min(scale_x, scale_y) * 100.0f) / 100.0f);
    return {&tree, tree.canvas_revision(), translation, translation ? translation->revision() : 0, raster_scale};
}

// A node that is no CanvasItem passes transform and colour on unchanged, and a CanvasItem that is
// no Node2D adds only its colour.
void CanvasRenderer::_draw_subtree(Node& node, const Transform2D& parent_transform, const Color& parent_modulate) {
    if (node.hides_subtree()) return;
    Transform2D transform = parent_transform;
    Color modulate = parent_modulate;
    if (auto* item = dynamic_cast<CanvasItem*>(&node)) {
        modulate = parent_modulate * item->modulate();
        // Returning here skips the children too, so a fully faded item takes its whole subtree
        // with it.
        if (modulate.a <= 0.0) return;
        if (auto* node_2d = dynamic_cast<Node2D*>(item)) {
            transform = parent_transform.then(node_2d->transform());
            // The first matching cast wins, so a class derived from another one in this chain has
            // to be tested before its base.
            if (auto* sprite = dynamic_cast<Sprite*>(node_2d)) {
                _draw_sprite(*sprite, transform, modulate);
            } else if (auto* label = dynamic_cast<Label*>(node_2d)) {
                _draw_label(*label, transform, modulate);
            } else if (auto* image_button = dynamic_cast<TextureButton*>(node_2d)) {
                _draw_texture_button(*image_button, transform, modulate);
            } else if (auto* button = dynamic_cast<Button*>(node_2d)) {
                _draw_button(*button, transform, modulate);
            }
        }
    }
    // Children come after their parent and in list order, which is what puts later nodes on top.
    for (const std::unique_ptr<Node>& child : node.children()) _draw_subtree(*child, transform, modulate);
}

void CanvasRenderer::_draw_sprite(const Sprite& sprite, const Transform2D& transform, const Color& modulate) {
    const TextureCache::Image* image = textures_.get(sprite.texture());
    if (!image) return;
    const double width = image->width;
    const double height = image->height;
    const Vec2 offset = sprite.offset();
    // A centred 64 by 32 image with offset (10, 0) gets its corner at (-22, -16); uncentred, the
    // corner is the offset itself.
    const LocalRect rect{offset.x - (sprite.centered() ? width / 2.0 : 0.0),
                         offset.y - (sprite.centered() ? height / 2.0 : 0.0), width, height};
    // These bits are combined with any mirroring from the transform in draw_quad(), so a flipped
    // sprite under a mirrored parent shows unflipped.
    const int flip = (sprite.flip_h() ? SDL_FLIP_HORIZONTAL : 0) | (sprite.flip_v() ? SDL_FLIP_VERTICAL : 0);
    draw_quad(renderer_, image->texture.get(), transform, rect, modulate, static_cast<SDL_RendererFlip>(flip));
}

void CanvasRenderer::_draw_label(Label& label, const Transform2D& transform, const Color& modulate) {
    TextTexture& text = _text_of(label);
    // The style carries no colours: they are applied as tints when drawing, so fading or
    // recolouring a label needs no new rasterising.
    text.update(rasteriser_, label.text(), drawn_.translation,
                {FontFace::Regular, label.font_size(), label.outline_size(), label.align(), label.wrap_width(),
                 drawn_.raster_scale});
    _draw_text(text, transform, Vec2{}, modulate * label.font_color(), modulate * label.outline_color());
}

void CanvasRenderer::_draw_texture_button(const TextureButton& button, const Transform2D& transform,
                                          const Color& modulate) {
    const TextureCache::Image* image = textures_.get(button.current_texture());
    if (!image) return;
    // Without a picture of its own for the state, the normal one shows the state.
    Color tint = modulate;
    // Disabled is tested first, so a button both disabled and held shows as disabled.
    if (button.disabled() && button.texture_disabled().empty()) {
        // A texture cannot be desaturated by tinting; dimmed and faded reads as "not now".
        tint = with_alpha(scaled(tint, 0.6), 0.65);
    } else if (button.is_pressed_down() && button.texture_pressed().empty()) {
        tint = scaled(tint, 0.8);
    }
    // The picture fills the press area, keeping its shape: what the player sees is what takes the tap.
    const Vec2 area = button.size();
    // The smaller ratio keeps the whole picture inside the area: 64 by 32 in 300 by 100 gives
    // 3.125, so 200 by 100. An area without a positive width and height leaves the picture at its
    // own size.
    const double fit = area.x > 0.0 && area.y > 0.0 ? std::min(area.x / image->width, area.y / image->height) : 1.0;
    const double width = image->width * fit;
    const double height = image->height * fit;
    draw_quad(renderer_, image->texture.get(), transform, {-width / 2.0, -height / 2.0, width, height}, tint);
}

void CanvasRenderer::_draw_button(Button& button, const Transform2D& transform, const Color& modulate) {
    const Vec2 size = button.size();
    const double scale_x = std::abs(transform.scale.x);
    const double scale_y = std::abs(transform.scale.y);
    // The panel is requested at its final pixel size, the node's scale included: 200 units at
    // scale 1.5 and pixel scale 2 ask for 600 pixels. A changing scale therefore asks for a
    // different panel.
    const int width_px = static_cast<int>(std::lround(size.x * scale_x * drawn_.raster_scale));
    const int height_px = static_cast<int>(std::lround(size.y * scale_y * drawn_.raster_scale));
    const PanelCache::Panel* panel = panels_.get(width_px, height_px, drawn_.raster_scale);
    // A zero scale has to stop here, since the sink, margins and drop below divide by it.
    if (!panel || scale_x == 0.0 || scale_y == 0.0) return;

    Color face = button.color();
    Color caption = button.font_color();
    double sink = 0.0;
    double shadow_alpha = 1.0;
    if (button.disabled()) {
        face = greyed(face);
        caption = with_alpha(caption, 0.55);
        shadow_alpha = 0.5;
    } else if (button.is_pressed_down()) {
        face = scaled(face, 0.8);
        // Dividing by the scale cancels the one draw_quad() applies: at scale 0.5 the sink is 4
        // node units, which is 2 on screen.
        sink = kHeldSink / scale_y;
        shadow_alpha = 0.6;
    }
    // The shadow's margin and drop are screen sizes; the rectangles here are in the node's units.
    const double margin_x = panel->shadow_margin / (drawn_.raster_scale * scale_x);
    const double margin_y = panel->shadow_margin / (drawn_.raster_scale * scale_y);
    const double drop = kShadowDrop / scale_y;
    draw_quad(
        renderer_, panel->shadow.get(), transform,
        {-size.x / 2.0 - margin_x, -size.y / 2.0 - margin_y + drop, size.x + 2.0 * margin_x, size.y + 2.0 * margin_y},
        with_alpha(Color{}, modulate.a * shadow_alpha));
    // Only the body and caption sink; the shadow stays put, so a held button sits 2 units above
    // its shadow's drop instead of 4.
    draw_quad(renderer_, panel->body.get(), transform, {-size.x / 2.0, -size.y / 2.0 + sink, size.x, size.y},
              modulate * face);

    // Unlike the panel, the caption is rasterised without the node's scale, so scaling a button
    // stretches the existing text texture.
    TextTexture& text = _text_of(button);
    text.update(rasteriser_, button.text(), drawn_.translation,
                {FontFace::Bold, button.font_size(), 0, Label::Align::Center, 0.0, drawn_.raster_scale});
    _draw_text(text, transform, Vec2{0.0, sink}, modulate * caption, Color{});
}

void CanvasRenderer::_draw_text(const TextTexture& text, const Transform2D& transform, Vec2 anchor, const Color& fill,
                                const Color& outline) {
    const RenderedText& rendered = text.rendered();
    if (!rendered.fill) return;
    // Sizes are in pixels at the scale the text was rasterised with; dividing returns them to node
    // units, so 300 pixels at 1.5 are 200 units.
    const double scale = text.style().raster_scale;
    const double width = rendered.fill_width / scale;
    const double height = rendered.fill_height / scale;
    const double left = anchor.x + line_start(text.style().align, width);
    const double top = anchor.y - height / 2.0;
    if (rendered.outline) {
        // The outline's glyphs are wider by the outline on every side; centred on the fill, they frame it.
        const double outline_width = rendered.outline_width / scale;
        const double outline_height = rendered.outline_height / scale;
        // Drawn before the fill so that the fill lies on top. With a fill 200 wide and an outline
        // 208 wide, it starts 4 units further left.
        draw_quad(renderer_, rendered.outline.get(), transform,
                  {left + (width - outline_width) / 2.0, top + (height - outline_height) / 2.0, outline_width,
                   outline_height},
                  outline);
    }
    draw_quad(renderer_, rendered.fill.get(), transform, {left, top, width, height}, fill);
}

// A newly made entry and one left by a freed node at the same address both fail the comparison and
// start with an empty text. The returned reference survives later insertions, but not the erasing
// of its entry.
TextTexture& CanvasRenderer::_text_of(Node& node) {
    NodeText& entry = texts_.try_emplace(&node).first->second;
    if (entry.node.get() != &node) entry = NodeText{node.ref(), TextTexture{}};
    return entry.text;
}

void CanvasRenderer::_forget_freed_nodes() {
    std::erase_if(texts_, [](const auto& entry) { return !entry.second.node; });
}

}  // namespace orvik
