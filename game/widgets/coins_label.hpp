#pragma once

#include <cstdint>
#include <string>

#include "engine/label.hpp"
#include "engine/node_ref.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/last_shown.hpp"

namespace orvik {

class ClassRegistry;

// The player's money: the count of "coin" and the currency word in the count's form
// (KEY_WALUTA lists the forms, "coin|coins").
class CoinsLabel : public Label {
public:
    explicit CoinsLabel(std::string name = "CoinsLabel") : Label(std::move(name)) {}
    std::string_view class_name() const override { return "CoinsLabel"; }
    static void register_class(ClassRegistry& registry);

    static constexpr std::string_view currency_key = "KEY_WALUTA";

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    NodeRef<ItemData> item_handle_;
    LastShown<int64_t, std::string> shown_;  // the count and the locale
};

}  // namespace orvik
