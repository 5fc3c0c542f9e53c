/*
 * Runs a book of text pages: two buttons show and hide the panel, two others move page_ by one and
 * redraw. page_ counts from zero and is left alone by opening and closing, so the book reopens at
 * the page last read. _show_page draws everything that depends on the page, and has to follow each
 * change of page_.
 */
#include "game/start_frame/wiedza_tajemna.hpp"

#include "engine/base_button.hpp"
#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "game/widgets/number_text.hpp"

namespace orvik {

WiedzaTajemna::WiedzaTajemna() : Node2D("WiedzaTajemna") {}

void WiedzaTajemna::register_class(ClassRegistry& registry) {
    registry.add<WiedzaTajemna>("WiedzaTajemna", "Node2D")
        .setting("strony", &WiedzaTajemna::strony)
        .method("_on_Ksiazka_pressed", &WiedzaTajemna::_on_Ksiazka_pressed)
        .method("_on_Zamknij_pressed", &WiedzaTajemna::_on_Zamknij_pressed)
        .method("_on_Nastepna_pressed", &WiedzaTajemna::_on_Nastepna_pressed)
        .method("_on_Poprzednia_pressed", &WiedzaTajemna::_on_Poprzednia_pressed);
}

void WiedzaTajemna::_ready() {
    const struct {
        const char* path;
        void (WiedzaTajemna::*handler)();
    } buttons[] = {
        {"Ksiazka", &WiedzaTajemna::_on_Ksiazka_pressed},
        {"Panel/Zamknij", &WiedzaTajemna::_on_Zamknij_pressed},
        {"Panel/Nastepna", &WiedzaTajemna::_on_Nastepna_pressed},
        {"Panel/Poprzednia", &WiedzaTajemna::_on_Poprzednia_pressed},
    };
    for (const auto& button : buttons) {
        if (auto* part = find_part<BaseButton>(*this, button.path)) {
            // The handler pointer is copied into the lambda because the table is local to _ready
            // and gone by the time a button is pressed.
            part->pressed.connect(*this, [this, handler = button.handler] { (this->*handler)(); });
        }
    }
    if (strony.empty()) log::node_line(*this, "no pages (strony); the book opens empty");
    _show_page();
}

void WiedzaTajemna::_on_Ksiazka_pressed() {
    if (auto* panel = find_part<CanvasItem>(*this, "Panel")) panel->show();
}

void WiedzaTajemna::_on_Zamknij_pressed() {
    if (auto* panel = find_part<CanvasItem>(*this, "Panel")) panel->hide();
}

void WiedzaTajemna::_on_Nastepna_pressed() {
    // Adding one to page_ rather than subtracting one from the size keeps an empty book from
    // wrapping round below zero. With three pages, the last step is from page_ 1 to 2.
    if (page_ + 1 >= strony.size()) return;
    ++page_;
    _show_page();
}

void WiedzaTajemna::_on_Poprzednia_pressed() {
    if (page_ == 0) return;
    --page_;
    _show_page();
}

void WiedzaTajemna::_show_page() {
    // The bounds check covers a book without pages, where even index 0 does not exist.
    if (auto* text = get_node_as<Label>("Panel/Strona"))
        text->set_text(page_ < strony.size() ? strony[page_] : std::string());
    if (auto* number = get_node_as<Label>("Panel/Numer")) {
        // Readers count from one, so page_ 0 of three pages shows as "1 / 3"; an empty book shows
        // no number.
        number->set_text(strony.empty() ? std::string()
                                        : number_text(static_cast<int64_t>(page_ + 1)) + " / " +
                                              number_text(static_cast<int64_t>(strony.size())));
    }
    // Both buttons are disabled in a book of one page or none. The tests match the early returns
    // in the two handlers, which still guard calls made by name.
    if (auto* back = get_node_as<BaseButton>("Panel/Poprzednia")) back->set_disabled(page_ == 0);
    if (auto* next = get_node_as<BaseButton>("Panel/Nastepna")) next->set_disabled(page_ + 1 >= strony.size());
}

}  // namespace orvik
