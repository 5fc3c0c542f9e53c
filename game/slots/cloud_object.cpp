/*
 * Turns a slot's files into one dated object for the cloud and checks such an object when it comes
 * back. Both directions leave the file members to the whole-slot helpers and handle the date
 * themselves; reading returns its problem as text, so the caller decides what to log and show.
 */
#include "game/slots/cloud_object.hpp"

#include <memory>

#include "engine/json.hpp"
#include "game/slots/whole_slot.hpp"

namespace orvik {

namespace {
constexpr const char* kDateMember = "date";
// Longer than any date the game writes by far; anything beyond does not fit the question.
constexpr size_t kLongestDate = 40;

// At least `width` digits, with leading zeros.
std::string padded(int value, size_t width) {
    std::string text = std::to_string(value);
    // A negative number is left alone, since zeros before its sign would garble it: padded(7, 2)
    // gives "07", padded(2024, 4) stays "2024".
    if (value >= 0 && text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

CloudObjectRead refused(std::string problem) { return {nullptr, {}, std::move(problem)}; }
}  // namespace

std::string cloud_date_text(const LocalDateTime& when) {
    std::string text = padded(when.day, 2);
    text.append(".").append(padded(when.month, 2)).append(".").append(padded(when.year, 4));
    text.append(", ").append(padded(when.hour, 2)).append(":").append(padded(when.minute, 2));
    return text;
}

std::optional<DictionaryPtr> make_cloud_object(const Files& files, std::string_view slot, const LocalDateTime& now) {
    const std::optional<DictionaryPtr> slot_files = read_slot_files(files, slot);
    if (!slot_files) return std::nullopt;
    auto object = std::make_shared<Dictionary>();
    object->set(kDateMember, cloud_date_text(now));
    // Copied into a new dictionary, so the one that was read stays without a date.
    for (const auto& [member, value] : **slot_files) object->set(member, value);
    return object;
}

CloudObjectRead read_cloud_object(std::string_view content) {
    JsonError error;
    const std::optional<Variant> value = parse_json_file(content, &error);
    if (!value) return refused("not JSON: " + error.message);
    if (!value->is_dictionary()) return refused("not a JSON object");
    const DictionaryPtr& object = value->as_dictionary();
    const Variant& date = object->get(kDateMember);
    if (!date.is_text() || date.as_text().empty()) return refused("no date");
    // The size counts bytes: the 17 of "05.03.2024, 09:07" pass, 40 still pass, 41 are refused.
    if (date.as_text().size() > kLongestDate) return refused("the date is too long");
    if (std::string problem = slot_object_problem(*object); !problem.empty()) return refused(std::move(problem));
    return {object, date.as_text(), {}};
}

}  // namespace orvik
