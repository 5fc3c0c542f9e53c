#pragma once

#include <optional>
#include <string>

#include "engine/variant.hpp"
#include "game/state/slot_store.hpp"

namespace orvik {

class ClassRegistry;

// The use-data store ("/root/Manager/UseItemData"): one dictionary kept in its own file.
// Unlike the other stores it loads and saves in test mode too.
class UseItemData : public SlotStore {
public:
    UseItemData();
    std::string_view class_name() const override { return "UseItemData"; }

    static void register_class(ClassRegistry& registry);

    // Always a dictionary, shared with whoever keeps it.
    const Variant& data() const { return data_; }
    // A value that is not a dictionary leaves an empty one.
    void set_data(const Variant& data);

protected:
    bool _take(const DictionaryPtr& file, std::string& fault) override;
    std::optional<Variant> _contents(std::string&) const override { return data_; }

private:
    Variant data_;
};

}  // namespace orvik
