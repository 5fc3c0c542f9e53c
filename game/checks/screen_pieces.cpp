#include "game/checks/screen_pieces.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "engine/button.hpp"
#include "engine/content_check.hpp"
#include "engine/image_size.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/texture_button.hpp"
#include "engine/translation.hpp"
#include "game/widgets/amount_label.hpp"
#include "game/widgets/amount_source.hpp"
#include "game/widgets/amount_text_rules.hpp"
#include "game/widgets/arrange_items.hpp"
#include "game/widgets/show_hide_if_have.hpp"
#include "game/widgets/shown_alternatives.hpp"
#include "game/widgets/widget_text.hpp"
#include "game/work/hindrance_label.hpp"
#include "game/work/written_reasons.hpp"

namespace orvik {

namespace {

// Pixels of rounding a box may be out by.
constexpr double kRounding = 1.0;
// A count as wide as any the game writes into a label left empty in the scene.
constexpr std::string_view kSampleCount = "999";
// An amount two digits wide: the pieces a reason line names when materials are short, an amount
// a text states that its source does not tell yet.
constexpr int64_t kSampleMissing = 99;

constexpr std::array kReasons = {HindranceKind::no_energy, HindranceKind::no_tool, HindranceKind::tool_worn_out,
                                 HindranceKind::missing_items, HindranceKind::stock_full};
// An item with one of the longest names in every language, for the line that names what is short.
constexpr std::string_view kSampleItem = "nasiona_kukurydzy";

// The reason of a kind as long as any action writes it, for a line whose action does not tell its
// own: the energy a long run needs, or one item short with a long name.
Hindrance sample_hindrance(HindranceKind kind) {
    Hindrance sample;
    sample.kind = kind;
    if (kind == HindranceKind::missing_items) sample.add_shortfall({kSampleItem, kSampleMissing});
    if (kind == HindranceKind::no_energy) sample.energy_needed = kSampleMissing;
    return sample;
}

ScreenBox box_of(const Transform2D& transform, double left, double top, double width, double height) {
    const std::array corners = {transform.apply({left, top}), transform.apply({left + width, top}),
                                transform.apply({left, top + height}), transform.apply({left + width, top + height})};
    ScreenBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& corner : corners) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.top = std::min(box.top, corner.y);
        box.bottom = std::max(box.bottom, corner.y);
    }
    return box;
}

bool holds_button(const Node& node) {
    if (dynamic_cast<const BaseButton*>(&node)) return true;
    return std::any_of(node.children().begin(), node.children().end(),
                       [](const auto& child) { return holds_button(*child); });
}

// What a label shows of its own text: an AmountLabel fills its amounts from its source, each
// amount the source does not tell yet (a recipe's, known from the data) as two digits.
std::string shown_text(const Label& label) {
    const auto* filled = dynamic_cast<const AmountLabel*>(&label);
    if (!filled) return label.displayed_text();
    const auto* source = dynamic_cast<const AmountSource*>(AmountLabel::source_for(label, filled->amounts));
    const AmountLookup amount = [source](std::string_view name) -> std::optional<int64_t> {
        const std::optional<int64_t> told = source ? source->shown_amount(name) : std::nullopt;
        return told ? told : std::optional<int64_t>(kSampleMissing);
    };
    return fill_amounts(label.displayed_text(), WidgetText::locale(label), amount).text;
}

// The texts a label may show: what it holds, or what the game writes there.
std::vector<std::string> label_texts(const Label& label) {
    std::vector<std::string> texts;
    if (!label.text().empty()) texts.push_back(shown_text(label));
    if (label.name() == "Reason") {
        for (HindranceKind kind : kReasons) texts.push_back(hindrance_text(label, sample_hindrance(kind)));
    } else if (texts.empty()) {
        texts.emplace_back(kSampleCount);
    }
    return texts;
}

class PieceWalk {
public:
    PieceWalk(const Node& top, TextSizer& sizer) : top_(top), sizer_(sizer) {
        images_ = top.tree() ? top.tree()->services().images : nullptr;
    }

    std::vector<ScreenPiece> walk() {
        _learn_alternatives(top_);
        _visit(top_, Transform2D{}, Place{});
        return std::move(pieces_);
    }

private:
    struct Place {
        size_t layer = 0;
        std::vector<const Node*> buttons;
        std::vector<const Node*> switches;
        size_t screen = 0;
    };

    // Returns the screen the node's later siblings are drawn on: a whole-screen card starts a
    // new one for the rest of its parent, which is the frame it covers the game with.
    // What the components say they show by their state and which reasons they write, read before
    // the walk: an alternative may name a part drawn before its component.
    void _learn_alternatives(const Node& node) {
        if (const auto* parts = dynamic_cast<const ShownAlternatives*>(&node)) {
            for (const Node* part : parts->never_shown()) never_shown_.insert(part);
            for (const std::vector<const Node*>& alternative : parts->shown_alternatives()) {
                // Each alternative is a switch of its own, named by its first part.
                for (const Node* part : alternative) switches_of_[part].push_back(alternative.front());
            }
        }
        if (const auto* writer = dynamic_cast<const WrittenReasons*>(&node)) {
            if (const Label* line = writer->reason_line().label()) writers_of_[line] = writer;
        }
        for (const auto& child : node.children()) _learn_alternatives(*child);
    }

    size_t _visit(const Node& node, const Transform2D& parent, Place place) {
        if (never_shown_.contains(&node)) return place.screen;
        const auto* item = dynamic_cast<const CanvasItem*>(&node);
        if (node.hides_subtree() || (item && item->modulate().a <= 0.0)) {
            if (holds_button(node)) {
                place = Place{++layers_, {}, {}, place.screen};
            } else {
                place.switches.push_back(&node);
            }
        } else if (dynamic_cast<const ShowHideIfHave*>(&node)) {
            place.switches.push_back(&node);
        }
        if (const auto found = switches_of_.find(&node); found != switches_of_.end()) {
            place.switches.insert(place.switches.end(), found->second.begin(), found->second.end());
        }
        Transform2D transform = parent;
        if (const auto* node_2d = dynamic_cast<const Node2D*>(&node)) {
            transform = parent.then(node_2d->transform());
            if (covers_screen(node, transform)) place.screen = ++screens_;
            _add(*node_2d, parent, transform, place);
        }
        const size_t later_siblings_screen = place.screen;
        if (dynamic_cast<const BaseButton*>(&node)) place.buttons.push_back(&node);
        // A row that lays its cards out as it runs: each card is seen on its own.
        const auto* row = dynamic_cast<const ArrangeItems*>(&node);
        for (const auto& child : node.children()) {
            Place child_place = row && row->arrange ? Place{++layers_, place.buttons, {}, place.screen} : place;
            place.screen = _visit(*child, transform, child_place);
        }
        return later_siblings_screen;
    }

    // A whole-screen button (a shade, the water one fishes in) is the backdrop of what is drawn over it.
    static bool covers_screen(const Node& node, const Transform2D& transform) {
        const auto* backdrop = dynamic_cast<const BaseButton*>(&node);
        if (!backdrop) return false;
        if (const auto* captioned = dynamic_cast<const Button*>(&node); captioned && !captioned->text().empty())
            return false;
        const Vec2 size = backdrop->size();
        return kScreenBox.inside(box_of(transform, -size.x / 2.0, -size.y / 2.0, size.x, size.y));
    }

    void _add(const Node2D& node, const Transform2D& parent, const Transform2D& transform, const Place& place) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) {
            const TextStyle style{false, label->font_size(), label->outline_size(), label->wrap_width()};
            if (!_add_reasons(*label, parent, place, style))
                _add_text(node, transform, place, label_texts(*label), style, label->align());
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
            _add_picture(*sprite, transform, place);
        } else if (const auto* button = dynamic_cast<const BaseButton*>(&node)) {
            const Vec2 size = button->size();
            ScreenPiece piece = _piece(ScreenPiece::Kind::Button, node, transform, place);
            piece.box = box_of(transform, -size.x / 2.0, -size.y / 2.0, size.x, size.y);
            const auto* captioned = dynamic_cast<const Button*>(&node);
            piece.panel = (captioned && captioned->text().empty()) || covers_screen(*button, transform);
            const auto* pictured = dynamic_cast<const TextureButton*>(&node);
            piece.press_area = pictured && pictured->current_texture().empty();
            if (captioned && !captioned->text().empty()) piece.text = captioned->text();
            pieces_.push_back(std::move(piece));
            if (captioned && !captioned->text().empty()) {
                Place caption = place;
                caption.buttons.push_back(&node);
                const Translation* tables = node.tree() ? node.tree()->services().translation : nullptr;
                _add_text(node, transform, caption, {tables ? tables->tr(captioned->text()) : captioned->text()},
                          {true, captioned->font_size(), 0, 0.0}, Label::Align::Center);
            }
        }
    }

    void _add_text(const Node& node, const Transform2D& transform, const Place& place,
                   const std::vector<std::string>& texts, const TextStyle& style, Label::Align align) {
        // The widest of the texts the node may show.
        std::string widest;
        Vec2 size;
        bool cuts_word = false;
        for (const std::string& text : texts) {
            cuts_word = cuts_word || sizer_.cuts_word(text, style);
            const Vec2 measured = sizer_.size_of(text, style);
            if (measured.x >= size.x) {
                size = measured;
                widest = text;
            }
        }
        if (size.x <= 0.0) return;
        ScreenPiece piece = _piece(ScreenPiece::Kind::Text, node, transform, place);
        piece.box = box_of(transform, line_start(align, size.x), -size.y / 2.0, size.x, size.y);
        piece.text = std::move(widest);
        piece.cuts_word = cuts_word;
        pieces_.push_back(std::move(piece));
    }

    // A reason line whose action tells its reasons: each written and placed as the action does,
    // seen as the box that holds them all. False for a line no action tells of.
    bool _add_reasons(const Label& line, const Transform2D& parent, const Place& place, const TextStyle& style) {
        const auto writer = writers_of_.find(&line);
        if (writer == writers_of_.end()) return false;
        const std::vector<Hindrance> reasons = writer->second->written_reasons();
        if (reasons.empty()) return false;
        ScreenPiece piece = _piece(ScreenPiece::Kind::Text, line, parent.then(line.transform()), place);
        double widest = 0.0;
        bool first = true;
        for (const Hindrance& reason : reasons) {
            HindranceLabel::Layout layout = writer->second->reason_line().layout_of(line, reason);
            const Vec2 size = sizer_.size_of(layout.text, style);
            piece.cuts_word = piece.cuts_word || sizer_.cuts_word(layout.text, style);
            Transform2D at = line.transform();
            at.origin = layout.position;
            const ScreenBox box =
                box_of(parent.then(at), line_start(line.align(), size.x), -size.y / 2.0, size.x, size.y);
            piece.box = first ? box
                              : ScreenBox{std::min(piece.box.left, box.left), std::min(piece.box.top, box.top),
                                          std::max(piece.box.right, box.right), std::max(piece.box.bottom, box.bottom)};
            first = false;
            if (size.x >= widest) {
                widest = size.x;
                piece.text = std::move(layout.text);
            }
        }
        pieces_.push_back(std::move(piece));
        return true;
    }

    void _add_picture(const Sprite& sprite, const Transform2D& transform, const Place& place) {
        if (!images_ || sprite.texture().empty()) return;
        const std::optional<ImageSize> image = images_->size_of(sprite.texture());
        if (!image) return;
        const double width = image->width;
        const double height = image->height;
        const Vec2 offset = sprite.offset();
        ScreenPiece piece = _piece(ScreenPiece::Kind::Picture, sprite, transform, place);
        piece.box = box_of(transform, offset.x - (sprite.centered() ? width / 2.0 : 0.0),
                           offset.y - (sprite.centered() ? height / 2.0 : 0.0), width, height);
        pieces_.push_back(std::move(piece));
    }

    ScreenPiece _piece(ScreenPiece::Kind kind, const Node& node, const Transform2D& transform, const Place& place) {
        ScreenPiece piece;
        piece.kind = kind;
        piece.node = &node;
        piece.path = path_in_scene(node, top_);
        piece.anchor = transform.origin;
        piece.buttons = place.buttons;
        piece.switches = place.switches;
        piece.layer = place.layer;
        piece.screen = place.screen;
        return piece;
    }

    const Node& top_;
    TextSizer& sizer_;
    ImageSizes* images_ = nullptr;
    std::vector<ScreenPiece> pieces_;
    size_t layers_ = 0;
    size_t screens_ = 0;
    std::set<const Node*> never_shown_;
    std::map<const Node*, std::vector<const Node*>> switches_of_;
    std::map<const Label*, const WrittenReasons*> writers_of_;
};

bool contains(const std::vector<const Node*>& nodes, const Node* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

bool stands_under_own_switch(const ScreenPiece& piece, const ScreenPiece& other) {
    return std::any_of(piece.switches.begin(), piece.switches.end(),
                       [&other](const Node* at) { return !contains(other.switches, at); });
}

}  // namespace

bool ScreenBox::overlaps(const ScreenBox& other) const {
    const double across = std::min(right, other.right) - std::max(left, other.left);
    const double down = std::min(bottom, other.bottom) - std::max(top, other.top);
    return across > kRounding && down > kRounding;
}

bool ScreenBox::inside(const ScreenBox& other) const {
    return left >= other.left - kRounding && right <= other.right + kRounding && top >= other.top - kRounding &&
           bottom <= other.bottom + kRounding;
}

bool ScreenPiece::belongs_to(const Node* button) const { return contains(buttons, button); }

bool ScreenPiece::excludes(const ScreenPiece& other) const {
    if (layer != other.layer || screen != other.screen) return true;
    if (stands_under_own_switch(*this, other) && stands_under_own_switch(other, *this)) return true;
    // Put at the very same place, one of them shown by the check: one stands in for the other.
    const bool same_place =
        std::abs(anchor.x - other.anchor.x) <= kRounding && std::abs(anchor.y - other.anchor.y) <= kRounding;
    return same_place && (stands_under_own_switch(*this, other) || stands_under_own_switch(other, *this));
}

std::vector<ScreenPiece> screen_pieces(const Node& top, TextSizer& sizer) { return PieceWalk(top, sizer).walk(); }

}  // namespace orvik
