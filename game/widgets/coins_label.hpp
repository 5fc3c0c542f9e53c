#pragma once

#include <cstdint>
#include <optional>

#include "engine/label.hpp"
#include "engine/node_ref.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/widget_text.hpp"

namespace orvik {

// The player's money: the count of "coin" and the currency word.
class CoinsLabel : public Label {
public:
    explicit CoinsLabel(std::string name = "CoinsLabel") : Label(std::move(name)) {}
    std::string_view class_name() const override { return "CoinsLabel"; }

    static constexpr std::string_view currency_key = "KEY_WALUTA";

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    NodeRef<ItemData> item_handle_;
    std::optional<int64_t> shown_count_;
    WidgetText text_;
};

}  // namespace orvik
