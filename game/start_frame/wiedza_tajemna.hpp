#pragma once

#include <string>
#include <vector>

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// The book of tips: `Ksiazka` (the book) opens its `Panel`, `Zamknij` closes it, and
// `Poprzednia` / `Nastepna` turn the pages. Each page is a translation key shown in the
// label `Strona`; `Numer` says which page of how many. The book stays at the page last read.
class WiedzaTajemna : public Node2D {
public:
    WiedzaTajemna();
    std::string_view class_name() const override { return "WiedzaTajemna"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::vector<std::string> strony;  // the pages' translation keys, in reading order

    size_t page() const { return page_; }
    void _on_Ksiazka_pressed();
    void _on_Zamknij_pressed();
    void _on_Nastepna_pressed();
    void _on_Poprzednia_pressed();

protected:
    void _ready() override;

private:
    void _show_page();

    size_t page_ = 0;
};

}  // namespace orvik
