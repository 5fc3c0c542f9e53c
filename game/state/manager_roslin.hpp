#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/string_hash.hpp"
#include "engine/variant.hpp"
#include "game/state/slot_store.hpp"

namespace orvik {

class ClassRegistry;
class DaneRosliny;

// The plant store ("/root/Manager/ManagerRoslin"): one plant-state record per bed id, made on
// demand, kept for the whole run under the child "GrowContainer" and saved in the slot's plant file.
class ManagerRoslin : public SlotStore {
public:
    ManagerRoslin();
    std::string_view class_name() const override { return "ManagerRoslin"; }

    static void register_class(ClassRegistry& registry);

    // The record of the bed id, made (and its growth tick started) when there is none yet.
    DaneRosliny& pobierz_dane(std::string_view id);
    // The record of the bed id, or null when the bed has none yet (nothing was ever planted or
    // saved there).
    const DaneRosliny* find(std::string_view id) const;
    // Bed ids and records in the order the records were made.
    const std::vector<std::pair<std::string, DaneRosliny*>>& dane_roslin() const { return dane_roslin_; }

protected:
    // Every saved bed gets its record, and its growth tick, before any play scene exists.
    bool _take(const DictionaryPtr& file, std::string& fault) override;
    std::optional<Variant> _contents(std::string& refusal) const override;

private:
    // A bed value of the file that its record could not take, and the record as it was then.
    struct Unreadable {
        Variant saved;
        DictionaryPtr record_at_load;
    };

    Node& grow_container_;
    // The records are owned by grow_container_ and never removed.
    std::vector<std::pair<std::string, DaneRosliny*>> dane_roslin_;
    std::unordered_map<std::string, DaneRosliny*, StringHash, std::equal_to<>> by_id_;
    std::unordered_map<std::string, Unreadable, StringHash, std::equal_to<>> unreadable_;
};

}  // namespace orvik
