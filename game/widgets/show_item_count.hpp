#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/label.hpp"
#include "engine/node_ref.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/widget_text.hpp"

namespace orvik {

// One item's count, or the count read as seconds in hh:mm:ss, between two translated texts:
// "<text_before> <value><text_after>".
class ShowItemCount : public Label {
public:
    explicit ShowItemCount(std::string name = "ShowItemCount") : Label(std::move(name)) {}
    std::string_view class_name() const override { return "ShowItemCount"; }

    const std::string& id() const { return id_; }
    // Fetches the new record at once when the label is already in play.
    void set_id(std::string id);
    bool show_time() const { return show_time_; }
    void set_show_time(bool show_time);
    const std::string& text_before() const { return text_before_; }
    void set_text_before(std::string key);
    const std::string& text_after() const { return text_after_; }
    void set_text_after(std::string key);

    // Whole seconds as hours:minutes:seconds, each at least two digits ("01:02:05",
    // "100:00:00"). A negative duration shows as "00:00:00".
    static std::string format_time(int64_t seconds);

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    std::string id_;
    bool show_time_ = false;
    std::string text_before_;
    std::string text_after_;

    NodeRef<ItemData> item_handle_;
    std::optional<int64_t> shown_count_;  // empty when the text must be rebuilt
    WidgetText text_;
};

}  // namespace orvik
