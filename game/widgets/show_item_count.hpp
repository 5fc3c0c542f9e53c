#pragma once

#include <cstdint>
#include <string>

#include "engine/label.hpp"
#include "engine/node_ref.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/last_shown.hpp"

namespace orvik {

class ClassRegistry;

// One item's count, or the count read as seconds in hh:mm:ss, between two translated texts:
// "<text_before> <value><text_after>".
class ShowItemCount : public Label {
public:
    explicit ShowItemCount(std::string name = "ShowItemCount") : Label(std::move(name)) {}
    std::string_view class_name() const override { return "ShowItemCount"; }
    static void register_class(ClassRegistry& registry);

    const std::string& id() const { return id_; }
    // Fetches the new record at once when the label is already in play.
    void set_id(std::string id);

    // Designer settings.
    bool show_time = false;
    std::string text_before;  // translation keys
    std::string text_after;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    std::string id_;

    NodeRef<ItemData> item_handle_;
    // The count, the locale, show_time, text_before and text_after.
    LastShown<int64_t, std::string, bool, std::string, std::string> shown_;
};

}  // namespace orvik
