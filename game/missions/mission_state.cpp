/*
 * Loads and stores a giver's progress as a dictionary in the temp data. Reading takes each key by
 * itself, so one damaged value costs only that key, while an absent key takes its default without
 * a log line. Writing uses the same key names, which must stay as they are for existing saves to
 * be read.
 */
#include "game/missions/mission_state.hpp"

#include <memory>
#include <string>

#include "engine/log.hpp"
#include "engine/variant.hpp"
#include "game/state/count_math.hpp"
#include "game/state/data_manager.hpp"

namespace orvik {

namespace {

constexpr const char* kNumber = "number";
constexpr const char* kPage = "page";
constexpr const char* kEnd = "end";
constexpr const char* kInMission = "in_mission";
constexpr const char* kDone = "done";

void log_damaged(const Node& reader, std::string_view giver, const char* key, const Variant& value) {
    log::node_line(reader, std::string("the stored \"") + key + "\" of mission \"" + std::string(giver) + "\" is " +
                               value.to_text() + "; taken as its default");
}

// Missions and pages count from 1: anything below is as damaged as a text would be.
int64_t read_count(const Node& reader, std::string_view giver, const Dictionary& stored, const char* key,
                   int64_t fallback) {
    const Variant& value = stored.get(key);
    if (value.is_null()) return fallback;
    // The range is tested first and the value is then held within the range of counts: a stored 3
    // is taken as 3, while 0 is logged and gives the fallback.
    if (value.is_number() && value.as_int(0) >= 1) return count_math::from_value(value);
    log_damaged(reader, giver, key, value);
    return fallback;
}

// Unlike a mission or page number, 0 is valid here: a player who has finished nothing yet has it.
int64_t read_done(const Node& reader, std::string_view giver, const Dictionary& stored, int64_t fallback) {
    const Variant& value = stored.get(kDone);
    if (value.is_null()) return fallback;
    if (value.is_number() && value.as_int(-1) >= 0) return count_math::from_value(value);
    log_damaged(reader, giver, kDone, value);
    return fallback;
}

bool read_flag(const Node& reader, std::string_view giver, const Dictionary& stored, const char* key) {
    const Variant& value = stored.get(key);
    if (value.is_null()) return false;
    if (value.is_bool()) return value.as_bool();
    log_damaged(reader, giver, key, value);
    return false;
}

}  // namespace

MissionState MissionState::read(const Node& reader, std::string_view giver) {
    MissionState state;
    const DataManager* data = DataManager::of(reader);
    if (!data) return state;
    const Dictionary& stored = data->read_temp_data(temp_type, giver);
    state.number = read_count(reader, giver, stored, kNumber, state.number);
    state.page = read_count(reader, giver, stored, kPage, state.page);
    state.end = read_flag(reader, giver, stored, kEnd);
    state.in_mission = read_flag(reader, giver, stored, kInMission);
    // Read after the number, because its fallback depends on it: a save at mission 4 without this
    // key counts 3 missions as finished.
    state.done = read_done(reader, giver, stored, state.number - 1);
    return state;
}

void MissionState::write(const Node& writer, std::string_view giver) const {
    DataManager* data = DataManager::of(writer);
    if (!data) return;
    // A new dictionary is built for each write, since its ownership is passed on to the data
    // service below.
    auto stored = std::make_shared<Dictionary>();
    stored->set(kNumber, number);
    stored->set(kPage, page);
    stored->set(kEnd, end);
    stored->set(kInMission, in_mission);
    stored->set(kDone, done);
    data->add_temp_data(temp_type, giver, std::move(stored));
}

}  // namespace orvik
