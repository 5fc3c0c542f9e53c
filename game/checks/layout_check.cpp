/*
 * Measures the drawn pieces of a screen scene once per shown language and reports texts, buttons
 * and pictures that are cut, too small, out of bounds or in each other's way. collect picks the
 * files and switches the locale, _check_language tests the pieces singly and then in pairs, and
 * _report merges a fault met in several languages into one entry. Entries build up over calls to
 * collect until faults turns them into messages.
 */
#include "game/checks/layout_check.hpp"

#include "engine/scene_tree.hpp"
#include "engine/translation.hpp"
#include "game/checks/shown_texts.hpp"

namespace orvik {

namespace {

// The smallest hit area a finger finds at 1280 × 720.
constexpr double kSmallestHit = 44.0;

using Kind = ScreenPiece::Kind;

bool is_screen_file(const std::string& file) {
    return file.starts_with("scenes/") && !file.starts_with("scenes/globals/");
}

// A part's place on the screen is set by the scene that uses it, where its edges are checked.
bool stands_where_drawn(const std::string& file) { return !file.starts_with("scenes/components/"); }

bool may_meet(const ScreenPiece& a, const ScreenPiece& b) { return !a.excludes(b); }

std::string number(double value) { return std::to_string(static_cast<long long>(std::lround(value))); }

std::string size_text(const ScreenBox& box) { return number(box.width()) + " × " + number(box.height()); }

// The card a text stands on: the last captionless panel drawn before it under its place.
const ScreenPiece* panel_of(const std::vector<ScreenPiece>& pieces, size_t text) {
    const ScreenPiece* panel = nullptr;
    // No early exit: a later match replaces an earlier one, so of two nested panels the one drawn
    // last counts.
    for (size_t i = 0; i < text; ++i) {
        const ScreenPiece& piece = pieces[i];
        if (piece.panel && may_meet(piece, pieces[text]) && piece.box.holds(pieces[text].anchor)) panel = &piece;
    }
    return panel;
}

// A text on a picture: a plank or a board with a label, drawn as a thing to tap.
bool has_text_on(const std::vector<ScreenPiece>& pieces, const ScreenPiece& picture) {
    for (const ScreenPiece& piece : pieces) {
        if (piece.kind == Kind::Text && may_meet(piece, picture) && piece.box.overlaps(picture.box)) return true;
    }
    return false;
}

const ScreenPiece* piece_of(const std::vector<ScreenPiece>& pieces, const Node* node) {
    for (const ScreenPiece& piece : pieces) {
        if (piece.node == node && piece.kind == Kind::Button) return &piece;
    }
    return nullptr;
}

}  // namespace

void LayoutCheck::collect(const std::string& file, const Node& top) {
    if (!is_screen_file(file)) return;
    Translation* tables = top.tree() ? top.tree()->services().translation : nullptr;
    if (!tables) {
        // Without tables the scene is measured once as it stands, and the empty language keeps a
        // language list out of the message.
        _check_language(file, top, "");
        return;
    }
    // The tables are a service of the whole tree, so the locale found here is put back after the
    // last pass.
    const std::string kept = tables->locale();
    for (std::string_view language : shown_languages) {
        tables->set_locale(std::string(language));
        _check_language(file, top, std::string(language));
    }
    tables->set_locale(kept);
}

void LayoutCheck::_check_language(const std::string& file, const Node& top, const std::string& language) {
    // Read again for each language, as the texts' boxes depend on the locale; the list's order
    // stands for drawing order below.
    const std::vector<ScreenPiece> pieces = screen_pieces(top, sizer_);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ScreenPiece& piece = pieces[i];
        if (piece.kind == Kind::Text) {
            if (piece.cuts_word) _report(file, piece, "wrapping breaks a word in two", language);
            if (stands_where_drawn(file) && !piece.box.inside(kScreenBox))
                _report(file, piece, "text runs past the screen", language);
            // A text whose last button is its own node is that button's caption: it is held
            // against the button and never against a panel.
            if (!piece.buttons.empty() && piece.buttons.back() == piece.node) {
                const ScreenPiece* button = piece_of(pieces, piece.node);
                if (button && !piece.box.inside(button->box))
                    _report(file, piece, "caption runs past its button", language);
            } else if (const ScreenPiece* panel = panel_of(pieces, i); panel && !piece.box.inside(panel->box)) {
                _report(file, piece, "text runs past its panel " + panel->path, language);
            }
        }
        // One short side is enough: 120 × 40 is reported.
        if (piece.kind == Kind::Button && !piece.panel &&
            (piece.box.width() < kSmallestHit || piece.box.height() < kSmallestHit)) {
            _report(file, piece, "hit area " + size_text(piece.box) + " is smaller than 44 × 44", language);
        }
        // A picture only partly outside its button counts too, but one that no text overlaps is
        // left alone.
        if (piece.kind == Kind::Picture && !piece.buttons.empty()) {
            const ScreenPiece* button = piece_of(pieces, piece.buttons.back());
            if (button && !piece.box.inside(button->box) && has_text_on(pieces, piece)) {
                _report(file, piece,
                        "drawn as part of the button " + button->path +
                            " but outside its hit area: a tap on it does nothing",
                        language);
            }
        }
        // Meets each pair once, with piece the later drawn: at i = 2 it is held against 0 and 1.
        // The last two branches report the earlier piece, since that is the one covered.
        for (size_t j = 0; j < i; ++j) {
            const ScreenPiece& earlier = pieces[j];
            if (!may_meet(piece, earlier) || !piece.box.overlaps(earlier.box)) continue;
            if (piece.kind == Kind::Text && earlier.kind == Kind::Text) {
                _report(file, piece, "text overlaps the text " + earlier.path, language);
            } else if (piece.kind == Kind::Text && earlier.kind == Kind::Button && !earlier.panel &&
                       !earlier.press_area && !piece.belongs_to(earlier.node)) {
                _report(file, piece, "text lies over the button " + earlier.path, language);
            } else if (piece.kind == Kind::Button && earlier.kind == Kind::Text && !piece.press_area &&
                       !earlier.belongs_to(piece.node)) {
                _report(file, earlier, "text lies under the button " + piece.path, language);
            } else if (piece.kind == Kind::Button && earlier.kind == Kind::Button && !earlier.panel) {
                _report(file, earlier,
                        "hit area is covered by " + piece.path + ", drawn later: the tap there goes to it", language);
            }
        }
    }
}

void LayoutCheck::_report(const std::string& file, const ScreenPiece& piece, const std::string& message,
                          const std::string& language) {
    // The language is not in the key, so the same message in two languages shares an entry, while
    // 40 × 30 in one and 42 × 30 in another make two.
    const auto key = std::make_tuple(file, piece.path, message);
    // found_.size() is the position the push_back below fills, so index_ and found_ must grow
    // together.
    auto [at, added] = index_.try_emplace(key, found_.size());
    if (added) found_.push_back({{file, piece.path, message}, {}});
    std::vector<std::string>& languages = found_[at->second].languages;
    if (!language.empty() && (languages.empty() || languages.back() != language)) languages.push_back(language);
}

std::vector<ContentError> LayoutCheck::faults() const {
    std::vector<ContentError> faults;
    for (const Found& found : found_) {
        // Works on a copy, so the language list is not added to the stored entry and a second call
        // gives the same text.
        ContentError fault = found.fault;
        if (!found.languages.empty()) {
            std::string listed;
            for (const std::string& language : found.languages) listed += (listed.empty() ? "" : ", ") + language;
            fault.message += " (" + listed + ")";
        }
        faults.push_back(std::move(fault));
    }
    return faults;
}

}  // namespace orvik
