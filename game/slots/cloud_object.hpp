#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/os.hpp"
#include "engine/variant.hpp"

namespace orvik {

class Files;

// The cloud object: what a slot's snapshot holds. One JSON object of the sending time as
// "date" and then the slot's four files as the export carries them:
//   {"date":"05.03.2024, 09:07","plants_data":{…},"item_data":{…},"use_data":{…},"stage_data":{…}}

// "dd.mm.yyyy, hh:mm", the local time of sending as the player reads it on the fetch question.
std::string cloud_date_text(const LocalDateTime& when);

// The slot's cloud object, dated `now`. Nullopt, logged, when a file of the slot exists but is
// damaged: a snapshot without it would pass for a whole save.
std::optional<DictionaryPtr> make_cloud_object(const Files& files, std::string_view slot, const LocalDateTime& now);

// A fetched snapshot, checked before the player is asked whether to take it.
struct CloudObjectRead {
    DictionaryPtr object;  // null when the content cannot be taken
    std::string date;
    std::string problem;  // why, when it cannot
};

// The content must be one JSON object (within the reader's nesting limit) with a date the
// player can read and the four file members, each an object.
CloudObjectRead read_cloud_object(std::string_view content);

}  // namespace orvik
