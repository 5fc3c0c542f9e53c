#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/variant.hpp"
#include "game/state/slot_store.hpp"

namespace orvik {

class ClassRegistry;

// The stage store ("/root/Manager/StageData"): one data pack per stage sequencer, saved with
// the temp data of DataManager in the slot's stage file.
class StageData : public SlotStore {
public:
    StageData();
    std::string_view class_name() const override { return "StageData"; }

    static void register_class(ClassRegistry& registry);

    // The key of a sequencer's pack that holds the index of its current stage.
    static constexpr const char* index_key = "aktualny_etap";

    // The stored pack itself; null when nothing is stored under the id.
    Variant get_data(std::string_view id) const;
    // Whether anything, a null too, is stored under the id.
    bool has_data(std::string_view id) const { return data_->has(id); }
    // Replaces any earlier pack; written at the next save.
    void set_data(std::string_view id, Variant pack);
    // How many stages of the sequencer `id` are built, as stored: 0 when nothing (or nothing
    // readable) is stored, so that a damaged pack never counts as progress.
    int64_t built_stages(std::string_view id) const;

    // An older-form map nested too deep to be saved one level down, or a "stage_data" or
    // "temp_data" that is not an object.
    std::string refusal_of(const DictionaryPtr& file) const override;

protected:
    bool _take(const DictionaryPtr& file, std::string& fault) override;
    std::optional<Variant> _contents(std::string& refusal) const override;

private:
    DictionaryPtr data_;
};

}  // namespace orvik
